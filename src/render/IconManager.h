#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "render/GameImage.h"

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
  // The same for the character-icon set (borders and effects).
  static void DrawCharIcon(Graphics&, int32_t /*iconId*/, int32_t /*rotation*/, int32_t /*x*/, int32_t /*y*/,
                           int32_t /*anchor*/) {}

  // The usable image of a client icon; until the icon store loads them, what
  // `clientIcons` holds for the id, else `emptyImage`.
  static std::shared_ptr<GameImage> GetClientIcon(int32_t iconId) {
    auto it = clientIcons.find(static_cast<int16_t>(iconId));
    return it != clientIcons.end() && it->second ? it->second : emptyImage;
  }
  // Pixel size / 4 (layout units); 0 for none.
  static int32_t GetImageWidth(const std::shared_ptr<GameImage>& img);
  static int32_t GetImageHeight(const std::shared_ptr<GameImage>& img);

  // The shared 1 x 1 image returned for missing icons; never disposed.
  inline static std::shared_ptr<GameImage> emptyImage;

  static inline std::map<int16_t, std::shared_ptr<GameImage>> clientIcons;
  static inline std::map<int16_t, std::shared_ptr<GameImage>> treeIcons;
  static inline std::map<int16_t, std::shared_ptr<GameImage>> charIcons;
};

inline int32_t IconManager::GetImageWidth(const std::shared_ptr<GameImage>& img) {
  return img ? img->width / 4 : 0;
}
inline int32_t IconManager::GetImageHeight(const std::shared_ptr<GameImage>& img) {
  return img ? img->height / 4 : 0;
}

}  // namespace Nuvero::Game
