// The game data file: map templates and the world map.
#include <memory>

#include "core/DataReader.h"
#include "data/DataCenter.h"
#include "data/GameDataCount.h"
#include "data/GameDataSections.h"
#include "data/MapTemplate.h"
#include "data/WorldMapNode.h"

namespace Nuvero::Game {

// An entry takes at least 3 bytes: one for the name and two single bytes. Its position becomes the
// map's id. The finished table is moved over at the end, so a failure keeps the earlier one.
void GameDataSections::ReadMapTemplates(DataCenter& data, DataReader& reader) {
  auto& in = *reader.dis;
  const size_t n = GameDataCount::Check(reader, in.ReadInt16(), 3, "mapTemplates");
  std::vector<std::shared_ptr<MapTemplate>> maps(n);
  for (size_t i = 0; i < n; ++i) {
    auto map = std::make_shared<MapTemplate>(static_cast<int32_t>(i));
    map->name = reader.ReadUTF();
    map->typeBlockMap = in.ReadByte();
    map->type = in.ReadSByte();
    maps[i] = map;
  }
  data.mapTemplates = std::move(maps);
}

// The count is an unsigned byte, and an entry has a fixed 7 bytes: three shorts and one byte.
void GameDataSections::ReadWorldMapNodes(DataCenter& data, DataReader& reader) {
  auto& in = *reader.dis;
  const size_t n = GameDataCount::Check(reader, in.ReadByte(), 7, "worldMapNodes");
  std::vector<std::shared_ptr<WorldMapNode>> nodes(n);
  for (size_t i = 0; i < n; ++i) {
    auto node = std::make_shared<WorldMapNode>();
    node->mapId = in.ReadInt16();
    node->x = in.ReadInt16();
    node->y = in.ReadInt16();
    // Must be read even if nobody needs the value, or the next node would start one byte early.
    node->unusedByte = in.ReadSByte();
    nodes[i] = node;
  }
  data.worldMapNodes = std::move(nodes);
}

}  // namespace Nuvero::Game
