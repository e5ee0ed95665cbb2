// The blessing wheel in the whole client, with the test server's wheel desk: the server opens the
// wheel (function 79), which asks for its state; "Bắt đầu" sends the spin request, the wheel turns
// (its view and its own painting agree mid-turn) and the desk's answer stops it in the sector of
// the element it names; at rest the view matches its committed picture and the window's painting,
// and an element the game data does not name shows no name in either.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "features/SampleVillageFixture.h"
#include "features/events/BlessingWheelWindow.h"
#include "features/events/views/UguiBlessingWheelView.h"
#include "testserver/BlessingWheelDesk.h"
#include "testserver/WorldEvents.h"
#include "ui/Button.h"
#include "views/UguiLabel.h"
#include "views/UguiViews.h"

namespace Nuvero::Testing {
namespace {

using Game::BlessingWheelWindow;

// The angle of the wheel at rest in blessing_wheel.png.
constexpr int32_t RestingAngle = 340;

class BlessingWheelClientTest : public SampleVillageFixture {
 protected:
  void SetUp() override {
    SampleVillageFixture::SetUp();
    server.AddResponder([this](const ClientFrame& frame) { return desk.Answer(frame); });
  }
  BlessingWheelWindow* Wheel() const { return dynamic_cast<BlessingWheelWindow*>(Screen()->topWindow); }

  Tools::BlessingWheelDesk desk;
};

TEST_F(BlessingWheelClientTest, TheServerOpensTheWheelWhoseSpinStopsInTheAnsweredSector) {
  ASSERT_TRUE(EnterTheVillage());
  LeaveTheGuidedTasks();
  WarmUpIcons();

  seen = server.Frames().size();
  ASSERT_TRUE(server.Send(Tools::WorldMessages::OpenFunc(79, {})));
  ASSERT_TRUE(FrameUntil([&] { return Wheel() != nullptr; }, 120));
  EXPECT_EQ(Requests({-10, -11}, 1), std::vector<std::string>{"F6 00 00"});
  ASSERT_TRUE(FrameUntil([&] { return Wheel() && Wheel()->SpinCount() == 3; }));
  Settle();
  ASSERT_FALSE(Wheel()->SpinButton()->isDisabled);

  const auto answer = Get("/click?text=B%E1%BA%AFt%20%C4%91%E1%BA%A7u");
  ASSERT_EQ(answer["ok"], true) << answer;
  EXPECT_EQ(Requests({-10, -11}, 1), std::vector<std::string>{"F5 00 00"});
  ASSERT_TRUE(Wheel()->IsSpinning());
  ASSERT_TRUE(FrameUntil([&] { return Wheel()->Spin().Target() == 4 && Wheel()->WheelAngle() != 0; }));
  ASSERT_TRUE(Wheel()->IsSpinning());
  ExpectViewMatchesTheWindow(*Wheel(), "blessing_wheel_turning.png");

  ASSERT_TRUE(FrameUntil([&] { return !Wheel()->IsSpinning(); }, 600));
  EXPECT_GE(Wheel()->WheelAngle(), 289 + Wheel()->Spin().StopOffset());
  EXPECT_LE(Wheel()->WheelAngle(), 355);
  Frame();
  EXPECT_EQ(Wheel()->AccumulatedElement(), 1);
  EXPECT_EQ(Wheel()->AccumulatedLevel(), 1);
  EXPECT_EQ(Wheel()->SpinCount(), 2);
  // Where in its sector the wheel comes to rest depends on how many ticks ran
  // before the answer came, which the machine's speed decides: the committed
  // picture holds it at the angle it was taken at.
  Wheel()->Spin().SetAngle(RestingAngle);
  Settle();
  ExpectViewMatchesItsPictureAndTheWindow(*Wheel(), "blessing_wheel.png");

  // An element the game data does not name: no name in the view nor in the window's painting.
  ASSERT_TRUE(server.Send(Tools::BlessingWheelDesk::StateFrame({2, 9, 1, 1})));
  ASSERT_TRUE(FrameUntil([&] { return Wheel()->AccumulatedElement() == 9; }));
  Frame();
  const auto* view =
      dynamic_cast<const Game::UguiBlessingWheelView*>(Game::UguiViews::BoundViewOf(Wheel()).get());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->ElementLabel()->Text(), u"");
  EXPECT_EQ(view->LevelLabel()->Text(), u"Cấp tích lũy: 1");
  ExpectViewMatchesTheWindow(*Wheel(), "blessing_wheel_unnamed.png");
}

}  // namespace
}  // namespace Nuvero::Testing
