// Auto-navigation in the whole client against the local test server: a navigation toward an NPC
// two maps away walks to each map's exit, the server moves the player map by map, and on arrival
// the NPC is talked to and its menu opens.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/ClientFixture.h"
#include "game/GameScreen.h"
#include "support/BridgeClient.h"
#include "support/Fixtures.h"
#include "testserver/MapWorld.h"
#include "views/ScreenshotCompare.h"
#include "world/Character.h"
#include "world/NavigationTarget.h"

namespace Nuvero::Testing::AutoNavigationClientTestFile {
namespace {

constexpr int16_t FarMap = 7;
constexpr int16_t GuideNpc = 2;

// The village, a plain field west of it and a clearing west of that, where the guide stands. Each
// arrival lies nearer the exit ahead than the one behind, which the server takes when the exit
// request outruns the last position report.
const char* const Village =
    "map 0\nzone 0\nspawn 300 380\nsample village\n"
    "exit 1 100 200 160 460 400 380\n";
const char* const Field =
    "map 1\nzone 0\nspawn 400 380\nsample minimal\n"
    "exit 0 1840 200 1900 460 300 380\n"
    "exit 7 100 200 160 460 1700 380\n";
const char* const Clearing =
    "map 7\nzone 0\nspawn 1700 380\nsample minimal\n"
    "npc 2 1400 399\n"
    "menu 0 Đi tiếp;Ở lại\n";

class AutoNavigationClientTest : public BridgedLoginFixture {
 protected:
  void SetUp() override {
    BridgedLoginFixture::SetUp();
    auto& data = DataCenter::GetInstance();
    oldDataUrl = data.dataUrl;
    PaintSampleWorld();
    world = std::make_unique<Tools::MapWorld>(std::vector<Tools::MapScript>{
        Tools::MapScript::Parse(Village, {}), Tools::MapScript::Parse(Field, {}),
        Tools::MapScript::Parse(Clearing, {})});
    server.AddResponder([this](const ClientFrame& frame) { return world->Answer(frame); });
    data.dataWayPoint = world->WayPointRows();
  }
  void TearDown() override {
    BridgedLoginFixture::TearDown();
    DataCenter::GetInstance().dataUrl = oldDataUrl;
  }
  std::shared_ptr<Game::GameScreen> Screen() const { return Game::GameScreen::GetInstance(); }
  template <typename Condition>
  bool PlayUntil(Condition done, int frames) {
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
  }

  std::unique_ptr<Tools::MapWorld> world;
  std::string oldDataUrl;
};

TEST_F(AutoNavigationClientTest, WalksTwoMapsToTheNpcAndTalksToIt) {
  ASSERT_TRUE(EnterWithNewCharacter());
  ASSERT_TRUE(FrameUntil([&] { return Screen()->IsMapReady() && Screen()->mapID == 0; }, 300));

  Screen()->StartNavigation(std::make_shared<Game::NavigationTarget>(GuideNpc, -1, -1, FarMap, 0, 0));
  std::vector<int> maps{0};
  ASSERT_TRUE(PlayUntil(
      [&] {
        if (Screen()->mapID != maps.back()) maps.push_back(Screen()->mapID);
        return Screen()->IsMapReady() && !Screen()->navTarget;
      },
      4000))
      << "the navigation did not end; on map " << Screen()->mapID;
  EXPECT_EQ(maps, (std::vector<int>{0, 1, FarMap}));

  const auto state = Get("/state");
  EXPECT_EQ(state["char"]["mapID"], FarMap);
  EXPECT_EQ(state["activeWindow"], "NpcMenuWindow") << state.dump();
  const auto player = Game::Character::GetInstance();
  EXPECT_LE(std::abs(player->cx - 1400), 40);

  // On arrival: the player beside the guide in the clearing, the guide's menu over the HUD. The
  // figures' frames go on at the machine's speed.
  Screen()->weatherParticles.clear();
  Frame();
  ExpectShotNearFixture(host, "auto_navigation_arrival.png", 50);
}

}  // namespace
}  // namespace Nuvero::Testing::AutoNavigationClientTestFile
