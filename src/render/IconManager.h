#pragma once

#include <cstdint>
#include <map>
#include <memory>

namespace Nuvero::Game {

class GameImage;

// Stand-in until the icon store is built: the disposal the client restart calls and the
// loaded icon families that an unpacked image pack drops entries from.
class IconManager {
 public:
  static void DisposeAllIcons() {}

  static inline std::map<int16_t, std::shared_ptr<GameImage>> clientIcons;
  static inline std::map<int16_t, std::shared_ptr<GameImage>> treeIcons;
  static inline std::map<int16_t, std::shared_ptr<GameImage>> charIcons;
};

}  // namespace Nuvero::Game
