/*
 * Declares the widgets that show an opened mail and the recent recipients, each a control widget
 * refreshed from its own popup type. Both own their frames, texts, row pools and buttons as
 * members, so these last from one refresh to the next, and the accessors hand out references to
 * them rather than copies. A reference taken from an accessor is therefore good only while its
 * widget lives.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/social/MailDetailPopup.h"
#include "features/social/RecentRecipientsPopup.h"
#include "features/social/views/UguiSocialElements.h"
#include "features/social/views/UguiSocialFormat.h"
#include "features/social/views/UguiSocialPopupButtons.h"
#include "features/social/views/UguiSocialRows.h"
#include "views/UguiControlWidget.h"

namespace Nuvero::Game {

// Forward declarations are enough for the smart pointers and references below. Code that calls
// into an icon, slot or scroll bar it got from an accessor needs the full header of that type.
class Button;
class UguiCurrencyIcon;
class UguiItemSlot;
class UguiScrollArea;
class UguiScrollBar;

// One opened mail: the header, what it carries (amounts with their currency icons and the item
// slot), its text inside the text frame and the popup's buttons.
class UguiMailDetailPopupWidget : public UguiControlWidget<MailDetailPopup> {
 public:
  static constexpr int32_t RegularFont = 0;
  // Sizes the four parallel amount arrays, so valid slot numbers run from 0 to 4.
  static constexpr size_t AmountSlots = 5;
  static constexpr int32_t FrameFillIconId = -11;
  static constexpr int32_t ContentFillIconId = 3;
  static constexpr int32_t HeaderLabelX = 50;
  static constexpr int32_t HeaderValueX = 55;
  static constexpr int32_t TitleY = 12;
  static constexpr int32_t SenderY = 26;
  static constexpr int32_t AttachmentLabelX = 8;
  static constexpr int32_t AmountX = 90;
  static constexpr int32_t AmountIconRise = 2;
  static constexpr int32_t LineX = 10;
  static constexpr int32_t LineY = 7;
  // The literal is larger than an int32_t can hold. The cast keeps the bits and gives a negative
  // number, here -6488, so compare these colors for equality and not by size.
  static constexpr int32_t LabelColor = static_cast<int32_t>(0xFFFFE6A8u);
  static constexpr int32_t SenderColor = static_cast<int32_t>(0xFFFFA8A8u);
  static constexpr int32_t AttachmentColor = static_cast<int32_t>(0xFF5AB9B4u);

  explicit UguiMailDetailPopupWidget(Node* parent);
  // Not defaulted in the header, because destroying the unique_ptr members needs the complete
  // types that are only forward declared above.
  ~UguiMailDetailPopupWidget() override;

  using UguiControlWidget<MailDetailPopup>::Refresh;
  // Declaring this overload would hide the other Refresh functions inherited from the base, which
  // is why the using-declaration stands beside it.
  void Refresh(MailDetailPopup& popup) override;
  void PaintIslands() override;

  bool AttachmentShown() const { return attachmentShown; }
  UguiSocialText& Title() { return title; }
  UguiSocialText& Sender() { return sender; }
  UguiSocialText& AttachmentLabel() { return attachmentLabel; }
  // The slot isn't range checked, so the caller keeps it below AmountSlots. The method is const,
  // yet the text it returns can be changed, since constness doesn't pass through a unique_ptr.
  UguiSocialText& Amount(size_t slot) const { return *amounts[slot]; }
  UguiCurrencyIcon& AmountIcon(size_t slot) const { return *amountIcons[slot]; }
  const UguiSocialTextCache& AmountText(size_t slot) const { return amountTexts[slot]; }
  // The currency code the slot's icon was last given.
  int32_t AmountCurrency(size_t slot) const { return amountCurrencies[slot]; }
  UguiItemSlot& Attachment() const { return *attachment; }
  UguiSocialRowPool<UguiSocialTextRow>& Lines() const { return *lines; }
  UguiSocialPopupButtons& Buttons() { return buttons; }

 private:
  void RefreshAttachment(MailDetailPopup& popup, const Thu& mail);

  UguiSocialFrame frame;
  UguiSocialText subjectLabel;
  UguiSocialText title;
  UguiSocialText senderLabel;
  UguiSocialText sender;
  UguiSocialText attachmentLabel;
  // One slot number addresses the same amount in all four arrays: its text node, icon, cached
  // string and currency code.
  std::array<std::unique_ptr<UguiSocialText>, AmountSlots> amounts;
  std::array<std::unique_ptr<UguiCurrencyIcon>, AmountSlots> amountIcons;
  std::array<UguiSocialTextCache, AmountSlots> amountTexts;
  // The braces start every code at 0.
  std::array<int32_t, AmountSlots> amountCurrencies{};
  std::unique_ptr<UguiItemSlot> attachment;
  UguiSocialFrame contentFrame;
  std::unique_ptr<UguiScrollArea> content;
  // Declared after the scroll area, so it is destroyed before it.
  std::unique_ptr<UguiSocialRowPool<UguiSocialTextRow>> lines;
  UguiSocialPopupButtons buttons;
  // The popup's buttons, copied into kept storage each frame.
  std::vector<std::shared_ptr<Button>> buttonList;
  bool attachmentShown = false;
};

// The composer's recent recipients: the frame, the title, one row per name and the buttons.
class UguiRecentRecipientsPopupWidget : public UguiControlWidget<RecentRecipientsPopup> {
 public:
  static constexpr int32_t RegularFont = 0;
  static constexpr int32_t FrameFillIconId = -14;
  static constexpr int32_t TitleX = 5;
  static constexpr int32_t TitleY = 10;
  static constexpr int32_t NameX = 3;
  static constexpr int32_t NameY = 6;
  static constexpr int32_t ScrollBarOffsetX = -21;
  static constexpr int32_t ScrollBarOffsetY = -5;
  static constexpr int32_t TitleColor = static_cast<int32_t>(0xFFFFE6A8u);

  explicit UguiRecentRecipientsPopupWidget(Node* parent);
  ~UguiRecentRecipientsPopupWidget() override;

  using UguiControlWidget<RecentRecipientsPopup>::Refresh;
  void Refresh(RecentRecipientsPopup& popup) override;

  UguiSocialText& Title() { return title; }
  UguiSocialRowPool<UguiSocialTextRow>& Rows() const { return *rows; }
  UguiSocialPopupButtons& Buttons() { return buttons; }
  UguiScrollBar& ScrollBar() const { return *scrollBar; }

 private:
  UguiSocialFrame frame;
  UguiSocialText title;
  std::unique_ptr<UguiScrollArea> names;
  std::unique_ptr<UguiSocialRowPool<UguiSocialTextRow>> rows;
  UguiSocialPopupButtons buttons;
  std::unique_ptr<UguiScrollBar> scrollBar;
};

}  // namespace Nuvero::Game
