#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/Popup.h"

namespace Nuvero::Game {

class ScrollView;
class Thu;

// One mail of the mailbox: subject, sender, its text and what it carries, with reply, close,
// delete and receive buttons. It shows the live mail, so a claim empties it at once.
class MailDetailPopup : public Popup {
 public:
  static constexpr int32_t Width = 230;
  static constexpr int32_t ReplyAction = 1000;
  static constexpr int32_t CloseAction = 1001;
  static constexpr int32_t DeleteAction = 1002;
  static constexpr int32_t ReceiveAction = 1003;
  static constexpr int32_t TextAction = 1010;
  static constexpr int32_t SlotAction = 1011;
  static constexpr int32_t WholePopupAction = 1500;
  static constexpr int32_t ConfirmDeleteAction = 2002;
  static constexpr int32_t LineHeight = 14;
  static constexpr int32_t FirstAmountRowY = 140;
  static constexpr int32_t AmountRowStep = 15;
  static constexpr size_t ReceiveButton = 3;

  MailDetailPopup(int32_t x, int32_t y, int32_t actionId, UiContainer* parent, std::shared_ptr<Thu> mail);

  void Paint(Graphics& g) override;
  void Update() override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;

  void Close() { RemoveFromParent(); }
  void DeleteMail(bool askConfirm);

  // One amount the mail carries, with the icon it is drawn with.
  struct AmountRow {
    int64_t amount;
    int8_t currencyCode;
    int32_t y;
  };
  // The amounts of at least 1, gold first and experience last, on their rows.
  static std::vector<AmountRow> AmountRows(const Thu& mail);
  // The same rows written into `rows`, without allocating; returns how many there are.
  using AmountRowSet = std::array<AmountRow, 5>;
  static size_t FillAmountRows(const Thu& mail, AmountRowSet& rows);
  static int32_t HeightFor(const Thu& mail);

  const std::shared_ptr<Thu>& Mail() const { return mail; }
  const std::array<std::shared_ptr<Button>, 4>& Buttons() const { return buttons; }
  const std::shared_ptr<ScrollView>& ContentView() const { return contentView; }
  const std::shared_ptr<ScrollView>& AttachmentSlotView() const { return attachmentSlotView; }
  const std::vector<std::u16string>& ContentLines() const { return contentLines; }

  int32_t actionId = 0;
  std::shared_ptr<Thu> mail;
  std::array<std::shared_ptr<Button>, 4> buttons;
  std::vector<std::shared_ptr<ScrollView>> buttonViews;
  std::shared_ptr<ScrollView> contentView;
  std::shared_ptr<ScrollView> attachmentSlotView;
  std::vector<std::u16string> contentLines;

 private:
  std::vector<std::shared_ptr<Button>> ButtonList() const { return {buttons.begin(), buttons.end()}; }
};

}  // namespace Nuvero::Game
