// The whole client on the sample world's village, painted with the packaged pictures: the
// player, a monster and an NPC stand with their names where the camera puts them, and the
// camera follows the player who walks 300 px to the right. Both frames are compared with
// committed pictures.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/LoginFlowFixture.h"
#include "game/HudPanel.h"
#include "platform/KeyCode.h"
#include "support/Fixtures.h"
#include "testserver/MapWorld.h"
#include "ui/ChatLogView.h"
#include "ui/Joystick.h"
#include "world/Mob.h"
#include "world/Npc.h"

namespace Nuvero::Testing {
namespace {

namespace KeyCode = Engine::Platform::KeyCode;

// The village with the player far enough from the west edge for the camera to move.
const char* const Village =
    "map 0\nzone 0\nspawn 900 380\nsample village\n"
    "mob 1 0 1100 380 100\n"
    "npc 2 760 380\n";

class WorldScreenshotTest : public LoginFlowFixture {
 protected:
  void SetUp() override {
    LoginFlowFixture::SetUp();
    oldDataUrl = DataCenter::GetInstance().dataUrl;
    PaintSampleWorld();
    // Monsters and NPCs face a random way on arrival.
    Game::Utils::SeedRandom(7);
    world = std::make_unique<Tools::MapWorld>(
        std::vector<Tools::MapScript>{Tools::MapScript::Parse(Village, {})});
    server.AddResponder([this](const ClientFrame& frame) { return world->Answer(frame); });
    DataCenter::GetInstance().dataWayPoint = world->WayPointRows();
  }
  void TearDown() override {
    LoginFlowFixture::TearDown();
    DataCenter::GetInstance().dataUrl = oldDataUrl;
  }

  std::shared_ptr<Game::GameScreen> Screen() const { return Game::GameScreen::GetInstance(); }
  std::shared_ptr<Game::Character> Player() const { return Game::Character::GetInstance(); }

  // Frames until the pictures the frame names have been loaded and painted.
  void Settle() {
    for (int i = 0; i < 40; ++i) {
      Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  void ExpectMatchesFixture(const std::string& name) {
    const std::string shot = ::testing::TempDir() + std::to_string(::getpid()) + "-" + name;
    ASSERT_TRUE(host.SaveScreenshot(shot));
    int w = 0, h = 0;
    const auto pixels = Tests::PixelsOfPng(shot, w, h);
    const auto diff = Tests::CompareWithFixture(name, w, h, pixels, 8);
    ASSERT_TRUE(diff.loaded) << name;
    EXPECT_LE(diff.pixelsOff, static_cast<size_t>(w * h / 200)) << name;
  }

  std::unique_ptr<Tools::MapWorld> world;
  std::string oldDataUrl;
};

TEST_F(WorldScreenshotTest, TheVillageAndTheCameraFollowingTheWalkingPlayer) {
  ASSERT_TRUE(EnterWithNewCharacter());
  ASSERT_TRUE(FrameUntil([&] { return Screen()->IsMapReady(); }, 300));
  ASSERT_TRUE(FrameUntil([&] { return !Screen()->vMob.empty() && !Screen()->vNpc.empty(); }, 300));
  auto& data = DataCenter::GetInstance();
  Settle();

  // The camera centres the player on the world view (the screen in world units), clamped into the map.
  const int32_t startX = Player()->cx;
  EXPECT_EQ(startX, 900);
  const int32_t cameraX = data.cameraX;
  EXPECT_EQ(cameraX, startX - data.widthScreen / 2);
  ExpectMatchesFixture("world_village.png");

  // Walking right: the camera glides after the player and settles on it again.
  host.KeyDown(KeyCode::RightArrow);
  ASSERT_TRUE(FrameUntil([&] { return Player()->cx >= startX + 300; }, 400)) << Player()->cx;
  host.KeyUp(KeyCode::RightArrow);
  Settle();
  Settle();
  EXPECT_GE(Player()->cx, startX + 300);
  // The glide ends within an eighth of a step short of its target (the easing moves whole
  // thirty-seconds of four times the distance), and near the east edge the view ends at the map's end.
  const int32_t target = std::min(Player()->cx - data.widthScreen / 2, Screen()->maxX - data.widthScreen);
  EXPECT_LE(std::abs(data.cameraX - target), 7) << data.cameraX << " " << target;
  EXPECT_GT(data.cameraX, cameraX + 290);
  ExpectMatchesFixture("world_village_walked.png");
}

// The fixed HUD artwork over the village: the attack and round button backgrounds, the chat log
// frame, the joystick's base, the skill slot icons, the status block and the experience bar frame
// with its texts. The controls are placed here as the HUD's layout would place them.
TEST_F(WorldScreenshotTest, TheHudArtworkOverTheVillage) {
  ASSERT_TRUE(EnterWithNewCharacter());
  ASSERT_TRUE(FrameUntil([&] { return Screen()->IsMapReady(); }, 300));
  auto& data = DataCenter::GetInstance();
  auto screen = Screen();
  screen->skillButtonPanel = std::make_shared<Game::HudPanel>(screen.get(), Game::HudPanel::AnchorBottomRight,
                                                              Game::HudPanel::PanelTypeSkillCooldowns);
  screen->RebuildSkillButtonPanel();
  screen->chatLogView = std::make_shared<Game::ChatLogView>(8, 64, 150, 48, screen.get());
  screen->joystick = std::make_shared<Game::Joystick>(14, 112, 60, 60, u"", screen.get(), 0, 0, 0);
  screen->joystick->SetSize(60, 60);
  data.exps = {100, 200};
  Player()->exp = 150;
  Settle();
  EXPECT_TRUE(Game::GameScreen::IsHudBackgroundReady());
  ExpectMatchesFixture("hud_frame.png");
}

}  // namespace
}  // namespace Nuvero::Testing
