// The ranking windows painted by their retained views in the whole client: the server's village
// battlefield ranking, player and clan rankings, the top race with its closed notice and its
// rewards, the event ranking on both tabs and the match list each show what the windows paint,
// and the bridge's state names the view that paints each.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "features/SampleVillageFixture.h"
#include "features/events/ClanBattlefieldRankingWindow.h"
#include "features/events/EventRankingWindow.h"
#include "features/events/FeatsRankingWindow.h"
#include "features/events/MatchListWindow.h"
#include "features/events/TopRaceWindow.h"
#include "features/events/VillageBattlefieldRankingWindow.h"
#include "features/events/views/UguiBattlefieldRankingViews.h"
#include "features/events/views/UguiEventRankingView.h"
#include "features/events/views/UguiMatchListView.h"
#include "features/events/views/UguiTopRaceView.h"
#include "testserver/CompetitionDesk.h"
#include "testserver/RankingBoard.h"
#include "testserver/RankingDesk.h"
#include "testserver/TopRaceDesk.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "ui/TouchRegion.h"
#include "views/UguiViews.h"
#include "views/WindowPaintAllowances.h"

namespace Nuvero::Testing {
namespace {

using Game::RankingListWindow;
using Game::TopRaceWindow;

class RankingViewsClientTest : public SampleVillageFixture {
 protected:
  void SetUp() override {
    SampleVillageFixture::SetUp();
    server.AddResponder([this](const ClientFrame& frame) { return rankings.Answer(frame); });
    server.AddResponder([this](const ClientFrame& frame) { return topRace.Answer(frame); });
    Reset();
  }
  void TearDown() override {
    Reset();
    SampleVillageFixture::TearDown();
  }
  static void Reset() {
    TopRaceWindow::lastTab = 0;
    TopRaceWindow::lastSubTabs = {};
    Game::VillageBattlefieldRankingWindow::lastTabIndex = 0;
    Game::ClanBattlefieldRankingWindow::lastTab = 0;
    Game::EventRankingWindow::lastTabIndex = 0;
  }
  template <typename W>
  W* Top() const {
    return dynamic_cast<W*>(Screen()->topWindow);
  }
  bool SendToClient(const std::vector<uint8_t>& frame) {
    return server.Send(frame, static_cast<int>(server.ConnectionCount()) - 1);
  }
  bool SendEvent(const std::string& line) {
    std::istringstream words(line);
    std::string event;
    words >> event;
    const auto frame = Tools::RankingBoard::EventFrame(event, words);
    return frame && SendToClient(*frame);
  }
  static void Tap(Game::UiContainer& window, int32_t action, const std::shared_ptr<Game::ScrollView>& strip,
                  int32_t index) {
    strip->selectedIndex = index;
    window.OnClick(Game::TouchRegion(action, 0, 0, 1, 1, nullptr, &window), 0, 0);
  }
  // The bridge's state names `viewName` as the painter of the top window.
  void ExpectTopPaintedBy(const std::string& viewName) {
    const auto state = Get("/state");
    bool found = false;
    for (const auto& window : state["windows"]) {
      if (window.value("active", false)) {
        found = true;
        EXPECT_EQ(window.value("view", std::string()), viewName);
      }
    }
    EXPECT_TRUE(found) << viewName;
  }

  // A title card of a reward description (window pixels): the panel element cuts the card's
  // edge pictures a little differently from the window's painter (the text on it is the same).
  static std::vector<Allowed> TitleCard(const Game::UiContainer& window, int32_t x, int32_t y, int32_t width,
                                        int32_t height) {
    const auto box = WindowBox(window, 1280, 720);
    return {{box.left + static_cast<int32_t>(x * box.sx) - 1, box.top + static_cast<int32_t>(y * box.sy) - 1,
             static_cast<int32_t>(width * box.sx) + 3, static_cast<int32_t>(height * box.sy) + 3,
             "the edges of the title card"}};
  }

  Tools::RankingDesk rankings{[](int) -> std::optional<int16_t> { return std::nullopt; }};
  Tools::TopRaceDesk topRace;
};

TEST_F(RankingViewsClientTest, TheRankingWindowsArePaintedByTheirViews) {
  ASSERT_TRUE(EnterTheVillage());
  LeaveTheGuidedTasks();
  WarmUpIcons();

  // The village battlefield ranking opens with the server's -53.
  ASSERT_TRUE(SendEvent("villageranking"));
  ASSERT_TRUE(FrameUntil([&] {
    const auto* top = Top<Game::VillageBattlefieldRankingWindow>();
    return top != nullptr && top->shownRows.size() == 5;
  }));
  Settle();
  ExpectTopPaintedBy("Nuvero Village Battlefield Ranking");
  ExpectViewMatchesItsPictureAndTheWindow(*Screen()->topWindow, "ranking_village_view.png");

  auto feats = std::make_shared<Game::FeatsRankingWindow>(Screen().get());
  Screen()->OpenWindow(feats);
  ASSERT_TRUE(FrameUntil([&] { return feats->rows.size() == 5; }));
  Settle();
  ExpectTopPaintedBy("Nuvero Feats Ranking");
  ExpectViewMatchesItsPictureAndTheWindow(*feats, "ranking_feats_view.png");

  auto clan = std::make_shared<Game::ClanBattlefieldRankingWindow>(Screen().get());
  Screen()->OpenWindow(clan);
  ASSERT_TRUE(SendToClient(Tools::RankingDesk::ClanFrame(Tools::RankingDesk::ClanRows())));
  ASSERT_TRUE(FrameUntil([&] { return clan->entries.size() == 3; }));
  Settle();
  ExpectTopPaintedBy("Nuvero Clan Battlefield Ranking");
  ExpectViewMatchesItsPictureAndTheWindow(*clan, "ranking_clan_view.png");

  // The top race on its first tab, answered with the -22 of the sample players: the window's own
  // picture.
  Screen()->OnAction(1036, {}, nullptr);
  auto* race = Top<TopRaceWindow>();
  ASSERT_NE(race, nullptr);
  ASSERT_TRUE(FrameUntil([&] { return race->rankEntries.size() == 5; }));
  Settle();
  ExpectTopPaintedBy("Nuvero Top Race");
  ExpectViewMatchesItsPictureAndTheWindow(*race, "top_race_level.png");

  // A -22 of a race that is not open: the shining notice.
  ASSERT_TRUE(SendEvent("playerranking closed"));
  ASSERT_TRUE(FrameUntil([&] { return !race->isRaceOpen; }));
  Settle();
  ExpectViewMatchesItsPictureAndTheWindow(*race, "top_race_closed_view.png");

  // The reward tab with the first event open.
  Tap(*race, TopRaceWindow::RaceTabAction, race->raceTabs->tabStrip, TopRaceWindow::RewardTab);
  ASSERT_TRUE(FrameUntil([&] { return race->RewardEvents().has_value(); }));
  Tap(*race, TopRaceWindow::EventListAction, race->rewardViews[0], 0);
  ASSERT_TRUE(race->IsRewardDetailOpen());
  SettleIcons();
  const auto& title = *race->rewardViews[2];
  ExpectViewMatchesItsPictureAndTheWindow(
      *race, "top_race_rewards.png",
      TitleCard(*race, title.cx, title.cy, title.width, Game::UguiTopRaceRewardPage::CardHeight));

  // The server's event ranking: its points table, then its rewards.
  ASSERT_TRUE(SendToClient(Tools::TopRaceDesk::EventRankingFrame()));
  ASSERT_TRUE(FrameUntil([&] {
    const auto* ranking = Top<Game::EventRankingWindow>();
    return ranking != nullptr && ranking->RewardEvent() != nullptr;
  }));
  auto* ranking = Top<Game::EventRankingWindow>();
  Settle();
  ExpectTopPaintedBy("Nuvero Event Ranking");
  ExpectViewMatchesItsPictureAndTheWindow(*ranking, "event_ranking_list.png");
  Tap(*ranking, RankingListWindow::TabStripAction, ranking->tabBar->tabStrip,
      Game::EventRankingWindow::RewardTab);
  SettleIcons();
  using EventView = Game::UguiEventRankingView;
  ExpectViewMatchesItsPictureAndTheWindow(
      *ranking, "event_ranking_rewards.png",
      TitleCard(*ranking, EventView::TitlePanelX, ranking->GetContentTop() + EventView::TitlePanelTop,
                ranking->width - EventView::TitlePanelWidthTrim, EventView::TitlePanelHeight));

  // The match list of the server's -32, its third row selected.
  ASSERT_TRUE(SendToClient(
      Tools::CompetitionDesk::MatchListFrame(125, u"Võ đài", Tools::CompetitionDesk::SampleMatches())));
  ASSERT_TRUE(FrameUntil([&] { return Top<Game::MatchListWindow>() != nullptr; }));
  Top<Game::MatchListWindow>()->MatchListView()->selectedIndex = 2;
  Settle();
  ExpectTopPaintedBy("Nuvero Match List");
  // The countdown under the list reads the clock: a second may pass between the two paintings.
  ExpectViewMatchesItsPictureAndTheWindow(*Screen()->topWindow, "match_list.png",
                                          {{390, 578, 500, 40, "countdown"}});
}

}  // namespace
}  // namespace Nuvero::Testing
