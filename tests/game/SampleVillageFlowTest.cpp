// The whole client against the test server as `make run` starts it: the sample world's game
// data and pictures, the packaged map scripts, and the demo account's "Naruto", who has seen
// the introduction. His welcome back ends without a word to the server, so the village must
// come with his selection; the first frame of the game screen shows him in it.
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/LoginFlowFixture.h"
#include "automation/DebugState.h"
#include "game/GameScreen.h"
#include "support/Fixtures.h"
#include "testserver/MapWorld.h"

namespace Nuvero::Testing {
namespace {

using Engine::Platform::LogLevel;

class SampleVillageFlowTest : public LoginFlowFixture {
 protected:
  void SetUp() override {
    LoginFlowFixture::SetUp();
    oldDataUrl = DataCenter::GetInstance().dataUrl;
    PaintSampleWorld();
    world = std::make_unique<Tools::MapWorld>(
        Tools::MapWorld::ScriptsOfFolder(std::string(NUVERO_SOURCE_DIR) + "/tools/testserver/maps"));
    server.AddResponder([this](const ClientFrame& frame) { return world->Answer(frame); });
    accounts.SetWorldEntry([this](int connection) { return world->Enter(connection); });
  }
  void TearDown() override {
    LoginFlowFixture::TearDown();
    DataCenter::GetInstance().dataUrl = oldDataUrl;
  }

  std::shared_ptr<Game::GameScreen> Screen() const { return Game::GameScreen::GetInstance(); }

  std::unique_ptr<Tools::MapWorld> world;
  std::string oldDataUrl;
};

TEST_F(SampleVillageFlowTest, TheReturningDemoCharacterStandsInTheVillage) {
  LogCapture log;
  ASSERT_TRUE(EnterWithReturningCharacter());
  ASSERT_TRUE(FrameUntil([&] { return Screen()->IsMapReady() && !Screen()->vMob.empty(); }, 300));

  // The village script's map, zone and spawn; every entity of its record was read.
  const auto state = nlohmann::json::parse(Game::Debugging::DebugState::ToJson());
  EXPECT_EQ(state["screen"], "GameScreen");
  EXPECT_EQ(state["char"]["name"], "Naruto");
  EXPECT_EQ(state["char"]["mapID"], 0);
  EXPECT_EQ(state["char"]["zoneID"], 0);
  EXPECT_EQ(state["char"]["cx"], 300);
  EXPECT_EQ(log.Count(LogLevel::Info,
                      "OnReceiveJoinMap OK: map=0, zone=0, items=1, chars=1, mobs=1, npcs=1, waypoints=1"),
            1);
  EXPECT_EQ(log.Count(LogLevel::Warning, "[Nuvero-Map] Lỗi"), 0);
  EXPECT_EQ(Screen()->maxX, 2000);

  // Not a black screen: the player's figure stands in the middle of the frame.
  for (int i = 0; i < 40; ++i) {
    Frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  const std::string shot = ::testing::TempDir() + std::to_string(::getpid()) + "-sample-village.png";
  ASSERT_TRUE(host.SaveScreenshot(shot));
  int w = 0, h = 0;
  const auto pixels = Tests::PixelsOfPng(shot, w, h);
  ASSERT_EQ(pixels.size(), static_cast<size_t>(w) * h * 4);
  int lit = 0;
  for (int y = h * 2 / 5; y < h * 3 / 5; ++y) {
    for (int x = w * 9 / 20; x < w * 11 / 20; ++x) {
      const uint8_t* p = &pixels[(static_cast<size_t>(y) * w + x) * 4];
      lit += p[0] + p[1] + p[2] > 120 ? 1 : 0;
    }
  }
  EXPECT_GT(lit, 1000) << "lit pixels around the player";
}

}  // namespace
}  // namespace Nuvero::Testing
