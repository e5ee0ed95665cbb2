// The player trade window, its silver dialog, the trade answers (86, 82, 81, 80, 83) and the
// locked-silver orders.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/DataWriter.h"
#include "core/Message.h"
#include "data/Caption.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "features/quests/QuestMessageHandlers.h"
#include "features/shops/LockedSilverTradeWindow.h"
#include "features/shops/ShopMessageHandlers.h"
#include "features/shops/TradeSilverWindow.h"
#include "features/shops/TradeWindow.h"
#include "game/GameWorldFixture.h"
#include "net/GameService.h"
#include "testserver/TradeDesk.h"
#include "ui/Button.h"
#include "ui/ComboBox.h"
#include "ui/MessageDialog.h"
#include "ui/OptionList.h"
#include "ui/ScreenNotices.h"
#include "ui/TextBox.h"

namespace Nuvero::Game::Testing {
namespace {

using Localization::Caption;

// Drives the trade window through its own calls and the server message handlers, then checks the
// frames that leave the connection, the states of both sides and the player's bag and silver. A
// frame is a command byte, a two-byte big-endian length and the body: 52 00 05 is command 82 with
// five bytes. Player, screen, connection and clock are shared through the fixture, so frames and
// toasts are drained before a measured step. The desk tests pass sent frames to the test server
// and its answers back; the order tests reuse the helpers on the locked-silver list.
class TradeWindowTest : public GameWorldFixture {
 protected:
  void SetUp() override {
    GameWorldFixture::SetUp();
    UseTestFonts();
    UseReadyMap();
    // Eighteen empty cells, so the bag cells 3, 5, 7 and 9 used by the tests exist and start as
    // null.
    Player()->arrItemBag.assign(18, nullptr);
    Player()->arrItemExtend.assign(6, nullptr);
    Player()->name = u"Naruto";
    Player()->bac = 3'000'000'000;
  }

  // Takes the frames off the connection, so a second call sees only what was sent since the first.
  // A bare call throws away what came before.
  std::vector<std::string> Sent() { return TakeSentFramesHex(*connection); }
  static std::string Hex(std::initializer_list<int> bytes) {
    std::vector<uint8_t> raw;
    for (int b : bytes) raw.push_back(static_cast<uint8_t>(b));
    return Tools::ToHex(raw);
  }
  static TouchRegion Region(int32_t actionId, UiContainer* owner) {
    return TouchRegion(actionId, 0, 0, 1, 1, nullptr, owner);
  }
  std::shared_ptr<TradeWindow> OpenTrade() {
    auto trade = MakeBagTabWindow<TradeWindow>(screen.get(), std::u16string(u"Sasuke"));
    screen->OpenWindow(trade);
    // Drops whatever opening the window sent, so the next Sent() holds only the test's own frames.
    // The returned pointer also keeps the window readable after the screen has closed it.
    Sent();
    return trade;
  }
  std::shared_ptr<Item> PutInBag(int32_t cell) {
    auto item = std::make_shared<Item>(Weapon, false);
    // The item must know its own cell: the lock frame names items by it, and a cancelled trade
    // puts the item back there.
    item->index = cell;
    Player()->arrItemBag[static_cast<size_t>(cell)] = item;
    return item;
  }
  // The bag item of that cell into the next free offer cell, as the item popup's "Chọn" does.
  static void Offer(TradeWindow& trade, int32_t cell, const std::shared_ptr<Item>& item) {
    // The number passed in is the offer cell; the bag cell comes from the item's index.
    // Offer(trade, 2, PutInBag(7)) fills offer cell 2 and empties bag cell 7. An item with a wrong
    // index would clear another bag cell.
    trade.myOfferItems[static_cast<size_t>(cell)] = item;
    Character::GetInstance()->arrItemBag[static_cast<size_t>(item->index)] = nullptr;
  }
  // A record of a stacked item.
  static void WriteItem(DataWriter& out, int16_t templateId, int16_t index) {
    // The field order and widths must match what the client reads, 17 bytes in all. The last short
    // is the cell the item goes to in the bag that ends a trade.
    out.WriteShort(templateId);
    out.WriteBoolean(false);
    out.WriteLong(-1);
    out.WriteInt(1);
    out.WriteShort(index);
  }
  // The announced count and the number of records written are separate, so a test can send a count
  // the body does not bear out. With cut, the last byte is dropped and the final record ends
  // inside its cell number.
  static void PartnerLocks(int32_t silver, int32_t count, int32_t written, bool cut = false) {
    DataWriter body;
    body.WriteInt(silver);
    body.WriteByte(count);
    for (int32_t i = 0; i < written; ++i) WriteItem(body, PlainItem, static_cast<int16_t>(i));
    auto bytes = body.ToByteArray();
    if (cut) bytes.pop_back();
    Message msg(82, bytes);
    ShopMessageHandlers::OnReceiveTradePartnerLocked(msg);
  }
  // The open-function message of that id with the body after it.
  static void OpenFunc(uint8_t id, const DataWriter& body) {
    // The function id is the first byte of the body, ahead of the function's own data.
    Bytes payload{id};
    const auto rest = body.ToByteArray();
    payload.insert(payload.end(), rest.begin(), rest.end());
    Message msg(122, payload);
    QuestMessageHandlers::OnReceiveOpenFunc(msg);
  }
  static void PartnerAgrees() {
    Message msg(81, std::vector<uint8_t>{});
    ShopMessageHandlers::OnTradePartnerConfirmed(msg);
  }
  std::vector<std::u16string> Toasts() {
    std::vector<std::u16string> texts;
    for (const auto& entry : ToastMessage::GetInstance().queue) texts.push_back(entry->text);
    // Clearing here makes each call report only the toasts raised since the one before.
    ToastMessage::GetInstance().Clear();
    return texts;
  }
  template <class T>
  int32_t CountOnStack() {
    // Counts over the whole stack and not just the top window, so a duplicate hidden under another
    // window is found too.
    int32_t n = 0;
    for (const auto& w : screen->windowStack) n += dynamic_cast<T*>(w.get()) != nullptr;
    return n;
  }
  std::shared_ptr<TradeSilverWindow> OpenSilverDialog(TradeWindow& trade) {
    // The silver action depends on the tab: on the last one, the bag, it opens the dialog, while
    // on the trade tab it takes the offered silver back. The tab is therefore switched before the
    // press and restored afterwards. The result is null if no silver dialog came to the top.
    trade.SelectTab(trade.GetLastTabIndex());
    trade.OnClick(Region(TradeWindow::SilverAction, &trade), 0, 0);
    auto dialog = std::dynamic_pointer_cast<TradeSilverWindow>(screen->GetTopWindowShared());
    trade.SelectTab(TradeWindow::TradeTab);
    return dialog;
  }
  bool Transfer(TradeWindow& trade, const std::u16string& amount) {
    auto dialog = OpenSilverDialog(trade);
    if (!dialog) return false;
    dialog->amountInput->SetTextRaw(amount);
    dialog->OnClick(Region(TradeSilverWindow::ConfirmAction, dialog.get()), 0, 0);
    // An accepted amount closes the dialog and a refused one leaves it open, so this must be read
    // before the forced close below. That close gives the next transfer a screen without a
    // leftover dialog.
    const bool closed = !screen->HasWindow(dialog.get());
    screen->CloseWindow(dialog.get());
    return closed;
  }
};

TEST_F(TradeWindowTest, AnInvitationAsksOnceAndItsAnswersGoOut) {
  for (const char16_t* name : {u"XYZ", u"ABC"}) {
    DataWriter body;
    body.WriteUTF(name);
    Message msg(86, body.ToByteArray());
    ShopMessageHandlers::OnTradeInvitation(msg);
  }
  // The second invitation takes the place of the first: one dialog is left, and it names ABC.
  EXPECT_EQ(CountOnStack<MessageDialog>(), 1);
  auto* dialog = dynamic_cast<MessageDialog*>(screen->GetTopWindow());
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->message, u"'ABC' muốn mời bạn giao dịch, bạn có đồng ý không?");
  EXPECT_EQ(dialog->title, u"Thông báo");
  Sent();
  dialog->OnClick(Region(2998, dialog), 0, 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{Hex({0x55, 0x00, 0x00})});
  // The refusal is pressed on the screen itself and sends 84 with an empty body, where the
  // acceptance above sent 85.
  screen->OnClick(Region(2999, screen.get()), 0, 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{Hex({0x54, 0x00, 0x00})});
}

TEST_F(TradeWindowTest, LockingSendsTheOfferAndAgreeingWaitsForTheCountdown) {
  {
    auto empty = OpenTrade();
    empty->LockOrAgree();
    // An empty offer may be locked: four bytes of zero silver and a count of zero.
    EXPECT_EQ(Sent(), std::vector<std::string>{Hex({0x52, 0x00, 0x05, 0, 0, 0, 0, 0})});
    screen->CloseAllWindows();
    Sent();
  }
  auto trade = OpenTrade();
  EXPECT_EQ(trade->tabs->labels.front(), u"Giao Dịch");
  Offer(*trade, 0, PutInBag(3));
  // Offer cell 1 stays empty on purpose. The frame skips the gap and lists two items by bag cell:
  // 03 E8 is 1000 silver, then the count 2, then cells 3 and 7, nine bytes in all.
  Offer(*trade, 2, PutInBag(7));
  ASSERT_TRUE(Transfer(*trade, u"1000"));
  EXPECT_EQ(Player()->bac, 3'000'000'000 - 1000);
  trade->LockOrAgree();
  EXPECT_EQ(Sent(), std::vector<std::string>{
                        Hex({0x52, 0x00, 0x09, 0x00, 0x00, 0x03, 0xE8, 0x02, 0x00, 0x03, 0x00, 0x07})});
  // Locked alone: the button waits for the partner.
  trade->Update();
  EXPECT_TRUE(trade->lockButton->isDisabled);
  EXPECT_EQ(trade->lockButton->text, u"Khóa");

  PartnerLocks(500, 1, 1);
  EXPECT_EQ(trade->partnerTradeState, TradeWindow::OfferLocked);
  EXPECT_EQ(trade->partnerOfferedSilver, 500);
  ASSERT_NE(trade->partnerOfferItems[0], nullptr);
  // One item arrived, yet the offer keeps its twelve cells; the others stay null.
  EXPECT_EQ(trade->partnerOfferItems.size(), 12u);
  // Each turn updates the button first and then moves the clock by a second, so the label falls
  // from 5 to 1 and the Update after the loop finds the wait over.
  for (const char16_t* text : {u"Chờ 5 giây", u"Chờ 4 giây", u"Chờ 3 giây", u"Chờ 2 giây", u"Chờ 1 giây"}) {
    trade->Update();
    EXPECT_EQ(trade->lockButton->text, text);
    EXPECT_TRUE(trade->lockButton->isDisabled);
    Advance(1000);
  }
  trade->Update();
  EXPECT_EQ(trade->lockButton->text, u"Đồng ý");
  EXPECT_FALSE(trade->lockButton->isDisabled);

  // One threshold: 1001 ms before the end of the wait is too early, 1000 ms is not.
  now = trade->agreeEnableTime - 1001;
  trade->LockOrAgree();
  EXPECT_TRUE(Sent().empty());
  // Same window, one millisecond later on the clock: agreeing is allowed from exactly 1000 ms
  // before agreeEnableTime.
  now = trade->agreeEnableTime - 1000;
  trade->LockOrAgree();
  EXPECT_EQ(Sent(), std::vector<std::string>{Hex({0x51, 0x00, 0x00})});
  EXPECT_EQ(trade->myTradeState, TradeWindow::OfferAgreed);
  trade->Update();
  EXPECT_TRUE(trade->lockButton->isDisabled);
  // A press after the agreement is ignored, so the server gets command 81 once.
  trade->LockOrAgree();
  EXPECT_TRUE(Sent().empty());

  // The own agreement leaves the partner's state alone; only the partner's command 81 moves it on.
  EXPECT_EQ(trade->partnerTradeState, TradeWindow::OfferLocked);
  PartnerAgrees();
  EXPECT_EQ(trade->partnerTradeState, TradeWindow::OfferAgreed);
}

TEST_F(TradeWindowTest, SilverTransfersAddUpAndReturnOnlyWhileOpen) {
  auto trade = OpenTrade();
  struct Case {
    const char16_t* amount;
    bool taken;
    const char16_t* toast;
  };
  Player()->bac = 2'600'000'000;
  for (const Case& c :
       {Case{u"0", false, u"Giá trị nhập chưa đúng."}, Case{u"999999999", true, nullptr},
        Case{u"999999999", true, nullptr}, Case{u"2", true, nullptr},
        Case{u"500000000", false, u"Giá trị nhập chưa đúng."},
        Case{u"700000000", false, u"Túi không đủ bạc để chuyển."}, Case{u"1500", true, nullptr}}) {
    SCOPED_TRACE(std::string(c.amount, c.amount + std::char_traits<char16_t>::length(c.amount)));
    EXPECT_EQ(Transfer(*trade, c.amount), c.taken);
    const auto toasts = Toasts();
    if (c.toast) {
      EXPECT_EQ(toasts, std::vector<std::u16string>{c.toast});
    } else {
      EXPECT_TRUE(toasts.empty());
    }
  }
  EXPECT_EQ(trade->myOfferedSilver, 2'000'001'500);
  EXPECT_EQ(Player()->bac, 600'000'000 - 1500);
  trade->OnClick(Region(TradeWindow::SilverAction, trade.get()), 0, 0);
  EXPECT_EQ(trade->myOfferedSilver, 0);
  EXPECT_EQ(Player()->bac, 2'600'000'000);

  ASSERT_TRUE(Transfer(*trade, u"300"));
  trade->LockOrAgree();
  // The server already knows the locked offer, so the return must do nothing and the 300 stays
  // offered.
  trade->ReturnSilver();
  EXPECT_EQ(trade->myOfferedSilver, 300);
  // Locked: no transfer button on the bag tab, never the sort and security buttons.
  trade->SelectTab(trade->GetLastTabIndex());
  // A button counts as shown when it is among the window's controls; the button objects exist even
  // while they are not.
  auto has = [&](const std::shared_ptr<Button>& b) {
    return std::find(trade->controls.begin(), trade->controls.end(), b) != trade->controls.end();
  };
  EXPECT_FALSE(has(trade->transferSilverButton));
  EXPECT_FALSE(has(trade->sortButton));
  EXPECT_FALSE(has(trade->securityButton));
}

TEST_F(TradeWindowTest, PartnerLocksAreTakenUnderTheDialogAndBadOnesChangeNothing) {
  // The dialog lies on top of the trade, so the handlers have to find the trade further down the
  // stack and not just look at the top window.
  auto trade = OpenTrade();
  auto dialog = OpenSilverDialog(*trade);
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(screen->GetTopWindow(), dialog.get());
  // Thirteen items, a negative count and a cut record: nothing shown as locked.
  PartnerLocks(10, 13, 13);
  PartnerLocks(10, -1, 0);
  PartnerLocks(10, 2, 2, true);
  EXPECT_EQ(trade->partnerTradeState, TradeWindow::OfferOpen);
  EXPECT_EQ(trade->partnerOfferedSilver, 0);
  EXPECT_EQ(trade->partnerOfferItems[0], nullptr);

  // Twelve items fill the offer exactly, the largest count that is taken.
  PartnerLocks(10, 12, 12);
  EXPECT_EQ(trade->partnerTradeState, TradeWindow::OfferLocked);
  EXPECT_NE(trade->partnerOfferItems[11], nullptr);
  // The partner may agree while the own side is still open.
  PartnerAgrees();
  EXPECT_EQ(trade->partnerTradeState, TradeWindow::OfferAgreed);

  // A changed offer after both locked restarts the wait.
  screen->CloseWindow(dialog.get());
  // This press only locks the own offer. The 4000 ms that follow are less than the wait, so a
  // restarted wait can be told from the old one.
  trade->LockOrAgree();
  Advance(4000);
  PartnerLocks(20, 1, 1);
  EXPECT_EQ(trade->agreeEnableTime, now + TradeWindow::LockedWaitMillis);
  EXPECT_EQ(trade->partnerOfferedSilver, 20);
  // A new offer replaces the old one completely: cell 1 held one of the twelve items and is now
  // empty.
  EXPECT_EQ(trade->partnerOfferItems[1], nullptr);

  // After the own agree a changed offer calls the trade off.
  Advance(6000);
  trade->LockOrAgree();
  Sent();
  // An offer of no items is valid, so it is the change after the own agreement that ends the
  // trade, with command 83 to the server and a toast.
  PartnerLocks(30, 0, 0);
  EXPECT_FALSE(screen->HasWindow(trade.get()));
  EXPECT_EQ(Sent(), std::vector<std::string>{Hex({0x53, 0x00, 0x00})});
  EXPECT_EQ(Toasts(), std::vector<std::u16string>{u"Đối phương đã thay đổi vật phẩm, giao dịch bị hủy."});
}

TEST_F(TradeWindowTest, TheServerEndsTheTradeWithItsBagAndNoCancel) {
  struct Case {
    int8_t command;
    bool toast;
  };
  for (const Case& c : {Case{80, true}, Case{83, false}}) {
    SCOPED_TRACE(c.command);
    auto trade = OpenTrade();
    Offer(*trade, 0, PutInBag(3));
    auto dialog = OpenSilverDialog(*trade);
    Sent();
    DataWriter body;
    // The two endings carry the silver in different widths, an int for 80 and a long for 83; read
    // with the wrong width, the bag after it would be misplaced.
    if (c.command == 80) {
      body.WriteInt(1234);
    } else {
      body.WriteLong(5678);
    }
    // This is the number of records, not a cell: one record follows, and it names cell 9.
    body.WriteShort(1);
    WriteItem(body, PlainItem, 9);
    Message msg(c.command, body.ToByteArray());
    if (c.command == 80) {
      ShopMessageHandlers::OnReceiveTradeCompleted(msg);
    } else {
      ShopMessageHandlers::OnTradeCancelled(msg);
    }
    EXPECT_FALSE(screen->HasWindow(trade.get()));
    EXPECT_FALSE(screen->HasWindow(dialog.get()));
    // The server ended the trade, so closing the window must not answer with a cancel.
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(Player()->bac, c.command == 80 ? 1234 : 5678);
    // The bag from the server replaces the whole bag. The item offered from cell 3 does not come
    // back, since the server's word decides who owns it.
    EXPECT_EQ(Player()->arrItemBag[3], nullptr);
    ASSERT_NE(Player()->arrItemBag[9], nullptr);
    EXPECT_EQ(Player()->arrItemBag[9]->id, PlainItem);
    EXPECT_EQ(Toasts(), c.toast ? std::vector<std::u16string>{u"Giao dịch thành công."}
                                : std::vector<std::u16string>{});
  }
  // A bag count past the bytes left: nothing applied, the trade stays.
  auto trade = OpenTrade();
  DataWriter body;
  body.WriteInt(1);
  body.WriteShort(40);
  Message msg(80, body.ToByteArray());
  ShopMessageHandlers::OnReceiveTradeCompleted(msg);
  EXPECT_TRUE(screen->HasWindow(trade.get()));
  // The balance is still that of the last turn above, although the message's silver of 1 stands
  // before the bad count. The body must be read to its end before anything is applied.
  EXPECT_EQ(Player()->bac, 5678);
  EXPECT_NE(Player()->arrItemBag[9], nullptr);
}

TEST_F(TradeWindowTest, ThePlayersClosesGiveTheOfferBackAndCancel) {
  struct Case {
    const char* how;
    bool byServerWindow;
  };
  for (const Case& c : {Case{"close button", false}, Case{"window of the same layer", true}}) {
    SCOPED_TRACE(c.how);
    auto trade = OpenTrade();
    auto item = PutInBag(5);
    Offer(*trade, 4, item);
    if (c.byServerWindow) {
      DataWriter orders;
      orders.WriteBoolean(false);
      orders.WriteByte(0);
      // An empty order list opens on the same layer and pushes the trade out, which has to end
      // like the player's own close.
      OpenFunc(57, orders);
    } else {
      trade->Close();
    }
    EXPECT_FALSE(screen->HasWindow(trade.get()));
    // The very same item object returns to the bag cell in its index, 5, not to the number of its
    // offer cell, 4.
    EXPECT_EQ(Player()->arrItemBag[5], item);
    EXPECT_EQ(trade->myOfferItems[4], nullptr);
    // Exactly one cancel, whichever way the window was closed.
    EXPECT_EQ(Sent(), std::vector<std::string>{Hex({0x53, 0x00, 0x00})});
  }
}

// The test server's trade partner and order desk against the client's handlers.
class TradeDeskTest : public TradeWindowTest {
 protected:
  // Hands what the client sent to the desk and its answers to the client.
  void Exchange() {
    Tools::ClientFrameSplitter splitter;
    std::vector<uint8_t> raw;
    while (connection->TryDequeueOutgoingFrame(raw)) splitter.Feed(raw.data(), raw.size());
    // The queue was emptied before the first answer is handled, so frames the client sends while
    // handling answers wait for the next Exchange.
    while (auto frame = splitter.Next()) {
      for (const auto& answer : desk.Answer(*frame)) {
        // An answer carries its command and two length bytes first; the message takes the command
        // apart and the body from the fourth byte on.
        Message msg(static_cast<int8_t>(answer[0]), std::vector<uint8_t>(answer.begin() + 3, answer.end()));
        switch (msg.cmd) {
          case 122:
            QuestMessageHandlers::OnReceiveOpenFunc(msg);
            break;
          case 82:
            ShopMessageHandlers::OnReceiveTradePartnerLocked(msg);
            break;
          case 81:
            ShopMessageHandlers::OnTradePartnerConfirmed(msg);
            break;
          case 80:
            ShopMessageHandlers::OnReceiveTradeCompleted(msg);
            break;
          case 83:
            ShopMessageHandlers::OnTradeCancelled(msg);
            break;
          default:
            // A command without a handler here fails the test instead of being dropped unseen.
            ADD_FAILURE() << "unexpected answer " << int{msg.cmd};
        }
      }
    }
  }
  Tools::TradeDesk desk;
};

TEST_F(TradeDeskTest, ThePartnerLocksAgreesAndTheOrdersFollowTheRequests) {
  // The desk's swords are worn gear (template 0), its potions stack (template 1).
  DataCenter::GetInstance().itemTemplates[0]->type = 1;
  Player()->arrItemBag.assign(45, nullptr);
  // A completed trade sets the balance to the server's total and does not add to it, so this has
  // to equal the desk's own starting silver for the sum below to hold.
  Player()->bac = 1'250'000;
  GameService::AcceptTradeInvite();
  Exchange();
  auto trade = std::dynamic_pointer_cast<TradeWindow>(screen->GetTopWindowShared());
  ASSERT_NE(trade, nullptr);
  EXPECT_EQ(trade->partnerName, u"Sasuke");
  Offer(*trade, 0, PutInBag(3));
  trade->LockOrAgree();
  Exchange();
  EXPECT_EQ(trade->partnerTradeState, TradeWindow::OfferLocked);
  EXPECT_EQ(trade->partnerOfferedSilver, Tools::TradeDesk::PartnerSilver);
  ASSERT_NE(trade->partnerOfferItems[1], nullptr);
  // Long enough for the countdown to be over; without it the second press would send nothing.
  Advance(6000);
  trade->LockOrAgree();
  Exchange();
  EXPECT_FALSE(screen->HasWindow(trade.get()));
  EXPECT_EQ(Player()->bac, 1'250'000 + Tools::TradeDesk::PartnerSilver);
  // The sample bag less the offered cell; the partner's potions and sword in the first free cells.
  ASSERT_NE(Player()->arrItemBag[3], nullptr);
  // The offer freed cell 3, so the potions land there and the sword goes to cell 12.
  EXPECT_EQ(Player()->arrItemBag[3]->id, 1);
  ASSERT_NE(Player()->arrItemBag[12], nullptr);
  EXPECT_EQ(Player()->arrItemBag[12]->id, 0);
  EXPECT_EQ(Player()->arrItemBag[13], nullptr);
  EXPECT_EQ(Toasts(), std::vector<std::u16string>{u"Giao dịch thành công."});
  GameService::CancelTrade();
  Exchange();

  auto open = Tools::TradeDesk::OrdersFrame(false, Tools::TradeDesk::SampleOrders());
  Message msg(open[0], std::vector<uint8_t>(open.begin() + 3, open.end()));
  QuestMessageHandlers::OnReceiveOpenFunc(msg);
  auto* list = dynamic_cast<LockedSilverTradeWindow*>(screen->GetTopWindow());
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->Orders().size(), 3u);
  // 5000 silver for each of 300 gold gives the new order's 1.500.000. The list pointer stays
  // usable through these exchanges because the window is refreshed in place.
  GameService::SellLockedSilver(5000, 300);
  Exchange();
  ASSERT_EQ(list->Orders().size(), 4u);
  EXPECT_EQ(list->Orders()[3].silverAmount, 1'500'000);
  EXPECT_TRUE(list->sellButton->isDisabled);
  GameService::BuyLockedSilver(100);
  Exchange();
  EXPECT_EQ(list->Orders()[0].silverAmount, 1'000'000);
  GameService::CancelLockedSilverOrder();
  Exchange();
  EXPECT_EQ(list->Orders().size(), 3u);
  EXPECT_FALSE(list->sellButton->isDisabled);
}

// ---- Locked-silver orders ----------------------------------------------------------------------

class LockedSilverOrdersTest : public TradeWindowTest {
 protected:
  struct Order {
    const char16_t* seller;
    int32_t silver;
    int32_t rate;
  };
  // The count is passed apart from the orders, so it can disagree with the records that follow.
  static void ReceiveOrders(bool ownOrder, int32_t count, const std::vector<Order>& orders) {
    DataWriter body;
    body.WriteBoolean(ownOrder);
    body.WriteByte(count);
    for (const auto& o : orders) {
      body.WriteUTF(o.seller);
      body.WriteInt(o.silver);
      body.WriteInt(o.rate);
      // Each record ends with a fourth int. A reader that skipped it would misread the next order,
      // which the two-order case would show.
      body.WriteInt(0);
    }
    OpenFunc(57, body);
  }
  LockedSilverTradeWindow* List() {
    // Searches the stack because an order dialog may lie over the list. The result is null until
    // orders have been received, so OpenDialog needs a ReceiveOrders first.
    for (const auto& w : screen->windowStack) {
      if (auto* list = dynamic_cast<LockedSilverTradeWindow*>(w.get())) return list;
    }
    return nullptr;
  }
  template <class T>
  std::shared_ptr<T> OpenDialog(int32_t action) {
    List()->OnClick(Region(action, List()), 0, 0);
    return std::dynamic_pointer_cast<T>(screen->GetTopWindowShared());
  }
  static std::vector<std::u16string> Texts(const AmountDialogWindow& dialog) {
    std::vector<std::u16string> texts;
    for (const auto& line : dialog.PromptLines()) texts.push_back(line.text);
    return texts;
  }
};

TEST_F(LockedSilverOrdersTest, TheListReadsItsOrdersAndButtons) {
  struct Case {
    bool own;
    int32_t count;
    std::vector<Order> orders;
    size_t shown;
  };
  // An own order turns selling off and cancelling on, and no own order does the reverse. A count
  // of -3 shows an empty list even though a record follows it.
  for (const Case& c : {Case{true, 0, {}, 0}, Case{false, -3, {{u"ab", 1, 2}}, 0},
                        Case{false, 2, {{u"Sasuke", 500'000, 5000}, {u"Sakura", 9, 4000}}, 2}}) {
    ReceiveOrders(c.own, c.count, c.orders);
    auto* list = List();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Orders().size(), c.shown);
    EXPECT_EQ(list->OrderListView()->itemCount, static_cast<int32_t>(c.shown));
    EXPECT_EQ(list->sellButton->isDisabled, c.own);
    EXPECT_EQ(list->cancelButton->isDisabled, !c.own);
    EXPECT_FALSE(list->buyButton->isDisabled);
  }
  EXPECT_EQ(List()->Orders()[1].sellerName, u"Sakura");
  EXPECT_EQ(CountOnStack<LockedSilverTradeWindow>(), 1);

  // Cancel while an order is open; a disabled button does not click.
  Sent();
  // The last case had no own order, so the cancel button is disabled and the press sends nothing.
  List()->OnClick(Region(LockedSilverTradeWindow::CancelAction, List()), 0, 0);
  EXPECT_TRUE(Sent().empty());
  ReceiveOrders(true, 0, {});
  List()->OnClick(Region(LockedSilverTradeWindow::CancelAction, List()), 0, 0);
  List()->OnClick(Region(LockedSilverTradeWindow::SellAction, List()), 0, 0);
  // One frame for two presses: the cancel went out, while the disabled sell button opened no
  // dialog.
  EXPECT_EQ(Sent(), std::vector<std::string>{Hex({0x85, 0x00, 0x01, 0xA9})});
  EXPECT_EQ(screen->GetTopWindow(), List());
}

TEST_F(LockedSilverOrdersTest, TheOrderDialogsCheckTheirAmountsAndSendEachPress) {
  ReceiveOrders(false, 0, {});
  auto buy = OpenDialog<LockedSilverBuyWindow>(LockedSilverTradeWindow::BuyAction);
  ASSERT_NE(buy, nullptr);
  // The gold is set after the dialog has opened, so its lines must show the current amount and not
  // the one at opening.
  Player()->vang = 12345;
  EXPECT_EQ(Texts(*buy).back(), u"12.345 vàng");
  Sent();
  struct Case {
    const char16_t* gold;
    std::vector<std::string> sent;
  };
  // 200 is taken and 201 is not, though the player holds 12.345 gold, so the limit is the dialog's
  // own. The repeated 200 shows that the dialog stays open and sends again; C8 is 200.
  for (const Case& c : {Case{u"200", {Hex({0x85, 0x00, 0x05, 0xA8, 0, 0, 0, 0xC8})}}, Case{u"201", {}},
                        Case{u"0", {}}, Case{u"200", {Hex({0x85, 0x00, 0x05, 0xA8, 0, 0, 0, 0xC8})}}}) {
    buy->amountInput->SetTextRaw(c.gold);
    buy->OnClick(Region(LockedSilverBuyWindow::AgreeAction, buy.get()), 0, 0);
    EXPECT_EQ(Sent(), c.sent);
    EXPECT_EQ(Toasts(), c.sent.empty() ? std::vector<std::u16string>{u"Giá trị nhập chưa đúng."}
                                       : std::vector<std::u16string>{});
  }
  EXPECT_TRUE(screen->HasWindow(buy.get()));

  auto sell = OpenDialog<LockedSilverSellWindow>(LockedSilverTradeWindow::SellAction);
  ASSERT_NE(sell, nullptr);
  // Opening the sell dialog closed the buy dialog; the two are not stacked.
  EXPECT_FALSE(screen->HasWindow(buy.get()));
  sell->amountInput->SetTextRaw(u"5000");
  // Choice 2 stands for 300 gold: 5000 × 300 is the 1.500.000 silver spent, and the gold line
  // shows 150, half of it. In the frame 13 88 is 5000 and 01 2C is 300.
  sell->goldAmountCombo->SetSelectedIndex(2);
  auto texts = Texts(*sell);
  EXPECT_EQ(texts[8], u"- Tiêu hao 1.500.000 bạc khóa");
  EXPECT_EQ(texts[9], u"- Thu về 150 vàng");
  sell->OnClick(Region(LockedSilverSellWindow::AgreeAction, sell.get()), 0, 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{
                        Hex({0x85, 0x00, 0x09, 0xA7, 0x00, 0x00, 0x13, 0x88, 0x00, 0x00, 0x01, 0x2C})});
  sell->amountInput->SetTextRaw(u"5000000");
  sell->goldAmountCombo->SetSelectedIndex(4);
  EXPECT_EQ(Texts(*sell)[8], u"- Tiêu hao 2.500.000.000 bạc khóa");
  sell->amountInput->SetTextRaw(u"");
  sell->OnClick(Region(LockedSilverSellWindow::AgreeAction, sell.get()), 0, 0);
  EXPECT_TRUE(Sent().empty());

  // A new list removes the open dialog and refreshes the list in place.
  auto* list = List();
  ReceiveOrders(true, 1, {{u"Kakashi", 7, 8}});
  EXPECT_FALSE(screen->HasWindow(sell.get()));
  // The same window object must remain, since callers hold pointers to it across a new list.
  EXPECT_EQ(List(), list);
  EXPECT_EQ(screen->GetTopWindow(), list);
  ASSERT_EQ(list->Orders().size(), 1u);
  EXPECT_EQ(list->Orders()[0].sellerName, u"Kakashi");
}

}  // namespace
}  // namespace Nuvero::Game::Testing
