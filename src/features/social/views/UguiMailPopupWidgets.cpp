/*
 * Mirrors the mail detail and recent recipients popups into retained nodes. Each Refresh reads the
 * popup's current state, places the fixed labels and frame, syncs the scroll area and then fills
 * the text rows through the shared ShowVisibleLines. The mail popup also has attachment parts,
 * which RefreshAttachment shows or hides as a group; it records whether there is an attachment,
 * and PaintIslands later depends on that.
 */
#include "features/social/views/UguiMailPopupWidgets.h"

#include "core/Utils.h"
#include "data/Caption.h"
#include "data/Thu.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "views/UguiCurrencyIcon.h"
#include "views/UguiDraw.h"
#include "views/UguiItemSlot.h"
#include "views/UguiScrollArea.h"
#include "views/UguiScrollBar.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

// Fills the two text keys of the amount caches, so that the number alone decides whether a cached
// text still fits.
const std::u16string noText;

// The pool's rows are created under the area's content node, so the scroll area has to exist
// before this is called.
std::unique_ptr<UguiSocialRowPool<UguiSocialTextRow>> TextRows(UguiScrollArea& area,
                                                               const std::string& name) {
  return std::make_unique<UguiSocialRowPool<UguiSocialTextRow>>(
      area.Content(), name, [](UguiSocialRow::Node* parent, const std::string& rowName) {
        return std::make_unique<UguiSocialTextRow>(parent, rowName, 0, UguiDraw::AlignLeft);
      });
}

// Creates the texts once for all slots, named amount0, amount1 and so on; a refresh then only sets
// or hides them.
std::array<std::unique_ptr<UguiSocialText>, UguiMailDetailPopupWidget::AmountSlots> AmountTexts(
    UguiSocialRow::Node* parent) {
  std::array<std::unique_ptr<UguiSocialText>, UguiMailDetailPopupWidget::AmountSlots> texts;
  for (size_t i = 0; i < texts.size(); ++i) {
    texts[i] = std::make_unique<UguiSocialText>(parent, "amount" + std::to_string(i),
                                                UguiMailDetailPopupWidget::RegularFont, UguiDraw::AlignLeft);
  }
  return texts;
}

// Icons start hidden, as no amount is known before the first refresh.
std::array<std::unique_ptr<UguiCurrencyIcon>, UguiMailDetailPopupWidget::AmountSlots> AmountIcons(
    UguiSocialRow::Node* parent) {
  std::array<std::unique_ptr<UguiCurrencyIcon>, UguiMailDetailPopupWidget::AmountSlots> icons;
  for (size_t i = 0; i < icons.size(); ++i) {
    icons[i] = UguiCurrencyIcon::Create(parent, "amountIcon" + std::to_string(i));
    icons[i]->SetVisible(false);
  }
  return icons;
}

// One white row per line of `texts` that lies in the view's visible range, in content coordinates.
void ShowVisibleLines(UguiSocialRowPool<UguiSocialTextRow>& pool, const ScrollView* view,
                      const std::vector<std::u16string>& texts, int32_t rowHeight, int32_t x, int32_t y) {
  pool.Begin();
  // A null view ends the loop at once, yet Begin and End still run, so the pool goes through an
  // empty pass instead of keeping its previous rows.
  for (size_t i = 0; view != nullptr && i < texts.size(); ++i) {
    const int32_t top = static_cast<int32_t>(i) * rowHeight;
    if (view->IsPixelVisible(top)) pool.Next(0, top).Text().Set(texts[i], x, y, UguiSocialFormat::White);
  }
  pool.End();
}

}  // namespace

// ---- UguiMailDetailPopupWidget ------------------------------------------------------

UguiMailDetailPopupWidget::UguiMailDetailPopupWidget(Node* parent)
    : UguiControlWidget<MailDetailPopup>(parent, "MailDetailPopup"),
      frame(Root(), "frame"),
      subjectLabel(Root(), "subjectLabel", RegularFont, UguiDraw::AlignRight),
      title(Root(), "title", RegularFont, UguiDraw::AlignLeft),
      senderLabel(Root(), "senderLabel", RegularFont, UguiDraw::AlignRight),
      sender(Root(), "sender", RegularFont, UguiDraw::AlignLeft),
      attachmentLabel(Root(), "attachmentLabel", RegularFont, UguiDraw::AlignLeft),
      amounts(AmountTexts(Root())),
      amountIcons(AmountIcons(Root())),
      attachment(UguiItemSlot::Create(Root(), "attachment")),
      contentFrame(Root(), "contentFrame"),
      content(UguiScrollArea::Create(Root(), "content")),
      lines(TextRows(*content, "lines")),
      buttons(Root(), "buttons") {
  attachment->SetVisible(false);
}

UguiMailDetailPopupWidget::~UguiMailDetailPopupWidget() = default;

void UguiMailDetailPopupWidget::Refresh(MailDetailPopup& popup) {
  const Thu* mail = popup.Mail().get();
  frame.Panel(0, 0, popup.width, popup.height, FrameFillIconId);
  // An empty mail stands in when the popup has none, so the code below can read title and sender
  // without further null checks. It is static, so it is built only once.
  static const Thu none;
  const Thu& shown = mail != nullptr ? *mail : none;
  subjectLabel.Set(Caption::mailSubjectLabel, HeaderLabelX, TitleY, LabelColor);
  title.Set(shown.title, HeaderValueX, TitleY, UguiSocialFormat::White);
  senderLabel.Set(Caption::senderLabel, HeaderLabelX, SenderY, LabelColor);
  sender.Set(shown.sender, HeaderValueX, SenderY, SenderColor);
  RefreshAttachment(popup, shown);

  const ScrollView* view = popup.ContentView().get();
  if (view != nullptr) {
    // The panel reaches 5 pixels beyond the view above and below and leaves 2 at each side. With
    // cy 60, height 100 and a popup width of 200, it is 196 by 110 at (2, 55).
    contentFrame.Panel(2, view->cy - 5, popup.width - 4, view->height + 10, ContentFillIconId);
  } else {
    contentFrame.Hide();
  }
  content->Refresh(view);
  ShowVisibleLines(*lines, view, popup.ContentLines(), MailDetailPopup::LineHeight, LineX, LineY);
  const auto& popupButtons = popup.Buttons();
  // Copied into a member vector, whose storage is reused from one refresh to the next.
  buttonList.assign(popupButtons.begin(), popupButtons.end());
  buttons.Refresh(buttonList);
}

// Sets or hides every attachment part on each call, so that nothing remains when the popup changes
// from a mail with an attachment to one without.
void UguiMailDetailPopupWidget::RefreshAttachment(MailDetailPopup& popup, const Thu& mail) {
  attachmentShown = mail.HasAttachment();
  MailDetailPopup::AmountRowSet rows{};
  // A count of 0 without an attachment sends every slot below through the hiding branch.
  const size_t count = attachmentShown ? MailDetailPopup::FillAmountRows(mail, rows) : 0;
  if (attachmentShown) {
    attachmentLabel.Set(Caption::attachmentLabel, AttachmentLabelX, MailDetailPopup::FirstAmountRowY,
                        AttachmentColor);
  } else {
    attachmentLabel.Hide();
  }
  for (size_t i = 0; i < AmountSlots; ++i) {
    // Used slots come first: with a count of 1, slot 0 is filled and the rest are hidden.
    if (i >= count) {
      amounts[i]->Hide();
      amountIcons[i]->SetVisible(false);
      continue;
    }
    const auto& row = rows[i];
    UguiSocialTextCache& cache = amountTexts[i];
    // The number is formatted again only when this slot's amount changed. Text and icon both read
    // the cached string, so the icon is placed for the same text that is shown.
    if (!cache.Matches(noText, row.amount, noText, nullptr))
      cache.Store(noText, row.amount, noText, nullptr, Utils::NumberFormat(row.amount));
    amounts[i]->Set(cache.Text(), AmountX, row.y, UguiSocialFormat::White);
    amountIcons[i]->Set(AmountX, row.y - AmountIconRise, cache.Text(), row.currencyCode);
    amountIcons[i]->SetVisible(true);
    amountCurrencies[i] = row.currencyCode;
  }
  const ScrollView* slot = popup.AttachmentSlotView().get();
  // The item slot also needs a view to take its position from; the label and amounts do not.
  const bool slotShown = attachmentShown && slot != nullptr;
  attachment->SetVisible(slotShown);
  if (slotShown) attachment->Set(slot->cx, slot->cy, mail.item, false);
}

// Uses the flag stored by the last refresh, since the popup is not passed in here.
void UguiMailDetailPopupWidget::PaintIslands() {
  if (attachmentShown) attachment->PaintIslands();
}

// ---- UguiRecentRecipientsPopupWidget ------------------------------------------------

UguiRecentRecipientsPopupWidget::UguiRecentRecipientsPopupWidget(Node* parent)
    : UguiControlWidget<RecentRecipientsPopup>(parent, "RecentRecipientsPopup"),
      frame(Root(), "frame"),
      title(Root(), "title", RegularFont, UguiDraw::AlignLeft),
      names(UguiScrollArea::Create(Root(), "names")),
      rows(TextRows(*names, "rows")),
      buttons(Root(), "buttons"),
      scrollBar(UguiScrollBar::Create(Root(), "scrollBar")) {}

UguiRecentRecipientsPopupWidget::~UguiRecentRecipientsPopupWidget() = default;

void UguiRecentRecipientsPopupWidget::Refresh(RecentRecipientsPopup& popup) {
  frame.Row(0, 0, popup.width, popup.height, FrameFillIconId);
  title.Set(Caption::recentRecipients, TitleX, TitleY, TitleColor);
  ScrollView* view = popup.NameListView().get();
  names->Refresh(view);
  // Works in the same content coordinates as the mail text, with the popup's own row height.
  ShowVisibleLines(*rows, view, popup.RecipientNames(), RecentRecipientsPopup::RowHeight, NameX, NameY);
  buttons.Refresh(popup.Buttons());
  // Without a list view the bar is hidden and not refreshed, as there is nothing to scroll.
  scrollBar->SetVisible(view != nullptr);
  if (view != nullptr) scrollBar->Refresh(view, ScrollBarOffsetX, ScrollBarOffsetY);
}

}  // namespace Nuvero::Game
