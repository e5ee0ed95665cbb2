#pragma once

#include <cstdint>
#include <map>
#include <memory>

namespace Nuvero::Game {

class GameImage;
class Graphics;

// Stand-in until the icon store is built: what the image code, the client
// restart and an unpacked image pack use of it.
class IconManager {
 public:
  static void DisposeAllIcons() {}

  // Draws the client icon (item icons, slot backgrounds) at (x, y) with the anchor
  // (3 centred), loading it on demand.
  static void DrawClientIcon(Graphics&, int32_t /*iconId*/, int32_t /*transform*/, int32_t /*x*/,
                             int32_t /*y*/, int32_t /*anchor*/) {}
  // The client icon when it is loaded; none otherwise (a request is queued).
  static std::shared_ptr<GameImage> GetClientIcon(int32_t /*iconId*/) { return nullptr; }
  // A bar of the given width: the cap icon at both ends, the middle icon stretched between.
  static void DrawStretchBar(Graphics&, int32_t /*capIconId*/, int32_t /*middleIconId*/, int32_t /*x*/,
                             int32_t /*y*/, int32_t /*width*/, int32_t /*height*/) {}
  // The same for the character-icon set (borders and effects).
  static void DrawCharIcon(Graphics&, int32_t /*iconId*/, int32_t /*rotation*/, int32_t /*x*/, int32_t /*y*/,
                           int32_t /*anchor*/) {}

  // The shared 1 x 1 image returned for missing icons; never disposed.
  inline static std::shared_ptr<GameImage> emptyImage;

  static inline std::map<int16_t, std::shared_ptr<GameImage>> clientIcons;
  static inline std::map<int16_t, std::shared_ptr<GameImage>> treeIcons;
  static inline std::map<int16_t, std::shared_ptr<GameImage>> charIcons;
};

}  // namespace Nuvero::Game
