/*
 * Fills the mailbox window and the mail composer from the state of their windows, using nodes that
 * are created once and then updated. The window views register their tab pages in AddTabPages; a
 * page creates its nodes in Build, and Refresh relies on them being there. The list page claims a
 * pooled row for each mail in view, and the row fills itself between its own Begin and End. Texts
 * that contain a changing number go through a cache, so they are put together again only when
 * their key differs. Both windows show the same composer body through a page template.
 */
#include "features/social/views/UguiMailboxViews.h"

#include <exception>

#include "core/DecimalParser.h"
#include "core/Utils.h"
#include "data/Thu.h"
#include "game/GameScreen.h"
#include "ui/CheckBox.h"
#include "ui/ScrollView.h"
#include "ui/TextBox.h"
#include "views/UguiCurrencyIcon.h"
#include "views/UguiDraw.h"
#include "views/UguiItemSlot.h"
#include "views/UguiScrollArea.h"
#include "views/UguiScrollBar.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

// Fills the two text keys that the time-left cache has no use for. Matches and Store have to be
// given the same keys, or the cached text would not be found again.
const std::u16string noText;

// Falls back to an empty static list when there is no game screen, so the caller can loop and
// count without a check. The result is a reference to the live list, so use it within the refresh
// and don't keep it.
const std::vector<std::shared_ptr<Thu>>& ListedMails() {
  static const std::vector<std::shared_ptr<Thu>> none;
  const auto game = GameScreen::GetInstanceOrNull();
  return game ? game->vThu : none;
}

}  // namespace

// ---- UguiSocialMailRow --------------------------------------------------------------

UguiSocialMailRow::UguiSocialMailRow(Node* parent, const std::string& name)
    : UguiSocialRow(parent, name),
      frame(Root(), "frame"),
      selection(Root(), "selection"),
      title(Root(), "title", RegularFont, UguiDraw::AlignLeft),
      state(Root(), "state"),
      sender(Root(), "sender", RegularFont, UguiDraw::AlignLeft),
      remaining(Root(), "remaining", SmallFont, UguiDraw::AlignRight),
      attachment(Root(), "attachment", RegularFont, UguiDraw::AlignRight),
      check(Root()) {}

// A pooled row may have shown another mail before. A part added to the row must be listed here and
// in End, or its old content could stay on screen.
void UguiSocialMailRow::Begin() {
  frame.Begin();
  selection.Begin();
  title.Begin();
  state.Begin();
  sender.Begin();
  remaining.Begin();
  attachment.Begin();
  check.Begin();
}

// This is how the selection of an unselected row and the note of a mail without an attachment
// disappear: Fill simply doesn't set them.
void UguiSocialMailRow::End() {
  frame.End();
  selection.End();
  title.End();
  state.End();
  sender.End();
  remaining.End();
  attachment.End();
  check.End();
}

// The seconds alone are a sufficient key even when the row passes to another mail, because the
// rest of the text is a fixed caption. Several refreshes within one second build the string once.
const std::u16string& UguiSocialMailRow::RemainingFor(int64_t seconds) {
  if (remainingText.Matches(noText, seconds, noText, nullptr)) return remainingText.Text();
  return remainingText.Store(
      noText, seconds, noText, nullptr,
      Caption::mailRemainingPrefix + Utils::GetTextTimeFormSeconds(static_cast<int32_t>(seconds)));
}

void UguiSocialMailRow::Fill(const Thu& mail, int32_t row, int32_t listWidth, int32_t rowHeight,
                             bool selected, bool pressed, CheckBox* box, int32_t boxX, int32_t boxY) {
  Begin();
  try {
    frame.Row(PanelX, 0, listWidth - PanelX, rowHeight - 1, PanelFillIconId);
    // The fill lies two pixels inside the panel on each side. For a list 200 wide and rows 40
    // high, the panel spans 20 to 200 and 0 to 39, the selection 22 to 198 and 2 to 37.
    if (selected) {
      selection.FillRgb(UguiSocialFormat::SelectedRowRgb, SelectionX, SelectionY, listWidth - 24,
                        rowHeight - 5);
    }
    // A pressed row moves only its title, from (60, 7) to (61, 8).
    const int32_t shift = pressed ? 1 : 0;
    title.Set(mail.title, TitleX + shift, TitleY + shift, UguiSocialFormat::White);
    state.Natural(mail.isRead ? ReadIconId : UnreadIconId, 0, StateX, rowHeight / 2 - 1, StateAnchor);
    sender.Set(mail.sender, SenderX, SenderY, SenderColor);
    // The clock is divided by 1000 to match the seconds of expireTime, and the subtraction is done
    // in 64 bits. An expiry of 5000 against a clock of 4900000 leaves 100.
    const int64_t seconds = static_cast<int64_t>(mail.expireTime) - Utils::Time() / 1000;
    remaining.Set(RemainingFor(static_cast<int32_t>(seconds)), listWidth - RemainingInset, RemainingY,
                  UguiSocialFormat::Label);
    if (mail.HasAttachment()) {
      attachment.Set(Caption::hasAttachment, listWidth - AttachmentInset, AttachmentY,
                     UguiSocialFormat::Yellow);
    }
    // The box's position is measured from the top of the list, while the row's node already stands
    // at row * rowHeight. In row 3 with a height of 40, a box at 130 lands at 10.
    check.Set(box, boxX, boxY - row * rowHeight);
  } catch (const std::exception& error) {
    // The error stops here so that the remaining mails still get their rows. End runs afterwards,
    // and the row keeps the parts set before the failure.
    Utils::Println(error, "UguiSocialMailRow.Fill");
  }
  End();
}

// ---- UguiMailboxListPage ------------------------------------------------------------

UguiMailboxListPage::UguiMailboxListPage() : UguiTabPage<MailboxWindow>("mails", 0) {}

// Defaulted here, where the scroll area and scroll bar types are complete.
UguiMailboxListPage::~UguiMailboxListPage() = default;

void UguiMailboxListPage::Build(Node* page) {
  list = UguiScrollArea::Create(page, "list");
  // The area has to exist first, since the rows hang under its content node. The count line and
  // scroll bar hang on the page itself, outside the scrolled content.
  rows = std::make_unique<UguiSocialRowPool<UguiSocialMailRow>>(
      list->Content(), "rows", [](Node* parent, const std::string& name) {
        return std::make_unique<UguiSocialMailRow>(parent, name);
      });
  quantity =
      std::make_unique<UguiSocialText>(page, "quantity", UguiSocialMailRow::RegularFont, UguiDraw::AlignLeft);
  scrollBar = UguiScrollBar::Create(page, "scrollBar");
}

void UguiMailboxListPage::Refresh(MailboxWindow& window) {
  ScrollView* view = window.MailListView().get();
  const auto& mails = ListedMails();
  list->Refresh(view);
  rows->Begin();
  if (view != nullptr) {
    const auto& boxes = window.MailCheckBoxes();
    const int32_t rowHeight = MailboxWindow::RowHeight;
    // Stops at the shorter of the two lists: with 10 mails and 8 check boxes, rows 0 to 7 are
    // drawn while the count line still says 10.
    for (size_t i = 0; i < boxes.size() && i < mails.size(); ++i) {
      const auto row = static_cast<int32_t>(i);
      // A skipped mail claims no pooled row. The others keep their places, because the position
      // comes from the list index and not from the number of rows claimed.
      if (!mails[i] || !view->IsPixelVisible(row * rowHeight)) continue;
      CheckBox* box = boxes[i].get();
      rows->Next(0, row * rowHeight)
          .Fill(*mails[i], row, view->width, rowHeight, row == view->selectedIndex, row == view->pressedIndex,
                box, box != nullptr ? box->cx : 0, box != nullptr ? box->cy : 0);
    }
  }
  // Reached without a view too, so the pass is closed with no row claimed.
  rows->End();
  const auto count = static_cast<int64_t>(mails.size());
  // Both captions belong to the key along with the count, so a changed caption also rebuilds the
  // line. Matches and Store must list the same arguments.
  if (!countText.Matches(Caption::quantityPrefix, count, Caption::mailLimitNote, nullptr)) {
    countText.Store(Caption::quantityPrefix, count, Caption::mailLimitNote, nullptr,
                    Caption::quantityPrefix + DecimalParser::ToText(count) + u" " + Caption::mailLimitNote);
  }
  quantity->Set(countText.Text(), CountX, window.height - CountBottom, UguiSocialFormat::White);
  if (view != nullptr) {
    scrollBar->SetVisible(true);
    scrollBar->Refresh(view, ScrollBarOffsetX, ScrollBarOffsetY);
  } else {
    scrollBar->SetVisible(false);
  }
}

// ---- UguiSendMailComposeBody --------------------------------------------------------

UguiSendMailComposeBody::UguiSendMailComposeBody() = default;

UguiSendMailComposeBody::~UguiSendMailComposeBody() = default;

void UguiSendMailComposeBody::Build(Node* page) {
  // The index ties these names to the labels array and to the places in Refresh. A new label needs
  // an entry in each, in the same position, and a larger array.
  const char* names[] = {"subjectLabel",    "recipientLabel", "contentLabel",
                         "attachmentLabel", "itemLabel",      "feeLabel"};
  for (size_t i = 0; i < labels.size(); ++i) {
    labels[i] = std::make_unique<UguiSocialText>(page, names[i], UguiSocialMailRow::RegularFont,
                                                 UguiDraw::AlignRight);
  }
  feeValue =
      std::make_unique<UguiSocialText>(page, "feeValue", UguiSocialMailRow::RegularFont, UguiDraw::AlignLeft);
  percentValue = std::make_unique<UguiSocialText>(page, "percentValue", UguiSocialMailRow::RegularFont,
                                                  UguiDraw::AlignLeft);
  feeIcon = UguiCurrencyIcon::Create(page, "feeIcon");
  percentIcon = UguiCurrencyIcon::Create(page, "percentIcon");
  attachment = UguiItemSlot::Create(page, "attachment");
}

void UguiSendMailComposeBody::Refresh(SendMailWindow& window) {
  static const std::u16string fee = u"10";
  // The fee's icon stands where it would after "1.000", whatever the fee reads.
  static const std::u16string feeWidth = u"1.000";
  static const std::u16string percent = u"1%";
  const int32_t h = window.height;
  const int32_t t = window.GetContentTop();
  struct Place {
    const std::u16string& text;
    int32_t x;
    int32_t y;
  };
  // The first three labels hang from the content top and the last three from the window's bottom
  // edge. With a height of 240, attachment and item stand at 172 and the fee at 212.
  const Place places[] = {
      {Caption::mailSubjectLabel, LabelX, t + 14}, {Caption::recipientLabel, LabelX, t + 39},
      {Caption::contentLabel, LabelX, t + 63},     {Caption::attachmentLabel, LabelX, h - 68},
      {Caption::itemLabel, ItemLabelX, h - 68},    {Caption::feeLabel, LabelX, h - 28}};
  for (size_t i = 0; i < labels.size(); ++i)
    labels[i]->Set(places[i].text, places[i].x, places[i].y, LabelColor);
  feeValue->Set(fee, ValueX, h - 28, ValueColor);
  feeIcon->Set(ValueX, h - 28, feeWidth, SilverCurrency);
  feeIcon->SetVisible(true);
  // The share line depends on the silver typed in: 0 hides both its text and its icon, 500 shows
  // them. The text itself is fixed, and no amount is worked out here.
  const bool sharesSilver = UguiSocialFormat::IntValue(window.silverInput.get()) > 0;
  if (sharesSilver) {
    percentValue->Set(percent, ValueX, h - 11, ValueColor);
    percentIcon->Set(ValueX, h - 11, percent, SilverCurrency);
  } else {
    percentValue->Hide();
  }
  // Set on every refresh, since the icon keeps its visibility from the last one.
  percentIcon->SetVisible(sharesSilver);
  const ScrollView* slot = window.AttachmentSlot().get();
  attachment->SetVisible(slot != nullptr);
  if (slot != nullptr)
    attachment->Set(slot->cx, slot->cy, window.attachedItem, window.IsAttachmentSelected());
}

void UguiSendMailComposeBody::PaintIslands() {
  // The slot is null until Build has run, so painting earlier does nothing.
  if (attachment) attachment->PaintIslands();
}

// ---- Window views -------------------------------------------------------------------

void UguiMailboxWindowView::AddTabPages() {
  Base::AddTabPages();
  auto list = std::make_unique<UguiMailboxListPage>();
  // The raw pointer is taken before the move, which leaves the unique_ptr empty. It doesn't own
  // the page.
  listPage = list.get();
  AddTabPage(std::move(list));
  // The lambda captures nothing, so it converts to the plain function pointer the page stores. It
  // keeps the composer page hidden while the tab header is.
  auto compose = std::make_unique<UguiSendMailComposePage<MailboxWindow>>(
      [](const MailboxWindow& window) { return window.IsTabHeaderVisible(); });
  composePage = compose.get();
  AddTabPage(std::move(compose));
}

// With a condition that is always true, only the selected tab decides whether the composer shows.
void UguiSendMailWindowView::AddTabPages() {
  UguiBagTabView<SendMailWindow>::AddTabPages();
  AddTabPage(
      std::make_unique<UguiSendMailComposePage<SendMailWindow>>([](const SendMailWindow&) { return true; }));
}

}  // namespace Nuvero::Game
