// Command 122: every function id opens its window, hands the message to its reader or opens
// nothing, and releases its wait signal; the windows leave the stack through their close hooks.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/DataWriter.h"
#include "core/Message.h"
#include "core/NamedSignals.h"
#include "data/Item.h"
#include "features/social/ClanWindow.h"
#include "features/crafting/CombineWindows.h"
#include "features/crafting/CraftingWindows.h"
#include "features/crafting/DoiDoWindow.h"
#include "features/crafting/GhepDoWindow.h"
#include "features/crafting/HokageUpgradeWindows.h"
#include "features/crafting/SplitWindows.h"
#include "features/events/BachBaoRuongWindow.h"
#include "features/events/BangXepHang.h"
#include "features/events/DanhSachChon.h"
#include "features/events/ThachDau.h"
#include "features/events/BattlePassWindow.h"
#include "features/events/EventWindow.h"
#include "features/events/EventWindows.h"
#include "features/events/LatHinh.h"
#include "features/events/RewardWindows.h"
#include "features/events/VxmmWindow.h"
#include "features/quests/InputPromptWindow.h"
#include "features/quests/OpenFuncHandler.h"
#include "features/quests/QuestMessageHandlers.h"
#include "features/quests/QuestWindow.h"
#include "features/shops/ExchangeWindows.h"
#include "features/shops/LockedSilverTradeWindow.h"
#include "features/shops/ShopWindows.h"
#include "features/shops/StorageChestWindow.h"
#include "features/shops/TradeWindow.h"
#include "features/social/ClanListWindows.h"
#include "game/GameWorldFixture.h"
#include "game/ShellGameState.h"
#include "screens/SecurityCodeWindow.h"
#include "ui/MessageDialog.h"
#include "ui/RadioButton.h"
#include "ui/TouchRegion.h"

namespace Nuvero::Game::Testing {
namespace {

using Check = std::function<bool(UiContainer* top, GameScreen& screen)>;

// Builds a check that the top window is a T, or a class derived from it, and that the optional
// test on its fields holds. An empty function means the type alone decides; a null top window
// fails the check instead of being read.
template <class T>
Check Is(std::function<bool(const T&)> more = nullptr) {
  // The test is captured by value, since the check is stored in a row and runs long after this
  // call has returned.
  return [more](UiContainer* top, GameScreen&) {
    const auto* window = dynamic_cast<T*>(top);
    return window != nullptr && (!more || more(*window));
  };
}

// Nothing opened: the game screen is its own top window.
Check Nothing() {
  return [](UiContainer* top, GameScreen& screen) { return top == &screen; };
}

// A window that counts its close hooks.
class CountingWindow : public FeatureWindow {
 public:
  using FeatureWindow::FeatureWindow;
  // The base hook is not called, so the count shows just how often the hook ran on this window.
  void OnClose() override { ++closes; }
  int32_t closes = 0;
};

// Fixture for feeding command 122 straight to its handler and then looking at the screen. Signals,
// the security code window's state, the current screen and the auto-play hook live outside the
// fixture object, so SetUp and TearDown reset them to keep one test from leaking into the next.
class OpenFuncTest : public GameWorldFixture {
 protected:
  void SetUp() override {
    // The base fixture goes first, because the lines below already use its screen and player.
    GameWorldFixture::SetUp();
    UseTestFonts();
    NamedSignals::ResetForTests();
    SecurityCodeWindow::ResetForTests();
    // OnReceiveOpenFunc is given the message and nothing else, so the screen the tests inspect has
    // to be published here as the current one.
    DataCenter::GetInstance().SetScreen(screen);
    // Ten null cells: a bag of known size without an item in it.
    Player()->arrItemBag.assign(10, nullptr);
  }
  void TearDown() override {
    // The hook is static and may hold a lambda that captured a test's local by reference. Left
    // set, it could be called in a later test after that local is gone.
    OpenFuncHandler::keepWelfareForAutoPlay = nullptr;
    NamedSignals::ResetForTests();
    // The shared data centre lets go of the screen before the base fixture is torn down.
    DataCenter::GetInstance().SetScreen(nullptr);
    GameWorldFixture::TearDown();
  }
  // Calls the handler directly, so its effects can be checked as soon as this returns.
  void Send(const Bytes& payload) {
    Message msg(122, payload);
    QuestMessageHandlers::OnReceiveOpenFunc(msg);
  }
  // Sends the function id followed by what the writer holds, for bodies that are easier to read as
  // typed writes than as raw bytes.
  void Send(int32_t id, DataWriter& body) {
    // The id travels as one signed byte: -72 becomes 0xB8. The braces make a single element with
    // that value.
    Bytes payload{static_cast<uint8_t>(static_cast<int8_t>(id))};
    const auto rest = body.ToByteArray();
    payload.insert(payload.end(), rest.begin(), rest.end());
    Send(payload);
  }
  // Function id and a payload of text, then one short, then one byte (prompt-style rows).
  static Bytes Payload(int32_t id, std::initializer_list<uint8_t> rest = {}) {
    // Same one-byte id as in Send, with the raw bytes of the body behind it.
    Bytes bytes{static_cast<uint8_t>(static_cast<int8_t>(id))};
    bytes.insert(bytes.end(), rest);
    return bytes;
  }
  // Opens the window through the screen and hands it back with its own type. The caller's shared
  // pointer keeps it alive after it leaves the stack, so its fields can still be read.
  template <class T>
  std::shared_ptr<T> Stack(std::shared_ptr<T> window) {
    screen->OpenWindow(window);
    return window;
  }
};

// One message and its expected result: the bytes that follow the id, and the check run on the top
// window after sending.
struct Row {
  int32_t id;
  std::vector<uint8_t> rest;
  Check opens;
};

TEST_F(OpenFuncTest, EveryFunctionIdOpensItsWindowOrNothingAndReleasesItsSignal) {
  // Function 98 opens the security code window here, which needs a map that has finished loading.
  UseReadyMap();
  // Several ids open the same class and differ in the type they pass: -72 and 118 give 44, 119
  // gives 46, 120 gives 45. Checking the class alone would miss swapped ids.
  const auto targetType = [](int32_t type) {
    return Is<GhepHaoQuangWindow>([type](const auto& w) { return w.targetType == type; });
  };
  // The splitting windows follow the same pattern: -42 and 121 give 44, 122 gives 46, 123 gives
  // 45.
  const auto splitType = [](int32_t type) {
    return Is<TachHaoQuangWindow>([type](const auto& w) { return w.targetType == type; });
  };
  // One class serves 60, 63, 68, 71 and 78, and must remember which of them opened it.
  const auto exchange = [](int32_t id) {
    return Is<EquipExchangeWindow>([id](const auto& w) { return w.functionId == id; });
  };
  // Ids 107 and 110 share a window and differ in the tab they start on, 0 and 3.
  const auto npc77 = [](int32_t tab) {
    return Is<Npc77ExchangeWindow>([tab](const auto& w) { return w.tabIndex == tab; });
  };
  // "ab" as a one-byte-per-character text.
  const std::vector<uint8_t> text{2, 0x2B, 0x2C};
  // A one-entry timetable: Monday 00:00:01 to 00:00:02.
  DataWriter scheduleText;
  // Written with the writer so that the length and characters are encoded as the reader expects.
  // The name Q is looked up again after the loop.
  scheduleText.WriteUTF(u"0;Q;1;2;-1;-1");
  const std::vector<uint8_t> schedule = scheduleText.ToByteArray();
  // Numbers are big-endian: in the first -12 row the bytes 0, 0, 1, 0xF4 are the fee 500 and 0, 60
  // is the one id. The second -12 row differs only in announcing 9 ids where one follows, so it
  // runs out of bytes and opens nothing. Rows 43 and 124 open nothing either, but leave data that
  // is checked after the loop.
  const std::vector<Row> rows = {
      {-72, {}, targetType(44)},
      {-68, {}, Is<TachCanhWindow>()},
      {-66, {}, Is<GhepCanhWindow>()},
      {-65, {}, Is<TachMatWindow>()},
      {-63, {}, Is<GhepMatWindow>()},
      {-62, {}, Is<TachTantoWindow>()},
      {-60, {}, Is<TachPetWindow>()},
      {-58, {}, Is<TachThoiTrangWindow>()},
      {-55, {}, Is<GhepPetWindow>()},
      {-54, {}, Is<GhepThoiTrangWindow>()},
      {-53, {}, Is<GhepTantoWindow>()},
      {-42, {}, splitType(44)},
      // The combine and exchange openings carry their rules and end with texts; cut short they
      // open nothing.
      {-13, {0, 0, 0, 1, 0, 15, 3, 1, 3, 50, 0, 0, 0, 0, 0, 0},
       Is<GhepDoWindow>([](const auto& w) { return w.capToiDa == 15 && w.tiLe.size() == 1; })},
      {-13, {0, 0, 0, 1, 0, 15, 3, 1, 3, 50, 0, 0, 0, 0, 0}, Nothing()},
      {-12, {0, 0, 0, 0, 5, 0, 0, 0, 30, 0, 0, 0, 0, 0, 0, 1, 0xF4, 3, 0, 1, 0, 60, 0, 0, 0},
       Is<DoiDoWindow>([](const auto& w) { return w.phiBac == 500 && w.ids6x == std::vector<int32_t>{60}; })},
      {-12, {0, 0, 0, 0, 5, 0, 0, 0, 30, 0, 0, 0, 0, 0, 0, 1, 0xF4, 3, 0, 9, 0, 60, 0, 0, 0}, Nothing()},
      {41, {2, 0x2B, 0x2C, 0, 9, 0}, Is<InputPromptWindow>([](const auto& w) { return w.requestId == 9; })},
      {42, {2, 0x2B, 0x2C, 0, 7}, Is<MessageDialog>()},
      {43, text, Nothing()},
      // The list windows read their message: kind 5 with three one-letter texts and no buttons
      // or rows; no rows; a one-letter title and no rows.
      {44, {0, 5, 1, 0x2B, 1, 0x2B, 1, 0x2B, 0, 0},
       Is<Tabs::DanhSachChon>([](const auto& w) { return w.DaDoc() && w.GetLoai() == 5; })},
      {49, {}, Is<ArenaListWindow>()},
      {51, {}, Is<InputPromptWindow>()},
      {52, {}, Is<InputPromptWindow>([](const auto& w) { return w.inputBox->inputType == 2; })},
      {53, {}, Is<CreateClanWindow>()},
      {55, {}, Is<InputPromptWindow>()},
      {56, {}, Is<ActivityWindow>()},
      {58, {}, Is<TopUpPointsWindow>()},
      {59, text, Is<TradeWindow>([](const auto& w) { return w.partnerName.size() == 2; })},
      {60, {}, exchange(60)},
      {63, {}, exchange(63)},
      {64, {}, Is<HienNhanUpgradeWindow>()},
      {65, {}, Is<SharinganUpgradeWindow>()},
      {66, {}, Is<ByakuganUpgradeWindow>()},
      {67, {}, Is<RinneganUpgradeWindow>()},
      {68, {}, exchange(68)},
      {71, {}, exchange(71)},
      {72, {}, Is<QuestWindow>()},
      {73, {2, 0x2B, 0x2C, 0, 5}, Is<InputPromptWindow>([](const auto& w) { return !w.dongKhiGui; })},
      {74, {}, Is<LuckyDrawWindow>()},
      {75, {}, Is<DoiBiKipWindow>()},
      {76, {}, Is<LuyenBiKipWindow>()},
      {77, {}, Nothing()},
      {78, {}, exchange(78)},
      {79, {}, Is<BlessingWheelWindow>()},
      {80, {}, Is<DeliverItemsWindow>()},
      {81, {}, Is<GhepDaWindow>()},
      {82, {}, Is<CuongHoaWindow>()},
      {83, {}, Is<NangCapBuaNoWindow>()},
      {84, {}, Is<TachCuongHoaWindow>()},
      {85, {}, Is<DichChuyenTrangBiWindow>()},
      {86, {0, 0, 0, 0, 0}, Is<BachBaoRuongWindow>()},
      {87, {3}, Is<KhamNgocWindow>([](const auto& w) { return w.extraGemSlots == 3; })},
      // A welfare list without its group count opens nothing.
      {88, {}, Nothing()},
      {88, {0}, Is<PhucLoiWindow>()},
      {89, {}, Is<FirstTopUpWindow>()},
      {90, {}, Is<TachNgocKhamWindow>()},
      {91, {}, Is<ClanListWindow>()},
      {94, {}, Is<GhepCaiTrangWindow>()},
      {95, {}, Is<TachCaiTrangWindow>()},
      {96, {}, Is<PillTransferWindow>()},
      {97, {}, Is<DoiBuaNoWindow>()},
      {98, {1, 0, 0, 0, 0, 0}, Is<SecurityCodeWindow>()},
      {99, {}, Is<LegacyTinhLuyenWindow>()},
      {100, {}, Is<LucDaoUpgradeWindow>()},
      // Read into the new window: the empty state gives 0 seconds in place of the 100 it starts with.
      {101, {}, Is<VxmmWindow>([](const auto& w) { return w.GIAY == 0; })},
      {102, {}, Nothing()},
      {102, {1}, Is<LatHinh>([](const auto& w) { return !w.isReadItem && !w.idItem; })},
      {105, {0, 0}, Is<GoldShopWindow>()},
      {106, {}, Is<GhepTantoWindow>()},
      {107, {}, npc77(0)},
      {110, {}, npc77(3)},
      {111, {}, Is<TachPetWindow>()},
      {112, {}, Is<GhepMatWindow>()},
      {113, {}, Is<GhepCanhWindow>()},
      {114, {}, Is<TachMatWindow>()},
      {115, {}, Is<TachCanhWindow>()},
      {116, {}, Is<BattlePassWindow>()},
      {117, {}, Is<EventWindow>()},
      {118, {}, targetType(44)},
      {119, {}, targetType(46)},
      {120, {}, targetType(45)},
      {121, {}, splitType(44)},
      {122, {}, splitType(46)},
      {123, {}, splitType(45)},
      {124, schedule, Nothing()},
      {125, {0}, Is<Tabs::ThachDau>([](const auto& w) { return w.IsRead(); })},
      {126, {1, 0x2B, 0}, Is<Tabs::BangXepHang>([](const auto& w) { return w.IsRead() && w.Names().empty(); })},
      {127, text, Is<TinhLuyenWindow>([](const auto& w) { return w.guide.size() == 2; })},
      {31, {}, Nothing()},
      {45, {}, Nothing()},
      {92, {}, Nothing()},
      {-1, {}, Nothing()},
      {-100, {}, Nothing()},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE("function " + std::to_string(row.id));
    // A window left from the row before would make a Nothing() row fail, or let a row that opened
    // nothing pass on an older window.
    screen->CloseAllWindows();
    auto signal = NamedSignals::Get(OpenFuncHandler::SignalName(row.id));
    // Awaited, 88 goes to auto-play and a shop page stays in the list (both below).
    const bool awaited = row.id != 88 && row.id != 105;
    signal->isWait = awaited;
    // Some ids, such as -13 and 102, come twice and share one signal. Without this reset the
    // second row would pass on the signal set by the first.
    signal->signaled = false;
    Bytes payload = Payload(row.id);
    payload.insert(payload.end(), row.rest.begin(), row.rest.end());
    Send(payload);
    EXPECT_TRUE(row.opens(screen->GetTopWindow(), *screen));

    // This holds for rows that open nothing and for ids without a window, such as -100, so whoever
    // waits is not left hanging. Where nobody waited, the signal must stay unset.
    EXPECT_FALSE(signal->isWait);
    EXPECT_EQ(signal->signaled, awaited);
  }
  // The score line is the two-character text of row 43; no later row may have overwritten it.
  EXPECT_EQ(screen->tiSoGiaToc.size(), 2u);
  // The timetable of row 124 fills two lists, the activity window's and the update window's, with
  // one entry each.
  ASSERT_EQ(ActivityWindow::Activities().size(), 1u);
  EXPECT_EQ(ActivityWindow::Activities()[0]->name, u"Q");
  ASSERT_EQ(ModUpdateWindow::Activities().size(), 1u);
  EXPECT_EQ(ModUpdateWindow::Activities()[0]->name, u"Q");
  // Both lists are static and TearDown does not touch them, so they are emptied here.
  ActivityWindow::ResetForTests();
  ModUpdateWindow::ResetForTests();
  // The lower-case name must lead to the same signal object as the handler's own name for -53.
  EXPECT_EQ(NamedSignals::Get("openfunc-53"), NamedSignals::Get(OpenFuncHandler::SignalName(-53)));
}

// With no byte to read, the id comes out as 0. The message still has to release the signal of
// function 0 and write its log line.
TEST_F(OpenFuncTest, AMessageWithoutPayloadIsFunctionZeroAndOpensNothing) {
  auto zero = NamedSignals::Get("OpenFunc0");
  zero->isWait = true;
  // One item in the shop list, to show that a page which cannot be read does not replace it.
  screen->shopItems = {std::make_shared<Item>(Food)};
  Send(Bytes{});
  EXPECT_EQ(screen->GetTopWindow(), screen.get());
  EXPECT_TRUE(zero->signaled);
  // The page count ran past the end: the page is dropped, the last page stays.
  EXPECT_EQ(screen->shopItems.size(), 1u);
  EXPECT_TRUE(Logged("OnReceiveOpenFunc 0"));

  // The security code window never opens over a map still loading.
  Send(Payload(98, {1, 0, 0, 0, 0, 0}));
  // The same bytes open the window in the table test above; the difference is that UseReadyMap is
  // not called here.
  EXPECT_EQ(screen->GetTopWindow(), screen.get());
}

// When the window for the function is already on top, the message is read into it. Comparing
// pointers shows that no second window of the same class was opened.
TEST_F(OpenFuncTest, TheTabWindowsOnTopReadTheMessageInPlace) {
  auto lat = Stack(std::make_shared<LatHinh>(screen.get()));
  // The twelve card ids; the rest of the forty may be left out.
  Send(Payload(102, {0, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0, 7, 0, 8, 0, 9, 0, 10, 0, 11, 0, 12}));
  EXPECT_EQ(screen->GetTopWindow(), lat.get());
  // Twelve two-byte ids are enough to count as read, while the lone byte 1 in the table's row 102
  // opens the window with isReadItem still false.
  EXPECT_TRUE(lat->isReadItem);
  // Taken off the stack so that the next window is tested on its own.
  lat->Close();
  auto vxmm = Stack(std::make_shared<VxmmWindow>(screen.get()));
  Send(Payload(101));
  EXPECT_EQ(screen->GetTopWindow(), vxmm.get());
  EXPECT_EQ(vxmm->GIAY, 0);
}

TEST_F(OpenFuncTest, TheClanWindowUnderTwoFeatureWindowsIsRefreshedOnTopAfterTheirCloseHooks) {
  auto clan = Stack(std::make_shared<ClanWindow>(screen.get()));
  // The name must hold something beforehand, or the empty name at the end would prove nothing.
  ASSERT_FALSE(clan->clanName.empty());
  auto first = std::make_shared<CountingWindow>(screen.get());
  auto second = std::make_shared<CountingWindow>(screen.get());
  // Opening a window replaces the one in its own layer. The first window shares layer 1 with the
  // clan window, so it is pushed onto the stack by hand; the second gets layer 2 and can be opened
  // normally without removing either.
  second->layer = 2;
  // Over the clan window, as a dialog opened from it would lie.
  screen->windowStack.push_back(first);
  screen->OpenWindow(second);
  Send(Payload(54));
  // Function 54 uncovers the clan window by closing what lies above it, and each of those windows
  // gets its hook once.
  EXPECT_EQ(first->closes, 1);
  EXPECT_EQ(second->closes, 1);
  EXPECT_EQ(screen->GetTopWindow(), clan.get());
  // The empty record was read into the open window: its name is the record's, empty.
  EXPECT_TRUE(clan->clanName.empty());
  // The game screen at the bottom and the clan window above it.
  EXPECT_EQ(screen->windowStack.size(), 2u);

  // The locked-silver exchange the same way, reading its orders again.
  DataWriter orders;
  // A list of one order named "ab"; the 500 is the silver amount checked below.
  orders.WriteBoolean(true);
  orders.WriteByte(1);
  orders.WriteUTF(u"ab");
  orders.WriteInt(500);
  orders.WriteInt(7);
  orders.WriteInt(0);
  Send(57, orders);
  auto* trade = dynamic_cast<LockedSilverTradeWindow*>(screen->GetTopWindow());
  ASSERT_NE(trade, nullptr);
  ASSERT_EQ(trade->orders.size(), 1u);
  EXPECT_EQ(trade->orders[0].silverAmount, 500);
  EXPECT_FALSE(screen->HasWindow(clan.get()));  // the clan window made room, layer 1
}

TEST_F(OpenFuncTest, TheStorageChestShellGameAndWelfareRows) {
  // A chest of 4 cells, one item in cell 2, and nothing after it: no stored money.
  DataWriter chest;
  // The first short is the number of cells, the second the number of items, and the last short the
  // cell the item goes into, counted from 0.
  chest.WriteShort(4);
  chest.WriteShort(1);
  chest.WriteShort(PlainItem);
  chest.WriteBoolean(false);
  chest.WriteLong(-1);
  chest.WriteInt(6);
  chest.WriteShort(2);
  Send(50, chest);
  auto* window = dynamic_cast<StorageChestWindow*>(screen->GetTopWindow());
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->hasStoredCurrency);
  EXPECT_EQ(window->storedGold, 0);
  ASSERT_EQ(Player()->arrItemBox.size(), 4u);
  ASSERT_NE(Player()->arrItemBox[2], nullptr);

  // A cell outside the new chest drops the message: the chest stays as it was.
  DataWriter outside;
  // Two cells allow indexes 0 and 1, but the item names cell 3.
  outside.WriteShort(2);
  outside.WriteShort(1);
  outside.WriteShort(PlainItem);
  outside.WriteBoolean(false);
  outside.WriteLong(-1);
  outside.WriteInt(6);
  outside.WriteShort(3);
  Send(50, outside);
  // Still 4 and not 2: the new size must not reach the player before the whole message has proved
  // good.
  EXPECT_EQ(Player()->arrItemBox.size(), 4u);

  // The shell game without a running game: a fresh state and bet 0.
  screen->shellGameState->prizeLevel = 4;
  // Kept for comparison: a different pointer shows the state was replaced, and prizeLevel going
  // from 4 to -1 shows that nothing was carried over.
  const auto oldState = screen->shellGameState;
  DataWriter shell;
  // False means no game is running; the 12 that follows ends up in the player's levelCheTao.
  shell.WriteBoolean(false);
  shell.WriteInt(12);
  Send(86, shell);
  EXPECT_NE(screen->shellGameState, oldState);
  EXPECT_EQ(screen->shellGameState->prizeLevel, -1);
  EXPECT_EQ(Player()->levelCheTao, 12);
  auto* bach = dynamic_cast<BachBaoRuongWindow*>(screen->GetTopWindow());
  ASSERT_NE(bach, nullptr);
  EXPECT_EQ(bach->betGroup->defaultIndex, 0);
  EXPECT_TRUE(bach->betRadios[0]->isSelected);
  EXPECT_FALSE(bach->betRadios[1]->isSelected);

  // A running game keeps its state object and selects its bet.
  DataWriter running;
  // True means a game is running. Of the values that follow, 2 is the bet and selects the third
  // radio button, 5 is the stop cell, and the second boolean is the chest reward.
  running.WriteBoolean(true);
  running.WriteByte(2);
  running.WriteByte(3);
  running.WriteByte(5);
  running.WriteByte(1);
  running.WriteBoolean(true);
  running.WriteInt(0);
  // Taken before sending, so that the check below compares against the object in use until then.
  const auto kept = screen->shellGameState;
  Send(86, running);
  EXPECT_EQ(screen->shellGameState, kept);
  EXPECT_EQ(kept->stopCell, 5);
  EXPECT_TRUE(kept->hasChestReward);
  bach = dynamic_cast<BachBaoRuongWindow*>(screen->GetTopWindow());
  ASSERT_NE(bach, nullptr);
  EXPECT_TRUE(bach->betRadios[2]->isSelected);
  EXPECT_FALSE(bach->betRadios[0]->isSelected);

  // The welfare window awaited by auto-play goes to it unopened.
  screen->CloseAllWindows();
  std::shared_ptr<PhucLoiWindow> kept88;
  // The hook takes over the window, so the test can tell that it was built although it never
  // reached the stack.
  OpenFuncHandler::keepWelfareForAutoPlay = [&kept88](auto w) { kept88 = std::move(w); };
  auto signal = NamedSignals::Get("OpenFunc88");
  // The wait matters: in the table test nobody waits for 88 and the window opens on the screen.
  signal->isWait = true;
  Send(Payload(88, {0}));
  EXPECT_NE(kept88, nullptr);
  EXPECT_EQ(screen->GetTopWindow(), screen.get());
  EXPECT_TRUE(signal->signaled);
}

// One way of taking a window off the stack. It gets the screen and the window, and each route uses
// what it needs.
struct RemovalRoute {
  const char* name;
  std::function<void(GameScreen&, const std::shared_ptr<CountingWindow>&)> remove;
};

// A hook that a route skips would show as 0 and one that runs twice as 2, so the count is compared
// with exactly 1.
TEST_F(OpenFuncTest, EveryRouteOffTheStackRunsTheCloseHookOnce) {
  const std::vector<RemovalRoute> routes = {
      {"its own Close", [](GameScreen&, const auto& w) { w->Close(); }},
      {"a window of its layer replacing it",
       [](GameScreen& s, const auto&) { s.OpenWindow(std::make_shared<FeatureWindow>(&s)); }},
      {"CloseWindow", [](GameScreen& s, const auto& w) { s.CloseWindow(w.get()); }},
      {"CloseWindowsOfLayer", [](GameScreen& s, const auto&) { s.CloseWindowsOfLayer(1); }},
      {"CloseAllWindows", [](GameScreen& s, const auto&) { s.CloseAllWindows(); }},
      {"ForceCloseAllWindows", [](GameScreen& s, const auto&) { s.ForceCloseAllWindows(); }},
      {"function 54 over a clan window",
       [](GameScreen& s, const auto&) {
         // The clan window lies below, in a layer of its own.
         auto clan = std::make_shared<ClanWindow>(&s);
         // In layer 1 it would count as the same layer as the window under test. It goes in at
         // index 1, just above the game screen, so that function 54 finds it covered.
         clan->layer = 0;
         s.windowStack.insert(s.windowStack.begin() + 1, clan);
         Message msg(122, {54});
         QuestMessageHandlers::OnReceiveOpenFunc(msg);
       }},
  };
  for (const auto& route : routes) {
    SCOPED_TRACE(route.name);
    // Some routes leave a window of their own behind, such as the replacing one or the clan
    // window.
    screen->CloseAllWindows();
    auto window = std::make_shared<CountingWindow>(screen.get());
    screen->OpenWindow(window);
    route.remove(*screen, window);
    EXPECT_FALSE(screen->HasWindow(window.get()));
    // The local shared pointer still holds the window, so the count can be read after its removal.
    EXPECT_EQ(window->closes, 1);
  }
}

TEST_F(OpenFuncTest, ACloseHookThatClosesItsOwnWindowRunsOnce) {
  // Its hook calls Close on a window that is already being closed. If the screen ran the hook
  // before marking the window as gone, the call would come back into the hook.
  class SelfClosing : public FeatureWindow {
   public:
    using FeatureWindow::FeatureWindow;
    void OnClose() override {
      // Counted before Close, so a nested run would show up as 2.
      ++closes;
      Close();
    }
    int32_t closes = 0;
  };
  auto window = std::make_shared<SelfClosing>(screen.get());
  screen->OpenWindow(window);
  screen->CloseAllWindows();
  EXPECT_EQ(window->closes, 1);
  EXPECT_EQ(screen->GetTopWindow(), screen.get());
}

// ---- Server prompts and questions -------------------------------------------------------

TEST_F(OpenFuncTest, AServerPromptSendsTheAnswerWithItsRequestAndQuantity) {
  // Function 41: prompt "ab", request 835, numeric.
  DataWriter body;
  body.WriteUTF(u"ab");
  // 835 is 0x0343, so both bytes of the short matter and a swapped order would show in the answer.
  body.WriteShort(835);
  body.WriteByte(2);
  Send(41, body);
  auto* prompt = dynamic_cast<InputPromptWindow*>(screen->GetTopWindow());
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(prompt->InputBox()->inputType, 2);
  EXPECT_EQ(prompt->PromptLines(), std::vector<std::u16string>{u"ab"});
  prompt->Update();
  EXPECT_FALSE(prompt->QuantityInput()->isHidden);
  // Empties the queue, so that the bytes taken after the click belong to the answer alone.
  TakeQueued();
  prompt->InputBox()->SetText(u"5");
  prompt->QuantityInput()->SetText(u"2");
  // The click is made by hand with the action id and no position, as the action decides what
  // happens.
  prompt->OnClick(TouchRegion(InputPromptWindow::SubmitServerInputAction, 0, 0, 0, 0, nullptr, nullptr), 0,
                  0);
  // After the command byte comes the length 8: the text "5" as 01 06, the request 835 as 03 43 and
  // the quantity 2 as four bytes.
  EXPECT_EQ(TakeQueued(), (Bytes{0xDF, 0x00, 0x08, 0x01, 0x06, 0x03, 0x43, 0x00, 0x00, 0x00, 0x02}));
  EXPECT_EQ(screen->GetTopWindow(), screen.get());

  // Function 73 keeps its window and sends the hidden box's quantity 1.
  Send(Payload(73, {2, 0x2B, 0x2C, 0x00, 0x09}));
  auto* staying = dynamic_cast<InputPromptWindow*>(screen->GetTopWindow());
  ASSERT_NE(staying, nullptr);
  staying->Update();
  EXPECT_TRUE(staying->QuantityInput()->isHidden);
  staying->InputBox()->SetText(u"5");
  TakeQueued();
  staying->OnClick(TouchRegion(InputPromptWindow::SubmitServerInputAction, 0, 0, 0, 0, nullptr, nullptr), 0,
                   0);
  // Same layout: request 9 as 00 09, then quantity 1 although nobody typed one.
  EXPECT_EQ(TakeQueued(), (Bytes{0xDF, 0x00, 0x08, 0x01, 0x06, 0x00, 0x09, 0x00, 0x00, 0x00, 0x01}));
  EXPECT_EQ(screen->GetTopWindow(), staying);
}

TEST_F(OpenFuncTest, APromptOrQuestionThatEndsEarlyOpensNothing) {
  // The flag tells whether the cut is logged: 41 and 42 leave a line, 73 drops the prompt
  // silently.
  struct Case {
    int32_t id;
    bool logged;
  };
  for (const Case c : {Case{41, true}, Case{73, false}, Case{42, true}}) {
    SCOPED_TRACE(c.id);
    // Cleared for each id, so a line from an earlier case cannot satisfy the check.
    logLines.clear();
    // The prompt's text and the first byte of its short.
    Send(Payload(c.id, {2, 0x2A, 0x3C, 0}));
    EXPECT_EQ(screen->GetTopWindow(), screen.get());
    EXPECT_EQ(Logged("OnReceiveOpenFunc " + std::to_string(c.id)), c.logged);
  }
  // Elsewhere the zeros stand and one line says so: the clan-war score line of an empty message.
  logLines.clear();
  // Filled first, so that the empty text read from the message is seen to replace it. Unlike the
  // prompts above, function 43 is carried out even when cut short.
  screen->tiSoGiaToc = u"1 - 0";
  Send(Payload(43));
  EXPECT_EQ(screen->tiSoGiaToc, u"");
  EXPECT_TRUE(Logged("OnReceiveOpenFunc 43: cut short"));
}

TEST_F(OpenFuncTest, TheFixedPromptsSendTheirOwnRequests) {
  struct Case {
    int32_t id;
    std::u16string answer;
    Bytes sent;
  };
  // Each expected message is a command byte, a two-byte length and the body. The bet is a
  // four-byte number; "12" goes out as text, 02 for its length and then 02 03. For 55 one more
  // byte stands before the text, which makes the length 4 instead of 3.
  const std::vector<Case> cases = {
      // An amount that is not a number is a bet of 0.
      {52, u"", {0xA4, 0x00, 0x04, 0x00, 0x00, 0x00, 0x00}},
      {52, u"x", {0xA4, 0x00, 0x04, 0x00, 0x00, 0x00, 0x00}},
      {55, u"12", {0x85, 0x00, 0x04, 0xA4, 0x02, 0x02, 0x03}},
      {51, u"12", {0xA3, 0x00, 0x03, 0x02, 0x02, 0x03}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    Send(Payload(c.id));
    auto* prompt = dynamic_cast<InputPromptWindow*>(screen->GetTopWindow());
    ASSERT_NE(prompt, nullptr);
    prompt->InputBox()->SetText(c.answer);
    TakeQueued();
    // Each of these prompts has its own submit action: 51 uses 100, 52 uses 101 and 55 uses 102.
    const int32_t action = c.id == 51 ? 100 : c.id == 52 ? 101 : 102;
    prompt->OnClick(TouchRegion(action, 0, 0, 0, 0, nullptr, nullptr), 0, 0);
    EXPECT_EQ(TakeQueued(), c.sent);
    EXPECT_EQ(screen->GetTopWindow(), screen.get());
  }
}

TEST_F(OpenFuncTest, EachQuestionDialogAnswersWithItsOwnConfirmId) {
  UseReadyMap();
  Send(Payload(42, {2, 0x2B, 0x2C, 0x00, 0x07}));
  // Held as a shared pointer, because the dialog is clicked after a second question has arrived
  // and may have left the stack by then.
  auto first = std::dynamic_pointer_cast<MessageDialog>(screen->GetTopWindowShared());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->title, u"Thông báo");
  Send(Payload(42, {2, 0x2B, 0x2C, 0x00, 0x09}));
  // The screen remembers the latest id, 9, yet the first dialog must still answer with 7. An
  // answer built from this field would confirm the wrong question.
  EXPECT_EQ(screen->idXacNhanMayChu, 9);
  TakeQueued();
  first->OnClick(TouchRegion(OpenFuncHandler::AgreeServerQuestion, 0, 0, 0, 0, nullptr, nullptr), 0, 0);
  // Command 122 with length 4: function 42, the id 7 as a short, and 1 for agreeing.
  EXPECT_EQ(TakeQueued(), (Bytes{0x7A, 0x00, 0x04, 0x2A, 0x00, 0x07, 0x01}));

  Send(Payload(42, {2, 0x2B, 0x2C, 0x00, 0x09}));
  auto second = std::dynamic_pointer_cast<MessageDialog>(screen->GetTopWindowShared());
  ASSERT_NE(second, nullptr);
  TakeQueued();
  second->OnClick(TouchRegion(OpenFuncHandler::DeclineServerQuestion, 0, 0, 0, 0, nullptr, nullptr), 0, 0);
  // The same layout with id 9, ending in 0 for declining.
  EXPECT_EQ(TakeQueued(), (Bytes{0x7A, 0x00, 0x04, 0x2A, 0x00, 0x09, 0x00}));
}

}  // namespace
}  // namespace Nuvero::Game::Testing
