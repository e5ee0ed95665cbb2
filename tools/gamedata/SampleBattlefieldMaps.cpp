// The sample world's ranking maps: the village battlefield (type 6), the qualifier and feats
// arenas (types 10 and 16), the clan battlefield (type 18) and the clan battle's map 42 (type 6),
// in a row east of the forest, each joined to the next by an exit at its east edge.
#include <iterator>
#include <string>

#include "gamedata/SampleWorld.h"

namespace Nuvero::Tools {

namespace {

struct RankingMap {
  int16_t id;
  std::u16string name;
  int8_t type;
};

void SetMap(GameDataDescription& world, const RankingMap& map) {
  const auto index = static_cast<size_t>(map.id);
  while (world.maps.size() <= index) {
    const std::string number = std::to_string(world.maps.size());
    world.maps.push_back({u"Bản đồ " + std::u16string(number.begin(), number.end()), 0, 0});
  }
  world.maps[index] = {map.name, 0, map.type};
}

}  // namespace

void SampleWorld::AddBattlefieldMaps(GameDataDescription& world) {
  const RankingMap maps[] = {{VillageBattlefieldMap, u"Chiến trường làng", 6},
                             {QualifierArenaMap, u"Đấu trường vòng loại", 10},
                             {FeatsArenaMap, u"Đấu trường chiến tích", 16},
                             {ClanBattlefieldMap, u"Chiến trường gia tộc", 18},
                             {ClanBattleMap, u"Lãnh địa gia tộc", 6}};
  for (const auto& map : maps) SetMap(world, map);
}

void SampleWorld::AddBattlefieldExits(GameDataDescription& world) {
  constexpr int16_t chain[] = {VillageBattlefieldMap, QualifierArenaMap, FeatsArenaMap, ClanBattlefieldMap,
                               ClanBattleMap};
  // Map A and its exit, map B and its exit, where the player arrives in A (coming back), then in B.
  world.waypoints.push_back(
      {1, 1000, 100, 1060, 500, VillageBattlefieldMap, 100, 100, 160, 500, 940, 300, 300, 380});
  for (size_t i = 0; i + 1 < std::size(chain); ++i) {
    world.waypoints.push_back(
        {chain[i], 1840, 100, 1900, 500, chain[i + 1], 100, 100, 160, 500, 1780, 380, 300, 380});
  }
}

}  // namespace Nuvero::Tools
