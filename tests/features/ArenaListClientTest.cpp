// The arena list in the whole client: the server's list of four fights opens the window, whose
// view matches its committed picture and the window's own painting; a tap on a row and on
// "Vào xem" asks the server to watch that row's zone.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "features/SampleVillageFixture.h"
#include "features/events/ArenaListWindow.h"
#include "testserver/ArenaDesk.h"
#include "ui/ScrollView.h"

namespace Nuvero::Testing {
namespace {

using Game::ArenaListWindow;

class ArenaListClientTest : public SampleVillageFixture {
 protected:
  ArenaListWindow* Arena() const { return dynamic_cast<ArenaListWindow*>(Screen()->topWindow); }
};

TEST_F(ArenaListClientTest, TheServersFightsShowAndARowsWatchEntryAsksForItsZone) {
  ASSERT_TRUE(EnterTheVillage());
  LeaveTheGuidedTasks();

  const auto fights = Tools::ArenaDesk::SampleFights();
  ASSERT_TRUE(server.Send(Tools::ArenaDesk::ListFrame(fights, static_cast<int16_t>(fights.size()))));
  ASSERT_TRUE(FrameUntil([&] { return Arena() != nullptr; }, 120));
  ASSERT_EQ(Arena()->Matches().size(), 4u);
  Settle();

  // Row 3 (zone 7), tapped in its middle.
  const auto& list = *Arena()->MatchListView();
  const int32_t x = Arena()->cx + list.cx + list.width / 2;
  const int32_t y = Arena()->cy + list.cy + 3 * list.itemSize + list.itemSize / 2;
  seen = server.Frames().size();
  ASSERT_EQ(Get("/tap?x=" + std::to_string(x) + "&y=" + std::to_string(y))["ok"], true);
  ASSERT_TRUE(FrameUntil([&] { return Arena()->MatchListView()->selectedIndex == 3 && Arena()->popup; }, 30));
  Settle();
  ExpectViewMatchesItsPictureAndTheWindow(*Arena(), "arena_list.png");

  ASSERT_EQ(Get("/click?text=V%C3%A0o+xem")["ok"], true);  // "Vào xem"
  EXPECT_EQ(Requests({-123}, 1), std::vector<std::string>{"85 00 03 D8 00 07"});
}

}  // namespace
}  // namespace Nuvero::Testing
