#pragma once

#include <memory>
#include <vector>

#include "core/XYEntity.h"

namespace Nuvero::Game {

// A line of the map file: a floor (a platform walkers stand on) or a path line
// (the path chains are traced from these). Path points that lie close together
// are one shared object: the chains meet at such points.
class MapLine {
 public:
  bool isFloorLine = false;
  std::vector<std::shared_ptr<XYEntity>> points;
};

}  // namespace Nuvero::Game
