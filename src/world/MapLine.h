#pragma once

#include "world/BlockMap.h"

namespace Nuvero::Game {

// A line of the map file: a floor (a platform walkers stand on) or a path line (the path chains
// are traced from these), its points in `arrayXY`. Path points that lie close together are one
// shared object: the chains meet at such points.
class MapLine : public BlockMap {
 public:
  MapLine() = default;

  bool isFloorLine = false;
};

}  // namespace Nuvero::Game
