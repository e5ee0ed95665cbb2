// The welfare window in the whole client, with the test server's welfare desk: the server opens
// the window (function 88) and the HUD's welfare badge lights; the top-up wheel paints mid-turn
// and the desk's spin answer stops it with its reward; "Nhận" of the claimable cell sends its
// claim, whose answer disables the button and clears the badge. The list and the turning wheel
// match their committed pictures.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/Utils.h"
#include "features/SampleVillageFixture.h"
#include "features/events/PhucLoiWindow.h"
#include "game/GameScreen.h"
#include "testserver/WelfareDesk.h"
#include "ui/Button.h"

namespace Nuvero::Testing {
namespace {

using Game::PhucLoiWindow;

class PhucLoiClientTest : public SampleVillageFixture {
 protected:
  void SetUp() override {
    SampleVillageFixture::SetUp();
    server.AddResponder([this](const ClientFrame& frame) { return desk.Answer(frame); });
  }
  PhucLoiWindow* Welfare() const { return dynamic_cast<PhucLoiWindow*>(Screen()->topWindow); }

  Tools::WelfareDesk desk;
};

TEST_F(PhucLoiClientTest, TheServerOpensTheWindowWhoseClaimClearsTheBadge) {
  ASSERT_TRUE(EnterTheVillage());
  LeaveTheGuidedTasks();
  WarmUpIcons();

  seen = server.Frames().size();
  ASSERT_TRUE(server.Send(Tools::WelfareDesk::PageFrame({})));
  ASSERT_TRUE(FrameUntil([&] { return Welfare() != nullptr; }, 120));
  EXPECT_TRUE(Screen()->hasWelfareReward);
  Settle();
  ExpectMatchesFixture("welfare_rewards.png");

  // The wheel at a set angle and speed, before any answer: it turns by its speed each tick.
  Welfare()->SelectTab(1);
  Welfare()->Spin().Start(40, 20, Game::Utils::DeviceTime());
  Welfare()->Spin().SetAngle(100);
  Frame();
  ASSERT_TRUE(Welfare()->IsSpinning());
  ExpectMatchesFixture("welfare_wheel_turning.png");
  Welfare()->Spin().Land(5, PhucLoiWindow::SectorCount);
  ASSERT_TRUE(FrameUntil([&] { return !Welfare()->IsSpinning(); }, 600));

  // The spin button: the request, the desk's answer (sector 4, 480) and the stop in that sector.
  const auto spin = Get("/click?id=" + std::to_string(PhucLoiWindow::SpinAction));
  ASSERT_EQ(spin["ok"], true) << spin;
  EXPECT_EQ(Requests({-123}, 1), std::vector<std::string>{"85 00 01 C4"});
  ASSERT_TRUE(FrameUntil([&] { return Welfare()->resultSegment == 4; }, 120));
  ASSERT_TRUE(FrameUntil([&] { return !Welfare()->IsSpinning(); }, 900));
  EXPECT_GE(Welfare()->WheelAngle(), 61 + Welfare()->Spin().StopOffset());
  EXPECT_LE(Welfare()->WheelAngle(), 120);
  EXPECT_EQ(Welfare()->AvailableSpins(), 0);

  // The claim of the one claimable cell.
  Welfare()->SelectTab(0);
  Frame();
  const auto claim = Get("/click?text=Nh%E1%BA%ADn");
  ASSERT_EQ(claim["ok"], true) << claim;
  EXPECT_EQ(Requests({-123}, 1), std::vector<std::string>{"85 00 03 BA 00 65"});
  ASSERT_TRUE(FrameUntil([&] { return !(*Welfare()->SelectedRewards())[0]->isClaimable; }, 120));
  Frame();
  EXPECT_TRUE((*Welfare()->SelectedClaimButtons())[0]->isDisabled);
  EXPECT_FALSE(Screen()->hasWelfareReward);
}

}  // namespace
}  // namespace Nuvero::Testing
