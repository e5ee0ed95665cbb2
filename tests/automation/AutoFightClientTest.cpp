// Auto-training in the whole client against the local test server: three monsters in a row, the
// HUD's auto button, the blows the server records, the next monster once one dies, an arrow key
// that stops it all, and a frame mid-fight.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "data/MobTemplate.h"
#include "game/GameScreen.h"
#include "screens/SettingsTab.h"
#include "support/BridgeClient.h"
#include "support/Fixtures.h"
#include "testserver/MapWorld.h"
#include "ui/ScreenNotices.h"
#include "views/ScreenshotCompare.h"
#include "world/Character.h"
#include "world/Mob.h"

namespace Nuvero::Testing {
namespace {

// The player west of three monsters of 80, 120 and 160 hit points; the nearest scores best.
const char* const Ground =
    "map 0\nzone 0\nspawn 300 380\nsample village\n"
    "mob 1 0 420 380 80\n"
    "mob 2 0 560 380 120\n"
    "mob 3 0 700 380 160\n";

class AutoFightClientTest : public BridgedLoginFixture {
 protected:
  static constexpr uint8_t AttackCommand = 61;

  void SetUp() override {
    BridgedLoginFixture::SetUp();
    auto& data = DataCenter::GetInstance();
    oldDataUrl = data.dataUrl;
    PaintSampleWorld();
    ASSERT_FALSE(data.mobTemplates.empty());
    // Monsters that stand still keep the walk and the picture the same from run to run.
    data.mobTemplates[0]->speedMove = 0;
    world =
        std::make_unique<Tools::MapWorld>(std::vector<Tools::MapScript>{Tools::MapScript::Parse(Ground, {})});
    server.AddResponder([this](const ClientFrame& frame) {
      if (frame.cmd == AttackCommand && frame.raw.size() >= 7) {
        std::lock_guard lock(blowsMutex);
        // [cmd][short length][short skill][short monster id]
        blows.push_back(static_cast<int16_t>((frame.raw[5] << 8) | frame.raw[6]));
      }
      return world->Answer(frame);
    });
    data.dataWayPoint = world->WayPointRows();
  }
  void TearDown() override {
    BridgedLoginFixture::TearDown();
    DataCenter::GetInstance().dataUrl = oldDataUrl;
  }
  std::shared_ptr<Game::GameScreen> Screen() const { return Game::GameScreen::GetInstance(); }
  std::vector<int16_t> Blows() {
    std::lock_guard lock(blowsMutex);
    return blows;
  }
  // Frames, at the pace of the server's answers, until the condition holds.
  template <typename Condition>
  bool PlayUntil(Condition done, int frames) {
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
  }

  std::unique_ptr<Tools::MapWorld> world;
  std::string oldDataUrl;
  std::mutex blowsMutex;
  std::vector<int16_t> blows;
};

TEST_F(AutoFightClientTest, TheAutoButtonFightsTheNearestMonsterThenTheNextAndAnArrowStopsIt) {
  ASSERT_TRUE(EnterWithNewCharacter());
  ASSERT_TRUE(FrameUntil([&] { return Screen()->IsMapReady() && Screen()->vMob.size() == 3; }, 300));
  const auto settings = Game::SettingsTab::GetInstance();
  ASSERT_FALSE(settings->autoTrain);

  Get("/click?id=1085");
  EXPECT_TRUE(settings->autoTrain);
  // The nearest monster is walked up to and struck until it dies; no blow goes to another before.
  ASSERT_TRUE(PlayUntil([&] { return !Blows().empty(); }, 600)) << "no blow reached the server";
  EXPECT_EQ(Blows().front(), 1);
  ASSERT_TRUE(PlayUntil(
      [&] {
        const auto b = Blows();
        return !b.empty() && b.back() != 1;
      },
      1500))
      << "the next monster was never struck";
  const auto first = Blows();
  EXPECT_EQ(first.back(), 2) << "the next nearest";
  const int blowsAtFirst = static_cast<int>(std::count(first.begin(), first.end(), int16_t{1}));
  EXPECT_GE(blowsAtFirst, 2);
  for (const auto& mob : Screen()->vMob) {
    if (mob->idEntity == 1) {
      EXPECT_TRUE(mob->IsDead() || mob->hp == 0);
    }
  }

  // Mid-fight: the player beside the second monster with the HUD over the ground, the camera set
  // on the player. The bodies' frames, the damage numbers, the target's bar and the cool-downs of
  // the skill bar and the attack cluster go on at the pace of the server's answers, the gift
  // button's glow, the auto label's shine and the mini-map's dot with the frames; the first
  // quest's tutorial hand over the portrait comes once its picture has loaded, sooner or later on
  // a busy machine: only outside them is exact.
  std::shared_ptr<Game::Mob> second;
  for (const auto& mob : Screen()->vMob) {
    if (mob->idEntity == 2) second = mob;
  }
  ASSERT_NE(second, nullptr);
  const auto player = Game::Character::GetInstance();
  player->cx = second->cx - 50;
  player->cy = second->cy;
  Screen()->SnapCameraToPlayer();
  // The village's leaves and sparkles drift on with every frame, whose number varies, and the
  // map's name shows for 100 ticks from the arrival, which a busy machine takes longer to reach:
  // none of them in the picture.
  Screen()->weatherParticles.clear();
  Screen()->mapAmbientEffects.clear();
  Game::MapNameBanner::GetInstance().Clear();
  Frame();
  int w = 0, h = 0;
  const auto pixels = ShotOf(host, "auto_fight_mid_fight.png", w, h);
  ASSERT_FALSE(pixels.empty());
  EXPECT_EQ(ChannelsOffFixtureOutside("auto_fight_mid_fight.png", pixels, w, h,
                                      {{0, 200, w, 400, "bodies, drops and damage numbers"},
                                       {1040, 40, 240, 140, "mini-map"},
                                       {340, 0, 270, 100, "target"},
                                       {400, 540, 270, 100, "skills"},
                                       {1040, 520, 240, 200, "attack and skill buttons"},
                                       {80, 120, 100, 100, "gift glow"},
                                       {60, 0, 80, 40, "tutorial hand"},
                                       {520, 480, 240, 60, "auto label"}}),
            0u);

  // An arrow key is the player taking over.
  // The key goes through the input queue: the tick after it reaches the screen stops training.
  Get("/key?code=-3");
  EXPECT_TRUE(PlayUntil([&] { return !settings->autoTrain; }, 600));
  const size_t stopped = Blows().size();
  PlayUntil([] { return false; }, 60);
  EXPECT_LE(Blows().size(), stopped + 1) << "at most a blow already on its way";
}

}  // namespace
}  // namespace Nuvero::Testing
