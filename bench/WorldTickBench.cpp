// One tick of the game screen's world on one stated scene: a 4000 x 1200 map of
// 60 obstacle polygons and 100 floor segments, 100 other players walking back and
// forth, 200 wandering monsters, 20 NPCs, 50 ground items and 300 weather
// particles, the camera over the first 1280 x 720, with the game data the scene
// uses (looks, monster templates, the weather animation). There is no library doing the
// same work, so the figure is CPU time on this scene; the goal is at most 1 ms per
// tick (Release), half the 2 ms busy frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/MainThread.h"
#include "core/Utils.h"
#include "data/AnimEffectTemplate.h"
#include "data/DataCenter.h"
#include "data/MobTemplate.h"
#include "data/NpcTemplate.h"
#include "data/PartLayer.h"
#include "game/GameScreen.h"
#include "world/AmbientEffect.h"
#include "world/BlockMap.h"
#include "world/Character.h"
#include "world/ItemMap.h"
#include "world/Mob.h"
#include "world/MovePoint.h"
#include "world/Npc.h"
#include "world/PathChains.h"
#include "world/PositionSender.h"
#include "world/XYBlockMap.h"

using namespace Nuvero::Game;

namespace {

constexpr int32_t kWidth = 4000;
constexpr int32_t kHeight = 1200;
constexpr int32_t kFloorY = 1000;

void BuildScene(GameScreen& screen) {
  auto& data = DataCenter::GetInstance();
  data.cameraX = 0;
  data.cameraY = 400;
  data.cameraRight = 1280;
  data.cameraBottom = 1120;
  data.widthScreen = 1280;
  for (int32_t i = 0; i < 4; ++i) {
    auto templ = std::make_shared<MobTemplate>(i);
    templ->width = 30;
    templ->height = 40;
    templ->speedMoveByte = 2;
    templ->speedMove = 60;  // wander reach around the spawn point
    templ->animSequences.assign(10, std::vector<uint8_t>{0, 1});
    data.mobTemplates.push_back(templ);
    auto npc = std::make_shared<NpcTemplate>(i);
    npc->width = 24;
    npc->height = 50;
    npc->name = u"npc";
    npc->animSequences.assign(10, std::vector<uint8_t>{0, 1, 2});
    data.npcTemplates.push_back(npc);
  }
  // Every player's look: one appearance table whose group has six part layers.
  data.partLayers.clear();
  auto group = std::make_shared<PartLayerGroup>();
  for (int16_t id = 0; id < 6; ++id) {
    auto layer = std::make_shared<PartLayer>();
    layer->id = id;
    layer->frames->assign(30, PartFrame(static_cast<int16_t>(100 + id)));
    data.partLayers.push_back(layer);
    group->layerIds.push_back(id);
  }
  data.partLayerGroups = {group};
  auto look = std::make_shared<AppearanceTable>();
  look->groupIdLists[0].assign(10, 0);
  data.appearanceTables = {look};
  // The weather particles' animation.
  auto weather = std::make_shared<AnimEffectTemplate>();
  weather->layer = 2;
  weather->frames.assign(4, AnimEffectFrame{});
  data.animEffectTemplates.assign(2, weather);

  screen.mapID = 10;
  screen.maxX = kWidth;
  screen.maxY = kHeight;
  screen.isMapDataLoaded = true;
  auto blocks = std::make_shared<XYBlockMap::BlockArray>();
  for (int32_t i = 0; i < 54; ++i) {
    const int32_t left = 40 + (i % 18) * 220;
    const int32_t top = 200 + (i / 18) * 250;
    blocks->push_back(PathChains::CreateBlockMap(left, top, left + 120, top + 60));
  }
  for (auto& border : PathChains::CreateBorderBlocks(kWidth, kHeight)) blocks->push_back(border);
  screen.obstacleMap = std::make_shared<XYBlockMap>(blocks);
  for (int32_t i = 0; i < 100; ++i) {
    const int32_t left = (i % 50) * 80;
    const int32_t y = i < 50 ? kFloorY : 700;
    screen.platformSegments.push_back(std::make_shared<BlockMap>(
        BlockMap::Points{XYEntity::Create(left, y), XYEntity::Create(left + 80, y)}));
  }

  for (int32_t i = 0; i < 100; ++i) {
    auto other = std::make_shared<Character>(5000 + i);
    other->SetXY(static_cast<int16_t>(50 + i * 38), kFloorY);
    other->hp = other->hpFull = 100;
    other->speedMove = 4;
    screen.vChar.push_back(other);
  }
  for (int32_t i = 0; i < 200; ++i) {
    auto mob = std::make_shared<Mob>();
    mob->id = static_cast<int16_t>(i % 4);
    mob->PlaceAt(60 + i * 19, kFloorY);
    mob->hp = mob->hpFull = 100;
    mob->speedMove = 2;
    mob->status = Entity::StatusMoving;
    screen.vMob.push_back(mob);
  }
  for (int32_t i = 0; i < 20; ++i) {
    screen.vNpc.push_back(std::make_shared<Npc>(0, i % 4, 100 + i * 190, kFloorY));
  }
  for (int32_t i = 0; i < 50; ++i) {
    auto item = std::make_shared<ItemMap>();
    item->SetXY(static_cast<int16_t>(80 + i * 75), kFloorY);
    item->targetX = item->cx;
    item->targetY = item->cy;
    screen.vItemMap.push_back(item);
  }
  for (int32_t i = 0; i < 300; ++i) {
    screen.weatherParticles.push_back(std::make_shared<AmbientEffect>(1, 3, 2, 0, i, 300, 1280, 720));
  }
  const auto player = Character::GetInstance();
  player->SetXY(640, kFloorY - 1);
  player->hp = player->hpFull = 100;
  PositionSender::syncedX = player->cx;
  PositionSender::syncedY = player->cy;
  screen.lastPlayTimeRequestSecond = static_cast<int32_t>(Utils::Time() / 1000);
}

// The server's move messages: each player walks 200 px to the right of its
// start and back again, for as long as the benchmark runs.
void KeepWalking(GameScreen& screen) {
  for (size_t i = 0; i < screen.vChar.size(); ++i) {
    Character& other = *screen.vChar[i];
    if (other.vPointMove.size() >= 2) continue;
    const auto home = static_cast<int16_t>(50 + i * 38);
    const auto floor = static_cast<int16_t>(kFloorY);
    other.vPointMove.push_back(std::make_shared<MovePoint>(static_cast<int16_t>(home + 200), floor, 4));
    other.vPointMove.push_back(std::make_shared<MovePoint>(home, floor, 4));
  }
}

void BM_WorldTick(benchmark::State& state) {
  Nuvero::Engine::Platform::MainThread::InitializeOnLoad();
  const auto screen = GameScreen::GetInstance();
  // The library calls this function several times while it picks the iteration
  // count: the scene is built once, not once per call.
  static const bool built = (BuildScene(*screen), true);
  benchmark::DoNotOptimize(built);
  for (auto _ : state) {
    KeepWalking(*screen);
    screen->Update();
    benchmark::DoNotOptimize(screen->drawList.data());
  }
  state.counters["drawn"] = static_cast<double>(screen->drawList.size());
  state.counters["candidates"] = static_cast<double>(screen->targetCandidates.size());
}
BENCHMARK(BM_WorldTick)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
