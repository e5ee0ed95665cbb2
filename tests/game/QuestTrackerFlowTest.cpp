// The whole client against the test server in the sample village: "Naruto" has not taken task 0
// yet, so the quest tracker offers the village elder; a tap through the debug bridge walks him
// there, the hand points at the tracker, and the mini-map shows the picture the data site serves.
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "data/CacheStore.h"
#include "game/GameScreen.h"
#include "game/MiniMap.h"
#include "game/QuestTracker.h"
#include "platform/PlatformTexture.h"
#include "render/IconManager.h"
#include "support/BridgeClient.h"
#include "support/Fixtures.h"
#include "testserver/HttpSite.h"
#include "testserver/MapWorld.h"
#include "ui/TutorialPointer.h"
#include "views/UguiViews.h"
#include "world/NavigationTarget.h"

namespace Nuvero::Testing {
namespace {

constexpr const char* PicturePath = "mapscale/0.png";

// A 42 x 25 picture of the village: green ground under a blue sky, a brown path along the middle.
std::vector<uint8_t> VillagePicture() {
  constexpr int W = 42, H = 25;
  std::vector<uint8_t> rgba(static_cast<size_t>(W) * H * 4);
  for (int y = 0; y < H; ++y) {
    for (int x = 0; x < W; ++x) {
      uint8_t* p = &rgba[(static_cast<size_t>(y) * W + x) * 4];
      const bool path = y >= 17 && y <= 19;
      p[0] = path ? 150 : y < 12 ? 90 : 40;
      p[1] = path ? 100 : y < 12 ? 150 : 140;
      p[2] = path ? 50 : y < 12 ? 220 : 50;
      p[3] = 255;
    }
  }
  return Engine::Platform::PlatformTexture::EncodePng(W, H, rgba);
}

class QuestTrackerFlowTest : public BridgedLoginFixture {
 protected:
  void SetUp() override {
    BridgedLoginFixture::SetUp();
    PaintSampleWorld();
    // The pictures are of the legacy HUD.
    Game::UguiViews::SetEnabled(false);
    site = std::make_unique<Tools::HttpSite>(server.Port());
    DataCenter::GetInstance().dataUrl = site->BaseUrl();
    world = std::make_unique<Tools::MapWorld>(
        Tools::MapWorld::ScriptsOfFolder(std::string(NUVERO_SOURCE_DIR) + "/tools/testserver/maps"));
    server.AddResponder([this](const ClientFrame& frame) { return world->Answer(frame); });
    accounts.SetWorldEntry([this](int connection) { return world->Enter(connection); });
    accounts.SetQuestPosition(u"Naruto", 0, -1, 0);
    // The device clock follows the host's simulated time, so that the picture's pause counts
    // frames, not the speed of the machine; the test moves it on to skip most of the pause.
    Game::Utils::SetClockSource({[this] {
                                   return 1'700'000'010'000 + skippedMillis.load() +
                                          static_cast<int64_t>(host.TimeSinceStart() * 1000.0);
                                 },
                                 {}});
  }
  void TearDown() override {
    // The picture's texture goes before the client's main-thread queue.
    Game::MiniMap::ResetForTests();
    Game::UguiViews::SetEnabled(true);
    BridgedLoginFixture::TearDown();
    site->Stop();
  }
  std::shared_ptr<Game::GameScreen> Screen() const { return Game::GameScreen::GetInstance(); }
  bool EnterVillage() {
    return EnterWithReturningCharacter() &&
           FrameUntil([&] { return Screen()->IsMapReady() && Screen()->questTracker && Screen()->miniMap; },
                      300);
  }
  // The requests for the picture in one zoom folder.
  size_t PictureRequests(const std::string& zoom) const {
    size_t n = 0;
    for (const auto& path : site->Requests()) n += path == "/img/zoom" + zoom + "/" + PicturePath ? 1 : 0;
    return n;
  }
  std::unique_ptr<Tools::HttpSite> site;
  std::unique_ptr<Tools::MapWorld> world;
  std::atomic<int64_t> skippedMillis{0};
};

TEST_F(QuestTrackerFlowTest, TheTrackerLeadsToTheElderAndTheMiniMapShowsTheServedPicture) {
  site->SetImage(PicturePath, VillagePicture());
  ASSERT_TRUE(EnterVillage());
  auto screen = Screen();
  auto tracker = screen->questTracker;
  std::u16string shown;
  for (const auto& line : tracker->lines) shown += line.text + u"|";
  EXPECT_EQ(shown.rfind(u"c#cyanChính: c#whiteNhiệm vụ", 0), 0u);
  EXPECT_NE(shown.find(u"c#taskTrưởng"), std::u16string::npos);
  EXPECT_NE(shown.find(u"để nhận nhiệm vụ|"), std::u16string::npos);
  ASSERT_EQ(tracker->targets.size(), 1u);

  // The picture is fetched once, stored under its cache key and drawn.
  ASSERT_TRUE(FrameUntil([] { return Game::MiniMap::mapImage != nullptr; }, 600));
  EXPECT_EQ(PictureRequests("4"), 1u);
  EXPECT_TRUE(Game::CacheStore::CreateImage("mapscale_0") != nullptr);

  // Quest not taken: the hand points 60 units right of the tracker.
  Frame();
  const auto& pointer = *DataCenter::GetInstance().tutorialPointer;
  EXPECT_TRUE(pointer.isVisible);
  EXPECT_EQ(pointer.x, tracker->cx + 60);
  EXPECT_EQ(pointer.y, tracker->cy + 15);

  // Tracker and mini-map as the player sees them, the player's dot in its white phase. The
  // village's falling leaves and its sparkles drift on with every frame, whose number varies (and
  // start where the tests before this one left the random numbers): none in the picture.
  screen->weatherParticles.clear();
  screen->mapAmbientEffects.clear();
  DataCenter::GetInstance().gameTick = 0;
  Frame();
  int w = 0, h = 0;
  const auto pixels = ShotOf(host, "quest-tracker-minimap-full.png", w, h);
  ASSERT_EQ(pixels.size(), static_cast<size_t>(w) * h * 4);
  const double scale = static_cast<double>(w) / std::max(1, DataCenter::GetInstance().widthScreen);
  const auto& map = *screen->miniMap;
  struct Box {
    int x, y, width, height;
  };
  // The tracker with the buttons above it, and the mini-map; 4 units of margin around each.
  const Box boxes[] = {
      {tracker->GetScreenX() - 4, tracker->GetScreenY() - 18, tracker->width + 8, tracker->height + 22},
      {map.GetScreenX() - 4, map.GetScreenY() - 4, map.width + 8, map.height + 8}};
  const auto px = [scale](int units) { return static_cast<int>(units * scale); };
  int outW = 0, outH = 0;
  for (const Box& b : boxes) {
    outW += px(b.width);
    outH = std::max(outH, px(b.height));
  }
  // Side by side on black.
  std::vector<uint8_t> out(static_cast<size_t>(outW) * outH * 4, 0);
  int left = 0;
  for (const Box& b : boxes) {
    for (int y = 0; y < px(b.height); ++y) {
      for (int x = 0; x < px(b.width); ++x) {
        const int sx = px(b.x) + x, sy = px(b.y) + y;
        if (sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
        const uint8_t* p = &pixels[(static_cast<size_t>(sy) * w + sx) * 4];
        std::copy(p, p + 4, &out[(static_cast<size_t>(y) * outW + left + x) * 4]);
      }
    }
    left += px(b.width);
  }
  const auto diff = Tests::CompareWithFixture("quest-tracker-minimap.png", outW, outH, out, 8);
  ASSERT_TRUE(diff.loaded);
  EXPECT_EQ(diff.channelsOff, 0u);

  // A tap on the tracker through the bridge walks the player toward the elder on this map.
  const auto state = Get("/state");
  const auto region = RegionOf(state, Game::QuestTracker::ActionNavigate);
  ASSERT_TRUE(region.has_value()) << state.dump();
  const int32_t startX = Game::Character::GetInstance()->cx;
  Get("/tap?x=" + std::to_string(region->first) + "&y=" + std::to_string(region->second));
  ASSERT_TRUE(FrameUntil([&] { return screen->navTarget != nullptr; }, 120));
  EXPECT_EQ(screen->navTarget->npcId, 2);
  EXPECT_EQ(screen->navTarget->mapId, 0);
  ASSERT_TRUE(FrameUntil([&] { return Game::Character::GetInstance()->cx > startX + 30; }, 300));
}

TEST_F(QuestTrackerFlowTest, AWithheldPictureIsAskedForOncePerThirtySeconds) {
  const std::string key = Game::MiniMap::PictureKey(0);
  ASSERT_TRUE(EnterVillage());
  // One attempt asks each zoom folder in turn (zoom 1 last); the paint that sees it end without
  // a picture starts the pause, from its own frame's time.
  ASSERT_TRUE(FrameUntil([&] { return Game::MiniMap::PictureAskedAgainAt(key) != 0; }, 600));
  const int64_t resume = Game::MiniMap::PictureAskedAgainAt(key);
  EXPECT_EQ(resume - Game::Utils::Time(), Game::MiniMap::FailedDownloadPauseMillis);
  const size_t attempt = PictureRequests("4");
  ASSERT_GE(attempt, 1u);
  EXPECT_GE(PictureRequests("1"), 1u);
  // Frame after frame up to a second before the pause ends: nothing is asked for.
  skippedMillis += resume - Game::Utils::Time() - 1000;
  for (int i = 0; i < 20; ++i) Frame();
  ASSERT_LT(Game::Utils::Time(), resume);
  EXPECT_EQ(PictureRequests("4"), attempt);
  EXPECT_FALSE(Game::IconManager::IsRequestPending(key));
  // Past its end: one attempt like the first, then the next pause.
  skippedMillis += 1000;
  ASSERT_TRUE(FrameUntil([&] { return Game::MiniMap::PictureAskedAgainAt(key) > resume; }, 600));
  EXPECT_EQ(PictureRequests("4"), 2 * attempt);
  EXPECT_EQ(Game::MiniMap::mapImage, nullptr);
}

}  // namespace
}  // namespace Nuvero::Testing
