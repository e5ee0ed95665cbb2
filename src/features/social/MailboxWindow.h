#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/items/BagTabWindow.h"

namespace Nuvero::Game {

class Button;
class CheckBox;
class CurrencyTextBox;
class Item;
class Message;
class TextBox;
class Thu;

// The mail composer: the tab before the bag holds the subject, recipient, text, silver and one
// attached bag item. The item stays out of the bag until the server takes it (command 87), the
// item popup takes it out, the bag is sorted or the window closes.
class SendMailWindow : public BagTabWindow {
 public:
  static constexpr int32_t CancelAction = 0;
  static constexpr int32_t SendAction = 1;
  static constexpr int32_t RecentRecipientsAction = 1003;
  static constexpr int32_t AttachmentSlotAction = 2000;
  static constexpr int32_t OutsideAction = 2001;
  static constexpr int32_t FixedFee = 10;
  // A send keeps at most this many names after it.
  static constexpr size_t RecentRecipientsKept = 11;
  static constexpr int32_t NameMaxLength = 26;
  static constexpr const char* RecentRecipientsKeyPrefix = "arr_mail_receiver";

  // The first of `extraTabs` stands before the composer tab; the bag is last.
  SendMailWindow(MainScreen* screen, std::vector<std::u16string> extraTabs);
  void Init() override;

  void Paint(Graphics& g) override;
  void Update() override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void OnActionHold(int32_t, std::any) override {}
  // Gives an attached item back to its bag slot.
  void OnClose() override;

  int32_t ComposeTab() const { return GetLastTabIndex() - 1; }
  bool IsComposeTabSelected() const { return GetSelectedTab() == ComposeTab(); }
  // The cache key of the player's recent recipients.
  static std::string RecentRecipientsKey();
  void LoadRecentRecipients();
  void SaveRecentRecipients();
  // The sent mail's recipient goes first; only the newest names stay.
  void RecordRecipient(const std::u16string& recipient);
  // Empties the form; an attached item from `sentSlot` went with the mail.
  void ClearAfterSend(int32_t sentSlot);
  void Send();
  const std::shared_ptr<ScrollView>& AttachmentSlot() const { return attachmentSlot; }
  bool IsAttachmentSelected() const { return isAttachmentSelected; }

  // Command 87: the money left, the bag slot the server took; the mail this client sent last is
  // recorded in the window that sent it.
  static void OnReceiveMailSent(Message& msg);

  std::shared_ptr<TextBox> contentInput;
  std::shared_ptr<TextBox> subjectInput;
  std::shared_ptr<TextBox> recipientInput;
  std::shared_ptr<CurrencyTextBox> silverInput;
  std::shared_ptr<ScrollView> attachmentSlot;
  std::shared_ptr<Item> attachedItem;
  bool isAttachmentSelected = false;
  std::shared_ptr<std::vector<std::u16string>> recentRecipients =
      std::make_shared<std::vector<std::u16string>>();
  std::shared_ptr<Button> recentRecipientsButton;

 private:
  void GiveBackAttachedItem();
};

// The mailbox: the mail list first, then the composer and the bag. The tab strip stays hidden
// until the player writes or replies.
class MailboxWindow : public SendMailWindow {
 public:
  // The composer's tab, where the item popup offers to take the attached item out.
  static constexpr int32_t AttachmentsTab = 1;
  static constexpr int32_t SelectAllAction = 1000;
  static constexpr int32_t DeleteSelectedAction = 1001;
  static constexpr int32_t DeleteReadAction = 1002;
  static constexpr int32_t WriteAction = 1003;
  static constexpr int32_t ClaimAllAction = 1004;
  static constexpr int32_t MailRowAction = 1005;
  static constexpr int32_t ConfirmDeleteSelected = 2001;
  static constexpr int32_t ConfirmDeleteRead = 2002;
  static constexpr int32_t ConfirmClaimAll = 2003;
  static constexpr int32_t FirstRowBoxAction = 8000;
  static constexpr int32_t LastRowBoxAction = 8999;
  static constexpr int32_t RowHeight = 30;
  static constexpr int32_t Width = 320;
  static constexpr int32_t Height = 222;

  explicit MailboxWindow(MainScreen* screen);
  // The tab labels are the caller's (the bag-tab tests build it so).
  MailboxWindow(MainScreen* screen, std::vector<std::u16string> extraTabs);
  void Init() override;

  void Paint(Graphics& g) override;
  void Update() override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void OnAction(int32_t actionId, std::any data, UiComponent* sender) override;
  void OnActionHold(int32_t, std::any) override {}
  void OnClose() override { SendMailWindow::OnClose(); }

  // The rows follow the game screen's mails; a box stays ticked while its mail is listed.
  void RebuildMailList();
  void DeleteSelectedMails(bool confirm);
  void DeleteReadMails(bool confirm);
  // Shows the tabs and the composer; a reply writes back to the sender.
  void OpenCompose(const std::shared_ptr<Thu>& replyTo);
  void ComposeTo(const std::u16string& recipient);
  // The ids of the ticked rows, in row order.
  std::vector<int32_t> TickedMailIds() const;
  static void SendDeleteMails(const std::vector<std::shared_ptr<Thu>>& mails);

  bool IsTabHeaderVisible() const { return isTabHeaderVisible; }
  const std::shared_ptr<ScrollView>& MailListView() const { return mailListView; }
  const std::vector<std::shared_ptr<CheckBox>>& MailCheckBoxes() const { return mailCheckBoxes; }

  // Commands 97 (the whole list) and 89 (one mail's attachments were claimed).
  static void OnReceiveMailList(Message& msg);
  static void OnReceiveMailAttachmentsClaimed(Message& msg);

  std::shared_ptr<ScrollView> mailListView;
  std::vector<std::shared_ptr<ScrollView>> mailCheckBoxViews;
  std::vector<std::shared_ptr<CheckBox>> mailCheckBoxes;
  // The mail id of each row's box.
  std::vector<int32_t> rowMailIds;
  std::shared_ptr<CheckBox> selectAllCheckBox;
  bool isTabHeaderVisible = false;

 private:
  void OpenMail(int32_t row);
  void ToggleRow(int32_t row);
  void PaintMailList(Graphics& g);
};

}  // namespace Nuvero::Game
