/*
 * Builds a repeatable world for the benchmarks: the map, game data and player first, then rows of
 * entities along one floor line. Both builders run BuildMap, set the shared gWalkers and then call
 * PlaceEntities, which puts the players at the homes gWalkers describes; KeepWalking later reads
 * the same values to send them out and back. Images and effects are extras for a built scene,
 * because BuildMap refills tables they change. The builders append to the screen's entity lists
 * without clearing them, so a second call on one screen adds a second set.
 */
#include "WorldScene.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "core/Utils.h"
#include "data/AnimEffectTemplate.h"
#include "data/DataCenter.h"
#include "data/MobTemplate.h"
#include "data/NpcTemplate.h"
#include "data/PartLayer.h"
#include "data/SpriteFrame.h"
#include "data/TemplateTables.h"
#include "game/GameScreen.h"
#include "platform/PlatformTexture.h"
#include "render/GameImage.h"
#include "render/IconManager.h"
#include "world/AmbientEffect.h"
#include "world/AnimEffect.h"
#include "world/BlockMap.h"
#include "world/Character.h"
#include "world/ItemMap.h"
#include "world/Mob.h"
#include "world/MovePoint.h"
#include "world/Npc.h"
#include "world/PathChains.h"
#include "world/PositionSender.h"
#include "world/XYBlockMap.h"

namespace Nuvero::Bench {

using namespace Nuvero::Game;

namespace {

constexpr int32_t kWidth = 4000;
constexpr int32_t kHeight = 1200;
constexpr int32_t kFloorY = 1000;
// The player of every scene stands here.
constexpr int32_t kPlayerX = 640;

// The left edge of a view of width w centred on the player.
int32_t ViewLeft(int32_t w) {
  // Half the width is taken off the player's x: a width of 1280 gives 0 and 800 gives 240.
  return kPlayerX - w / 2;
}

// Where the other players walk: from home to home + walk and back.
struct Walkers {
  int32_t firstHome = 50;
  int32_t homeStep = 38;
  int32_t walk = 200;
};
// Read by both PlaceEntities and KeepWalking, so it must hold the current scene's values before
// either runs.
Walkers gWalkers;

// The map, its game data and the player: everything but the entities.
void BuildMap(GameScreen& screen) {
  auto& data = DataCenter::GetInstance();
  // DataCenter is a singleton, so an earlier scene's entries go first; templates 0 to 3 then sit
  // at the index equal to their id.
  data.mobTemplates.clear();
  data.npcTemplates.clear();
  for (int32_t i = 0; i < 4; ++i) {
    auto templ = std::make_shared<MobTemplate>(i);
    templ->width = 30;
    templ->height = 40;
    templ->speedMoveByte = 2;
    templ->speedMove = 60;  // wander reach around the spawn point
    // The sequences alternate frames 0 and 1, so AddSceneImages must give a monster template at
    // least two frames; the NPC sequences below use 0 to 2 and need three.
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
    // Three rows of 18 blocks, each 120 x 60. Block 20 is in column 2 of row 1, so it spans x 480
    // to 600 and y 450 to 510.
    const int32_t left = 40 + (i % 18) * 220;
    const int32_t top = 200 + (i / 18) * 250;
    blocks->push_back(PathChains::CreateBlockMap(left, top, left + 120, top + 60));
  }
  for (auto& border : PathChains::CreateBorderBlocks(kWidth, kHeight)) blocks->push_back(border);
  screen.obstacleMap = std::make_shared<XYBlockMap>(blocks);
  for (int32_t i = 0; i < 100; ++i) {
    // Each row is 50 segments laid end to end across the map: segment 49 runs from 3920 to 4000 on
    // the floor, and segment 50 starts again at 0 on the upper level.
    const int32_t left = (i % 50) * 80;
    const int32_t y = i < 50 ? kFloorY : 700;
    screen.platformSegments.push_back(std::make_shared<BlockMap>(
        BlockMap::Points{XYEntity::Create(left, y), XYEntity::Create(left + 80, y)}));
  }
  const auto player = Character::GetInstance();
  player->SetXY(kPlayerX, kFloorY - 1);
  player->hp = player->hpFull = 100;
  // The synced position starts equal to the player's own, so the scene opens with no difference
  // between them.
  PositionSender::syncedX = player->cx;
  PositionSender::syncedY = player->cy;
  screen.lastPlayTimeRequestSecond = static_cast<int32_t>(Utils::Time() / 1000);
}

// The entities: players from their first home on, monsters from firstMob on, NPCs,
// ground items and weather particles at their steps (px); the weather falls over
// a view of weatherWidth x weatherHeight.
struct Placement {
  int32_t players, mobs;
  int32_t firstMob, mobStep;
  int32_t firstNpc, npcStep;
  int32_t firstItem, itemStep;
  int32_t weatherWidth, weatherHeight;
};

// Entity i of a row stands at the row's first x plus i steps. Template ids wrap with i % 4 because
// BuildMap makes four of each kind; a larger modulus would point past those tables.
void PlaceEntities(GameScreen& screen, const Placement& p) {
  for (int32_t i = 0; i < p.players; ++i) {
    auto other = std::make_shared<Character>(5000 + i);
    // KeepWalking repeats this formula and the two must agree. Walker 10 of the wide scene starts
    // at 50 + 10 * 38 = 430.
    other->SetXY(static_cast<int16_t>(gWalkers.firstHome + i * gWalkers.homeStep), kFloorY);
    other->hp = other->hpFull = 100;
    other->speedMove = 4;
    screen.vChar.push_back(other);
  }
  for (int32_t i = 0; i < p.mobs; ++i) {
    auto mob = std::make_shared<Mob>();
    mob->id = static_cast<int16_t>(i % 4);
    mob->PlaceAt(p.firstMob + i * p.mobStep, kFloorY);
    mob->hp = mob->hpFull = 100;
    mob->speedMove = 2;
    mob->status = Entity::StatusMoving;
    screen.vMob.push_back(mob);
  }
  for (int32_t i = 0; i < 20; ++i) {
    screen.vNpc.push_back(std::make_shared<Npc>(0, i % 4, p.firstNpc + i * p.npcStep, kFloorY));
  }
  for (int32_t i = 0; i < 50; ++i) {
    auto item = std::make_shared<ItemMap>();
    item->SetXY(static_cast<int16_t>(p.firstItem + i * p.itemStep), kFloorY);
    item->targetX = item->cx;
    item->targetY = item->cy;
    screen.vItemMap.push_back(item);
  }
  for (int32_t i = 0; i < 300; ++i) {
    screen.weatherParticles.push_back(
        std::make_shared<AmbientEffect>(1, 3, 2, 0, i, 300, p.weatherWidth, p.weatherHeight));
  }
}

}  // namespace

// The camera shows x 0 to 1280 and y 400 to 1120, which includes the floor, while the rows run on
// across the map: the last monster stands at 60 + 199 * 19 = 3841.
void BuildWorldScene(GameScreen& screen) {
  auto& data = DataCenter::GetInstance();
  data.cameraX = 0;
  data.cameraY = 400;
  data.cameraRight = 1280;
  data.cameraBottom = 1120;
  data.widthScreen = 1280;
  BuildMap(screen);
  // Restores the wide defaults, since BuildViewScene may have changed them earlier in the process;
  // PlaceEntities reads them next.
  gWalkers = Walkers{};
  PlaceEntities(screen, Placement{100, 200, 60, 19, 100, 190, 80, 75, 1280, 720});
}

void BuildViewScene(GameScreen& screen, int32_t players, int32_t mobs) {
  BuildMap(screen);
  auto& data = DataCenter::GetInstance();
  const int32_t w = data.widthScreen;
  const int32_t h = data.heightScreen;
  const int32_t left = ViewLeft(w);
  // Players and monsters fill the view's width (less a margin for their walks).
  gWalkers = Walkers{left + 20, std::max(1, (w - 100) / std::max(1, players)), 40};
  // The inner max avoids a division by zero when no players or monsters are asked for, and the
  // outer one keeps the step at 1 px or more. With a width of 1280, 100 players get a step of 1180
  // / 100 = 11, so the last home is 20 + 99 * 11 = 1109 and its walk ends at 1149, still in view.
  PlaceEntities(screen,
                Placement{players, mobs, left + 40, std::max(1, (w - 120) / std::max(1, mobs)), left + 10,
                          std::max(1, (w - 20) / 20), left + 5, std::max(1, (w - 10) / 50), w, h});
  const auto player = Character::GetInstance();
  data.cameraX = left;
  data.cameraY = player->cy - h / 2 - player->height / 2;
  data.cameraRight = data.cameraX + w;
  data.cameraBottom = data.cameraY + h;
}

// Adds a trip out and back to any queue with fewer than two points, so a call leaves at most three
// in a queue it fills. The home is worked out from the index, so vChar must keep the order
// PlaceEntities gave it.
void KeepWalking(GameScreen& screen) {
  for (size_t i = 0; i < screen.vChar.size(); ++i) {
    Character& other = *screen.vChar[i];
    if (other.vPointMove.size() >= 2) continue;
    const auto home = static_cast<int16_t>(gWalkers.firstHome + static_cast<int32_t>(i) * gWalkers.homeStep);
    const auto floor = static_cast<int16_t>(kFloorY);
    other.vPointMove.push_back(
        std::make_shared<MovePoint>(static_cast<int16_t>(home + gWalkers.walk), floor, 4));
    other.vPointMove.push_back(std::make_shared<MovePoint>(home, floor, 4));
  }
}

// Call this after a builder: it gives frames to the templates already in the tables and replaces
// the plain look BuildMap made.
void AddSceneImages(GameScreen&) {
  auto& data = DataCenter::GetInstance();
  const auto sheet = GameImage::CreateImage(std::make_shared<const std::vector<uint8_t>>(
      Engine::Platform::PlatformTexture::EncodePng(64, 64, std::vector<uint8_t>(64 * 64 * 4, 180))));
  int16_t nextImage = 100;
  const auto newImage = [&] {
    const int16_t id = nextImage++;
    // The sheet has 16 cells of 16 x 16 and the ids wrap round them: id 101 takes x 16 and y 16,
    // as 101 % 4 = 1 and 25 % 4 = 1. Ids 16 apart show the same cell.
    IconManager::charIcons[id] = GameImage::CreateRegion(sheet, (id % 4) * 16, (id / 4 % 4) * 16, 16, 16);
    return id;
  };
  // Monsters and NPCs: whole-body frames of two pieces.
  const auto frames = [&](size_t count) {
    std::vector<std::shared_ptr<SpriteFrame>> list;
    for (size_t f = 0; f < count; ++f) {
      auto frame = std::make_shared<SpriteFrame>();
      for (int16_t p = 0; p < 2; ++p) {
        SpriteFramePart part;
        part.imageId = newImage();
        // The two pieces stack without a gap, at -8 and -24, because each picture is 16 px high.
        part.offsetY = static_cast<int16_t>(-8 - p * 16);
        frame->parts.push_back(part);
      }
      list.push_back(frame);
    }
    return list;
  };
  for (auto& templ : data.mobTemplates) templ->frames = frames(2);
  for (auto& templ : data.npcTemplates) templ->frames = frames(3);
  // Comes after the new frames are in place, so that the change it reports is complete for
  // monsters and NPCs.
  TemplateTables::Changed();
  // Players: the bare body of four layers (legs, body, head, hair), one frame per pose.
  auto table = std::make_shared<AppearanceTable>();
  table->groupIdLists[0].assign(70, 0);
  data.appearanceTables = {table};
  auto group = std::make_shared<PartLayerGroup>();
  group->layerIds = {0, 1, 2, 3};
  data.partLayerGroups = {group};
  data.partLayers.clear();
  for (int32_t l = 0; l < 4; ++l) {
    auto layer = std::make_shared<PartLayer>();
    layer->id = l;
    layer->layerType = l == 0 ? 1 : 2;
    for (int32_t pose = 0; pose < 32; ++pose) {
      PartFrame frame(newImage());
      frame.zOrder = static_cast<int8_t>(l);
      frame.offsetY = static_cast<int8_t>(-l * 10);
      layer->frames->push_back(frame);
    }
    data.partLayers.push_back(layer);
  }
  // Ground items and weather draw client and tree icons: one picture each.
  for (int16_t id = 0; id < 1200; ++id) {
    IconManager::clientIcons[id] = GameImage::CreateRegion(sheet, 0, 0, 16, 16);
  }
}

namespace {

// `count` endless effects of one template, the i-th at place(i).
template <typename Place>
void AddEffects(GameScreen& screen, int32_t count, const Place& place) {
  auto& data = DataCenter::GetInstance();
  auto templ = std::make_shared<AnimEffectTemplate>();
  templ->layer = 1;
  for (int16_t f = 0; f < 6; ++f) {
    AnimEffectFrame frame;
    frame.imageId = static_cast<int16_t>(90 + f % 3);
    frame.offsetY = static_cast<int16_t>(-f);
    templ->frames.push_back(frame);
  }
  const auto sheet = GameImage::CreateImage(std::make_shared<const std::vector<uint8_t>>(
      Engine::Platform::PlatformTexture::EncodePng(32, 32, std::vector<uint8_t>(32 * 32 * 4, 90))));
  // These ids stay below 100, where AddSceneImages starts counting, so neither overwrites the
  // other's pictures.
  for (int16_t id = 90; id < 93; ++id)
    IconManager::charIcons[id] = GameImage::CreateRegion(sheet, 0, 0, 32, 32);
  constexpr int16_t EffectTemplate = 1;
  // BuildMap already fills two slots; this covers a shorter table. Slot 1 is then replaced and
  // slot 0 keeps its template.
  if (data.animEffectTemplates.size() <= EffectTemplate) data.animEffectTemplates.resize(EffectTemplate + 1);
  data.animEffectTemplates[EffectTemplate] = templ;
  for (int32_t i = 0; i < count; ++i) {
    const auto [x, y] = place(i);
    screen.AddAnimEffect(std::make_shared<AnimEffect>(EffectTemplate, x, y, -1));
  }
}

}  // namespace

void AddSceneEffects(GameScreen& screen, int32_t count) {
  // Wrapped steps of 53 and 37 px scatter the effects without random numbers, so the layout is the
  // same on each run. Effect 30 lands at x 20 + 350 = 370 and y 450 + 470 = 920.
  AddEffects(screen, count, [](int32_t i) { return std::pair{20 + (i * 53) % 1240, 450 + (i * 37) % 640}; });
}

// Needs BuildViewScene first, because the top edge comes from the camera it sets. The screen must
// be wider than 40 px and taller than 60 px, since the reduced sizes are used as divisors.
void AddViewEffects(GameScreen& screen, int32_t count) {
  const auto& data = DataCenter::GetInstance();
  const int32_t w = data.widthScreen - 40;
  const int32_t h = data.heightScreen - 60;
  const int32_t left = ViewLeft(data.widthScreen) + 20;
  const int32_t top = data.cameraY + 50;
  AddEffects(screen, count, [=](int32_t i) { return std::pair{left + (i * 53) % w, top + (i * 37) % h}; });
}

}  // namespace Nuvero::Bench
