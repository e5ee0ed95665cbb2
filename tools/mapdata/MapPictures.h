#pragma once

#include <cstdint>
#include <vector>

#include "mapdata/MapDescription.h"

namespace Nuvero::Tools {

// The pictures of the map window, as PNG files of the image server's zoom-4 folder: one legacy
// pixel is four texture pixels each way.
class MapPictures {
 public:
  // World pixels per legacy pixel of a map's small picture (the game screen's default).
  static constexpr int Scale = 4;
  // Above this many texture pixels a side no small picture is drawn (a map too large to show).
  static constexpr int MaxSide = 4096;
  // The world map's legacy size, and where the sample world's nodes stand on it.
  static constexpr int WorldWidth = 300;
  static constexpr int WorldHeight = 180;

  // "map/<id>.png": the map seen from afar: sky, the ground under each floor, walls, paths. Empty
  // when the map is too large.
  static std::vector<uint8_t> SmallPicture(const MapDescription& map);
  // "mapmini/0.png": sea and land, with a road between the nodes given (legacy pixels).
  struct Node {
    int x = 0;
    int y = 0;
  };
  static std::vector<uint8_t> WorldPicture(const std::vector<Node>& nodes);
  // "mapmini/1.png": the 4 x 4 marker of a world-map node.
  static std::vector<uint8_t> NodeMarker();
};

}  // namespace Nuvero::Tools
