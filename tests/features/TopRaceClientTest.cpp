// The top race and event ranking windows in the whole client, on the quiet sample village: the
// ranking action opens the top race window, whose request the test server answers; its tabs and
// categories ask for their tables and the reward tab shows the server's events; an event ranking
// from the server opens its window, which asks for and shows the event's rewards.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/SampleVillageFixture.h"
#include "features/events/EventRankingWindow.h"
#include "features/events/TopRaceWindow.h"
#include "testserver/RankingDesk.h"
#include "testserver/TopRaceDesk.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"

namespace Nuvero::Testing {
namespace {

using Game::RankingListWindow;
using Game::TopRaceWindow;

class TopRaceClientTest : public SampleVillageFixture {
 protected:
  void SetUp() override {
    SampleVillageFixture::SetUp();
    server.AddResponder([this](const ClientFrame& frame) { return rankings.Answer(frame); });
    server.AddResponder([this](const ClientFrame& frame) { return topRace.Answer(frame); });
    TopRaceWindow::lastTab = 0;
    TopRaceWindow::lastSubTabs = {};
    Game::EventRankingWindow::lastTabIndex = 0;
  }
  void TearDown() override {
    TopRaceWindow::lastTab = 0;
    TopRaceWindow::lastSubTabs = {};
    Game::EventRankingWindow::lastTabIndex = 0;
    SampleVillageFixture::TearDown();
  }
  static void Tap(Game::UiContainer& window, int32_t action, const std::shared_ptr<Game::ScrollView>& strip,
                  int32_t index) {
    strip->selectedIndex = index;
    window.OnClick(Game::TouchRegion(action, 0, 0, 1, 1, nullptr, &window), 0, 0);
  }

  Tools::RankingDesk rankings{[](int) -> std::optional<int16_t> { return std::nullopt; }};
  Tools::TopRaceDesk topRace;
};

TEST_F(TopRaceClientTest, TheRankingActionOpensTheTopRaceAndAnEventRankingShowsItsRewards) {
  ASSERT_TRUE(EnterTheVillage());
  LeaveTheGuidedTasks();
  WarmUpIcons();

  Screen()->OnAction(1036, {}, nullptr);
  auto* race = dynamic_cast<TopRaceWindow*>(Screen()->topWindow);
  ASSERT_NE(race, nullptr);
  EXPECT_EQ(Requests({-22}, 1), std::vector<std::string>{"EA 00 02 00 00"});
  ASSERT_TRUE(FrameUntil([&] { return race->rankEntries.size() == 5; }));
  Settle();
  ExpectMatchesFixture("top_race_level.png");

  struct Step {
    int32_t tab;
    int32_t category;
    std::string sent;
    std::string shot;
  };
  for (const Step& s : {Step{1, 2, "EA 00 02 0A 00", "top_race_event.png"},
                        Step{2, 3, "EA 00 02 17 00", "top_race_weekly.png"}}) {
    Tap(*race, TopRaceWindow::RaceTabAction, race->raceTabs->tabStrip, s.tab);
    Tap(*race, RankingListWindow::TabStripAction, race->categoryTabs->tabStrip, s.category);
    const auto sent = Requests({-22}, 2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1], s.sent);
    ASSERT_TRUE(FrameUntil([&] { return race->rankEntries.size() == 5; }));
    Settle();
    ExpectMatchesFixture(s.shot);
  }

  // The reward tab: the server's three events, the first one opened.
  Tap(*race, TopRaceWindow::RaceTabAction, race->raceTabs->tabStrip, TopRaceWindow::RewardTab);
  EXPECT_EQ(Requests({-123}, 1), std::vector<std::string>{"85 00 01 C7"});
  ASSERT_TRUE(FrameUntil([&] { return race->RewardEvents().has_value(); }));
  ASSERT_EQ(race->RewardEvents()->size(), 3u);
  Tap(*race, TopRaceWindow::EventListAction, race->rewardViews[0], 0);
  ASSERT_TRUE(race->IsRewardDetailOpen());
  SettleIcons();
  ExpectMatchesFixture("top_race_rewards.png");

  // An event ranking from the server asks for the event's information and shows both tabs.
  ASSERT_TRUE(
      server.Send(Tools::TopRaceDesk::EventRankingFrame(), static_cast<int>(server.ConnectionCount()) - 1));
  ASSERT_TRUE(
      FrameUntil([&] { return dynamic_cast<Game::EventRankingWindow*>(Screen()->topWindow) != nullptr; }));
  auto* ranking = dynamic_cast<Game::EventRankingWindow*>(Screen()->topWindow);
  EXPECT_EQ(Requests({-54, -123}, 2), (std::vector<std::string>{"CA 00 02 00 00", "85 00 01 C9"}));
  ASSERT_TRUE(FrameUntil([&] { return ranking->RewardEvent() != nullptr; }));
  EXPECT_EQ(ranking->shownRows.size(), 4u);
  Settle();
  ExpectMatchesFixture("event_ranking_list.png");
  Tap(*ranking, RankingListWindow::TabStripAction, ranking->tabBar->tabStrip, 1);
  SettleIcons();
  ExpectMatchesFixture("event_ranking_rewards.png");
}

}  // namespace
}  // namespace Nuvero::Testing
