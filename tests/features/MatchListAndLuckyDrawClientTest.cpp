// The match list and the lucky draw in the whole client: the server's match list opens its
// window, whose zone entry asks to change zone; the server's prizes open the draw, a tap on its
// button asks for a draw, and the result, sent after the desk's delay, lights the prize's cell.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "data/DataCenter.h"
#include "features/SampleVillageFixture.h"
#include "features/events/LuckyDrawWindow.h"
#include "features/events/MatchListWindow.h"
#include "testserver/CompetitionDesk.h"
#include "ui/MenuPopup.h"
#include "ui/OptionList.h"
#include "ui/ScrollView.h"
#include "views/UguiViews.h"

namespace Nuvero::Testing {
namespace {

constexpr int64_t DrawDelay = 1500;

class MatchListAndLuckyDrawClientTest : public SampleVillageFixture {
 protected:
  void SetUp() override {
    SampleVillageFixture::SetUp();
    server.AddResponder([this](const ClientFrame& frame) { return desk.Answer(frame, 0); });
  }
  template <typename W>
  W* Top() const {
    return dynamic_cast<W*>(Screen()->topWindow);
  }
  bool SendToClient(const std::vector<uint8_t>& frame) {
    return server.Send(frame, static_cast<int>(server.ConnectionCount()) - 1);
  }

  Tools::CompetitionDesk desk{DrawDelay};
};

TEST_F(MatchListAndLuckyDrawClientTest, TheServersListAndDrawOpenTheirWindowsAndTheirRequestsReachIt) {
  ASSERT_TRUE(EnterTheVillage());
  LeaveTheGuidedTasks();
  WarmUpIcons();

  ASSERT_TRUE(SendToClient(
      Tools::CompetitionDesk::MatchListFrame(125, u"Võ đài", Tools::CompetitionDesk::SampleMatches())));
  ASSERT_TRUE(FrameUntil([&] { return Top<Game::MatchListWindow>() != nullptr; }));
  auto* list = Top<Game::MatchListWindow>();
  EXPECT_EQ(list->matches.size(), 4u);
  list->MatchListView()->selectedIndex = 2;
  Settle();
  ExpectMatchesFixture("match_list.png");
  // The first player of row 2, then the zone entry: zone 2.
  list->OnClick(Game::TouchRegion(Game::RankingListWindow::RankListAction, 0, 0, 0, 0, nullptr, list), 100,
                80);
  auto menu = std::dynamic_pointer_cast<Game::MenuPopup>(list->popup);
  ASSERT_NE(menu, nullptr);
  list->OnAction(Game::MatchListWindow::ViewZoneAction, std::any(menu->options), menu.get());
  EXPECT_EQ(Requests({-7}, 1), std::vector<std::string>{"F9 00 01 02"});
  Frame();

  ASSERT_TRUE(SendToClient(Tools::CompetitionDesk::LuckyDrawFrame(Tools::CompetitionDesk::SamplePrizes())));
  ASSERT_TRUE(FrameUntil([&] { return Top<Game::LuckyDrawWindow>() != nullptr; }));
  EXPECT_EQ(Top<Game::LuckyDrawWindow>()->prizeItems.size(), 7u);
  ASSERT_EQ(Get("/click?text=V%E1%BA%ADn+may")["ok"], true);  // "Vận may"
  const auto isDraw = [](const ClientFrame& frame) {
    return frame.cmd == -123 && frame.Sub() == int8_t{-85};
  };
  EXPECT_EQ(Requests(isDraw, 1), std::vector<std::string>{"85 00 01 AB"});
  // Nothing is due before the delay; then the potion stack of 5, in cells 1 and 6: cell 1 lights.
  EXPECT_TRUE(desk.DueFrames(DrawDelay - 1).empty());
  const auto due = desk.DueFrames(DrawDelay);
  ASSERT_EQ(due.size(), 1u);
  ASSERT_TRUE(server.Send(due[0].frame, due[0].connection));
  ASSERT_TRUE(FrameUntil([&] {
    const auto* draw = Top<Game::LuckyDrawWindow>();
    return draw != nullptr && draw->WinningAmount() == 5;
  }));
  EXPECT_EQ(Top<Game::LuckyDrawWindow>()->WinningCell(), 1);
  Settle();
  // Painted by its view, whose picture is the window's own; a frame in the lit part of the blink.
  ASSERT_NE(Game::UguiViews::BoundViewOf(Top<Game::LuckyDrawWindow>()), nullptr);
  EXPECT_EQ(Game::UguiViews::BoundViewOf(Top<Game::LuckyDrawWindow>())->ViewName(), "Nuvero Lucky Draw");
  ASSERT_TRUE(FrameUntil([] { return Game::DataCenter::GetInstance().gameTick % 10 == 8; }, 30));
  ExpectMatchesFixture("lucky_draw_result.png");
}

}  // namespace
}  // namespace Nuvero::Testing
