// The mailbox, the composer with its recent recipients, and the mail detail popup.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/DataReader.h"
#include "core/DataWriter.h"
#include "core/Message.h"
#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/CacheStore.h"
#include "data/Item.h"
#include "data/Thu.h"
#include "features/social/MailDetailPopup.h"
#include "features/social/MailboxWindow.h"
#include "features/social/RecentRecipientsPopup.h"
#include "features/social/SocialMessageHandlers.h"
#include "game/GameWorldFixture.h"
#include "net/CommandTable.h"
#include "ui/Button.h"
#include "support/TempDataFolder.h"
#include "ui/CheckBox.h"
#include "ui/MessageDialog.h"
#include "ui/ScreenNotices.h"
#include "ui/ScrollView.h"
#include "ui/TextBox.h"
#include "ui/TouchRegion.h"

namespace Nuvero::Game::Testing::MailboxTestFile {
namespace {

// Opaque red as a signed number, -65536, since toast colours are compared as int32_t.
constexpr int32_t Red = static_cast<int32_t>(0xFFFF0000u);

// The defaults describe an unread mail with nothing attached, so a test names just the fields it
// cares about. Designated initializers have to follow the order of declaration, so moving a field
// breaks the tests that set several.
struct MailSpec {
  int16_t id = 1;
  bool read = false;
  std::u16string sender = u"Lan";
  std::u16string title = u"Chào";
  int32_t vang = 0, vangKhoa = 0, bac = 0, bacKhoa = 0;
  int64_t exp = 0;
  int16_t itemId = -1;
};

// One mail as the server lays it out.
void WriteMail(DataWriter& w, const MailSpec& m) {
  // The reader expects exactly this order and these widths; a field added or moved shifts
  // everything after it.
  w.WriteShort(m.id);
  w.WriteBoolean(m.read);
  w.WriteUTF(m.sender);
  w.WriteUTF(m.title);
  w.WriteUTF(u"Nội dung");
  w.WriteInt(m.vang);
  w.WriteInt(m.vangKhoa);
  w.WriteInt(m.bac);
  w.WriteInt(m.bacKhoa);
  w.WriteLong(m.exp);
  w.WriteInt(1'700'100'000);
  // The tests leave this at -1, which reads as no item. Those that need an attached item set it on
  // the received mail by hand.
  w.WriteShort(m.itemId);
}

// Plays the server's side by dispatching messages through the real command table, and the player's
// side by calling the window's actions directly. What the client sends is then compared as hex: a
// command byte, a two-byte length and the payload.
class MailboxTest : public GameWorldFixture {
 protected:
  void SetUp() override {
    // The composer stores its recent recipients on disk. The folder is made before the game world
    // and removed after it, so it is there for as long as the world may write to it.
    folder = std::make_unique<Tests::TempDataFolder>("nuvero-mail");
    GameWorldFixture::SetUp();
    UseTestFonts();
    SocialMessageHandlers::Register(table);
  }
  void TearDown() override {
    GameWorldFixture::TearDown();
    folder.reset();
  }

  // Delivers a message from the server to the client; despite its name nothing goes out. The
  // payload leaves out the command and the length.
  void Send(int8_t cmd, const Bytes& payload) {
    Message msg(cmd, payload);
    table.Dispatch(msg);
  }
  // Command 97 carries a short for the number of mails, then the mails one after another.
  void List(const std::vector<MailSpec>& mails) {
    DataWriter w;
    w.WriteShort(static_cast<int>(mails.size()));
    for (const auto& m : mails) WriteMail(w, m);
    Send(97, w.ToByteArray());
  }
  std::shared_ptr<MailboxWindow> Open() {
    auto window = MakeBagTabWindow<MailboxWindow>(screen.get());
    screen->OpenWindow(window);
    // Drops whatever opening the window queued, so that SentHex in a test starts from an empty
    // queue.
    TakeQueued();
    return window;
  }
  template <class T>
  static void Click(T& target, int32_t action) {
    target.OnClick(TouchRegion(action, 0, 0, 0, 0, nullptr, &target), 0, 0);
  }
  // Works as a toggle: a second call on the same row takes the tick away again.
  static void Tick(MailboxWindow& window, int32_t row) {
    Click(window, MailboxWindow::FirstRowBoxAction + row);
  }
  // The confirm dialog's agree button answers the window with this id.
  bool ConfirmDialogShown() const { return dynamic_cast<MessageDialog*>(screen->GetTopWindow()) != nullptr; }

  std::unique_ptr<Tests::TempDataFolder> folder;
  CommandTable table;
};

TEST_F(MailboxTest, AttachmentRulesOfOneMail) {
  struct Case {
    const char* name;
    MailSpec spec;
    bool has;
    int64_t amount;
  };
  // The attached amount is the first one present and not a sum: gold 3 with silver 7 gives 3.
  // Experience counts when it is positive, so 1 is an attachment and -5 is not.
  const Case cases[] = {
      {"nothing", {}, false, 0},
      {"experience 1 alone", {.exp = 1}, true, 1},
      {"negative experience", {.exp = -5}, false, 0},
      {"locked silver", {.bacKhoa = 500}, true, 500},
      {"gold before silver", {.vang = 3, .bac = 7}, true, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    List({c.spec});
    ASSERT_EQ(screen->vThu.size(), 1u);
    const Thu& mail = *screen->vThu[0];
    EXPECT_EQ(mail.item, nullptr);  // the item record's id is -1
    EXPECT_EQ(mail.HasAttachment(), c.has);
    EXPECT_EQ(mail.GetAttachedAmount(), c.amount);
  }
}

TEST_F(MailboxTest, ListMessagesFillAndEmptyTheOpenMailbox) {
  auto window = Open();
  List({{.id = 1}, {.id = 2}});
  EXPECT_EQ(window->MailCheckBoxes().size(), 2u);
  EXPECT_EQ(window->MailListView()->itemCount, 2);
  // A count of zero with no mails after it must empty both the stored list and the open window's
  // rows.
  Send(97, {0x00, 0x00});
  EXPECT_TRUE(screen->vThu.empty());
  EXPECT_TRUE(window->MailCheckBoxes().empty());
  EXPECT_EQ(window->MailListView()->itemCount, 0);
}

TEST_F(MailboxTest, AListCutShortKeepsTheWholeMailsBeforeIt) {
  DataWriter w;
  // Announces three mails although two follow, so the reader runs out of data in any case.
  w.WriteShort(3);
  WriteMail(w, {.id = 4});
  WriteMail(w, {.id = 5});
  auto bytes = w.ToByteArray();
  // The last 5 bytes are the second mail's item id and three bytes of its expiry. Mail 5 is
  // therefore incomplete and is dropped as a whole instead of being kept half filled.
  Send(97, Bytes(bytes.begin(), bytes.end() - 5));
  ASSERT_EQ(screen->vThu.size(), 1u);
  EXPECT_EQ(screen->vThu[0]->id, 4);
}

TEST_F(MailboxTest, DeletingSelectedMailsRefusesWhileOneCarriesAnAttachment) {
  auto window = Open();
  // Mail 2 carries 5 silver and blocks the deletion while it is ticked.
  List({{.id = 1}, {.id = 2, .bac = 5}, {.id = 3}});
  Tick(*window, 0);
  Tick(*window, 1);
  Click(*window, MailboxWindow::DeleteSelectedAction);
  // The refusal covers the whole selection: mail 1 could be deleted but is not sent either, and no
  // question is asked.
  EXPECT_EQ(SentHex(), "");
  EXPECT_FALSE(ConfirmDialogShown());
  EXPECT_EQ(Toasts().back(), u"Vui lòng nhận vật phẩm trong thư trước khi xóa.");
  EXPECT_EQ(LastToastColor(), Red);

  Tick(*window, 1);
  Click(*window, MailboxWindow::DeleteSelectedAction);
  EXPECT_TRUE(ConfirmDialogShown());
  // Stands for the dialog's agree button by giving the window the answer id directly.
  Click(*window, MailboxWindow::ConfirmDeleteSelected);
  // Command 0x58, 4 bytes of payload, one mail, id 1.
  EXPECT_EQ(SentHex(),
            "5800040001"
            "0001");
}

TEST_F(MailboxTest, DeletingWithNothingToDeleteSaysSo) {
  auto window = Open();
  // Nothing is ticked, and the one read mail carries experience, so both ways of deleting end up
  // with no mail.
  List({{.id = 1}, {.id = 2, .read = true, .exp = 9}});
  for (const int32_t action : {MailboxWindow::DeleteSelectedAction, MailboxWindow::DeleteReadAction}) {
    // Cleared on each round, so the second action cannot pass on the first one's toast.
    ToastMessage::GetInstance().Clear();
    Click(*window, action);
    EXPECT_EQ(Toasts(), std::vector<std::u16string>{u"Không có thư để xóa."});
  }
  EXPECT_EQ(SentHex(), "");
}

TEST_F(MailboxTest, DeletingReadMailsIgnoresTheBoxesAndKeepsMailsWithAttachments) {
  auto window = Open();
  List({{.id = 1, .read = true}, {.id = 2, .read = true}, {.id = 3, .read = true}, {.id = 4}});
  // Mail 2 is read but now holds an item, so it has to be left out.
  screen->vThu[1]->item = std::make_shared<Item>();
  // Mail 4 is unread. Its tick must not bring it into a deletion that goes by the read mark.
  Tick(*window, 3);
  Click(*window, MailboxWindow::DeleteReadAction);
  EXPECT_EQ(SentHex(), "");
  EXPECT_TRUE(ConfirmDialogShown());
  Click(*window, MailboxWindow::ConfirmDeleteRead);
  // 6 bytes of payload: a count of 2, then ids 1 and 3.
  EXPECT_EQ(SentHex(), "580006000200010003");
}

TEST_F(MailboxTest, TicksBelongToMailIdsAcrossNewLists) {
  auto window = Open();
  List({{.id = 5}, {.id = 7}});
  Tick(*window, 1);
  // A new list moves mail 7 to the first row: its tick follows it.
  List({{.id = 7}, {.id = 8}});
  // Ticks kept by row would now point at mail 8; kept by id they stay with mail 7.
  EXPECT_EQ(window->TickedMailIds(), std::vector<int32_t>{7});
  EXPECT_TRUE(window->MailCheckBoxes()[0]->isChecked);

  // A list without mail 7, arriving while another window is on top, leaves nothing ticked.
  screen->ShowMessageDialog(u"Thông báo");
  // The list must arrive while the mailbox is covered, so the test first makes sure that the
  // dialog really is on top.
  ASSERT_NE(screen->GetTopWindow(), window.get());
  List({{.id = 8}, {.id = 9}});
  EXPECT_TRUE(window->TickedMailIds().empty());
  // A stale tick would show up here as a question or a request for a mail that no longer exists.
  Click(*window, MailboxWindow::DeleteSelectedAction);
  EXPECT_EQ(SentHex(), "");
}

TEST_F(MailboxTest, SelectAllFollowsTheRows) {
  auto window = Open();
  List({{.id = 1}, {.id = 2}});
  auto& all = *window->selectAllCheckBox;
  Tick(*window, 0);
  // One of two rows is ticked, so the box for all stays empty until the second follows.
  EXPECT_FALSE(all.isChecked);
  Tick(*window, 1);
  EXPECT_TRUE(all.isChecked);
  // With every row ticked the action clears them all; from none ticked, the next call ticks them
  // all.
  window->OnAction(MailboxWindow::SelectAllAction, {}, &all);
  EXPECT_TRUE(window->TickedMailIds().empty());
  EXPECT_FALSE(all.isChecked);
  window->OnAction(MailboxWindow::SelectAllAction, {}, &all);
  EXPECT_EQ(window->TickedMailIds(), (std::vector<int32_t>{1, 2}));
  EXPECT_TRUE(all.isChecked);
}

TEST_F(MailboxTest, ClaimingAllAsksFirst) {
  auto window = Open();
  Click(*window, MailboxWindow::ClaimAllAction);
  EXPECT_EQ(SentHex(), "");
  EXPECT_TRUE(ConfirmDialogShown());
  Click(*window, MailboxWindow::ConfirmClaimAll);
  // Command 0x85 with a single payload byte, CE. It names no mail, as the claim is for the whole
  // mailbox.
  EXPECT_EQ(SentHex(), "850001CE");
}

TEST_F(MailboxTest, OpeningAnUnreadMailMarksItReadOnce) {
  auto window = Open();
  List({{.id = 5, .title = u"Tin"}});
  window->MailListView()->selectedIndex = 0;
  Click(*window, MailboxWindow::MailRowAction);
  // The read request holds the mail's id, 5, as its two payload bytes.
  EXPECT_EQ(SentHex(), "6000020005");
  // The mail is marked at once without waiting for an answer, which is why the second tap below
  // sends nothing.
  EXPECT_TRUE(screen->vThu[0]->isRead);
  auto first = std::dynamic_pointer_cast<MailDetailPopup>(window->popup);
  ASSERT_NE(first, nullptr);
  Click(*window, MailboxWindow::MailRowAction);
  EXPECT_EQ(SentHex(), "");
  // The second tap replaced the first popup.
  int32_t popups = 0;
  // Counts the popups among the window's controls: comparing `popup` alone would miss an old one
  // that was replaced but not removed.
  for (const auto& c : window->controls) popups += dynamic_cast<MailDetailPopup*>(c.get()) != nullptr;
  EXPECT_EQ(popups, 1);
  // `first` still holds the old popup, so a new one cannot have been given the same address.
  EXPECT_NE(window->popup, first);
}

TEST_F(MailboxTest, ReplyWritesToTheSenderAndAddsReOnlyOnce) {
  struct Case {
    std::u16string title;
    std::u16string subject;
  };
  // A title that already contains "Re: ", at the start or further in, leaves the subject box as it
  // was. The text typed beforehand shows that it was not overwritten with the title.
  const Case cases[] = {{u"Hẹn", u"Re: Hẹn"}, {u"Re: Hẹn", u"giữ"}, {u"Fw: Re: Hẹn", u"giữ"}};
  for (const auto& c : cases) {
    auto window = Open();
    EXPECT_FALSE(window->IsTabHeaderVisible());
    window->subjectInput->SetText(u"giữ");
    auto mail = std::make_shared<Thu>();
    mail->sender = u"Minh";
    mail->title = c.title;
    window->OpenCompose(mail);
    EXPECT_TRUE(window->IsTabHeaderVisible());
    EXPECT_EQ(window->GetSelectedTab(), 1);
    EXPECT_EQ(window->recipientInput->text, u"Minh");
    EXPECT_EQ(window->subjectInput->text, c.subject);
    window->Close();
  }
}

TEST_F(MailboxTest, AttachmentsClaimedClearTheMailAndCloseTheOpenPopup) {
  auto window = Open();
  List({{.id = 5, .read = true, .vang = 3, .exp = 8}});
  window->MailListView()->selectedIndex = 0;
  Click(*window, MailboxWindow::MailRowAction);
  ASSERT_NE(std::dynamic_pointer_cast<MailDetailPopup>(window->popup), nullptr);
  Send(89, {0x00, 0x09});  // another mail: nothing changes
  EXPECT_TRUE(screen->vThu[0]->HasAttachment());
  EXPECT_NE(window->popup, nullptr);
  // The answer carries the mail's id. It clears that mail's amounts, keeps its read mark and
  // closes the popup showing it.
  Send(89, {0x00, 0x05});
  EXPECT_FALSE(screen->vThu[0]->HasAttachment());
  EXPECT_TRUE(screen->vThu[0]->isRead);
  EXPECT_EQ(window->popup, nullptr);
}

// ---- The composer ----------------------------------------------------------------

class SendMailTest : public MailboxTest {
 protected:
  std::shared_ptr<MailboxWindow> Composer(const std::u16string& to) {
    auto window = Open();
    window->ComposeTo(to);
    return window;
  }
  // The server's answer to a sent mail: the player's new silver and locked silver, then the bag
  // slot that the attached item left, or -1 for none.
  void Sent(int32_t silver, int32_t lockedSilver, int16_t slot) {
    DataWriter w;
    w.WriteInt(silver);
    w.WriteInt(lockedSilver);
    w.WriteShort(slot);
    Send(87, w.ToByteArray());
  }
  // Reads the stored names from the cache on its own, a short count and then encoded strings, so
  // the test does not rely on the window's own loading. A name that cannot be decoded shows as
  // "?".
  std::vector<std::u16string> Stored() {
    std::vector<std::u16string> names;
    auto bytes = CacheStore::Read(SendMailWindow::RecentRecipientsKey());
    if (!bytes) return names;
    DataReader reader(*bytes);
    const int32_t n = reader.dis->ReadInt16();
    for (int32_t i = 0; i < n; ++i) names.push_back(Utils::DecodeString(reader.ReadUTF()).value_or(u"?"));
    return names;
  }
};

TEST_F(SendMailTest, RefusalsSendNothing) {
  struct Case {
    const char* name;
    int64_t silver;
    std::u16string typed;
    std::u16string recipient;
    std::u16string toast;
  };
  // The fee of 10 comes out of the same silver: with 15 in the bag at most 5 can be sent, and with
  // 12,345 at most 12,335, so 12,340 is refused. A recipient of spaces counts as empty.
  const Case cases[] = {
      {"not enough silver", 15, u"10", u"Minh", u"Túi không đủ bạc để gởi, chỉ có thể chuyển tối đa 5 bạc"},
      {"thousands separator", 12'345, u"12340", u"Minh",
       u"Túi không đủ bạc để gởi, chỉ có thể chuyển tối đa 12.335 bạc"},
      {"empty recipient", 100, u"", u"   ", u"Tên người nhận chưa đúng."},
      {"negative amount", 100, u"-5", u"Minh", u"Nhập thông tin chưa đúng"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ToastMessage::GetInstance().Clear();
    Player()->bac = c.silver;
    auto window = Composer(c.recipient);
    // The box has to hold the text exactly as the case gives it, "-5" included.
    window->silverInput->SetTextRaw(c.typed);
    Click(*window, SendMailWindow::SendAction);
    EXPECT_EQ(SentHex(), "");
    EXPECT_EQ(Toasts(), std::vector<std::u16string>{c.toast});
    EXPECT_EQ(LastToastColor(), Red);
    window->Close();
  }
}

TEST_F(SendMailTest, SendingWritesTheMailAndTheAnswerRecordsTheRecipient) {
  Player()->bac = 100;
  auto window = Composer(u"12");
  window->subjectInput->SetText(u"1");
  Click(*window, SendMailWindow::SendAction);
  // The payload is 0x0E = 14 bytes long and ends in FFFF, -1 as a short, as no item is attached.
  EXPECT_EQ(SentHex(), "57000E020203010200000000000000FFFF");
  // Editing the box before the answer changes nothing recorded.
  window->recipientInput->SetText(u"khác");
  Sent(90, 7, -1);
  EXPECT_EQ(Player()->bac, 90);
  EXPECT_EQ(Player()->bacKhoa, 7);
  // The name recorded is the one the mail was sent to, not the one standing in the box when the
  // answer arrives.
  EXPECT_EQ(*window->recentRecipients, std::vector<std::u16string>{u"12"});
  EXPECT_EQ(Stored(), std::vector<std::u16string>{u"12"});
  // The answer empties the boxes, so the text typed in the meantime goes too.
  EXPECT_EQ(window->recipientInput->text, u"");
  EXPECT_EQ(window->subjectInput->text, u"");
  EXPECT_FALSE(window->recentRecipientsButton->isHidden);
  EXPECT_EQ(Toasts().back(), u"Đã gởi thư thành công.");
}

TEST_F(SendMailTest, RecentRecipientsMoveToTheFrontAndKeepEleven) {
  Player()->bac = 1'000;
  auto window = Composer(u"");
  // Without stored names there is nothing to pick from, so the button hides.
  EXPECT_TRUE(window->recentRecipientsButton->isHidden);
  auto sendTo = [&](const std::u16string& name) {
    // The spaces around the name must not be stored with it: the names compared below have none.
    window->recipientInput->SetText(u"  " + name + u" ");
    Click(*window, SendMailWindow::SendAction);
    TakeQueued();
    // The answer sets the silver back to 1,000, so the fee never stops a later round.
    Sent(1'000, 0, -1);
  };
  for (int32_t i = 1; i <= 12; ++i) sendTo(u"n" + TextUtils::FromUtf8(std::to_string(i)));
  // Twelve names are sent and eleven kept: n12 is in front and n1, the oldest, has dropped out,
  // leaving n2 last.
  ASSERT_EQ(window->recentRecipients->size(), 11u);
  EXPECT_EQ(window->recentRecipients->front(), u"n12");
  EXPECT_EQ(window->recentRecipients->back(), u"n2");
  sendTo(u"n5");
  EXPECT_EQ(window->recentRecipients->front(), u"n5");
  // n5 was already listed, so it is moved and not added twice, and no other name is pushed out.
  EXPECT_EQ(window->recentRecipients->size(), 11u);
  // A copy, since the window that owns the list closes next.
  const auto expected = *window->recentRecipients;
  window->Close();

  // A new window reads them back; picking one fills the recipient box.
  auto again = Composer(u"");
  EXPECT_EQ(*again->recentRecipients, expected);
  EXPECT_FALSE(again->recentRecipientsButton->isHidden);
  Click(*again, SendMailWindow::RecentRecipientsAction);
  auto list = std::dynamic_pointer_cast<RecentRecipientsPopup>(again->popup);
  ASSERT_NE(list, nullptr);
  // The order is now n5, n12, n11, so index 2 picks n11.
  list->NameListView()->selectedIndex = 2;
  Click(*list, RecentRecipientsPopup::NameAction);
  EXPECT_EQ(again->recipientInput->text, expected[2]);
  EXPECT_EQ(again->popup, nullptr);
}

TEST_F(SendMailTest, AnAnswerWithoutASendOnlyUpdatesMoneyAndBag) {
  auto window = Composer(u"Minh");
  Player()->arrItemBag.assign(10, nullptr);
  Player()->arrItemBag[3] = std::make_shared<Item>();
  // No mail was sent from this composer, so the answer has no recipient to record. Slot 3 is
  // emptied all the same, and the text in the boxes stays.
  Sent(50, 0, 3);
  EXPECT_EQ(Player()->arrItemBag[3], nullptr);
  EXPECT_TRUE(window->recentRecipients->empty());
  EXPECT_EQ(window->recipientInput->text, u"Minh");
  Sent(50, 0, 99);  // a slot past the bag changes nothing
  EXPECT_EQ(Toasts().back(), u"Đã gởi thư thành công.");
}

TEST_F(SendMailTest, AnAttachedItemGoesBackOnSortAndOnClose) {
  Player()->arrItemBag.assign(10, nullptr);
  for (const bool sort : {true, false}) {
    SCOPED_TRACE(sort ? "sort" : "close");
    auto window = Open();
    auto item = std::make_shared<Item>();
    // The index is the bag slot the item came from, and it returns there.
    item->index = 4;
    window->attachedItem = item;
    if (sort) {
      // Sorting is an action of the bag page, so that tab is selected first.
      window->SelectTab(window->GetLastTabIndex());
      Click(*window, BagTabWindow::SortAction);
    } else {
      window->Close();
    }
    EXPECT_EQ(Player()->arrItemBag[4], item);
    EXPECT_EQ(window->attachedItem, nullptr);
    // Empties the slot, so the second round cannot pass on the item of the first.
    Player()->arrItemBag[4].reset();
    if (sort) window->Close();
  }
}

// ---- The detail popup --------------------------------------------------------------

TEST_F(MailboxTest, DetailPopupSizesAndAmountRows) {
  struct Case {
    const char* name;
    MailSpec spec;
    bool item;
    int32_t height;
    std::vector<int32_t> rowYs;
    std::vector<int8_t> codes;
  };
  // The popup is 165 high without an attachment and 175 with one. Each amount row after the first
  // adds 15, so three rows give 175 + 2 * 15 = 205. An item alone takes no row. Gold comes before
  // silver and experience, whatever their codes.
  const Case cases[] = {
      {"no attachment", {}, false, 165, {}, {}},
      {"locked silver alone", {.bacKhoa = 500}, false, 175, {140}, {1}},
      {"gold, silver and experience",
       {.vang = 1, .bac = 2, .exp = 3},
       false,
       205,
       {140, 155, 170},
       {2, 0, 6}},
      {"locked gold", {.vangKhoa = 4}, false, 175, {140}, {3}},
      {"an item alone", {}, true, 175, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    List({c.spec});
    // Holds the mail itself, so it stays valid apart from the screen's list.
    auto mail = screen->vThu.at(0);
    if (c.item) mail->item = std::make_shared<Item>();
    MailDetailPopup popup(0, 0, 0, screen.get(), mail);
    EXPECT_EQ(popup.height, c.height);
    std::vector<int32_t> ys;
    std::vector<int8_t> codes;
    for (const auto& row : MailDetailPopup::AmountRows(*mail)) {
      ys.push_back(row.y);
      codes.push_back(row.currencyCode);
    }
    EXPECT_EQ(ys, c.rowYs);
    EXPECT_EQ(codes, c.codes);
    // The button's place in the list remains and is null when there is nothing to receive, so the
    // other buttons keep their indices.
    EXPECT_EQ(popup.Buttons()[MailDetailPopup::ReceiveButton] != nullptr, mail->HasAttachment());
  }
}

TEST_F(MailboxTest, DetailPopupReceiveAndDelete) {
  auto window = Open();
  // Both mails are already read, so opening them sends no read request that would mix with the
  // ones checked here.
  List({{.id = 5, .read = true, .bac = 10}, {.id = 6, .read = true}});
  auto open = [&](int32_t row) {
    window->MailListView()->selectedIndex = row;
    Click(*window, MailboxWindow::MailRowAction);
    return std::dynamic_pointer_cast<MailDetailPopup>(window->popup);
  };
  auto popup = open(0);
  ASSERT_NE(popup, nullptr);
  Click(*popup, MailDetailPopup::ReceiveAction);
  // Receiving asks for mail 5 and closes the popup at once. The amounts stay on the mail until the
  // server answers, so it can be opened again with its button in place.
  EXPECT_EQ(SentHex(), "5F00020005");
  EXPECT_EQ(window->popup, nullptr);

  // After a claim, receive only closes.
  popup = open(0);
  screen->vThu[0]->ClearAttachments();
  // The popup notices the claimed attachment on its update and removes the button. An action that
  // still arrives after that closes the popup and sends nothing.
  popup->Update();
  EXPECT_EQ(popup->Buttons()[MailDetailPopup::ReceiveButton], nullptr);
  Click(*popup, MailDetailPopup::ReceiveAction);
  EXPECT_EQ(SentHex(), "");
  EXPECT_EQ(window->popup, nullptr);

  // A mail with an attachment is closed, then refused.
  screen->vThu[0]->bac = 1;
  // The mail has an amount again. The popup closes before the refusal, and no question follows.
  popup = open(0);
  ToastMessage::GetInstance().Clear();
  Click(*popup, MailDetailPopup::DeleteAction);
  EXPECT_EQ(window->popup, nullptr);
  EXPECT_EQ(Toasts(), std::vector<std::u16string>{u"Không thể xóa thư có vật phẩm đính kèm."});
  EXPECT_FALSE(ConfirmDialogShown());

  // Without one the popup asks, and answers after it closed.
  popup = open(1);
  // The test keeps just a weak reference and gives up its own below. The closed popup must then be
  // kept alive by the pending question, or nobody would be left to take the answer.
  std::weak_ptr<MailDetailPopup> asked = popup;
  Click(*popup, MailDetailPopup::DeleteAction);
  popup.reset();
  EXPECT_TRUE(ConfirmDialogShown());
  ASSERT_FALSE(asked.expired());
  Click(*asked.lock(), MailDetailPopup::ConfirmDeleteAction);
  // One mail, id 6: the popup remembers its own mail after it has closed.
  EXPECT_EQ(SentHex(),
            "580004000100"
            "06");
}

TEST_F(MailboxTest, DetailReplyOpensTheComposer) {
  auto window = Open();
  List({{.id = 5, .read = true, .sender = u"Minh", .title = u"Hẹn"}});
  window->MailListView()->selectedIndex = 0;
  Click(*window, MailboxWindow::MailRowAction);
  auto popup = std::dynamic_pointer_cast<MailDetailPopup>(window->popup);
  ASSERT_NE(popup, nullptr);
  // Replying closes the popup first and then fills the composer from its mail, with the sender as
  // recipient and "Re: " before the title.
  Click(*popup, MailDetailPopup::ReplyAction);
  EXPECT_EQ(window->popup, nullptr);
  EXPECT_EQ(window->GetSelectedTab(), 1);
  EXPECT_EQ(window->recipientInput->text, u"Minh");
  EXPECT_EQ(window->subjectInput->text, u"Re: Hẹn");
}

}  // namespace
}  // namespace Nuvero::Game::Testing::MailboxTestFile
