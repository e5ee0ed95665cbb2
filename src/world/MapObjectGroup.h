#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "world/MapObject.h"
#include "world/XYBlockMap.h"

namespace Nuvero::Game {

// A group of placed objects from the map file's first section, with the
// collision polygons of its objects' templates and its own.
class MapObjectGroup {
 public:
  // Two values the file carries for each group; kept, used nowhere.
  int16_t unknownShort1 = 0;
  int16_t unknownShort2 = 0;
  std::vector<std::shared_ptr<MapObject>> objects;
  // None when neither the objects' templates nor the group have polygons.
  std::shared_ptr<XYBlockMap> collisionMap;
};

}  // namespace Nuvero::Game
