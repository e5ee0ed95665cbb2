// The welfare window: the reader of the server's list, the claim, list and spin answers with their
// target, the badges, the requests it sends, the top-up wheel (random margin set by the test, clock
// injected) and the claim buttons' regions.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/DataWriter.h"
#include "core/Message.h"
#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "features/WelfareListFixture.h"
#include "features/events/EventMessageHandlers.h"
#include "features/events/PhucLoiWindow.h"
#include "features/events/WelfareMessages.h"
#include "game/GameScreen.h"
#include "game/GameWorldFixture.h"
#include "game/GeneralMessages.h"
#include "net/CommandTable.h"
#include "net/NetTestSupport.h"
#include "ui/Button.h"
#include "ui/MessageDialog.h"
#include "ui/ScreenNotices.h"
#include "ui/ScrollView.h"
#include "ui/StandardActionId.h"
#include "ui/TabBar.h"
#include "ui/TouchRegion.h"

namespace Nuvero::Game::Testing {

namespace {

using Localization::Caption;

// Each test builds a window from bytes written in memory, then drives it from two sides. Server
// answers go through the same command table the handlers are registered in, and clicks go straight
// to the window's click handler. What the window does is read back from its own fields, the
// screen's badge flag, the toasts and the bytes queued for sending.
class PhucLoiWindowTest : public GameWorldFixture {
 protected:
  void SetUp() override {
    GameWorldFixture::SetUp();
    UseTestFonts();
    Caption::LoadVN();
    DataCenter::GetInstance().SetScreen(screen);
    GeneralMessages::Register(table);
    EventMessageHandlers::Register(table);
  }
  // The cleared pointers are static and outlive a test. One test stores a lambda that holds a
  // reference to its own local variable, so leaving it set would let a later test call into a dead
  // frame. The window goes before the base teardown because it was built on a raw pointer to the
  // screen.
  void TearDown() override {
    GeneralMessages::welfareMessage = nullptr;
    WelfareMessages::autoPlayCopy = nullptr;
    DataCenter::GetInstance().SetScreen(nullptr);
    window.reset();
    GameWorldFixture::TearDown();
  }
  // The window reads the list in its constructor and is not opened here, so a test can hold one
  // that is not on top.
  std::shared_ptr<PhucLoiWindow> Make(const WelfareList& list) {
    Message msg(122, list.Bytes());
    return std::make_shared<PhucLoiWindow>(screen.get(), msg);
  }
  void Open(const WelfareList& list) {
    window = Make(list);
    screen->OpenWindow(window);
    // Drops whatever opening the window queued, so that a later SentHex() shows the bytes of the
    // step under test.
    TakeQueued();
  }
  void Welfare(int8_t sub, std::vector<uint8_t> body) {
    // The sub-command leads the body as one unsigned byte: -70 goes in as 0xBA, -59 as 0xC5.
    body.insert(body.begin(), static_cast<uint8_t>(sub));
    Message msg(GeneralMessages::Family, body);
    table.Dispatch(msg);
  }
  void SpinResult(int8_t used, int8_t sector, int32_t reward) {
    DataWriter out;
    out.WriteByte(-60);
    out.WriteByte(used);
    out.WriteByte(sector);
    out.WriteInt(reward);
    Message msg(GeneralMessages::Family, out.ToByteArray());
    table.Dispatch(msg);
  }
  void Click(int32_t action, std::any tag = {}) {
    // The region has no size and is never hit-tested. A click reaches its action even when
    // CreateTouchRegions would offer no such region, so visibility has to be tested through
    // Regions().
    window->OnClick(TouchRegion(action, 0, 0, 0, 0, nullptr, window.get(), std::move(tag)), 0, 0);
  }
  // Starts a spin on a window whose first entry is the wheel, with the given margin.
  void StartSpin(int32_t margin) {
    Click(PhucLoiWindow::SpinAction);
    ASSERT_TRUE(window->IsSpinning());
    // Set after the click, once the spin is running, so that the test's margin is the one in
    // force. A failed assert above leaves this helper but not the calling test.
    window->Spin().SetStopOffset(margin);
    TakeQueued();
  }
  void TickToRest() {
    // The guard ends the loop if the wheel never rests, so the caller still has to check
    // IsSpinning() afterwards.
    for (int32_t guard = 0; window->IsSpinning() && guard < 10000; ++guard) window->Update();
  }
  const PhucLoiWindow::PhucLoi& Entry(size_t group, size_t entry) const {
    return *window->Groups()[group]->listPhucLoi[entry];
  }
  int32_t Regions(int32_t action) {
    std::vector<TouchRegion> regions;
    window->CreateTouchRegions(regions);
    int32_t n = 0;
    for (const auto& region : regions) n += region.actionId == action;
    return n;
  }

  CommandTable table;
  std::shared_ptr<PhucLoiWindow> window;
};

TEST_F(PhucLoiWindowTest, EntryTextsGiveTheWheelOrTheTwoLines) {
  struct Case {
    std::u16string text;
    bool wheel;
    int32_t points, used, available, next;
    std::u16string text1, text2;
    size_t cells;
  };
  // A wheel entry drops its rewards: the list carries two cells in every case, yet the wheel rows
  // expect 0. Text that is not a number reads as 0 points. For plain entries "a@b@c" keeps its
  // first two parts, while "a@" stays whole in the first line.
  const std::vector<Case> cases = {
      {u"VONG_QUAY_NAP@9000@1", true, 9000, 1, 2, 480, u"", u"", 0},
      {u"VONG_QUAY_NAP@abc", true, 0, 0, 0, 80, u"", u"", 0},
      {u"a@b@c", false, 0, 0, 0, 80, u"a", u"b", 2},
      {u"a@", false, 0, 0, 0, 80, u"a@", u"", 2},
      {u"plain", false, 0, 0, 0, 80, u"plain", u"", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(TextUtils::ToUtf8(c.text));
    window = Make(WelfareList().Group(u"Nhóm", {{c.text, {true, false}}}));
    ASSERT_TRUE(window->IsBuilt());
    EXPECT_EQ(Entry(0, 0).isVongXoay, c.wheel);
    EXPECT_EQ(window->spinPoints, c.points);
    EXPECT_EQ(window->usedSpins, c.used);
    EXPECT_EQ(window->AvailableSpins(), c.available);
    EXPECT_EQ(window->NextSpinReward(), c.next);
    EXPECT_EQ(Entry(0, 0).text1, c.text1);
    EXPECT_EQ(Entry(0, 0).text2, c.text2);
    ASSERT_NE(window->SelectedRewards(), nullptr);
    EXPECT_EQ(window->SelectedRewards()->size(), c.cells);
  }
}

TEST_F(PhucLoiWindowTest, SpinsFollowThePointsLessTheSpinsUsed) {
  struct Case {
    int32_t points, used, available, next;
  };
  // The spins earned grow with the points: 1 at 800, 2 at 4800, 3 at 8800 and 5 at 32800. With
  // 8800 points and 1 used, 3 - 1 leaves 2; with 800 and 3 used, 1 - 3 gives 0, not -2. The next
  // reward follows the spins used, not the points, and stays at 3280 after the fifth.
  const std::vector<Case> cases = {{799, 0, 0, 80},    {800, 0, 1, 80},     {4800, 0, 2, 80},
                                   {8800, 1, 2, 480},  {32800, 5, 0, 3280}, {800, 3, 0, 1880},
                                   {32800, 4, 1, 3280}};
  // One window serves all the cases, since both answers are worked out from the two fields at the
  // time of the call.
  window = Make(WelfareList().Group(u"Nhóm", {{u"x", {}}}));
  for (const Case& c : cases) {
    window->spinPoints = c.points;
    window->usedSpins = c.used;
    EXPECT_EQ(window->AvailableSpins(), c.available) << c.points << " " << c.used;
    EXPECT_EQ(window->NextSpinReward(), c.next) << c.points << " " << c.used;
  }
}

TEST_F(PhucLoiWindowTest, ABadListChangesNothingAndAShortOneReadsZeros) {
  LogCapture log;
  // A negative or missing group count, then a refresh cut before an entry's reward count.
  {
    // 0xFF is read as a signed byte, so the group count is -1.
    Message negative(122, std::vector<uint8_t>{0xFF});
    EXPECT_FALSE(PhucLoiWindow(screen.get(), negative).IsBuilt());
    Message empty(122, std::vector<uint8_t>{});
    EXPECT_FALSE(PhucLoiWindow(screen.get(), empty).IsBuilt());
  }
  Open(WelfareList().Group(u"Nhóm", {{u"x", {true}}}));
  auto cut = WelfareList().Group(u"Mới", {{u"y", {true, true}}}).Bytes();
  cut.resize(12);
  // A refresh carries the same list bytes as message 122, behind the sub-command -61.
  cut.insert(cut.begin(), static_cast<uint8_t>(-61));
  Message refresh(GeneralMessages::Family, cut);
  table.Dispatch(refresh);
  EXPECT_EQ(window->Groups()[0]->name, u"Nhóm");
  EXPECT_EQ(window->SelectedRewards()->size(), 1u);
  EXPECT_GE(log.CountContaining("welfare list"), 3);
  // Cut in the last entry's bought flag: zeros for what is missing, and a new list.
  auto shortList = WelfareList().Group(u"Mới", {{u"y", {true, true}, 7, true, true}}).Bytes();
  shortList.pop_back();
  shortList.insert(shortList.begin(), static_cast<uint8_t>(-61));
  Message refreshShort(GeneralMessages::Family, shortList);
  table.Dispatch(refreshShort);
  EXPECT_EQ(window->Groups()[0]->name, u"Mới");
  // The list was written with this flag true, so false shows that the missing byte was read as
  // zero.
  EXPECT_FALSE(Entry(0, 0).isDaMua);
  EXPECT_EQ(window->SelectedRewards()->size(), 2u);
}

TEST_F(PhucLoiWindowTest, ClaimsGoToTheirTargetAndBadgesFollow) {
  // Ids: group 0 entry 0 cells 1, 2; entry 1 cell 3; group 1 entry 0 cell 4.
  Open(WelfareList().Group(u"A", {{u"x", {false, true}}, {u"y", {true}}}).Group(u"B", {{u"z", {false}}}));
  EXPECT_TRUE(screen->hasWelfareReward);
  EXPECT_TRUE(window->tabBadges[0]);
  EXPECT_FALSE(window->tabBadges[1]);
  // An unknown id changes nothing.
  Welfare(-70, {0, 9});
  EXPECT_TRUE(window->tabBadges[0]);
  Welfare(-70, {0, 2});
  EXPECT_FALSE((*window->SelectedRewards())[1]->isClaimable);
  // Id 3 in the group's other entry can still be claimed, so the tab keeps its badge until that
  // one goes too.
  EXPECT_TRUE(window->tabBadges[0]);
  Welfare(-70, {0, 3});
  EXPECT_FALSE(window->tabBadges[0]);
  EXPECT_FALSE(screen->hasWelfareReward);
  // The badge message alone sets the flag.
  Welfare(-59, {1});
  EXPECT_TRUE(screen->hasWelfareReward);

  // Auto-play's copy is the target only while no welfare window is on top.
  window->Close();
  Open(WelfareList().Group(u"A", {{u"x", {true}}}));
  auto second = Make(WelfareList().Group(u"A", {{u"x", {true}}}));
  // Captured by reference, so the copy handed out is the very window the checks below look at.
  WelfareMessages::autoPlayCopy = [&second] { return second; };
  Welfare(-70, {0, 1});
  EXPECT_FALSE((*window->SelectedRewards())[0]->isClaimable);
  EXPECT_TRUE((*second->SelectedRewards())[0]->isClaimable);
  window->Close();
  // The same claim as before the close; with no welfare window on top it now reaches the copy.
  Welfare(-70, {0, 1});
  EXPECT_FALSE((*second->SelectedRewards())[0]->isClaimable);
}

TEST_F(PhucLoiWindowTest, AClaimedIdFoundTwiceClearsTheFirstOnly) {
  // Two groups, each with a reward of id 1.
  WelfareList list;
  list.Group(u"A", {{u"x", {true}}});
  auto bytes = list.Bytes();
  WelfareList other;
  other.Group(u"B", {{u"y", {true}}});
  auto tail = other.Bytes();
  // Joins two lists into one. The first byte is the group count, so it becomes 2, and the second
  // list is appended without its own count byte. Both lists number their rewards from 1, which
  // gives the repeated id.
  bytes[0] = 2;
  bytes.insert(bytes.end(), tail.begin() + 1, tail.end());
  Message msg(122, bytes);
  window = std::make_shared<PhucLoiWindow>(screen.get(), msg);
  screen->OpenWindow(window);
  Welfare(-70, {0, 1});
  EXPECT_FALSE(window->tabBadges[0]);
  EXPECT_TRUE(window->tabBadges[1]);
}

TEST_F(PhucLoiWindowTest, ASpinEntryAloneLightsBothBadges) {
  Open(WelfareList().Group(u"A", {{u"x", {false}}}).Group(u"B", {{u"y", {}}, {u"VONG_QUAY_NAP@800", {}}}));
  EXPECT_FALSE(window->tabBadges[0]);
  EXPECT_TRUE(window->tabBadges[1]);
  // The sub-tab bar is that of the selected group, so group B has to be selected before its badges
  // can be read.
  window->SelectTab(1);
  EXPECT_FALSE(window->SelectedSubTabBar()->tabBadges[0]);
  EXPECT_TRUE(window->SelectedSubTabBar()->tabBadges[1]);
  EXPECT_TRUE(screen->hasWelfareReward);
}

TEST_F(PhucLoiWindowTest, RequestsCarryTheirBytes) {
  Open(WelfareList().Group(u"A", {{u"x", {false, true, true}}, {u"VONG_QUAY_NAP@4800@1", {}}}));
  window->ClaimAllRewards();
  // 85 is the command byte -123, 0003 the length, BA the sub-command -70 and 0002 the reward id.
  // Reward 1 cannot be claimed, and reward 3 is not asked for in this call although it could be.
  EXPECT_EQ(SentHex(), "850003BA0002");
  // A cell's claim button sends its reward only when it is claimable.
  Click(PhucLoiWindow::ClaimAction, (*window->SelectedRewards())[0]);
  EXPECT_EQ(SentHex(), "");
  Click(PhucLoiWindow::ClaimAction, (*window->SelectedRewards())[2]);
  EXPECT_EQ(SentHex(), "850003BA0003");
  window->SelectedSubTabBar()->SelectTab(1);
  Click(PhucLoiWindow::SpinAction);
  // 4800 points earn 2 spins and 1 is used, so one is left and the request goes out. C4 is -60,
  // the sub-command that also carries the answer.
  EXPECT_EQ(SentHex(), "850001C4");
  EXPECT_TRUE(window->IsSpinning());
}

TEST_F(PhucLoiWindowTest, ASpinWithoutSpinsLeftOnlyToasts) {
  // 800 points earn one spin and it is already used, which leaves none.
  Open(WelfareList().Group(u"A", {{u"VONG_QUAY_NAP@800@1", {}}}));
  Click(PhucLoiWindow::SpinAction);
  EXPECT_EQ(SentHex(), "");
  EXPECT_FALSE(window->IsSpinning());
  ASSERT_FALSE(Toasts().empty());
  EXPECT_EQ(Toasts().back(), u"Hiện tại sự kiện này đã kết thúc");
  EXPECT_EQ(LastToastColor(), static_cast<int32_t>(0xFFFF0000u));
}

TEST_F(PhucLoiWindowTest, BuyingAPackageAsksWithItsPrice) {
  Open(WelfareList().Group(u"A", {{u"Gói@Hai", {}, 14, true}, {u"z", {}, 3, true, true}}));
  Click(PhucLoiWindow::BuyAction);
  auto* dialog = dynamic_cast<MessageDialog*>(screen->GetTopWindow());
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->message, u"Bạn có đồng ý mua vật phẩm với giá 30.000 vàng  không?");
  screen->CloseAllWindows();
  // Reopening the window puts it back without the dialog. The agreed action is then sent to it
  // directly, not through the dialog's button.
  screen->OpenWindow(window);
  Click(PhucLoiWindow::BuyAgreedAction);
  // Length 5 is the sub-command BE plus a four-byte id, 0x0E being the package's 14.
  EXPECT_EQ(SentHex(), "850005BE0000000E");
  // A bought package shows a disabled "Đã mua".
  const auto& bought = Entry(0, 1).buyButton;
  ASSERT_NE(bought, nullptr);
  EXPECT_EQ(bought->text, u"Đã mua");
  EXPECT_TRUE(bought->isDisabled);
}

TEST_F(PhucLoiWindowTest, TheWheelStopsInItsSectorAndAnnouncesTheReward) {
  struct Case {
    int8_t sector;
    int32_t reward;
    int32_t lowest, highest;
    std::u16string toast;
  };
  const std::vector<Case> cases = {
      {5, 1880, 50, 60, u"Bạn nhận được 1.880 vàng khóa"},
      {0, 0, 351, 359, u""},
  };
  Utils::SeedRandom(7);
  // 32800 points earn 5 spins, so the second case can still spin after the first answer reports
  // one used.
  Open(WelfareList().Group(u"A", {{u"VONG_QUAY_NAP@32800", {}}}));
  for (const Case& c : cases) {
    // The toasts live in a singleton, and the second case expects none, so those of the first must
    // go.
    ToastMessage::GetInstance().Clear();
    StartSpin(50);
    // The answer arrives while the wheel is already turning.
    for (int32_t i = 0; i < 3; ++i) window->Update();
    SpinResult(1, c.sector, c.reward);
    TickToRest();
    EXPECT_FALSE(window->IsSpinning());
    EXPECT_GE(window->WheelAngle(), c.lowest);
    EXPECT_LE(window->WheelAngle(), c.highest);
    if (c.toast.empty()) {
      EXPECT_TRUE(Toasts().empty());
    } else {
      ASSERT_EQ(Toasts().size(), 1u);
      EXPECT_EQ(Toasts()[0], c.toast);
      EXPECT_EQ(LastToastColor(), static_cast<int32_t>(0xFFFFF600u));
    }
  }
}

TEST_F(PhucLoiWindowTest, AnUnknownSectorOrNoAnswerStopsTheWheelWhereItStands) {
  Open(WelfareList().Group(u"A", {{u"VONG_QUAY_NAP@32800", {}}}).Group(u"B", {{u"x", {}}}));
  StartSpin(20);
  window->Update();
  const int32_t before = window->WheelAngle();
  SpinResult(1, 7, 500);
  window->Update();
  EXPECT_FALSE(window->IsSpinning());
  // The angle stays as it was before the answer, yet the reward is still announced below.
  EXPECT_EQ(window->WheelAngle(), before);
  ASSERT_EQ(Toasts().size(), 1u);
  EXPECT_EQ(Toasts()[0], u"Bạn nhận được 500 vàng khóa");

  // No answer: ten seconds after the click the wheel stops; meanwhile taps on the tabs and
  // sub-tabs do nothing.
  StartSpin(20);
  // Moving the strip's index and then sending its action imitates a tap on the second tab. The
  // window's own selection must stay at 0.
  window->TabStrip()->selectedIndex = 1;
  Click(StandardActionId::TabStrip);
  window->SelectedSubTabBar()->tabStrip->selectedIndex = 0;
  Click(PhucLoiWindow::SubTabAction);
  EXPECT_EQ(window->GetSelectedTab(), 0);
  // One millisecond short of the limit the wheel still turns; the next one, exactly at the limit,
  // stops it.
  now += WheelSpin::AnswerLimitMillis - 1;
  window->Update();
  EXPECT_TRUE(window->IsSpinning());
  now += 1;
  window->Update();
  EXPECT_FALSE(window->IsSpinning());

  // The close button closes a turning wheel.
  StartSpin(20);
  Click(PhucLoiWindow::CloseAction);
  EXPECT_NE(screen->GetTopWindow(), window.get());
}

TEST_F(PhucLoiWindowTest, CellsMakeRowsButtonsAndRegionsOnlyWhenWhollyShown) {
  Open(WelfareList().Group(u"A", {{u"x", {true, true, true, true, true}}, {u"y", {}}}));
  GridView* grid = window->SelectedRewardGrid();
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->itemCount, 2);
  ASSERT_EQ(window->SelectedClaimButtons()->size(), 5u);
  const auto& fifth = *(*window->SelectedClaimButtons())[4];
  EXPECT_EQ(fifth.cx, 6);
  // The fifth cell starts the second row: 76 down for the row and 48 down inside the cell.
  EXPECT_EQ(fifth.cy, 76 + 48);
  EXPECT_EQ(Regions(PhucLoiWindow::ClaimAction), 5);
  EXPECT_EQ(Regions(PhucLoiWindow::SlotAction), 5);
  // Scrolled so that the first row's buttons stick out at the top.
  grid->scrollOffset = 60;
  // A first-row button at 48 lies at 48 - 60 = -12, above the top edge, while the fifth at 124 -
  // 60 = 64 is still wholly shown.
  EXPECT_EQ(Regions(PhucLoiWindow::ClaimAction), 1);
  // An entry without rewards: no rows, no buttons, no cell regions.
  window->SelectedSubTabBar()->SelectTab(1);
  EXPECT_EQ(window->SelectedRewardGrid()->itemCount, 0);
  EXPECT_TRUE(window->SelectedClaimButtons()->empty());
  EXPECT_EQ(Regions(PhucLoiWindow::ClaimAction), 0);
}

}  // namespace

}  // namespace Nuvero::Game::Testing
