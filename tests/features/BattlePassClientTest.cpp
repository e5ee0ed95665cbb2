// The battle pass in the whole client: the test server opens it, the player turns to the tasks
// and claims the finished one, and the server's fresh pass replaces the window.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "features/SampleVillageFixture.h"
#include "features/events/BattlePassWindow.h"
#include "testserver/BattlePassDesk.h"

namespace Nuvero::Testing {
namespace {

// The quiet village whose server opens the sample battle pass right after the join.
const std::string PassVillage = std::string(QuietVillage) + "at 1 battlepass\n";

class BattlePassClientTest : public SampleVillageFixture {
 protected:
  void SetUp() override {
    SampleVillageFixture::SetUp();
    world = std::make_unique<Tools::MapWorld>(
        std::vector<Tools::MapScript>{Tools::MapScript::Parse(PassVillage, {})});
    server.AddResponder([this](const ClientFrame& frame) { return desk.Answer(frame); });
  }
  bool SendTick(int32_t tick) {
    const int connection = static_cast<int>(server.ConnectionCount()) - 1;
    for (const auto& frame : world->WorldEventsAt(connection, tick, tick))
      if (!server.Send(frame, connection)) return false;
    return true;
  }
  Game::BattlePassWindow* Pass() const { return dynamic_cast<Game::BattlePassWindow*>(Screen()->topWindow); }

  Tools::BattlePassDesk desk;
};

TEST_F(BattlePassClientTest, TheTaskClaimReachesTheServerAndItsAnswerRebuildsTheWindow) {
  ASSERT_TRUE(EnterTheVillage());
  LeaveTheGuidedTasks();
  ASSERT_TRUE(SendTick(1));
  ASSERT_TRUE(FrameUntil([&] { return Pass() != nullptr; }));
  Settle();
  ASSERT_EQ(Pass()->Rewards().size(), 3u);
  ASSERT_EQ(Pass()->Tasks().size(), 2u);
  ExpectMatchesFixture("battle_pass_tickets.png");

  ASSERT_EQ(Get("/click?text=Nhi%E1%BB%87m+v%E1%BB%A5")["ok"], true);  // "Nhiệm vụ"
  Settle();
  ASSERT_FALSE(Pass()->IsTicketTab());
  ExpectMatchesFixture("battle_pass_tasks.png");

  const Game::BattlePassWindow* first = Pass();
  const auto click = Get("/click?text=Nh%E1%BA%ADn");  // "Nhận": the finished task 3
  ASSERT_EQ(click["ok"], true) << click;
  EXPECT_EQ(Requests({122}, 1), std::vector<std::string>{"7A 00 02 79 03"});
  ASSERT_TRUE(FrameUntil([&] { return Pass() != nullptr && Pass() != first; }));
  // The task taken, its 400 exp past the level's 500: level 4 at 50.
  EXPECT_EQ(Pass()->Tasks()[0].state, 2);
  EXPECT_EQ(Pass()->PassLevel(), 4);
  EXPECT_EQ(Pass()->PassExp(), 50);
  EXPECT_TRUE(Pass()->IsTicketTab());
}

}  // namespace
}  // namespace Nuvero::Testing
