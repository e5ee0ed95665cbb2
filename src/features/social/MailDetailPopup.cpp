/*
 * Shows one mail in a popup laid out at construction: amounts, item slot, scrolling text and up to
 * four buttons. CreateTouchRegions gives each part an action id, and OnClick acts on the id that
 * comes back. The mail object is shared, so Update sees when its attachments are gone and takes
 * the receive button away. Deleting closes the popup first and asks afterwards, so deleteAsker
 * must hold the object until the dialog answers with ConfirmDeleteAction.
 */
#include "features/social/MailDetailPopup.h"

#include <algorithm>
#include <exception>

#include "core/Utils.h"
#include "data/Caption.h"
#include "data/CurrencyCodes.h"
#include "data/Thu.h"
#include "features/social/MailStyle.h"
#include "features/social/MailboxWindow.h"
#include "game/GameScreen.h"
#include "net/GameService.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "ui/TouchRegion.h"
#include "ui/UiContainer.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

using MailStyle::LabelColor;
using MailStyle::Red;
using MailStyle::SenderColor;
using MailStyle::SlotSize;
using MailStyle::White;
constexpr int32_t AttachmentColor = static_cast<int32_t>(0xFF5AB9B4u);
constexpr int32_t SlotX = 54;
constexpr int32_t SlotY = 137;
// The item popup opens so far above the slot, in the window's coordinates.
constexpr int32_t ItemInfoRise = 68;

// The popup that asked to delete, kept alive until the dialog's answer reaches it: the popup
// has left its window by then.
std::shared_ptr<UiComponent> deleteAsker;

std::shared_ptr<Button> StyledButton(int32_t x, int32_t y, int32_t w, int32_t h, const std::u16string& text,
                                     UiContainer* owner, int32_t action, int32_t style) {
  auto button = std::make_shared<Button>(x, y, 0, 0, text, owner, action, style);
  if (w > 0) button->SetSize(w, h);
  return button;
}

}  // namespace

// Amounts below 1 take no row, so the later ones move up. With 500 vang, 0 vangKhoa and 20 bac,
// the rows are gold at y 140 and silver at y 155, and the result is 2. Entries of `rows` past the
// result are not written.
size_t MailDetailPopup::FillAmountRows(const Thu& mail, AmountRowSet& rows) {
  const AmountRow all[] = {{mail.vang, ToInt(CurrencyTypeCode::Gold), 0},
                           {mail.vangKhoa, ToInt(CurrencyTypeCode::LockedGold), 0},
                           {mail.bac, ToInt(CurrencyTypeCode::Silver), 0},
                           {mail.bacKhoa, ToInt(CurrencyTypeCode::LockedSilver), 0},
                           {mail.exp, ToInt(CurrencyTypeCode::Experience), 0}};
  size_t count = 0;
  for (const AmountRow& row : all) {
    if (row.amount < 1) continue;
    rows[count] = {row.amount, row.currencyCode, FirstAmountRowY + AmountRowStep * static_cast<int32_t>(count)};
    ++count;
  }
  return count;
}

std::vector<MailDetailPopup::AmountRow> MailDetailPopup::AmountRows(const Thu& mail) {
  AmountRowSet rows{};
  const size_t count = FillAmountRows(mail, rows);
  return {rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(count)};
}

// An item without amounts still gets one row's height: 160 + 15 = 175. Three amounts give 160 + 45
// = 205. The constructor takes the height once, so a later claim does not shrink the popup.
int32_t MailDetailPopup::HeightFor(const Thu& mail) {
  if (!mail.HasAttachment()) return 165;
  return 160 +
         std::max<int32_t>(AmountRowStep, AmountRowStep * static_cast<int32_t>(AmountRows(mail).size()));
}

// A null mail becomes an empty Thu, so the other methods use `mail` without a check. The size has
// to be set before the buttons, whose places count from the right and bottom edges.
MailDetailPopup::MailDetailPopup(int32_t x, int32_t y, int32_t action, UiContainer* owner,
                                 std::shared_ptr<Thu> shown)
    : actionId(action), mail(shown ? std::move(shown) : std::make_shared<Thu>()) {
  parent = owner;
  SetXY(x, y);
  SetSize(Width, HeightFor(*mail));
  buttons[0] = StyledButton(width - 53, height - 26, 49, 22, Caption::reply, owner, ReplyAction, 7);
  buttons[1] = StyledButton(width - 17, 3, 0, 0, u"", owner, CloseAction, 52);
  buttons[2] = StyledButton(width - 104, height - 26, 49, 22, Caption::delete_, owner, DeleteAction, 7);
  // The fourth place stays null for a mail that carries nothing, so code that walks the buttons
  // has to test each one.
  if (mail->HasAttachment())
    buttons[ReceiveButton] = StyledButton(8, 148, 41, 18, Caption::receive, owner, ReceiveAction, 7);
  buttonViews = CreateButtonViews(ButtonList());
  contentLines = mail->content.empty()
                     ? std::vector<std::u16string>{}
                     : GameFont::WrapTextToArray(GameFont::regular, mail->content, width - 18);
  // The wrapped line count tells the view how much there is to scroll. At 84 high it shows 6 lines
  // of 14 at a time.
  contentView = std::make_shared<ScrollView>(1, 2, 40, width - 4, 84, LineHeight,
                                             static_cast<int32_t>(contentLines.size()));
  attachmentSlotView = std::make_shared<ScrollView>(1, SlotX, SlotY, SlotSize, SlotSize, SlotSize, 1);
}

// Runs twice for one deletion: with askConfirm it only opens the dialog, and the dialog's answer
// calls it again without. The attachment test stands before both, so a mail that carries something
// is not sent for deletion from here.
void MailDetailPopup::DeleteMail(bool askConfirm) {
  try {
    if (mail->HasAttachment()) {
      if (auto game = GameScreen::GetInstanceOrNull())
        game->ShowMessage(Caption::cannotDeleteMailWithAttachment, Red);
      return;
    }
    if (askConfirm) {
      auto game = GameScreen::GetInstanceOrNull();
      if (!game) return;
      // The dialog gets a bare `this`, so the shared pointer has to be stored before it opens.
      deleteAsker = shared_from_this();
      game->ShowConfirmDialog(Caption::confirmDeleteMail, ConfirmDeleteAction, this);
      return;
    }
    MailboxWindow::SendDeleteMails({mail});
  } catch (const std::exception&) {
  }
}

void MailDetailPopup::OnClick(const TouchRegion& region, int32_t, int32_t) {
  // Close drops the parent's hold on the popup, which may be the last one; `keep` lets the cases
  // below go on using `mail` afterwards.
  auto keep = shared_from_this();
  switch (region.actionId) {
    case ReplyAction: {
      // The window is looked up before Close, because Close detaches the popup from it.
      auto* box = dynamic_cast<MailboxWindow*>(parent);
      Close();
      if (box) box->OpenCompose(mail);
      break;
    }
    case CloseAction:
      Close();
      break;
    case DeleteAction:
      Close();
      DeleteMail(true);
      break;
    case ReceiveAction:
      Close();
      try {
        if (mail->HasAttachment()) GameService::ClaimMailAttachment(mail->id);
      } catch (const std::exception&) {
      }
      break;
    case SlotAction:
      if (mail->item && parent != nullptr) {
        if (auto info = SizedEntity::ShowItemInfo(parent, SlotX, SlotY - ItemInfoRise, SlotSize, mail->item))
          parent->popup = info;
      }
      break;
    case ConfirmDeleteAction:
      DeleteMail(false);
      // Another mail may have asked since, and its hold must stay. `keep` still owns this popup,
      // so the reset cannot destroy it in mid-call.
      if (deleteAsker.get() == this) deleteAsker.reset();
      break;
    default:
      break;
  }
}

void MailDetailPopup::Update() {
  contentView->UpdateScroll();
  attachmentSlotView->UpdateScroll();
  if (!mail->HasAttachment() && buttons[ReceiveButton]) {
    // Button and view go together, because a region is made only where both exist.
    buttons[ReceiveButton].reset();
    if (buttonViews.size() > ReceiveButton) buttonViews[ReceiveButton].reset();
  }
  UpdateButtonPress(ButtonList(), buttonViews);
}

void MailDetailPopup::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  // The order matches `buttons`, since one index picks the button, its view and its action.
  static constexpr int32_t Actions[] = {ReplyAction, CloseAction, DeleteAction, ReceiveAction};
  for (size_t i = 0; i < buttons.size() && i < buttonViews.size(); ++i) {
    if (buttons[i] && buttonViews[i]) regions.push_back(buttonViews[i]->CreateRegion(Actions[i], this));
  }
  regions.push_back(contentView->CreateRegion(TextAction, this));
  regions.push_back(attachmentSlotView->CreateRegion(SlotAction, this));
  // This region covers the others and goes in after them. Its id has no case in OnClick, so a tap
  // on the bare popup does nothing.
  regions.emplace_back(WholePopupAction, 0, 0, width, height, nullptr, this);
}

void MailDetailPopup::Paint(Graphics& g) {
  // Drawing the scrolling text shifts the translation, so the origin is kept here and restored
  // before the buttons are drawn.
  const int32_t originX = g.translateX, originY = g.translateY;
  const auto& font = GameFont::regular;
  PaintFrame(g, 0, 0, width, height, -11, 55, 56, 3, 3);
  GameFont::DrawString(font, g, Caption::mailSubjectLabel, 50, 12, Graphics::AlignRight, LabelColor);
  GameFont::DrawString(font, g, mail->title, 55, 12, 0, White);
  GameFont::DrawString(font, g, Caption::senderLabel, 50, 26, Graphics::AlignRight, LabelColor);
  GameFont::DrawString(font, g, mail->sender, 55, 26, 0, SenderColor);
  if (mail->HasAttachment()) {
    GameFont::DrawString(font, g, Caption::attachmentLabel, 8, FirstAmountRowY, 0, AttachmentColor);
    for (const AmountRow& row : AmountRows(*mail)) {
      const std::u16string text = Utils::NumberFormat(row.amount);
      GameFont::DrawString(font, g, text, 90, row.y, 0, White);
      PaintCurrencyIcon(g, 90, row.y - 2, text, row.currencyCode);
    }
    PaintItemSlot(g, attachmentSlotView->cx, attachmentSlotView->cy, mail->item, false);
  }
  PaintFrame(g, 2, contentView->cy - 5, width - 4, contentView->height + 10, 3, 55, 56, 3, 3);
  BeginScrollView(g, *contentView);
  for (size_t i = 0; i < contentLines.size(); ++i) {
    const int32_t y = static_cast<int32_t>(i) * LineHeight;
    if (contentView->IsPixelVisible(y)) GameFont::DrawString(font, g, contentLines[i], 10, y + 7, 0, White);
  }
  EndScrollView(g);
  TranslateTo(g, originX, originY);
  PaintButtons(g, ButtonList(), originX, originY);
  TranslateTo(g, originX, originY);
}

}  // namespace Nuvero::Game
