// The treasure chest in the whole client: the server opens it, the player stakes ten shells and
// starts, the board runs to the server's cell and shows the prize, the reward is taken and a
// craft is asked for; each request is checked at the test server. The same round again with the
// chest and the welfare window painted by their retained views: the same requests and pictures,
// the crafting tab and the welfare window's entries as the windows' own painting shows them.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "features/SampleVillageFixture.h"
#include "features/events/BachBaoRuongWindow.h"
#include "features/events/PhucLoiWindow.h"
#include "features/events/views/UguiBachBaoRuongView.h"
#include "features/events/views/UguiPhucLoiView.h"
#include "game/ShellGameState.h"
#include "testserver/ShellGameDesk.h"
#include "testserver/WelfareDesk.h"
#include "testserver/WorldEvents.h"
#include "ui/ComboBox.h"
#include "views/UguiViews.h"

namespace Nuvero::Testing {
namespace {

class BachBaoRuongClientTest : public SampleVillageFixture {
 protected:
  void SetUp() override {
    SampleVillageFixture::SetUp();
    server.AddResponder([this](const ClientFrame& frame) { return desk.Answer(frame); });
    server.AddResponder([this](const ClientFrame& frame) { return welfareDesk.Answer(frame); });
  }
  void TearDown() override {
    SampleVillageFixture::TearDown();
    Game::UguiViews::SetEnabled(true);
  }
  Game::BachBaoRuongWindow* Chest() const {
    return dynamic_cast<Game::BachBaoRuongWindow*>(Screen()->topWindow);
  }

  // The player stakes ten shells on the chest the server opens and starts; the board runs to the
  // server's cell and shows the prize, each picture checked on the way.
  void PlayARound() {
    ASSERT_TRUE(EnterTheVillage());
    LeaveTheGuidedTasks();
    const int connection = static_cast<int>(server.ConnectionCount()) - 1;
    // Function 86 without a game running, crafting level 0, as the elder's menu opens it.
    ASSERT_TRUE(server.Send(Tools::WorldMessages::OpenFunc(86, {0, 0, 0, 0, 0}), connection));
    ASSERT_TRUE(FrameUntil([&] { return Chest() != nullptr; }));
    EXPECT_EQ(Chest()->tabs->labels.at(0), u"Bách bảo rương");

    ASSERT_EQ(Get("/click?text=10+v%E1%BB%8F+s%C3%B2")["ok"], true);         // "10 vỏ sò"
    ASSERT_EQ(Get("/click?text=B%E1%BA%AFt+%C4%91%E1%BA%A7u")["ok"], true);  // "Bắt đầu"
    EXPECT_EQ(Requests({72}, 1), std::vector<std::string>{"48 00 01 01"});
    ASSERT_TRUE(FrameUntil([&] { return Chest() && Chest()->IsSpinning(); }));
    // Frame by frame, one step each, to cell 20 with its full trail.
    ASSERT_TRUE(FrameUntil([&] { return Chest()->LitCellIndex() == 20; }, 40));
    ASSERT_EQ(Chest()->TrailCells().size(), 3u);
    EXPECT_EQ(Game::UguiViews::BoundViewOf(Chest()) != nullptr, throughViews);
    ExpectMatchesFixture("treasure_chest_spin.png");

    ASSERT_TRUE(FrameUntil([&] { return !Chest()->IsSpinning(); }, 1200));
    EXPECT_EQ(Chest()->LitCellIndex(), 9);
    ASSERT_TRUE(FrameUntil([&] { return Chest()->resultLevel == 0; }, 10));
    Settle();
    EXPECT_EQ(Game::UguiViews::BoundViewOf(Chest()) != nullptr, throughViews);
    ExpectMatchesFixture("treasure_chest_result.png");
  }

  Tools::ShellGameDesk desk;
  Tools::WelfareDesk welfareDesk;
  bool throughViews = false;
};

TEST_F(BachBaoRuongClientTest, AStakedSpinRunsToTheServersCellAndTheRewardAndACraftReachIt) {
  // The windows' own painting: the retained layer is off.
  Game::UguiViews::SetEnabled(false);
  PlayARound();
  if (HasFatalFailure()) return;
  ASSERT_EQ(Get("/click?text=Th%C6%B0%E1%BB%9Fng&index=0")["ok"], true);  // "Thưởng"
  EXPECT_EQ(Requests({74}, 1), std::vector<std::string>{"4A 00 01 00"});
  ASSERT_TRUE(FrameUntil([&] { return Screen()->shellGameState->prizeLevel == -1; }));
  ASSERT_TRUE(FrameUntil([&] { return Chest()->resultLevel == -1; }));

  Chest()->SelectTab(1);
  Chest()->recipeCombo->SetSelectedIndex(5);
  Frame();
  const auto craft = Get("/click?text=Ch%E1%BA%BF+t%E1%BA%A1o");  // "Chế tạo", the button
  ASSERT_EQ(craft["ok"], true) << craft;
  EXPECT_EQ(Requests({-24}, 1), std::vector<std::string>{"E8 00 01 05"});
  ASSERT_TRUE(FrameUntil([&] { return Player()->levelCheTao == 30; }));
  EXPECT_EQ(Chest()->recipeCombo->options->selectedIndex, 5);
}

TEST_F(BachBaoRuongClientTest, ThroughTheirViewsTheRoundAndTheWelfareEntriesLookAsTheWindowsPaintThem) {
  throughViews = true;
  PlayARound();
  if (HasFatalFailure()) return;
  ASSERT_EQ(Get("/click?text=Th%C6%B0%E1%BB%9Fng&index=0")["ok"], true);  // "Thưởng"
  EXPECT_EQ(Requests({74}, 1), std::vector<std::string>{"4A 00 01 00"});
  ASSERT_TRUE(FrameUntil([&] { return Chest()->resultLevel == -1; }));
  Chest()->SelectTab(Game::UguiBachBaoRuongView::CraftTab);
  Settle();
  ExpectViewMatchesItsPictureAndTheWindow(*Chest(), "treasure_chest_craft_view.png");
  Screen()->CloseWindow(Chest());
  Settle();

  WarmUpIcons();
  ASSERT_TRUE(server.Send(Tools::WelfareDesk::PageFrame({})));
  const auto welfare = [&] { return dynamic_cast<Game::PhucLoiWindow*>(Screen()->topWindow); };
  ASSERT_TRUE(FrameUntil([&] { return welfare() != nullptr; }, 120));
  Settle();
  // Shot pixels: the badges of the tabs and of the first entry pulse with the clock, and the first
  // reward's slot picture is cut a shot pixel apart from the window's.
  const std::vector<Allowed> badges = {{405, 65, 30, 28, "the first tab's badge"},
                                       {545, 65, 35, 28, "the second tab's badge"},
                                       {415, 155, 30, 28, "the first entry's badge"}};
  std::vector<Allowed> firstSlot = badges;
  firstSlot.push_back({505, 195, 90, 85, "the first reward's slot"});
  ExpectViewMatchesItsPictureAndTheWindow(*welfare(), "welfare_rewards.png", firstSlot);
  const auto package = Get("/click?id=" + std::to_string(Game::PhucLoiWindow::SubTabAction) + "&item=1");
  ASSERT_EQ(package["ok"], true) << package;
  Settle();
  ASSERT_TRUE(welfare()->SelectedEntry() && welfare()->SelectedEntry()->isMuaGoi);
  ExpectViewMatchesItsPictureAndTheWindow(*welfare(), "welfare_package_view.png", badges);
  welfare()->SelectTab(1);
  Settle();
  ASSERT_TRUE(welfare()->SelectedEntry() && welfare()->SelectedEntry()->isVongXoay);
  ExpectViewMatchesItsPictureAndTheWindow(*welfare(), "welfare_wheel_view.png", badges);
}

}  // namespace
}  // namespace Nuvero::Testing
