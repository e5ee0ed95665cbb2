#pragma once

#include <cstdint>
#include <memory>

namespace Nuvero::Game {

class GameImage;
class Graphics;

// Stand-in until the icon store is built: what the image code and the client
// restart use of it.
class IconManager {
 public:
  static void DisposeAllIcons() {}
  // Draws a client icon; the stand-in draws nothing (a missing icon leaves its
  // space empty).
  static void DrawClientIcon(Graphics&, int32_t, int32_t, int32_t, int32_t, int32_t) {}

  // The shared 1 x 1 image returned for missing icons; never disposed.
  inline static std::shared_ptr<GameImage> emptyImage;
};

}  // namespace Nuvero::Game
