// The whole client on the local test server's village, driven through the debug bridge: the HUD's
// zoom buttons change the stored zoom that a restarted client reads again, and the HUD's menu
// actions reach the server once per rendered frame.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "automation/DebugBridge.h"
#include "game/GameScreen.h"
#include "render/Graphics.h"
#include "support/BridgeClient.h"
#include "testserver/MapWorld.h"
#include "ui/Button.h"
#include "views/UguiHudPanel.h"

namespace Nuvero::Testing::HudZoomClientTestFile {
namespace {

using Game::Debugging::DebugBridge;
using nlohmann::json;
using Bytes = std::vector<uint8_t>;

const char* const Village = "map 0\nzone 0\nspawn 900 380\nsample village\n";

class HudZoomClientTest : public BridgedLoginFixture {
 protected:
  void SetUp() override {
    BridgedLoginFixture::SetUp();
    world = std::make_unique<Tools::MapWorld>(
        std::vector<Tools::MapScript>{Tools::MapScript::Parse(Village, {})});
    server.AddResponder([this](const ClientFrame& frame) { return world->Answer(frame); });
    accounts.SetWorldEntry([this](int connection) { return world->Enter(connection); });
    UseVillageData();
  }
  void UseVillageData() {
    auto& data = DataCenter::GetInstance();
    // Map downloads find nothing, without leaving the machine.
    data.dataUrl = "http://127.0.0.1:1/";
    data.dataWayPoint = world->WayPointRows();
  }
  std::shared_ptr<Game::GameScreen> Screen() const { return Game::GameScreen::GetInstance(); }
  // The middle zoom button's text, once the HUD is built.
  std::u16string ZoomLabel() const {
    const auto& buttons = Screen()->MiniMapButtons();
    return buttons.size() > 3 && buttons[3] ? buttons[3]->text : u"";
  }
  bool InTheVillageWithItsHud() {
    return FrameUntil([&] { return Screen()->IsMapReady() && !ZoomLabel().empty(); }, 300);
  }
  // How many times the server received exactly these bytes.
  size_t Received(const Bytes& raw) const {
    size_t n = 0;
    for (const auto& frame : server.Frames()) n += frame.raw == raw ? 1 : 0;
    return n;
  }

  std::unique_ptr<Tools::MapWorld> world;
};

TEST_F(HudZoomClientTest, TwoZoomOutsReadNinetyAndTheRestartedClientKeepsThem) {
  ASSERT_TRUE(EnterWithNewCharacter());
  ASSERT_TRUE(InTheVillageWithItsHud());
  EXPECT_EQ(ZoomLabel(), u"100");
  for (int i = 0; i < 2; ++i) {
    const auto click = Get("/click?id=1041");
    ASSERT_EQ(click["ok"], true) << click;
    ASSERT_TRUE(FrameUntil([&] { return ZoomLabel() == (i == 0 ? u"95" : u"90"); }, 100)) << i;
  }
  EXPECT_EQ(Game::Graphics::HudZoomPercent(), 90);
  // A tap at the world's centre lands on the world scaled back to it.
  EXPECT_EQ(Game::GameScreen::ScreenToWorld(90), 100);

  DebugBridge::ResetForTests();
  RestartClient();
  UseVillageData();
  EXPECT_EQ(Game::UguiHudPanel::ZoomPercent(), 90);
  ASSERT_TRUE(EnterWithReturningCharacter());
  ASSERT_TRUE(InTheVillageWithItsHud());
  EXPECT_EQ(ZoomLabel(), u"90");
}

TEST_F(HudZoomClientTest, TheLuckyWheelIconAndItsButtonTappedInOneFrameSendOnce) {
  ASSERT_TRUE(EnterWithNewCharacter());
  ASSERT_TRUE(InTheVillageWithItsHud());
  const Bytes wheel{0x7A, 0x00, 0x01, 0x66};
  // The retained HUD's clickable icon and the legacy button under it, one tap.
  Game::UguiHudPanel::OnClickMenuIcon(Game::UguiHudPanel::MenuIconCount - 1);
  Screen()->OnAction(10001, {}, nullptr);
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_EQ(Received(wheel), 1u);
}

TEST_F(HudZoomClientTest, AMenuActionReachesTheServerOncePerFrame) {
  ASSERT_TRUE(EnterWithNewCharacter());
  ASSERT_TRUE(InTheVillageWithItsHud());
  const Bytes topUp{0x7A, 0x00, 0x01, 0x67};
  const auto screen = Screen();
  // The retained icon and the legacy button under it both answer the same tap.
  screen->OnAction(9998, {}, nullptr);
  screen->OnAction(9998, {}, nullptr);
  ASSERT_TRUE(FrameUntil([&] { return Received(topUp) == 1; }, 100));
  Frame();
  screen->OnAction(9998, {}, nullptr);
  ASSERT_TRUE(FrameUntil([&] { return Received(topUp) == 2; }, 100));

  // Through the bridge, as a player taps them: the event and wheel buttons, the PK flags, the
  // feature buttons and the avatar.
  screen->SetFeatureIconPanelExpanded(true);
  for (int i = 0; i < 60; ++i) Frame();
  const struct {
    std::string target;
    Bytes sent;
  } taps[] = {
      {"/click?id=9999", {0x7A, 0x00, 0x01, 0x68}}, {"/click?id=10001", {0x7A, 0x00, 0x01, 0x66}},
      {"/click?id=1033", {0x7A, 0x00, 0x01, 0x58}}, {"/click?id=1034", {0x7A, 0x00, 0x01, 0x06}},
      {"/click?id=1063", {0x7A, 0x00, 0x01, 0x38}}, {"/click?id=1067", {0x7A, 0x00, 0x01, 0x56}},
  };
  for (const auto& tap : taps) {
    const auto click = Get(tap.target);
    ASSERT_EQ(click["ok"], true) << tap.target << " " << click;
    EXPECT_TRUE(FrameUntil([&] { return Received(tap.sent) == 1; }, 100)) << tap.target;
  }
  for (const auto& flag :
       {std::pair{7002, Bytes{0xF1, 0x00, 0x01, 0x02}}, std::pair{7001, Bytes{0xF1, 0x00, 0x01, 0x00}},
        std::pair{7003, Bytes{0xF1, 0x00, 0x01, 0x03}}}) {
    const int id = flag.first;
    const Bytes& sent = flag.second;
    screen->OnAction(7000, {}, nullptr);
    for (int i = 0; i < 30; ++i) Frame();
    const auto click = Get("/click?id=" + std::to_string(id));
    ASSERT_EQ(click["ok"], true) << id << " " << click;
    EXPECT_TRUE(FrameUntil([&] { return Received(sent) == 1; }, 100)) << id;
  }
  const auto avatar = Get("/tap?x=20&y=20");
  ASSERT_EQ(avatar["ok"], true) << avatar;
  EXPECT_TRUE(FrameUntil([&] { return Received({0xA1, 0x00, 0x00}) >= 1; }, 100));
}

}  // namespace
}  // namespace Nuvero::Testing::HudZoomClientTestFile
