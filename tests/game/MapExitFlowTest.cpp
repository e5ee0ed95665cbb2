// The whole client against the local test server's map world: the join after
// the story with the script's entities, walking with the keys, an exit, and the
// next map's join.
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "app/GameCanvas.h"
#include "app/LoginFlowFixture.h"
#include "automation/DebugState.h"
#include "data/AnimEffectTemplate.h"
#include "data/EffectTemplate.h"
#include "data/ItemTemplate.h"
#include "data/MapTemplate.h"
#include "game/GameScreen.h"
#include "testserver/MapWorld.h"
#include "world/WayPoint.h"

namespace Nuvero::Testing::MapExitFlowTestFile {
namespace {

using Engine::Platform::LogLevel;
using Tools::ClientFrameKind;

constexpr int32_t RightArrow = 275;

const char* const Village =
    "map 0\nzone 2\nspawn 1000 400\nsample village\n"
    "mob 1 0 600 400\nnpc 1 700 400\nitem 1 0 520 400\nchar 2001 Hinata 800 400\n"
    // An exit in the middle of the floor and one at the left edge.
    "exit 1 1400 340 1500 400 1100 400\nexit 1 100 340 160 400\n";
// The arrival point stands in an exit back: it must not fire right away.
const char* const Forest = "map 1\nzone 0\nspawn 1000 400\nsample village\nexit 0 1000 340 1200 400\n";

class MapExitFlowTest : public LoginFlowFixture {
 protected:
  void SetUp() override {
    LoginFlowFixture::SetUp();
    // The device clock follows the host's simulated time, so that the exits' 1.5 s guards
    // count ticks, not the speed of the machine.
    Game::Utils::SetClockSource(
        {[this] { return 1'700'000'010'000 + static_cast<int64_t>(host.TimeSinceStart() * 1000.0); }, {}});
    auto& data = DataCenter::GetInstance();
    oldDataUrl = data.dataUrl;
    // Map downloads find nothing, without leaving the machine.
    data.dataUrl = "http://127.0.0.1:1/";
    world = std::make_unique<Tools::MapWorld>(std::vector<Tools::MapScript>{
        Tools::MapScript::Parse(Village, {}), Tools::MapScript::Parse(Forest, {})});
    server.AddResponder([this](const ClientFrame& frame) { return world->Answer(frame); });
    // The game data of the server's world: its exits, an item template for the ground item.
    data.dataWayPoint = world->WayPointRows();
    data.itemTemplates = {std::make_shared<Game::ItemTemplate>(0)};
    data.itemTemplates[0]->type = 30;
    data.effectTemplates = {std::make_shared<Game::EffectTemplate>(0)};
    data.animEffectTemplates = {std::make_shared<Game::AnimEffectTemplate>()};
    // Both maps as wide as their files.
    for (int16_t id : {0, 1}) {
      auto templ = std::make_shared<Game::MapTemplate>(id);
      templ->maxX = 2000;
      data.mapTemplates.push_back(templ);
    }
  }
  void TearDown() override {
    LoginFlowFixture::TearDown();
    DataCenter::GetInstance().dataUrl = oldDataUrl;
  }

  std::shared_ptr<Game::GameScreen> Screen() const { return Game::GameScreen::GetInstance(); }
  std::shared_ptr<Game::Character> Player() const { return Game::Character::GetInstance(); }
  void Key(bool down) {
    auto& input = *Main::ActiveCanvas()->input;
    if (down) {
      input.KeyPressed(RightArrow);
    } else {
      input.KeyReleased(RightArrow);
    }
  }
  // The x the server knows from the movement frames after `from` (frame index), starting at x.
  int32_t ReportedX(size_t from, int32_t x) const {
    const auto frames = server.Frames();
    for (size_t i = from; i < frames.size(); ++i) {
      const auto& frame = frames[i];
      if (frame.kind != ClientFrameKind::Movement) continue;
      if ((frame.cmd == 125 || frame.cmd == -82) && !frame.payload.empty()) {
        x += static_cast<int8_t>(frame.payload[0]);
      } else if ((frame.cmd == 123 || frame.cmd == -84) && frame.payload.size() >= 4) {
        x = static_cast<int16_t>((frame.payload[0] << 8) | frame.payload[1]);
      }
    }
    return x;
  }
  size_t NextMapRequests() const {
    size_t n = 0;
    for (const auto& frame : server.Frames())
      n += frame.cmd == 127 && frame.kind != ClientFrameKind::Movement;
    return n;
  }

  std::unique_ptr<Tools::MapWorld> world;
  std::string oldDataUrl;
};

TEST_F(MapExitFlowTest, TheScriptsMapIsJoinedWalkedAndLeftThroughAnExit) {
  LogCapture log;
  ASSERT_TRUE(EnterWithNewCharacter());
  ASSERT_TRUE(FrameUntil([&] { return Screen()->vMob.size() == 1u && Screen()->IsMapReady(); }, 300));

  // The join: the script's map, zone, position and entities.
  const auto state = nlohmann::json::parse(Game::Debugging::DebugState::ToJson());
  EXPECT_EQ(state["char"]["mapID"], 0);
  EXPECT_EQ(state["char"]["zoneID"], 2);
  EXPECT_EQ(state["char"]["cx"], 1000);
  EXPECT_EQ(state["char"]["cy"], 400);
  EXPECT_EQ(Screen()->vNpc.size(), 1u);
  EXPECT_EQ(Screen()->vItemMap.size(), 1u);
  ASSERT_EQ(Screen()->vChar.size(), 1u);
  EXPECT_EQ(Screen()->vChar[0]->name, u"Hinata");
  EXPECT_EQ(Screen()->vWayPoint.size(), 2u);
  EXPECT_EQ(log.Count(LogLevel::Info,
                      "OnReceiveJoinMap OK: map=0, zone=2, items=1, chars=1, mobs=1, npcs=1, waypoints=2"),
            1);
  EXPECT_EQ(Screen()->maxX, 2000);

  // Sixty ticks with the right key held: the frames' steps add up to the walk.
  for (int i = 0; i < 10; ++i) Frame();
  const int32_t startX = Player()->cx;
  const size_t firstFrame = server.Frames().size();
  Key(true);
  for (int i = 0; i < 60; ++i) Frame();
  Key(false);
  for (int i = 0; i < 5; ++i) Frame();
  const int32_t walked = Player()->cx - startX;
  EXPECT_GT(walked, 0);
  ASSERT_TRUE(FrameUntil([&] { return ReportedX(firstFrame, startX) == Player()->cx; }, 100))
      << "reported " << ReportedX(firstFrame, startX) << ", walked to " << Player()->cx;
  EXPECT_EQ(NextMapRequests(), 0u);

  // On into the exit: the sync point, then 127 with an empty payload.
  Key(true);
  ASSERT_TRUE(FrameUntil([&] { return NextMapRequests() == 1u; }, 600)) << "walked on to " << Player()->cx;
  Key(false);
  const auto frames = server.Frames();
  size_t request = 0;
  while (!(frames[request].cmd == 127 && frames[request].kind != ClientFrameKind::Movement)) ++request;
  ASSERT_GT(request, 0u);
  const auto& sync = frames[request - 1];
  EXPECT_EQ(sync.kind, ClientFrameKind::Movement);
  EXPECT_EQ(sync.cmd, -84);
  EXPECT_EQ(frames[request].raw, (std::vector<uint8_t>{0x7F, 0x00, 0x00}));
  const int16_t syncX = static_cast<int16_t>((sync.payload[0] << 8) | sync.payload[1]);
  EXPECT_GE(syncX, 1402);
  EXPECT_LE(syncX, 1498);

  // The next map's join places the player at the exit's arrival point.
  ASSERT_TRUE(FrameUntil([&] { return Screen()->mapID == 1 && Screen()->IsMapReady(); }, 300));
  EXPECT_EQ(Player()->cx, 1100);
  EXPECT_EQ(Screen()->vMob.size(), 0u);
  ASSERT_EQ(Screen()->vWayPoint.size(), 1u);
  // Standing in the exit back: nothing fires within the 1.5 s after arrival.
  EXPECT_TRUE(Game::GameScreen::IsInsideWayPoint(Screen()->vWayPoint[0].get(), Player()->cx, Player()->cy));
  for (int i = 0; i < 80; ++i) Frame();
  EXPECT_EQ(NextMapRequests(), 1u);
  EXPECT_EQ(Screen()->mapID, 1);
}

// "Naruto" of the demo account has seen the introduction: the map world puts him on the
// first map with his selection, where the new character's story end would.
TEST_F(MapExitFlowTest, AReturningCharacterLandsOnTheFirstMap) {
  LogCapture log;
  accounts.SetWorldEntry([this](int connection) { return world->Enter(connection); });
  ASSERT_TRUE(EnterWithReturningCharacter());
  ASSERT_TRUE(FrameUntil([&] { return Screen()->vMob.size() == 1u && Screen()->IsMapReady(); }, 300));
  const auto state = nlohmann::json::parse(Game::Debugging::DebugState::ToJson());
  EXPECT_EQ(state["char"]["name"], "Naruto");
  EXPECT_EQ(state["char"]["mapID"], 0);
  EXPECT_EQ(state["char"]["zoneID"], 2);
  EXPECT_EQ(state["char"]["cx"], 1000);
  EXPECT_EQ(state["char"]["cy"], 400);
  EXPECT_EQ(Screen()->vWayPoint.size(), 2u);
  EXPECT_EQ(log.Count(LogLevel::Info,
                      "OnReceiveJoinMap OK: map=0, zone=2, items=1, chars=1, mobs=1, npcs=1, waypoints=2"),
            1);
  EXPECT_TRUE(FramesOf(-123, -123).empty());
  const auto place = world->PlaceOf(static_cast<int>(server.ConnectionCount()) - 1);
  ASSERT_TRUE(place.has_value());
  EXPECT_EQ(place->mapId, 0);
  for (int i = 0; i < 10; ++i) Frame();
  Key(true);
  for (int i = 0; i < 60; ++i) Frame();
  Key(false);
  EXPECT_GT(Player()->cx, 1000);
}

}  // namespace
}  // namespace Nuvero::Testing::MapExitFlowTestFile
