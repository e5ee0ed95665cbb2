// GameScreen: reading the map file into the world geometry, the fallback map and
// the end of the loading state.
#include <algorithm>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <string>

#include "audio/SoundManager.h"
#include "core/DataReader.h"
#include "core/Utils.h"
#include "data/CacheStore.h"
#include "data/DataCenter.h"
#include "data/GameSettings.h"
#include "data/MapTemplate.h"
#include "game/GameScreen.h"
#include "net/GameService.h"
#include "platform/Log.h"
#include "render/IconManager.h"
#include "ui/LoadingProgressBar.h"
#include "world/Character.h"
#include "world/DataBlockMap.h"
#include "world/MapLine.h"
#include "world/MapObject.h"
#include "world/MapObjectGroup.h"
#include "world/Mob.h"
#include "world/Npc.h"
#include "world/ParticleShowerEffect.h"
#include "world/PathChains.h"
#include "world/XYBlockMap.h"

namespace Nuvero::Game {

using Engine::Platform::Log;

namespace {

using Points = BlockMap::Points;

// A map file cut short or holding impossible counts.
class MapFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Path points closer than this (the larger of the x and y distances) are one point.
constexpr int32_t PathPointMergeDistance = 10;
// The server's step of the resource-load exchange that asks for the map again.
constexpr int ResourceLoadStepMap = 4;
// Used for both x and y when there is no player character. If the map template has no size either,
// the fallback map then comes out 1800 wide and 1000 high.
constexpr int32_t FallbackPlayerPosition = 300;
// Smallest y of the fallback floor: a player at y 40 gets a floor at 150, a player at y 500 gets
// it at 500.
constexpr int32_t FallbackMinFloorY = 150;

// Reads the map file's sections: every count is checked against the bytes left
// before anything is made of it, and a read past the end is an error at the end
// of each section.
class MapFileReader {
 public:
  // Holds references only, so the DataReader must outlive this object. The read position belongs
  // to the DataReader, which lets CreateMap wrap the same reader again and go on where
  // ReadBlockMap stopped.
  explicit MapFileReader(DataReader& reader) : reader(reader), dis(*reader.dis) {}

  int16_t Int16() { return dis.ReadInt16(); }
  int32_t UInt16() { return dis.ReadUnsignedShort(); }
  int8_t SByte() { return dis.ReadSByte(); }
  int32_t UByte() { return dis.ReadByte(); }
  bool Boolean() { return dis.ReadBoolean(); }

  // `count` records of at least `bytesEach` bytes must fit in what is left.
  void CheckCount(int64_t count, int64_t bytesEach, const char* what) const {
    if (count < 0) throw MapFileError(std::string("negative ") + what + " count " + std::to_string(count));
    // Both factors are 64-bit, so the product of a 16-bit count and a record size cannot overflow:
    // 65535 templates of 8 bytes ask for 524280. Passing proves only that records of the smallest
    // size would fit; longer ones are left to the nested counts and to EndSection.
    if (count * bytesEach > reader.Available()) {
      throw MapFileError(std::string(what) + " count " + std::to_string(count) + " exceeds the " +
                         std::to_string(reader.Available()) + " bytes left");
    }
  }
  void EndSection(const char* section) const {
    if (reader.RanPastEnd()) throw MapFileError(std::string("the file ends inside ") + section);
  }

  std::shared_ptr<XYEntity> Point() {
    const int16_t x = Int16();
    const int16_t y = Int16();
    return std::make_shared<XYEntity>(x, y);
  }
  Points ReadPoints(int32_t count) {
    // A point is two 16-bit values, hence 4 bytes. A negative count from a signed field is also
    // rejected here, before the cast to size_t could turn it into a huge reserve.
    CheckCount(count, 4, "point");
    Points points;
    points.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) points.push_back(Point());
    return points;
  }

  // The polygon lists of section 1: inner lists flattened in reading order. A
  // polygon's byte counts coordinates (two per point).
  XYBlockMap::BlockArray ReadPolygonList() {
    XYBlockMap::BlockArray polygons;
    // An empty list is one zero byte, which is the single byte that the minimum template and group
    // sizes in ReadBlockMap allow for it.
    const int32_t listCount = UByte();
    CheckCount(listCount, 1, "polygon list");
    for (int32_t list = 0; list < listCount; ++list) {
      const int32_t polygonCount = UByte();
      CheckCount(polygonCount, 1, "polygon");
      for (int32_t p = 0; p < polygonCount; ++p) {
        const int8_t coordinateCount = SByte();
        if (coordinateCount < 0) {
          throw MapFileError("negative coordinate count " + std::to_string(coordinateCount));
        }
        // Halving turns coordinates into points: a byte of 8 gives 4 points, which take 16 bytes
        // from the stream.
        polygons.push_back(std::make_shared<BlockMap>(ReadPoints(coordinateCount / 2)));
      }
    }
    return polygons;
  }

 private:
  DataReader& reader;
  BigEndianReader& dis;
};

// The template polygons of a placed object: deep copies, mirrored for transform
// 7 (x negated, point order reversed), moved to the object's position.
void AppendPlacedPolygons(const XYBlockMap& templatePolygons, const MapObject& object,
                          XYBlockMap::BlockArray& out) {
  if (!templatePolygons.blocks) return;
  const bool mirrored = object.transform == MapObject::TransformMirror;
  for (const auto& polygon : *templatePolygons.blocks) {
    if (!polygon) continue;
    // Several objects can be placed from one template, so the move works on a copy; shifting the
    // template's own points would displace each later placement.
    auto copy = polygon->Copy();
    // Negating x flips the winding of the outline and reversing the order flips it back. Placed at
    // (100, 200), the points (0,0), (10,0), (10,5) become (90,205), (90,200), (100,200).
    if (mirrored) std::reverse(copy->arrayXY.begin(), copy->arrayXY.end());
    for (auto& point : copy->arrayXY) {
      if (!point) continue;
      const int32_t x = mirrored ? -point->cx : point->cx;
      point->SetXY(x + object.baseX, point->cy + object.baseY);
    }
    out.push_back(std::move(copy));
  }
}

// Makes nearby path points one shared object, line by line in file order.
void MergePathPoints(std::vector<MapLine>& pathLines) {
  // Distinct points in this list are at least the merge distance apart, because a point is added
  // only after it was compared with all earlier ones. So at most one distinct point can match, and
  // the inner loop needs no break.
  Points seen;
  for (auto& line : pathLines) {
    for (auto& point : line.arrayXY) {
      for (const auto& earlier : seen) {
        const int32_t dx = std::abs(earlier->cx - point->cx);
        const int32_t dy = std::abs(earlier->cy - point->cy);
        // Replaces the pointer, not the coordinates, so lines that meet here hold the same
        // XYEntity. With (100,50) already seen, a point at (107,44) has distances 7 and 6 and
        // becomes that object; one at (110,50) stays separate.
        if (std::max(dx, dy) < PathPointMergeDistance) point = earlier;
      }
      seen.push_back(point);
    }
  }
}

}  // namespace

// Reads the first part of the map file and leaves the reader at the map size, where CreateMap
// continues. Templates must come before groups, since group objects refer to them by index. Errors
// are thrown to CreateMap, which then switches to the fallback geometry.
void GameScreen::ReadBlockMap(DataReader& reader) {
  MapFileReader in(reader);
  mapObjectTemplates.clear();
  mapObjectGroups.clear();

  // A template is at least 8 bytes: its size, layer, effect and an empty polygon list.
  const int32_t templateCount = in.UInt16();
  in.CheckCount(templateCount, 8, "template");
  List<DataBlockMap> templates;
  templates.reserve(static_cast<size_t>(templateCount));
  for (int32_t i = 0; i < templateCount; ++i) {
    auto templ = std::make_shared<DataBlockMap>();
    templ->width = in.Int16();
    templ->height = in.Int16();
    templ->type = in.SByte();
    templ->idEff = in.Int16();
    auto polygons = in.ReadPolygonList();
    // A template without polygons keeps a null XYBlockMap, which the group loop tests before it
    // places any.
    if (!polygons.empty()) {
      templ->XYBlockMap =
          std::make_shared<XYBlockMap>(std::make_shared<XYBlockMap::BlockArray>(std::move(polygons)));
    }
    templates.push_back(std::move(templ));
  }
  // The local list is still needed below to look up polygons, so it is copied rather than moved;
  // both lists share the same template objects.
  mapObjectTemplates = templates;

  // A group is at least 6 bytes: two values, an object count and an empty polygon list.
  const int32_t groupCount = in.UInt16();
  in.CheckCount(groupCount, 6, "object group");
  List<MapObjectGroup> groups;
  groups.reserve(static_cast<size_t>(groupCount));
  for (int32_t g = 0; g < groupCount; ++g) {
    auto group = std::make_shared<MapObjectGroup>();
    group->unknownShort1 = in.Int16();
    group->unknownShort2 = in.Int16();
    const int32_t objectCount = in.UByte();
    in.CheckCount(objectCount, 7, "group object");
    // Gathers the polygons of the whole group: first those of its objects, moved into place, then
    // the group's own list, which is added with its coordinates unchanged.
    XYBlockMap::BlockArray collision;
    for (int32_t o = 0; o < objectCount; ++o) {
      const int16_t templateId = in.Int16();
      const int16_t x = in.Int16();
      const int16_t y = in.Int16();
      const int8_t transform = in.SByte();
      // The id comes from the file and indexes the templates directly a few lines on, so it has to
      // be checked first. With 20 templates, 0 to 19 are valid.
      if (templateId < 0 || templateId >= templateCount) {
        throw MapFileError("group object template " + std::to_string(templateId) + " is outside the " +
                           std::to_string(templateCount) + " templates");
      }
      auto object = std::make_shared<MapObject>(templateId, x, y, transform);
      if (const auto& templatePolygons = templates[static_cast<size_t>(templateId)]->XYBlockMap) {
        AppendPlacedPolygons(*templatePolygons, *object, collision);
      }
      group->objects.push_back(std::move(object));
    }
    auto own = in.ReadPolygonList();
    collision.insert(collision.end(), own.begin(), own.end());
    if (!collision.empty()) {
      group->collisionMap =
          std::make_shared<XYBlockMap>(std::make_shared<XYBlockMap::BlockArray>(std::move(collision)));
    }
    groups.push_back(std::move(group));
  }
  mapObjectGroups = std::move(groups);
  in.EndSection("the object templates");
}

// Applies the cached file of the current mapID. Each normal way out ends the loading state through
// OnMapLoadComplete: after a full read, after a cache miss, or after an error. The last two use
// the fallback geometry unless the file's geometry was already complete, and also send the
// resource-load step.
void GameScreen::CreateMap() {
  // The sound is stopped before the effect is dropped from the list. Going from the back keeps the
  // remaining indexes valid while erasing.
  for (size_t i = particleShowers.size(); i-- > 0;) {
    if (particleShowers[i]) particleShowers[i]->StopSound();
    particleShowers.erase(particleShowers.begin() + static_cast<std::ptrdiff_t>(i));
  }
  const int64_t nowUtc = Utils::DeviceTime();
  lastNoHpPotionWarning = nowUtc;
  lastNoMpPotionWarning = nowUtc;
  lastNoFoodWarning = nowUtc;
  // Restarts the interval that PaintLoadingBar measures, so its next map reload request is at
  // least three seconds away.
  loadingKeepAliveTime = Utils::Time();

  UiContainer::hideControls = true;
  isMapDataLoaded = false;
  SoundManager::GetInstance().PauseAll();
  const std::string key = "arr_map_" + std::to_string(mapID);
  std::unique_ptr<DataReader> reader = CacheStore::CreateReader(key);

  // Shared by the cache miss and the error path. The loading state is ended before the step is
  // sent, so a failing send is only logged and cannot leave the player on the loading bar.
  const auto finishWithoutMap = [this] {
    InitMapHudControls();
    OnMapLoadComplete();
    try {
      GameService::SendResourceLoadStep(ResourceLoadStepMap);
    } catch (const std::exception& error) {
      Utils::Println(error, "GameScreen.CreateMap");
    }
  };

  if (!reader) {
    Log::Warning(
        "[Nuvero-Map] Không tìm thấy dữ liệu arr_map_" + std::to_string(mapID) +
        " trong bộ nhớ đệm -> khởi tạo khung bản đồ dự phòng để vào thẳng GameScreen không chặn luồng.");
    ApplyFallbackMapGeometry();
    finishWithoutMap();
    return;
  }

  try {
    ReadBlockMap(*reader);
    mapObjectTemplateIds.clear();
    MapFileReader in(*reader);

    maxX = in.Int16();
    maxY = in.Int16();
    in.EndSection("the map size");
    auto& mapTemplates = DataCenter::GetInstance().mapTemplates;
    // The size is also stored in the template when there is one; an id outside the table or an
    // empty slot is skipped without failing the load.
    if (mapID >= 0 && static_cast<size_t>(mapID) < mapTemplates.size() &&
        mapTemplates[static_cast<size_t>(mapID)]) {
      mapTemplates[static_cast<size_t>(mapID)]->maxX = maxX;
      mapTemplates[static_cast<size_t>(mapID)]->maxY = maxY;
    }

    const int32_t obstacleCount = in.UByte();
    in.CheckCount(obstacleCount, 1, "obstacle");
    auto obstacles = std::make_shared<XYBlockMap::BlockArray>();
    obstacles->reserve(static_cast<size_t>(obstacleCount) + 6);
    for (int32_t i = 0; i < obstacleCount; ++i) {
      obstacles->push_back(std::make_shared<BlockMap>(in.ReadPoints(in.UByte())));
    }
    // The borders depend on maxX and maxY, so the map size has to be read first. They join the
    // file's obstacles in one list, and IsBlocked below tests against both.
    for (auto& border : PathChains::CreateBorderBlocks(maxX, maxY)) obstacles->push_back(std::move(border));
    in.EndSection("the obstacles");
    obstacleMap = std::make_shared<XYBlockMap>(std::move(obstacles));

    const int32_t lineCount = in.Int16();
    // A line takes at least 3 bytes: the floor flag and a 16-bit point count.
    in.CheckCount(lineCount, 3, "line");
    std::vector<MapLine> floorLines;
    std::vector<MapLine> pathLines;
    for (int32_t i = 0; i < lineCount; ++i) {
      MapLine line;
      line.isFloorLine = in.Boolean();
      line.arrayXY = in.ReadPoints(in.Int16());
      (line.isFloorLine ? floorLines : pathLines).push_back(std::move(line));
    }
    in.EndSection("the lines");

    // Merging has to come before the segments are built, so that these are made from the shared
    // points.
    MergePathPoints(pathLines);
    BuildPathSegments(pathLines);

    // Needs the finished obstacleMap. The points are moved in place before the segments are cut,
    // so the segments take up the corrected positions.
    for (auto& line : floorLines) {
      for (auto& point : line.arrayXY) {
        if (!obstacleMap->IsBlocked(point->cx, point->cy)) continue;
        const auto free = obstacleMap->FindFreePoint(point->cx, point->cy);
        point->SetXY(free->cx, free->cy);
      }
    }
    platformSegments.clear();
    for (const auto& line : floorLines) {
      // Neighbouring points form one segment each, so 4 points give 3 segments, and adjoining
      // segments share a point object. Writing k + 1 < size avoids the unsigned wrap that size - 1
      // would cause on an empty line.
      for (size_t k = 0; k + 1 < line.arrayXY.size(); ++k) {
        platformSegments.push_back(std::make_shared<BlockMap>(Points{line.arrayXY[k], line.arrayXY[k + 1]}));
      }
    }

    const int32_t skipCount = in.Int16();
    in.CheckCount(skipCount, 2, "skipped value");
    // The values are not used, but they must be read to bring the stream to the placed objects.
    for (int32_t i = 0; i < skipCount; ++i) in.Int16();
    in.EndSection("the skipped block");

    mapObjects.clear();
    const int32_t objectCount = in.Int16();
    in.CheckCount(objectCount, 5, "placed object");
    mapObjects.reserve(static_cast<size_t>(objectCount));
    int32_t template303Count = 0;
    int16_t runTemplateId = 0;
    int32_t runLeft = 0;
    for (int32_t i = 0; i < objectCount; ++i) {
      // Objects are stored in runs that name their template once. For 5 objects in runs (12, 3)
      // and (7, 2), headers are read at i = 0 and i = 3, and the id list gets 12 and 7. A run
      // length of 0 still covers one object, since the next pass reads a new header.
      if (runLeft == 0) {
        runTemplateId = in.Int16();
        runLeft = in.Int16();
        mapObjectTemplateIds.push_back(runTemplateId);
      }
      const int16_t x = in.Int16();
      const int16_t y = in.Int16();
      const int8_t transform = in.SByte();
      if (runLeft > 0) --runLeft;
      // These objects are only counted, not stored; the count later goes to
      // CreateMapAmbientEffects.
      if (runTemplateId == AmbientObjectTemplateId) {
        ++template303Count;
      } else {
        mapObjects.push_back(std::make_shared<MapObject>(runTemplateId, x, y, transform));
      }
    }
    in.EndSection("the placed objects");

    // From here the geometry is complete. A later exception still reaches the catch block, but the
    // flag keeps it from replacing this map with the fallback.
    isMapDataLoaded = true;
    oldTreeIcons = IconManager::treeIcons.TakeAll();
    if (!GameSettings::GetInstance().ReadBoolean(KeepMapImagesSetting)) purgeMapImagesPending = true;
    // Each entity has its own try block, so one that cannot be placed is logged and the others are
    // still set on the ground. This has to wait for the new segments and obstacles.
    for (const auto& mob : vMob) {
      try {
        if (mob) mob->SnapToGround();
      } catch (const std::exception& error) {
        Utils::Println(error, "GameScreen.CreateMap");
      }
    }
    for (const auto& npc : vNpc) {
      try {
        if (npc) npc->SnapToGround();
      } catch (const std::exception& error) {
        Utils::Println(error, "GameScreen.CreateMap");
      }
    }

    CreateMapAmbientEffects(template303Count);
    InitMapHudControls();
    OnMapLoadComplete();
  } catch (const std::exception& error) {
    Log::Error("[Nuvero-Map] Lỗi trong CreateMap (mapID=" + std::to_string(mapID) + "): " + error.what());
    if (!isMapDataLoaded) ApplyFallbackMapGeometry();
    finishWithoutMap();
  }
}

// Builds a bare map: borders as the only obstacles and one flat floor at the player's height. It
// also clears what a failed read may have left half filled.
void GameScreen::ApplyFallbackMapGeometry() {
  try {
    mapObjectTemplateIds.clear();
    mapObjects.clear();
    pathSegments.clear();
    platformSegments.clear();
    const auto player = Character::GetInstance();
    const int32_t px = player ? player->cx : FallbackPlayerPosition;
    const int32_t py = player ? player->cy : FallbackPlayerPosition;
    int32_t width = MapTemplate::GetMapWidth(mapID);
    // A size below 1 counts as unknown and is derived from the player's position: px 1500 gives a
    // width of 2100, and py 800 gives a height of 1200.
    if (width < 1) width = std::max(1800, px + 600);
    int32_t height = MapTemplate::GetMapHeight(mapID);
    if (height < 1) height = std::max(1000, py + 400);
    maxX = static_cast<int16_t>(width);
    maxY = static_cast<int16_t>(height);
    auto borders = PathChains::CreateBorderBlocks(maxX, maxY);
    obstacleMap = std::make_shared<XYBlockMap>(std::make_shared<XYBlockMap::BlockArray>(std::move(borders)));
    const int32_t floorY = std::max(FallbackMinFloorY, py);
    platformSegments.push_back(std::make_shared<BlockMap>(
        Points{std::make_shared<XYEntity>(0, floorY), std::make_shared<XYEntity>(maxX, floorY)}));
  } catch (const std::exception& error) {
    Log::Warning(std::string("[Nuvero-Map] Lỗi khởi tạo khung map dự phòng: ") + error.what());
  }
  // Set outside the try block, so the flag is true even if building the fallback threw.
  isMapDataLoaded = true;
}

void GameScreen::OnMapLoadComplete() {
  isWaitingForMap = false;
  isWaitingChangeMap = false;
  isWalkingOffMap = false;
  UiContainer::hideControls = false;
  // Drops only the screen's reference; PaintLoadingBar holds its own while it paints. On the next
  // paint the missing bar makes it call onHideLoadingBarView.
  loadingBar.reset();
  loadingScreenEnteredMillis = 0;
  lastRequestChangeMapTime = secondsSinceStart ? secondsSinceStart() : 0.0f;
  lastTimeChangeMap = Utils::Time();
}

// For callers that need a valid map id: an id outside the table throws, whereas FindMapTemplate
// returns null. An empty slot inside the table gives null from both.
std::shared_ptr<MapTemplate> GameScreen::GetMapTemplate() const {
  const auto& templates = DataCenter::GetInstance().mapTemplates;
  if (mapID < 0 || static_cast<size_t>(mapID) >= templates.size()) {
    throw std::out_of_range("map id " + std::to_string(mapID) + " is outside the map templates");
  }
  return templates[static_cast<size_t>(mapID)];
}

std::shared_ptr<MapTemplate> GameScreen::FindMapTemplate() const {
  const auto& templates = DataCenter::GetInstance().mapTemplates;
  if (mapID < 0 || static_cast<size_t>(mapID) >= templates.size()) return nullptr;
  return templates[static_cast<size_t>(mapID)];
}

bool GameScreen::IsActivityMap() const {
  const auto templ = FindMapTemplate();
  if (!templ) return false;
  const int8_t type = templ->type;
  // Types 4 to 10 and 12 to 18 count; 11 is left out of the range.
  return type >= 4 && type <= 18 && type != 11;
}

void GameScreen::AdvanceLoadingBar() {
  if (loadingBar) loadingBar->Advance();
}

}  // namespace Nuvero::Game
