// The whole client on the sample world's village, painted with the packaged pictures: the
// player, a monster and an NPC stand with their names where the camera puts them, the legacy
// HUD lies over them, and the camera follows the player who walks 300 px to the right. Both
// frames are compared with committed pictures. The HUD's layout is checked on its own, and its
// artwork is pictured at two zooms.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/LoginFlowFixture.h"
#include "app/ScaleGUI.h"
#include "data/GameSettings.h"
#include "data/StartupState.h"
#include "game/HudPanel.h"
#include "platform/KeyCode.h"
#include "render/IconManager.h"
#include "support/Fixtures.h"
#include "testserver/MapWorld.h"
#include "ui/Button.h"
#include "ui/ChatLogView.h"
#include "ui/Joystick.h"
#include "ui/ScreenNotices.h"
#include "ui/UiWindow.h"
#include "views/ScreenshotCompare.h"
#include "views/UguiHud.h"
#include "views/UguiHudPanel.h"
#include "views/UguiViews.h"
#include "views/hud/UguiHudView.h"
#include "world/Mob.h"
#include "world/Npc.h"

namespace Nuvero::Testing::WorldScreenshotTestFile {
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
    // The pictures are of the legacy HUD; the retained one is compared with it on its own.
    Game::UguiViews::SetEnabled(false);
    // Monsters and NPCs face a random way on arrival.
    Game::Utils::SeedRandom(7);
    world = std::make_unique<Tools::MapWorld>(
        std::vector<Tools::MapScript>{Tools::MapScript::Parse(Village, {})});
    server.AddResponder([this](const ClientFrame& frame) { return world->Answer(frame); });
    DataCenter::GetInstance().dataWayPoint = world->WayPointRows();
  }
  void TearDown() override {
    Game::HudPanel::hooks.frameRate = oldFrameRate;
    Game::UguiViews::SetEnabled(true);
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
  void ExpectMatchesFixture(const std::string& name) { ExpectShotNearFixture(host, name, 200); }

  // The HUD's frame-rate line reads a fixed rate in the pictures.
  void FixFrameRate() {
    oldFrameRate = Game::HudPanel::hooks.frameRate;
    Game::HudPanel::hooks.frameRate = [] { return 60; };
  }

  std::unique_ptr<Tools::MapWorld> world;
  std::string oldDataUrl;
  std::function<int32_t()> oldFrameRate;
};

TEST_F(WorldScreenshotTest, TheVillageAndTheCameraFollowingTheWalkingPlayer) {
  ASSERT_TRUE(EnterWithNewCharacter());
  ASSERT_TRUE(FrameUntil([&] { return Screen()->IsMapReady(); }, 300));
  ASSERT_TRUE(FrameUntil([&] { return !Screen()->vMob.empty() && !Screen()->vNpc.empty(); }, 300));
  auto& data = DataCenter::GetInstance();
  FixFrameRate();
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

int32_t ActionOf(const std::shared_ptr<Game::UiControl>& control) {
  const auto button = std::dynamic_pointer_cast<Game::Button>(control);
  return button ? button->actionId : -1;
}

// The HUD the client builds over the village at 1280 x 720: the anchors, the PK flags, the zoom
// column, the chat log, the saved panel states and what a rebuild keeps.
TEST_F(WorldScreenshotTest, TheHudOverTheVillage) {
  ASSERT_TRUE(EnterWithNewCharacter());
  ASSERT_TRUE(FrameUntil([&] { return Screen()->IsMapReady(); }, 300));
  Settle();
  auto& data = DataCenter::GetInstance();
  const auto screen = Screen();
  const int32_t W = screen->width;
  const int32_t H = screen->height;
  EXPECT_EQ(W, data.widthScreen);
  EXPECT_EQ(H, data.heightScreen);

  const std::vector<std::pair<std::shared_ptr<Game::HudPanel>, int32_t>> anchors{
      {screen->questPartyPanel, 1101}, {screen->joystickChatPanel, 1012}, {screen->skillButtonPanel, 1020},
      {screen->miniMapPanel, 1040},    {screen->featureIconPanel, 1100},  {screen->pkFlagPanel, 7000}};
  for (const auto& [panel, id] : anchors) {
    ASSERT_NE(panel, nullptr) << id;
    EXPECT_EQ(ActionOf(panel->GetAnchorControl()), id);
  }
  EXPECT_TRUE(screen->effectIconPanel->controls.empty());

  // The PK flags in a row from (36, 37), their panel collapsed.
  EXPECT_EQ(screen->pkFlagToggleButton->cx, 36);
  EXPECT_EQ(screen->pkFlagToggleButton->cy, 37);
  for (int32_t i = 0; i < 3; ++i) {
    EXPECT_EQ(screen->pkFlagButtons[static_cast<size_t>(i)]->cx, 61 + 25 * i);
    EXPECT_EQ(screen->pkFlagButtons[static_cast<size_t>(i)]->cy, 37);
  }
  EXPECT_FALSE(screen->pkFlagPanel->isExpanded);

  // The zoom column at the joystick's left, from its top down.
  const int32_t inset = Game::StartupState::GetInstance().safeAreaInsetX;
  const auto& zoom = screen->MiniMapButtons();
  for (size_t i = 2; i < 5; ++i) {
    EXPECT_EQ(zoom[i]->cx, inset + 2);
    EXPECT_EQ(zoom[i]->cy, screen->joystick->cy + 20 * static_cast<int32_t>(i - 2));
  }

  // The chat log above the bottom edge, centred, kept left of the bag button.
  const auto chatLog = screen->chatLogView;
  const auto miniMap = screen->miniMap;
  ASSERT_NE(chatLog, nullptr);
  ASSERT_NE(screen->bagButton, nullptr);
  EXPECT_EQ(chatLog->cx, W / 2 - 115);
  EXPECT_EQ(chatLog->cy, H - 32);
  const int32_t right = screen->bagButton->cx;
  const int32_t expectedWidth = right < chatLog->cx + 238 ? std::max(80, right - chatLog->cx - 18) : 220;
  EXPECT_EQ(chatLog->width, expectedWidth);

  // Settings booleans 14 and 23 false: a rebuild restores both panels collapsed, keeping the
  // chat log and the mini-map at the same size.
  auto& settings = Game::GameSettings::GetInstance();
  settings.WriteBoolean(14, false);
  settings.WriteBoolean(23, false);
  screen->joystick.reset();
  Settle();
  EXPECT_FALSE(screen->questPartyPanel->isExpanded);
  EXPECT_FALSE(screen->featureIconPanel->isExpanded);
  EXPECT_EQ(screen->questPartyPanel->toggleState, 0);
  EXPECT_EQ(screen->featureIconPanel->toggleState, 0);
  EXPECT_EQ(screen->chatLogView, chatLog);
  EXPECT_EQ(screen->miniMap, miniMap);
  settings.WriteBoolean(14, true);
  settings.WriteBoolean(23, true);

  // A new screen width rebuilds the HUD with a chat log for it.
  ASSERT_TRUE(Game::ScaleGUI::UpdateScreenSize(1600, 720));
  EXPECT_NE(screen->width, W);
  EXPECT_EQ(screen->width, data.widthScreen);
  EXPECT_NE(screen->chatLogView, chatLog);
  EXPECT_EQ(screen->chatLogView->cx, screen->width / 2 - 115);
  EXPECT_EQ(screen->miniMap, miniMap);
}

// The fixed HUD artwork under the HUD the client builds over the village: the attack and round
// button backgrounds, the chat log frame, the joystick's base, the skill slot icons, the status
// block and the experience bar frame with its texts; then the same at a HUD zoom of 90, where the
// whole painting shrinks to nine tenths.
TEST_F(WorldScreenshotTest, TheHudArtworkOverTheVillageAtZoom100And90) {
  ASSERT_TRUE(EnterWithNewCharacter());
  ASSERT_TRUE(FrameUntil([&] { return Screen()->IsMapReady(); }, 300));
  auto& data = DataCenter::GetInstance();
  FixFrameRate();
  data.exps = {100, 200};
  Player()->exp = 150;
  Settle();
  EXPECT_TRUE(Game::GameScreen::IsHudBackgroundReady());
  ASSERT_EQ(Game::UguiHudPanel::ZoomPercent(), 100);
  ExpectMatchesFixture("hud_frame.png");

  Game::UguiHudPanel::SetZoomPercent(90);
  Settle();
  EXPECT_EQ(Screen()->MiniMapButtons()[3]->text, u"90");
  ExpectMatchesFixture("hud_frame_zoom90.png");
}

// The same states painted with the retained layer on and off: the HUD over the village, the four
// notices, and a feature window over the HUD. The two shots match outside the places where the two
// paintings differ on purpose, and the retained one matches its committed picture.
TEST_F(WorldScreenshotTest, TheRetainedHudAndNoticesMatchTheLegacyPainting) {
  ASSERT_TRUE(EnterWithNewCharacter());
  ASSERT_TRUE(FrameUntil([&] { return Screen()->IsMapReady(); }, 300));
  auto& data = DataCenter::GetInstance();
  FixFrameRate();
  data.exps = {100, 200};
  Player()->exp = 150;
  const std::initializer_list<Game::ScreenNoticeChannel*> channels{
      &Game::TopNotice::GetInstance(), &Game::ToastMessage::GetInstance(),
      &Game::WorldChatBanner::GetInstance(), &Game::MapNameBanner::GetInstance()};
  // The button face has arrived: neither layer shows its stand-in box, the legacy one with a two-line
  // frame, the retained one without.
  Game::IconManager::clientIcons[7] = Bands(24, 24, 0xFF8A5A2A, 0xFF6A4220);
  // The arrival's map-name banner would go away between the two shots.
  for (Game::ScreenNoticeChannel* channel : channels) channel->Clear();
  Settle();
  const auto shoot = [&](bool retained, const std::string& name, int& w, int& h) {
    Game::UguiViews::SetEnabled(retained);
    Settle();
    // The mini-map's player dot blinks with the game tick: both shots in its white phase.
    EXPECT_TRUE(FrameUntil([] { return DataCenter::GetInstance().gameTick % 30 < 8; }, 60));
    return ShotOf(host, name, w, h);
  };
  const auto showNotices = [&] {
    for (Game::ScreenNoticeChannel* channel : channels) {
      channel->Clear();
      channel->AddMessage(u"Chào mừng đến Làng Nuvero", nullptr, -1);
      channel->ShowNext();
      // On show for the whole test.
      channel->current->duration = 1 << 30;
    }
  };
  std::shared_ptr<Game::FeatureWindow> window;
  const struct {
    const char* name;
    std::function<void()> setUp;
  } cases[] = {
      {"retained_hud.png", [] {}},
      {"retained_hud_notices.png", showNotices},
      {"retained_hud_window.png",
       [&] {
         window = std::make_shared<Game::FeatureWindow>(Screen().get());
         window->SetWindowSize(400, 260);
         window->SetXY(440, 230);
         Screen()->OpenWindow(window);
       }},
  };
  // Screen pixels at 1280 x 720 (one legacy pixel is 8/3 of them).
  const std::vector<Allowed> allowed{
      {0, 0, 120, 120, "the portrait's eye ornament exists only in the retained HUD"},
      {330, 620, 620, 80,
       "the retained skill slots show their slot's icon, the legacy ones every bar skill's"},
      {0, 340, 70, 120, "the quick-menu button sits where the retained joystick panel places it"},
      {965, 0, 70, 125, "the legacy artwork puts the right-hand icons 5 units left of their buttons"},
      {0, 700, 1280, 20, "the experience bar's middle: one stretched copy against the legacy copy per unit"},
      {220, 280, 80, 160, "the NPC's idle animation goes on between the shots"},
      {590, 300, 90, 150, "the player's idle animation goes on between the shots"},
      {1110, 350, 160, 90, "the monster's idle animation goes on between the shots"},
      {90, 390, 60, 90, "the ground effect's animation goes on between the shots"},
      {94, 96, 46, 46,
       "the legacy button painter leaves the PK-mode face to the character, which it does not read"},
      {960, 0, 120, 165,
       "the right-hand icons' pictures, 5 units left in the legacy artwork, cover the next column"},
      {540, 520, 120, 90, "the selected skill slot's ring: the legacy bar draws it around its own slot box"},
  };
  // Pixels with a channel further apart than the shared tolerance, outside the allowed places.
  const auto pixelsOff = [&](const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int w, int h) {
    return DifferenceOutside(a, b, w, h, allowed).pixels;
  };
  for (const auto& c : cases) {
    c.setUp();
    int w = 0, h = 0;
    const auto legacy = shoot(false, std::string("legacy-") + c.name, w, h);
    EXPECT_FALSE(Game::UguiHud::HudView() != nullptr && Game::UguiHud::HudView()->IsShown()) << c.name;
    const auto retained = shoot(true, c.name, w, h);
    ASSERT_NE(Game::UguiHud::HudView(), nullptr);
    EXPECT_TRUE(Game::UguiHud::HudView()->IsShown()) << c.name;
    ASSERT_EQ(legacy.size(), retained.size());
    EXPECT_LE(pixelsOff(retained, legacy, w, h), static_cast<size_t>(w * h / 200)) << c.name;
    // Against the committed picture, the figures aside: how far their idle frames and turns have
    // gone depends on the ticks since the arrival, which vary with the machine's load.
    const auto fixture = DifferenceFromFixtureOutside(c.name, retained, w, h, allowed);
    ASSERT_TRUE(fixture.has_value()) << "no fixture " << c.name;
    EXPECT_LE(fixture->pixels, static_cast<size_t>(w * h / 200)) << c.name;
  }
  if (window) Screen()->CloseWindow(window.get());
  for (Game::ScreenNoticeChannel* channel : channels) channel->Clear();
  Game::IconManager::clientIcons.erase(7);
}

}  // namespace
}  // namespace Nuvero::Testing::WorldScreenshotTestFile
