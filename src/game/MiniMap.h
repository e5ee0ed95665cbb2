#pragma once

#include <cstdint>
#include <memory>

namespace Nuvero::Game {

// Stand-in until the HUD is built: what the image loader calls of the mini-map.
class MiniMap {
 public:
  // Prepares the mini-map of the map; it reads its picture from the cache.
  static void SetMap(const std::shared_ptr<MiniMap>& miniMap, int32_t mapId) {
    if (miniMap) miniMap->mapId = mapId;
  }
  int32_t mapId = -1;
};

}  // namespace Nuvero::Game
