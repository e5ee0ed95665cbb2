#pragma once

#include "mapdata/MapDescription.h"

namespace Nuvero::Tools {

// Maps for tests, the local test server and benchmarks.
class SampleMaps {
 public:
  // The least map: 2000 x 600 with one floor at y 400 from x 16 to 1984.
  static MapDescription Minimal();
  // A small village: a wall, two floors, paths meeting at a junction, a tree template with
  // a collision polygon, a group and placed objects, painted with its sky, ground and
  // decorations (templates 3 to 10, whose pictures the art maker paints as tree icons).
  static MapDescription Village();
  // Adds the village's pictures: the templates behind everything and their placed objects.
  static void PaintVillage(MapDescription& map);
  // A wide map of `pathPoints` path points in a grid of crossing paths (a junction
  // wherever two meet), floors, walls and placed objects.
  static MapDescription Generated(int pathPoints);
};

}  // namespace Nuvero::Tools
