#pragma once

#include <cstdint>
#include <map>
#include <memory>

namespace Nuvero::Game {

class GameImage;

// Stand-in until the icon store is built: what the image code, the client
// restart and an unpacked image pack use of it.
class IconManager {
 public:
  static void DisposeAllIcons() {}

  // The shared 1 x 1 image returned for missing icons; never disposed.
  inline static std::shared_ptr<GameImage> emptyImage;

  static inline std::map<int16_t, std::shared_ptr<GameImage>> clientIcons;
  static inline std::map<int16_t, std::shared_ptr<GameImage>> treeIcons;
  static inline std::map<int16_t, std::shared_ptr<GameImage>> charIcons;
};

}  // namespace Nuvero::Game
