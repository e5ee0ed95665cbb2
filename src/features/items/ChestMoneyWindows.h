#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/CurrencyCodes.h"
#include "features/items/SmallDialogWindow.h"

namespace Nuvero::Game {

class CurrencyTextBox;

// The small storage-chest money dialog: the amount of one currency there is now and a box for the
// amount to move. The deposit and withdrawal dialogs differ by the amount shown and the request.
class ChestMoneyWindow : public SmallDialogWindow {
 public:
  static constexpr int32_t AgreeAction = 100;
  // The box keeps 12 characters; the request carries an int.
  static constexpr int32_t AmountMaxLength = 12;

  ChestMoneyWindow(MainScreen* ownerScreen, int32_t currencyType);

  void Paint(Graphics& g) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;

  int8_t CurrencyType() const { return currencyType; }
  // "Hiện đang có: amount name" and "Nhập số name: "; empty for a type outside 0..3.
  std::u16string HaveLine() const;
  std::u16string PromptLine() const;
  // The name of the dialog's currency in Caption::currencyNames.
  std::u16string CurrencyName() const;
  // The name of a currency code there; empty for a code outside 0..3.
  static const std::u16string& CurrencyNameOfCode(int32_t code);
  // The amount to send, or nothing (logged) for an amount the request's int cannot carry.
  std::optional<int32_t> AmountToSend() const;

  int8_t currencyType = 0;
  std::shared_ptr<CurrencyTextBox> amountInput;

 protected:
  virtual int64_t ShownAmount() const = 0;
  virtual void SendAmount(int32_t amount) = 0;
};

// Moves the player's money into the storage chest.
class ChestDepositWindow : public ChestMoneyWindow {
 public:
  using ChestMoneyWindow::ChestMoneyWindow;

  // The player's money of a currency code: silver, locked silver, gold, any other code locked gold.
  static int64_t PlayerAmount(int32_t code);

 protected:
  int64_t ShownAmount() const override;
  void SendAmount(int32_t amount) override;
};

// Takes money out of the storage chest; shows the chest's amounts as they were when it opened.
class ChestWithdrawWindow : public ChestMoneyWindow {
 public:
  ChestWithdrawWindow(MainScreen* ownerScreen, int32_t type, int64_t gold, int64_t lockedGold, int64_t silver,
                      int64_t lockedSilver);

  // The chest's money of a currency code: silver, locked silver, gold, any other code locked gold.
  int64_t ChestAmount(int32_t code) const;

  int64_t chestSilver = 0;
  int64_t chestLockedSilver = 0;
  int64_t chestGold = 0;
  int64_t chestLockedGold = 0;

 protected:
  int64_t ShownAmount() const override;
  void SendAmount(int32_t amount) override;
};

}  // namespace Nuvero::Game
