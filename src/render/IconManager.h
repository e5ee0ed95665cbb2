#pragma once

#include <memory>

namespace Nuvero::Game {

class GameImage;

// Stand-in until the icon store is built: what the image code and the client
// restart use of it.
class IconManager {
 public:
  static void DisposeAllIcons() {}

  // The shared 1 x 1 image returned for missing icons; never disposed.
  inline static std::shared_ptr<GameImage> emptyImage;
};

}  // namespace Nuvero::Game
