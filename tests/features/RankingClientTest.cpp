// The ranking windows in the whole client, on the sample village battlefield: the ranking action
// opens the village window, whose request the test server answers with a fresh window; the feats
// and clan windows show the rows the server sends them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/SampleVillageFixture.h"
#include "features/events/ClanBattlefieldRankingWindow.h"
#include "features/events/FeatsRankingWindow.h"
#include "features/events/VillageBattlefieldRankingWindow.h"
#include "gamedata/SampleWorld.h"
#include "testserver/RankingDesk.h"

namespace Nuvero::Testing {
namespace {

class RankingClientTest : public SampleVillageFixture {
 protected:
  void SetUp() override {
    SampleVillageFixture::SetUp();
    world = std::make_unique<Tools::MapWorld>(std::vector<Tools::MapScript>{Tools::MapScript::Load(
        std::string(NUVERO_SOURCE_DIR) + "/tools/testserver/maps/battlefield_village.txt")});
    DataCenter::GetInstance().dataWayPoint = world->WayPointRows();
    server.AddResponder([this](const ClientFrame& frame) { return desk.Answer(frame); });
    Game::VillageBattlefieldRankingWindow::lastTabIndex = 0;
    Game::ClanBattlefieldRankingWindow::lastTab = 0;
  }
  template <typename W>
  W* Top() const {
    return dynamic_cast<W*>(Screen()->topWindow);
  }
  bool SendToClient(const std::vector<uint8_t>& frame) {
    return server.Send(frame, static_cast<int>(server.ConnectionCount()) - 1);
  }

  Tools::RankingDesk desk{[this](int connection) -> std::optional<int16_t> {
    const auto place = world->PlaceOf(connection);
    return place ? std::optional<int16_t>(place->mapId) : std::nullopt;
  }};
};

TEST_F(RankingClientTest, TheRankingActionOpensTheWindowOfTheMapAndTheServerFillsIt) {
  ASSERT_TRUE(EnterTheVillage());
  ASSERT_EQ(Screen()->mapID, Tools::SampleWorld::VillageBattlefieldMap);
  ASSERT_EQ(Screen()->MapTemplateType(), 6);
  LeaveTheGuidedTasks();

  // The HUD's ranking button.
  Screen()->OnAction(1036, {}, nullptr);
  const Game::VillageBattlefieldRankingWindow* asked = Top<Game::VillageBattlefieldRankingWindow>();
  ASSERT_NE(asked, nullptr);
  EXPECT_EQ(Requests({-53}, 1), std::vector<std::string>{"CB 00 02 00 00"});
  ASSERT_TRUE(FrameUntil([&] {
    const auto* top = Top<Game::VillageBattlefieldRankingWindow>();
    return top != nullptr && top != asked && top->shownRows.size() == 5;
  }));
  Settle();
  // The answer's window asks nothing more (the frames since the answer have all been seen).
  EXPECT_TRUE(Requests({-53, -22}, 0).empty());
  ExpectMatchesFixture("ranking_village.png");

  auto feats = std::make_shared<Game::FeatsRankingWindow>(Screen().get());
  Screen()->OpenWindow(feats);
  EXPECT_EQ(Requests({-22}, 1), std::vector<std::string>{"EA 00 02 00 00"});
  ASSERT_TRUE(FrameUntil([&] { return feats->rows.size() == 5; }));
  ASSERT_TRUE(SendToClient(Tools::RankingDesk::PlayerFrame(-22, Tools::RankingDesk::FeatsRows())));
  ASSERT_TRUE(FrameUntil([&] { return feats->rows.size() == 4; }));
  Settle();
  ExpectMatchesFixture("ranking_feats.png");

  auto clan = std::make_shared<Game::ClanBattlefieldRankingWindow>(Screen().get());
  Screen()->OpenWindow(clan);
  EXPECT_EQ(Requests({-22}, 1), std::vector<std::string>{"EA 00 02 00 00"});
  ASSERT_TRUE(SendToClient(Tools::RankingDesk::ClanFrame(Tools::RankingDesk::ClanRows())));
  ASSERT_TRUE(FrameUntil([&] { return clan->entries.size() == 3; }));
  Settle();
  ExpectMatchesFixture("ranking_clan.png");
}

}  // namespace
}  // namespace Nuvero::Testing
