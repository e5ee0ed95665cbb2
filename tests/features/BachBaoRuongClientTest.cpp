// The treasure chest in the whole client: the server opens it, the player stakes ten shells and
// starts, the board runs to the server's cell and shows the prize, the reward is taken and a
// craft is asked for; each request is checked at the test server.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/SampleVillageFixture.h"
#include "features/events/BachBaoRuongWindow.h"
#include "game/ShellGameState.h"
#include "testserver/ShellGameDesk.h"
#include "testserver/WorldEvents.h"
#include "ui/ComboBox.h"

namespace Nuvero::Testing {
namespace {

class BachBaoRuongClientTest : public SampleVillageFixture {
 protected:
  void SetUp() override {
    SampleVillageFixture::SetUp();
    server.AddResponder([this](const ClientFrame& frame) { return desk.Answer(frame); });
  }
  Game::BachBaoRuongWindow* Chest() const {
    return dynamic_cast<Game::BachBaoRuongWindow*>(Screen()->topWindow);
  }

  Tools::ShellGameDesk desk;
};

TEST_F(BachBaoRuongClientTest, AStakedSpinRunsToTheServersCellAndTheRewardAndACraftReachIt) {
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
  ExpectMatchesFixture("treasure_chest_spin.png");

  ASSERT_TRUE(FrameUntil([&] { return !Chest()->IsSpinning(); }, 1200));
  EXPECT_EQ(Chest()->LitCellIndex(), 9);
  ASSERT_TRUE(FrameUntil([&] { return Chest()->resultLevel == 0; }, 10));
  Settle();
  ExpectMatchesFixture("treasure_chest_result.png");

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

}  // namespace
}  // namespace Nuvero::Testing
