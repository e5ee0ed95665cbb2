/*
 * Shows the mails held by the game screen and turns taps on them into server requests. Boxes, box
 * views and mail ids run in step with the mails by row index, and RebuildMailList makes them all
 * anew when the server sends a list. Deleting and claiming everything go through a dialog, whose
 * answer returns to OnClick under a second action id that sends the request. The list is painted,
 * updated and tapped only while tab 0 is selected.
 */
#include "features/social/MailboxWindow.h"

#include <algorithm>
#include <exception>
#include <set>

#include "core/DecimalParser.h"
#include "core/Message.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/Thu.h"
#include "features/social/MailDetailPopup.h"
#include "features/social/MailStyle.h"
#include "game/GameScreen.h"
#include "net/GameService.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ScrollView.h"
#include "ui/TextBox.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

using MailStyle::Red;
using MailStyle::SenderColor;
using MailStyle::Toast;
using MailStyle::White;
using MailStyle::Yellow;
constexpr int32_t RemainingColor = MailStyle::LabelColor;
constexpr int32_t SelectedRowColor = 0xC8722A;
constexpr int32_t ReadIconId = 418;
constexpr int32_t UnreadIconId = 83;
constexpr int32_t ListHeight = 150;
// The fewest bytes one mail record takes: the fixed fields and an empty item.
constexpr int32_t MinMailRecordBytes = 36;

// Gives the live list, not a copy, so it changes under the caller when the server sends a new one.
// With no game screen it is a static empty list, which keeps the reference valid.
const std::vector<std::shared_ptr<Thu>>& Mails() {
  static const std::vector<std::shared_ptr<Thu>> none;
  auto game = GameScreen::GetInstanceOrNull();
  return game ? game->vThu : none;
}

}  // namespace

MailboxWindow::MailboxWindow(MainScreen* owner) : SendMailWindow(owner, {Caption::mailbox}) {}

MailboxWindow::MailboxWindow(MainScreen* owner, std::vector<std::u16string> extraTabs)
    : SendMailWindow(owner, std::move(extraTabs)) {}

void MailboxWindow::Init() {
  SendMailWindow::Init();
  // The composer keeps the places it got at the bag-tab window's size.
  SetWindowSize(Width, Height);
  const int32_t top = GetContentTop();
  selectAllCheckBox = AddCheckBox(5, top + 5, Caption::selectAll, this, SelectAllAction);
  AddTabControl(selectAllCheckBox, 0);
  // Labels and action ids share an order: button i sends 1001 + i. The x positions 68, 128, 188
  // and 248 leave 5 between buttons of 55.
  const std::u16string* labels[] = {&Caption::deleteSelected, &Caption::deleteRead, &Caption::writeMail,
                                    &Caption::claimAll};
  for (int32_t i = 0; i < 4; ++i) {
    auto button = AddButton(68 + 60 * i, top + 2, *labels[i], this, DeleteSelectedAction + i, 7);
    button->SetSize(55, 20);
    AddTabControl(button, 0);
  }
  RebuildMailList();
  SelectTab(0);
}

// Ticks are carried over by mail id, not by row, and have to be read before the boxes are cleared.
// If mail 7 is ticked in row 2 and moves to row 1, its new box is ticked there. Ids no longer
// listed drop out.
void MailboxWindow::RebuildMailList() {
  const std::vector<int32_t> ticked = TickedMailIds();
  const std::set<int32_t> keep(ticked.begin(), ticked.end());
  const auto& mails = Mails();
  const auto count = static_cast<int32_t>(mails.size());
  mailListView =
      std::make_shared<ScrollView>(1, 4, GetContentTop() + 25, width - 13, ListHeight, RowHeight, count);
  mailCheckBoxes.clear();
  mailCheckBoxViews.clear();
  rowMailIds.clear();
  for (int32_t i = 0; i < count; ++i) {
    auto box = std::make_shared<CheckBox>(1, i * RowHeight + 7, u"", this, 0);
    const int32_t id = mails[static_cast<size_t>(i)] ? mails[static_cast<size_t>(i)]->id : -1;
    box->isChecked = keep.contains(id);
    mailCheckBoxViews.push_back(std::make_shared<NestedScrollView>(1, 0, 0, box->width, box->height,
                                                                   box->height, 1, mailListView.get()));
    mailCheckBoxes.push_back(std::move(box));
    rowMailIds.push_back(id);
  }
  // New mails come in unticked: with 3 of 3 ticked and a fourth arriving, 3 no longer equals 4 and
  // select-all clears. With no earlier ticks it is left as it was.
  if (selectAllCheckBox && !keep.empty())
    selectAllCheckBox->isChecked = TickedMailIds().size() == mailCheckBoxes.size();
}

std::vector<int32_t> MailboxWindow::TickedMailIds() const {
  std::vector<int32_t> ids;
  for (size_t i = 0; i < mailCheckBoxes.size() && i < rowMailIds.size(); ++i) {
    if (mailCheckBoxes[i] && mailCheckBoxes[i]->isChecked) ids.push_back(rowMailIds[i]);
  }
  return ids;
}

void MailboxWindow::ToggleRow(int32_t row) {
  if (row < 0 || static_cast<size_t>(row) >= mailCheckBoxes.size()) return;
  auto& box = *mailCheckBoxes[static_cast<size_t>(row)];
  box.isChecked = !box.isChecked;
  if (selectAllCheckBox) selectAllCheckBox->isChecked = TickedMailIds().size() == mailCheckBoxes.size();
}

void MailboxWindow::SendDeleteMails(const std::vector<std::shared_ptr<Thu>>& mails) {
  try {
    GameService::DeleteMails(mails);
  } catch (const std::exception& error) {
    Utils::Println(error, "MailboxWindow.SendDeleteMails");
  }
}

// Called with confirm for the button and without it for the dialog's answer. The mails are
// gathered afresh each time, because the list can change while the dialog is open. One ticked mail
// with an attachment stops the whole deletion, even if others are free to go.
void MailboxWindow::DeleteSelectedMails(bool confirm) {
  const std::vector<int32_t> ticked = TickedMailIds();
  const std::set<int32_t> ids(ticked.begin(), ticked.end());
  std::vector<std::shared_ptr<Thu>> list;
  int32_t withAttachment = 0;
  for (const auto& mail : Mails()) {
    if (!mail || !ids.contains(mail->id)) continue;
    if (mail->HasAttachment()) {
      ++withAttachment;
    } else {
      list.push_back(mail);
    }
  }
  // Tested before the empty list: if only mails with attachments are ticked, the list is empty
  // too, and the player needs the message about claiming.
  if (withAttachment > 0) {
    Toast(Caption::claimItemsBeforeDeleting, Red);
  } else if (list.empty()) {
    Toast(Caption::noMailToDelete, Red);
  } else if (confirm) {
    if (auto* owner = Screen())
      owner->ShowConfirmDialog(Caption::confirmDeleteMail, ConfirmDeleteSelected, this);
  } else {
    SendDeleteMails(list);
  }
}

// Unlike the ticked deletion, mails with attachments are left out here and the rest still go.
void MailboxWindow::DeleteReadMails(bool confirm) {
  std::vector<std::shared_ptr<Thu>> list;
  for (const auto& mail : Mails()) {
    if (mail && mail->isRead && !mail->HasAttachment()) list.push_back(mail);
  }
  if (list.empty()) {
    Toast(Caption::noMailToDelete, Red);
  } else if (confirm) {
    if (auto* owner = Screen()) owner->ShowConfirmDialog(Caption::confirmDeleteMail, ConfirmDeleteRead, this);
  } else {
    SendDeleteMails(list);
  }
}

// A null mail only opens the composer and writes no field. For a reply, the title "Hi" becomes the
// subject "Re: Hi".
void MailboxWindow::OpenCompose(const std::shared_ptr<Thu>& replyTo) {
  isTabHeaderVisible = true;
  SelectTab(ComposeTab());
  if (!replyTo) return;
  if (recipientInput) recipientInput->SetText(replyTo->sender);
  if (subjectInput && replyTo->title.find(u"Re: ") == std::u16string::npos)
    subjectInput->SetText(u"Re: " + replyTo->title);
}

void MailboxWindow::ComposeTo(const std::u16string& recipient) {
  OpenCompose(nullptr);
  if (recipientInput) recipientInput->SetText(recipient);
}

void MailboxWindow::OpenMail(int32_t row) {
  try {
    const auto& mails = Mails();
    if (row < 0 || static_cast<size_t>(row) >= mails.size() || !mails[static_cast<size_t>(row)]) return;
    const auto mail = mails[static_cast<size_t>(row)];
    auto detail = std::make_shared<MailDetailPopup>(cx + 30, cy, 0, this, mail);
    const auto& data = DataCenter::GetInstance();
    int32_t x = detail->cx, y = detail->cy;
    // Positions count from the window's corner, so the screen's edges lie at -cx and widthScreen -
    // cx. With a screen 320 wide, cx 40 and the popup's 230, the right limit is 50, and an x of 70
    // becomes 50. The left edge is applied last and wins when both cannot hold.
    x = std::max(std::min(x, data.widthScreen - detail->width - cx), -static_cast<int32_t>(cx));
    y = std::min(y, data.heightScreen - detail->height - cy);
    detail->SetXY(x, y);
    // At most one mail popup stays among the controls. This runs before AddControl, or the new
    // popup would be erased too; `popup` is cleared as well when it points to an erased one.
    std::erase_if(controls, [this](const auto& c) {
      const bool old = dynamic_cast<const MailDetailPopup*>(c.get()) != nullptr;
      if (old && popup == c) popup.reset();
      return old;
    });
    AddControl(detail);
    popup = detail;
    // The flag is set at once, so the icon changes without waiting and a second opening sends
    // nothing.
    if (!mail->isRead) {
      mail->isRead = true;
      GameService::MarkMailRead(mail->id);
    }
  } catch (const std::exception& error) {
    Utils::Println(error, "MailboxWindow.OpenMail");
  }
}

void MailboxWindow::OnAction(int32_t actionId, std::any data, UiComponent* sender) {
  if (actionId == SelectAllAction && GetSelectedTab() == 0) {
    // Ticks everything unless everything is ticked already: 2 of 5 becomes 5, and 5 of 5 becomes
    // none. An empty list counts as fully ticked, so select-all ends up clear.
    const bool all = TickedMailIds().size() == mailCheckBoxes.size();
    for (const auto& box : mailCheckBoxes) box->isChecked = !all;
    if (selectAllCheckBox) selectAllCheckBox->isChecked = !all && !mailCheckBoxes.empty();
    return;
  }
  SendMailWindow::OnAction(actionId, std::move(data), sender);
}

void MailboxWindow::OnClick(const TouchRegion& region, int32_t x, int32_t y) {
  SendMailWindow::OnClick(region, x, y);
  // The tab decides what an id means: the composer uses 1003 and 2001 for actions of its own. A
  // dialog answer that comes while another tab is selected is not acted on below.
  if (GetSelectedTab() != 0) return;
  const int32_t id = region.actionId;
  if (id >= FirstRowBoxAction && id <= LastRowBoxAction) {
    ToggleRow(id - FirstRowBoxAction);
    return;
  }
  switch (id) {
    case DeleteSelectedAction:
    case ConfirmDeleteSelected:
      // The button's id asks first; the dialog's id gives false and sends.
      DeleteSelectedMails(id == DeleteSelectedAction);
      break;
    case DeleteReadAction:
    case ConfirmDeleteRead:
      DeleteReadMails(id == DeleteReadAction);
      break;
    case WriteAction:
      OpenCompose(nullptr);
      break;
    case ClaimAllAction:
      if (auto* owner = Screen())
        owner->ShowConfirmDialog(Caption::confirmClaimAllMail, ConfirmClaimAll, this);
      break;
    case ConfirmClaimAll:
      try {
        GameService::ClaimAllMailAttachments();
      } catch (const std::exception&) {
      }
      break;
    case MailRowAction:
      if (mailListView) OpenMail(mailListView->selectedIndex);
      break;
    default:
      break;
  }
}

void MailboxWindow::Update() {
  SendMailWindow::Update();
  if (GetSelectedTab() != 0 || !mailListView) return;
  mailListView->UpdateScroll();
  for (size_t i = 0; i < mailCheckBoxes.size() && i < mailCheckBoxViews.size(); ++i) {
    mailCheckBoxes[i]->Update();
    mailCheckBoxViews[i]->UpdateScroll();
    // Touches land on the box's view, not on the box, so the pressed look is copied over each
    // time.
    mailCheckBoxes[i]->forcePressed = mailCheckBoxViews[i]->pressedIndex >= 0;
  }
}

void MailboxWindow::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  // `regions` may already hold entries from elsewhere, so the first one the base class adds is
  // found by position. It is taken to be the tab strip's and removed while the strip is hidden.
  const size_t first = regions.size();
  SendMailWindow::CreateTouchRegions(regions);
  if (!isTabHeaderVisible && regions.size() > first)
    regions.erase(regions.begin() + static_cast<long>(first));
  if (GetSelectedTab() != 0 || !mailListView) return;
  const auto& list = *mailListView;
  for (size_t i = 0; i < mailCheckBoxes.size() && i < mailCheckBoxViews.size(); ++i) {
    const auto& box = *mailCheckBoxes[i];
    // Boxes keep list coordinates. With a scroll offset of 30, row 0 has its box at 7 - 30 = -23
    // and gets no region, while row 1 lands at 37 - 30 = 7. A box cut by the list's edge gets none
    // either.
    const int32_t top = box.cy - list.scrollOffset;
    if (top < 0 || top + box.height > list.height || box.cx < 0 || box.cx + box.width > list.width) continue;
    auto& view = *mailCheckBoxViews[i];
    view.SetXY(list.cx + box.cx, list.cy + top);
    regions.push_back(view.CreateRegion(FirstRowBoxAction + static_cast<int32_t>(i), this));
  }
  regions.push_back(mailListView->CreateRegion(MailRowAction, this));
}

void MailboxWindow::Paint(Graphics& g) {
  try {
    if (isTabHeaderVisible) {
      SendMailWindow::Paint(g);
    } else {
      SizedEntity::PaintWindowFrame(g, cx, cy, width, height, u"", 20, hasFooterBar);
      GameFont::DrawString(GameFont::seagull, g, Caption::mailbox, width / 2, 15, Graphics::AlignCenter,
                           Yellow);
    }
  } catch (const std::exception& error) {
    Utils::Println(error, "MailboxWindow.Paint");
  }
  if (GetSelectedTab() != 0 || !mailListView) return;
  try {
    PaintMailList(g);
    GameFont::DrawString(GameFont::regular, g,
                         Caption::quantityPrefix +
                             DecimalParser::ToText(static_cast<int64_t>(Mails().size())) + u" " +
                             Caption::mailLimitNote,
                         12, height - 11, 0, White);
    mailListView->PaintScrollBar(g, -8, -10);
  } catch (const std::exception& error) {
    Utils::Println(error, "MailboxWindow.Paint");
  }
}

void MailboxWindow::PaintMailList(Graphics& g) {
  const int32_t originX = g.translateX, originY = g.translateY;
  const auto& mails = Mails();
  const int32_t listWidth = mailListView->width;
  BeginScrollView(g, *mailListView);
  for (size_t i = 0; i < mailCheckBoxes.size(); ++i) {
    const int32_t y = static_cast<int32_t>(i) * RowHeight;
    if (!mailListView->IsPixelVisible(y) || i >= mails.size() || !mails[i]) continue;
    try {
      const Thu& mail = *mails[i];
      PaintFrame(g, 20, y, listWidth - 20, 29, -13, 84, 5, 1, 1);
      const bool pressed = static_cast<int32_t>(i) == mailListView->pressedIndex;
      if (static_cast<int32_t>(i) == mailListView->selectedIndex) {
        g.SetColor(SelectedRowColor);
        g.FillRect(22, y + 2, listWidth - 24, 25);
      }
      GameFont::DrawString(GameFont::regular, g, mail.title, pressed ? 61 : 60, y + (pressed ? 8 : 7), 0,
                           White);
      IconManager::DrawClientIcon(g, mail.isRead ? ReadIconId : UnreadIconId, 0, 40, y + 14, 3);
      GameFont::DrawString(GameFont::regular, g, mail.sender, 60, y + 20, 0, SenderColor);
      // Utils::Time() is divided by 1000 to match expireTime: 5600 against a time of 5000000
      // leaves 600 seconds.
      const auto secondsLeft = static_cast<int32_t>(mail.expireTime - Utils::Time() / 1000);
      GameFont::DrawString(GameFont::small, g,
                           Caption::mailRemainingPrefix + Utils::GetTextTimeFormSeconds(secondsLeft),
                           listWidth - 6, y + 20, Graphics::AlignRight, RemainingColor);
      if (mail.HasAttachment()) {
        GameFont::DrawString(GameFont::regular, g, Caption::hasAttachment, listWidth - 8, y + 8,
                             Graphics::AlignRight, Yellow);
      }
      auto& box = *mailCheckBoxes[i];
      // The box paints from its own corner, so the origin moves to it and back; otherwise the next
      // row would be shifted.
      const int32_t rowX = g.translateX, rowY = g.translateY;
      g.Translate(box.cx, box.cy);
      box.Paint(g);
      TranslateTo(g, rowX, rowY);
    } catch (const std::exception& error) {
      Utils::Println(error, "MailboxWindow.PaintMailList");
    }
  }
  EndScrollView(g);
  TranslateTo(g, originX, originY);
}

// ---- Server messages -------------------------------------------------------------

void MailboxWindow::OnReceiveMailList(Message& msg) {
  auto game = GameScreen::GetInstanceOrNull();
  if (!game) return;
  // Each message carries the whole list, so the old mails go first. A count of 0 or less leaves it
  // empty.
  game->vThu.clear();
  const int32_t count = msg.ReadShort();
  for (int32_t i = 0; i < count; ++i) {
    // A record cut short ends the list; the whole ones before it stay.
    if (msg.Available() < MinMailRecordBytes) break;
    auto mail = std::make_shared<Thu>();
    try {
      mail->Read(msg);
    } catch (const std::exception& error) {
      Utils::Println(error, "mail list");
      // After a failed read the start of the next record is unknown, so reading stops.
      break;
    }
    // A read past the end need not throw, so a mail filled from missing bytes is caught here and
    // left out.
    if (msg.RanPastEnd()) break;
    game->vThu.push_back(std::move(mail));
  }
  // Every open mailbox follows the list, so its ticks always belong to listed mails.
  for (const auto& window : std::vector(game->windowStack)) {
    if (auto* box = dynamic_cast<MailboxWindow*>(window.get())) box->RebuildMailList();
  }
}

void MailboxWindow::OnReceiveMailAttachmentsClaimed(Message& msg) {
  auto game = GameScreen::GetInstanceOrNull();
  if (!game) return;
  const int32_t id = msg.ReadShort();
  if (msg.RanPastEnd()) return;
  const auto& mails = game->vThu;
  const auto mail =
      std::find_if(mails.begin(), mails.end(), [id](const auto& m) { return m && m->id == id; });
  if (mail == mails.end()) return;
  (*mail)->ClearAttachments();
  // The mail was emptied through the shared pointer, so a popup showing it already sees that. Here
  // just the top window's mail popup is closed.
  if (auto* top = game->GetTopWindow(); top != nullptr) {
    if (auto detail = std::dynamic_pointer_cast<MailDetailPopup>(top->popup)) detail->Close();
  }
}

}  // namespace Nuvero::Game
