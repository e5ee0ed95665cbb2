#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "features/items/SmallDialogWindow.h"

namespace Nuvero::Game {

class CurrencyTextBox;
class MultiLineTextBox;

// A small clan dialog with one input and an agree button: agree sends the dialog's request and
// leaves it open (every press sends again); input that cannot be sent shows "Nhập thông tin chưa
// đúng" and sends nothing.
class ClanRequestDialog : public SmallDialogWindow {
 public:
  static constexpr int32_t Width = 220;
  static constexpr int32_t Height = 125;
  static constexpr int32_t AgreeAction = 100;
  // The silver boxes keep 12 characters; the requests carry an int.
  static constexpr int32_t AmountMaxLength = 12;
  static constexpr int32_t FeeColor = static_cast<int32_t>(0xFFD0D9DEu);
  static constexpr int32_t SilverCurrency = 0;

  explicit ClanRequestDialog(MainScreen* ownerScreen);

  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;

 protected:
  // Sends the request; throws when the input cannot be sent.
  virtual void SendRequest() = 0;
  virtual const std::u16string& FailureText() const = 0;

  // A silver box at (x, y), 100 wide, added to the controls.
  std::shared_ptr<CurrencyTextBox> AddSilverBox(int32_t x, int32_t y);
  // The amount in a silver box; throws for one the request cannot carry.
  static int32_t AmountIn(const CurrencyTextBox* box);
  // The fee layout: labels right-aligned at `labelRight`, their values 5 to the right, the subject
  // line, "Lệ phí:" 1% with the silver icon and the prompt.
  void PaintFeeLines(Graphics& g, int32_t labelRight, const std::u16string& subjectLabel,
                     const std::u16string& subjectValue, const std::u16string& prompt);
};

// Sets the clan announcement.
class ClanAnnouncementWindow : public ClanRequestDialog {
 public:
  static constexpr int32_t MaxLength = 200;

  explicit ClanAnnouncementWindow(MainScreen* ownerScreen);

  void Paint(Graphics& g) override;

  std::shared_ptr<MultiLineTextBox> announcementTextBox;

 protected:
  void SendRequest() override;
  const std::u16string& FailureText() const override;
};

// Gives some of the player's silver to the clan budget.
class ClanFundDonateWindow : public ClanRequestDialog {
 public:
  explicit ClanFundDonateWindow(MainScreen* ownerScreen);

  void Paint(Graphics& g) override;
  // "Hiện đang có: " with the player's silver and " bạc".
  static std::u16string BalanceLine();

  std::shared_ptr<CurrencyTextBox> silverInput;

 protected:
  void SendRequest() override;
  const std::u16string& FailureText() const override;
};

// Takes silver out of the clan budget; shows the budget as it was when the dialog opened.
class ClanFundWithdrawWindow : public ClanRequestDialog {
 public:
  static constexpr int32_t LabelRight = 90;

  ClanFundWithdrawWindow(MainScreen* ownerScreen, int32_t budget);

  void Paint(Graphics& g) override;
  int32_t ClanBudget() const { return clanBudget; }

  std::shared_ptr<CurrencyTextBox> amountTextBox;
  int32_t clanBudget = 0;

 protected:
  void SendRequest() override;
  const std::u16string& FailureText() const override;
};

// Pays a clan member a salary from the clan budget.
class ClanSalaryWindow : public ClanRequestDialog {
 public:
  static constexpr int32_t LabelRight = 80;

  ClanSalaryWindow(MainScreen* ownerScreen, std::u16string memberName);

  void Paint(Graphics& g) override;
  const std::u16string& RecipientName() const { return recipientName; }

  std::shared_ptr<CurrencyTextBox> salaryTextBox;
  std::u16string recipientName;

 protected:
  void SendRequest() override;
  const std::u16string& FailureText() const override;
};

}  // namespace Nuvero::Game
