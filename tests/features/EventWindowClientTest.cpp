// The event window in the whole client: the test server opens it, the player walks its four tabs,
// exchanges a recipe and opens the prizes of the first place.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "features/SampleVillageFixture.h"
#include "features/events/EventWindow.h"
#include "views/UguiViews.h"

namespace Nuvero::Testing::EventWindowClientTestFile {
namespace {

// The quiet village whose server opens the sample event right after the join.
const std::string EventVillage = std::string(QuietVillage) + "at 1 eventwindow\n";

class EventWindowClientTest : public SampleVillageFixture {
 protected:
  void SetUp() override {
    SampleVillageFixture::SetUp();
    world = std::make_unique<Tools::MapWorld>(
        std::vector<Tools::MapScript>{Tools::MapScript::Parse(EventVillage, {})});
  }
  bool SendTick(int32_t tick) {
    const int connection = static_cast<int>(server.ConnectionCount()) - 1;
    for (const auto& frame : world->WorldEventsAt(connection, tick, tick))
      if (!server.Send(frame, connection)) return false;
    return true;
  }
  // The tab strip's item of that tab.
  static std::string TabClick(int32_t tab) { return "/click?id=-9997&item=" + std::to_string(tab); }
  Game::EventWindow* Event() const { return dynamic_cast<Game::EventWindow*>(Screen()->topWindow); }
};

TEST_F(EventWindowClientTest, TheServersEventOpensAndItsTabsAndRequestsWork) {
  ASSERT_TRUE(EnterTheVillage());
  LeaveTheGuidedTasks();
  ASSERT_TRUE(SendTick(1));
  ASSERT_TRUE(FrameUntil([&] { return Event() != nullptr; }));
  Settle();
  ASSERT_EQ(Event()->ExchangeRewards().size(), 2u);
  // Painted by its view, whose pictures are the window's own.
  ASSERT_NE(Game::UguiViews::BoundViewOf(Event()), nullptr);
  EXPECT_EQ(Game::UguiViews::BoundViewOf(Event())->ViewName(), "Nuvero Event");
  ExpectMatchesFixture("event_window_exchange.png");

  const auto change = Get("/click?text=%C4%90%E1%BB%95i");  // "Đổi": the first recipe
  ASSERT_EQ(change["ok"], true) << change;
  EXPECT_EQ(Requests({122}, 1), std::vector<std::string>{"7A 00 02 6E 00"});

  ASSERT_EQ(Get(TabClick(1))["ok"], true);
  Settle();
  EXPECT_EQ(Event()->GetSelectedTab(), Game::EventWindow::TabWedding);
  ExpectMatchesFixture("event_window_wedding.png");

  ASSERT_EQ(Get(TabClick(2))["ok"], true);
  Settle();
  EXPECT_EQ(Event()->GetSelectedTab(), Game::EventWindow::TabMilestones);
  ExpectMatchesFixture("event_window_milestones.png");

  ASSERT_EQ(Get(TabClick(3))["ok"], true);
  Settle();
  EXPECT_EQ(Event()->GetSelectedTab(), Game::EventWindow::TabTopList);
  ExpectMatchesFixture("event_window_top_list.png");

  ASSERT_EQ(Get("/click?text=Xem")["ok"], true);
  Settle();
  EXPECT_EQ(Event()->SelectedTopReward(), 0);
  ExpectMatchesFixture("event_window_top_prizes.png");
}

}  // namespace
}  // namespace Nuvero::Testing::EventWindowClientTestFile
