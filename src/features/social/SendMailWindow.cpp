/*
 * Runs the mail composer tab of a bag window: Init builds the boxes, Send checks them and hands
 * the mail to GameService, and OnReceiveMailSent applies the server's answer. In between, the
 * file-wide pendingSend remembers which window sent what, because the window may be closed by the
 * time the answer arrives. A successful answer puts the recipient at the front of a list stored
 * through CacheStore, which also feeds the popup of recent names. The attached item stays with the
 * window until it is sent or handed back through PutBackInBag.
 */
#include <algorithm>
#include <exception>
#include <string>

#include "core/DataReader.h"
#include "core/DataWriter.h"
#include "core/Message.h"
#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/CacheStore.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "features/social/MailStyle.h"
#include "features/social/MailboxWindow.h"
#include "features/social/RecentRecipientsPopup.h"
#include "game/GameScreen.h"
#include "net/GameService.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "ui/Button.h"
#include "ui/MultiLineTextBox.h"
#include "ui/ScrollView.h"
#include "ui/TextBox.h"
#include "ui/TooltipPopup.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

using MailStyle::LabelColor;
using MailStyle::Red;
using MailStyle::SlotSize;
using MailStyle::Toast;
using MailStyle::Yellow;
constexpr int32_t FeeColor = static_cast<int32_t>(0xFFD0D9DEu);
constexpr int32_t ComposerTabWidth = 88;

// The mail this client sent last, until the server answers it: the answer's recipient and form
// are those of the send, not whatever the boxes hold by then.
struct PendingSend {
  // Does not keep the window alive; pass it to IsOpen before any use.
  const SendMailWindow* window = nullptr;
  std::u16string recipient;
  int32_t slot = -1;
};
PendingSend pendingSend;

// Compares addresses only and never dereferences the argument, so it may be asked about a window
// that has since been destroyed. Null and a missing game screen both give false.
bool IsOpen(const SendMailWindow* window) {
  auto game = GameScreen::GetInstanceOrNull();
  if (!game || window == nullptr) return false;
  return std::any_of(game->windowStack.begin(), game->windowStack.end(),
                     [window](const auto& open) { return open.get() == window; });
}

}  // namespace

void MailStyle::Toast(const std::u16string& text, int32_t color) {
  if (auto game = GameScreen::GetInstanceOrNull()) game->ShowMessage(text, color);
}

// Only the first of extraTabs is used; an empty vector gives the first tab an empty label.
SendMailWindow::SendMailWindow(MainScreen* owner, std::vector<std::u16string> extraTabs)
    : BagTabWindow(owner, {extraTabs.empty() ? std::u16string() : extraTabs.front(), Caption::sendMail}) {}

void SendMailWindow::Init() {
  BagTabWindow::Init();
  // The last index counts from zero: an index of 1 gives 2 tabs and a strip of 88 * 2 = 176.
  const int32_t count = GetLastTabIndex() + 1;
  tabStrip = std::make_shared<ScrollView>(0, 20, 3, ComposerTabWidth * count, 25, ComposerTabWidth, count);
  const int32_t tab = ComposeTab();
  const int32_t top = GetContentTop();

  subjectInput = AddTextBox(65, top + 5, 175, Caption::enterSubject, this, 0);
  subjectInput->maxLength = NameMaxLength;
  recipientInput = AddTextBox(65, top + 30, 175, Caption::enterRecipientName, this, 0);
  recipientInput->maxLength = NameMaxLength;
  recentRecipientsButton = AddButton(245, top + 33, u"", this, RecentRecipientsAction, 12);
  contentInput = AddMultiLineTextBox(65, top + 55, 174, Caption::enterContent, this, 3);
  silverInput =
      std::make_shared<CurrencyTextBox>(65, top + 106, 92, u"", this, 0, 0, ToInt(CurrencyTypeCode::Silver));
  AddControl(silverInput);
  auto cancel = AddButton(width - 70, height - 33, Caption::cancel, this, CancelAction, -8);
  auto send = AddButton(width - 136, height - 33, Caption::send, this, SendAction, -8);
  // The controls have different types and a braced list needs a single one, hence the conversion
  // of each to UiControl.
  for (const std::shared_ptr<UiControl>& control :
       {std::shared_ptr<UiControl>(subjectInput), std::shared_ptr<UiControl>(recipientInput),
        std::shared_ptr<UiControl>(recentRecipientsButton), std::shared_ptr<UiControl>(contentInput),
        std::shared_ptr<UiControl>(silverInput), std::shared_ptr<UiControl>(cancel),
        std::shared_ptr<UiControl>(send)}) {
    AddTabControl(control, tab);
  }
  attachmentSlot = std::make_shared<ScrollView>(1, 210, top + 106, SlotSize, SlotSize, SlotSize, 1);
  // Must come after recentRecipientsButton is made, since loading also decides whether that button
  // is hidden.
  LoadRecentRecipients();
  SelectTab(GetSelectedTab());
}

// The character's id is part of the key, so characters do not share a list; without a player the
// id is 0.
std::string SendMailWindow::RecentRecipientsKey() {
  auto player = Character::GetInstance();
  return std::string(RecentRecipientsKeyPrefix) + std::to_string(player ? player->idEntity : 0);
}

// Expects the layout SaveRecentRecipients writes: a short count, then that many encoded strings.
// Nothing stored leaves the list empty, and an exception keeps the names decoded before it.
void SendMailWindow::LoadRecentRecipients() {
  recentRecipients->clear();
  try {
    const auto stored = CacheStore::Read(RecentRecipientsKey());
    if (stored) {
      DataReader reader(*stored);
      const int32_t count = reader.dis->ReadInt16();
      // The stored count is not relied on alone: a count of 5 followed by two complete names
      // yields those two.
      for (int32_t i = 0; i < count && !reader.RanPastEnd(); ++i) {
        const std::u16string stored16 = reader.ReadUTF();
        // Tested again after the read, so that a string cut short is not taken for a name.
        if (reader.RanPastEnd()) break;
        // A name that no longer decodes is left out rather than kept as an empty row.
        if (auto name = Utils::DecodeString(stored16)) recentRecipients->push_back(std::move(*name));
      }
    }
  } catch (const std::exception& error) {
    Utils::Println(error, "SendMailWindow.LoadRecentRecipients");
  }
  // Outside the try block, so the button matches the list even after a failed read.
  if (recentRecipientsButton) recentRecipientsButton->SetHidden(recentRecipients->empty());
}

void SendMailWindow::SaveRecentRecipients() {
  try {
    // Names are encoded before anything is written because the count must cover only those that
    // succeed: if one of four fails, 3 is written and three strings follow, which keeps the reader
    // in step.
    std::vector<std::u16string> encoded;
    for (const auto& name : *recentRecipients) {
      if (auto text = Utils::EncodeString(name)) encoded.push_back(std::move(*text));
    }
    DataWriter writer;
    writer.WriteShort(static_cast<int>(encoded.size()));
    for (const auto& text : encoded) writer.WriteUTF(text);
    CacheStore::Write(RecentRecipientsKey(), writer.ToByteArray());
    writer.Close();
  } catch (const std::exception& error) {
    Utils::Println(error, "SendMailWindow.SaveRecentRecipients");
  }
}

// Keeps the list newest first and without duplicates: recording B into A, B, C gives B, A, C. The
// comparison is exact, so names differing only in case are separate entries. An empty recipient
// leaves the order alone, but the list is still saved.
void SendMailWindow::RecordRecipient(const std::u16string& recipient) {
  if (!recipient.empty()) {
    auto& names = *recentRecipients;
    if (auto same = std::find(names.begin(), names.end(), recipient); same != names.end()) names.erase(same);
    names.insert(names.begin(), recipient);
    if (names.size() > RecentRecipientsKept) names.resize(RecentRecipientsKept);
  }
  if (recentRecipientsButton) recentRecipientsButton->SetHidden(recentRecipients->empty());
  SaveRecentRecipients();
}

// The item is dropped here rather than put back in the bag, because it went out with the mail.
// With a mail sent from slot 4, an item since attached from slot 7 is kept.
void SendMailWindow::ClearAfterSend(int32_t sentSlot) {
  for (const auto& box : {recipientInput, subjectInput, contentInput}) {
    if (box) box->SetText(u"");
  }
  if (silverInput) silverInput->SetText(u"");
  // The server emptied the sent item's slot; an item attached after the send stays.
  if (attachedItem && attachedItem->index == sentSlot) attachedItem.reset();
}

// The first check that fails shows its toast and ends the call with the boxes untouched. Passing
// them does not clear the boxes either; that waits for OnReceiveMailSent, so the text is still
// there if no answer comes.
void SendMailWindow::Send() {
  try {
    const int64_t silver = silverInput ? silverInput->GetIntValue() : 0;
    if (silver < 0) {
      Toast(Caption::invalidInput, Red);
      return;
    }
    auto player = Character::GetInstance();
    const int64_t have = player ? player->bac : 0;
    // The fixed fee is owed on top of the silver sent, so the largest amount named in the toast is
    // the balance less that fee.
    if (have < silver + FixedFee) {
      Toast(Utils::ReplaceAll(Caption::notEnoughSilverToSendMaxFormat, Utils::NumberFormat(have - FixedFee)),
            Red);
      return;
    }
    std::u16string subject = TextUtils::Trim(subjectInput ? subjectInput->text : u"");
    // A blank subject gets a default caption, whereas a blank recipient below refuses the mail.
    // Both are judged after trimming, so spaces alone count as blank.
    if (subject.empty()) subject = Caption::emptySubject;
    const std::u16string recipient = TextUtils::Trim(recipientInput ? recipientInput->text : u"");
    const std::u16string content = TextUtils::Trim(contentInput ? contentInput->text : u"");
    if (recipient.empty()) {
      Toast(Caption::invalidRecipientName, Red);
      return;
    }
    // The server is told the item's bag index, with -1 for no attachment.
    const int32_t slot = attachedItem ? attachedItem->index : -1;
    // pendingSend is set only once this returns, so an exception here leaves the earlier record as
    // it was.
    GameService::SendMail(recipient, subject, content, static_cast<int32_t>(silver), slot);
    // The answer carries no recipient: keep the one sent.
    pendingSend = {this, recipient, slot};
  } catch (const std::exception& error) {
    Utils::Println(error, "SendMailWindow.Send");
  }
}

void SendMailWindow::OnReceiveMailSent(Message& msg) {
  auto player = Character::GetInstance();
  const int32_t silver = msg.ReadInt();
  const int32_t lockedSilver = msg.ReadInt();
  const int32_t slot = msg.ReadShort();
  if (msg.RanPastEnd()) Utils::Println("mail sent: the message ended early; missing values read as 0");
  if (player) {
    player->UpdateBac(silver, false, false);
    player->UpdateBacKhoa(lockedSilver, false, true);
    auto& bag = player->arrItemBag;
    // A slot of -1, or one beyond the bag, empties nothing.
    if (slot >= 0 && static_cast<size_t>(slot) < bag.size()) bag[static_cast<size_t>(slot)].reset();
  }
  // Taken and cleared in one step: a further answer without a new send finds a null window, so it
  // updates the player and shows the toast but touches no composer.
  const PendingSend sent = std::exchange(pendingSend, PendingSend{});
  if (IsOpen(sent.window)) {
    // Only open windows are on the stack, so the pointer is live.
    auto* window = const_cast<SendMailWindow*>(sent.window);
    // Caught separately so that a failure to record the name does not stop the boxes from being
    // cleared.
    try {
      window->RecordRecipient(sent.recipient);
    } catch (const std::exception& error) {
      Utils::Println(error, "SendMailWindow.OnReceiveMailSent");
    }
    window->ClearAfterSend(sent.slot);
  }
  Toast(Caption::mailSentSuccessfully, Yellow);
}

void SendMailWindow::GiveBackAttachedItem() {
  PutBackInBag(attachedItem);
}

void SendMailWindow::OnClose() {
  BagTabWindow::OnClose();
  GiveBackAttachedItem();
}

void SendMailWindow::OnClick(const TouchRegion& region, int32_t x, int32_t y) {
  // Dropped on every click and set again only by the attachment slot, so a click elsewhere removes
  // the highlight.
  isAttachmentSelected = false;
  const int32_t id = region.actionId;
  // OnClose is called for its cleanup, ahead of the base class's handling of the sort click, so
  // the attached item is handed back first.
  if (IsBagTabSelected() && id == SortAction) OnClose();
  BagTabWindow::OnClick(region, x, y);
  // Tested after the base call, so it goes by the tab selected once that call has run.
  if (!IsComposeTabSelected()) return;
  Utils::Println("SendMailWindow click " + std::to_string(id));
  switch (id) {
    case CancelAction:
      Close();
      break;
    case SendAction:
      Send();
      break;
    case RecentRecipientsAction: {
      const int32_t bx = recentRecipientsButton ? recentRecipientsButton->cx : 0;
      const int32_t by = recentRecipientsButton ? recentRecipientsButton->cy : 0;
      auto list = std::make_shared<RecentRecipientsPopup>(x + bx, y + by + 22, 120, this, recentRecipients);
      AddControl(list);
      popup = list;
      break;
    }
    case AttachmentSlotAction:
      isAttachmentSelected = true;
      if (attachedItem) {
        // When no info popup comes back, the current popup is left alone.
        if (auto info = SizedEntity::ShowItemInfo(this, attachmentSlot->cx + 32, attachmentSlot->cy, SlotSize,
                                                  attachedItem)) {
          SetPopup(info);
        }
      } else {
        SetPopup(SizedEntity::ShowTooltip(Caption::openBagToChooseItem, this, attachmentSlot->cx + 30,
                                          attachmentSlot->cy, 30));
      }
      break;
    default:
      break;
  }
}

void SendMailWindow::Update() {
  BagTabWindow::Update();
  if (IsComposeTabSelected() && attachmentSlot) attachmentSlot->UpdateScroll();
}

void SendMailWindow::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  BagTabWindow::CreateTouchRegions(regions);
  if (!IsComposeTabSelected() || !attachmentSlot) return;
  regions.push_back(attachmentSlot->CreateRegion(AttachmentSlotAction, this));
  const auto& data = DataCenter::GetInstance();
  const int32_t screenWidth = data.widthScreen;
  const int32_t screenHeight = data.heightScreen;
  // Added after the base class's regions and the slot's. Its corner moves by -cx and -cy and its
  // height grows by twice cy: with cy at 20 and a screen 240 high it runs from -20 to 260.
  regions.emplace_back(OutsideAction, -cx, -cy, 2 * screenWidth, screenHeight + 2 * cy, nullptr, this);
}

void SendMailWindow::Paint(Graphics& g) {
  BagTabWindow::Paint(g);
  if (!IsComposeTabSelected()) return;
  const auto& font = GameFont::regular;
  const int32_t h = height;
  GameFont::DrawString(font, g, Caption::mailSubjectLabel, 60, 43, Graphics::AlignRight, LabelColor);
  GameFont::DrawString(font, g, Caption::recipientLabel, 60, 68, Graphics::AlignRight, LabelColor);
  GameFont::DrawString(font, g, Caption::contentLabel, 60, 92, Graphics::AlignRight, LabelColor);
  GameFont::DrawString(font, g, Caption::attachmentLabel, 60, h - 68, Graphics::AlignRight, LabelColor);
  GameFont::DrawString(font, g, Caption::feeLabel, 60, h - 28, Graphics::AlignRight, LabelColor);
  GameFont::DrawString(font, g, Caption::itemLabel, 204, h - 68, Graphics::AlignRight, LabelColor);
  GameFont::DrawString(font, g, u"10", 65, h - 28, 0, FeeColor);
  // Spaced as after "1.000", whatever the fee reads.
  PaintCurrencyIcon(g, 65, h - 28, u"1.000", ToInt(CurrencyTypeCode::Silver));
  // The percentage line goes with a positive amount; at 0 only the fixed fee is shown.
  if (silverInput && silverInput->GetIntValue() > 0) {
    GameFont::DrawString(font, g, u"1%", 65, h - 11, 0, FeeColor);
    PaintCurrencyIcon(g, 65, h - 11, u"1%", ToInt(CurrencyTypeCode::Silver));
  }
  if (attachmentSlot) {
    PaintItemSlot(g, attachmentSlot->cx, attachmentSlot->cy, attachedItem, isAttachmentSelected);
  }
}

}  // namespace Nuvero::Game
