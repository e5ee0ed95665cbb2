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

  // Draws the client icon (item icons, slot backgrounds) at (x, y) with the anchor
  // (3 centred), loading it on demand.
  static void DrawClientIcon(Graphics&, int32_t /*iconId*/, int32_t /*transform*/, int32_t /*x*/,
                             int32_t /*y*/, int32_t /*anchor*/) {}
  // The same for the character-icon set (borders and effects).
  static void DrawCharIcon(Graphics&, int32_t /*iconId*/, int32_t /*rotation*/, int32_t /*x*/, int32_t /*y*/,
                           int32_t /*anchor*/) {}

  // The shared 1 x 1 image returned for missing icons; never disposed.
  inline static std::shared_ptr<GameImage> emptyImage;
};

}  // namespace Nuvero::Game
