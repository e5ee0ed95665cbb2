#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Nuvero::Game {

class GameImage;
class Graphics;
class MainScreen;
class VirtualKeyboard;

// Stand-in until the resource helpers are built: drawing a stretched client
// icon, the open virtual keyboard, the resource image loader and the
// Vietnamese tone-mark tables that text entry composes with.
class ResourceUtils {
 public:
  static void DrawClientIconStretched(Graphics&, int32_t /*iconId*/, int32_t /*rotation*/, int32_t /*x*/,
                                      int32_t /*y*/, int32_t /*width*/, int32_t /*height*/) {}
  static void DrawClientIconStretched2(Graphics& g, int32_t iconId, int32_t rotation, int32_t x, int32_t y,
                                       int32_t width, int32_t height) {
    DrawClientIconStretched(g, iconId, rotation, x, y, width, height);
  }
  // The client icon at a percentage of its size, top-left at (x, y).
  static void DrawClientIconScaled(Graphics&, int32_t /*iconId*/, int32_t /*rotation*/, int32_t /*x*/,
                                   int32_t /*y*/, int32_t /*percent*/) {}
  // A region of a client icon (source in layout units) drawn at the same size.
  static void DrawImageRegion(Graphics&, int32_t /*iconId*/, int32_t /*srcX*/, int32_t /*srcY*/,
                              int32_t /*srcWidth*/, int32_t /*srcHeight*/, int32_t /*rotation*/, int32_t /*x*/,
                              int32_t /*y*/, int32_t /*anchor*/) {}
  // A region of a client icon stretched to the given size.
  static void DrawImageRegionStretched(Graphics&, int32_t /*iconId*/, int32_t /*srcX*/, int32_t /*srcY*/,
                                       int32_t /*srcWidth*/, int32_t /*srcHeight*/, int32_t /*rotation*/,
                                       int32_t /*x*/, int32_t /*y*/, int32_t /*width*/, int32_t /*height*/,
                                       int32_t /*anchor*/) {}
  // The virtual keyboard while it is open; none otherwise.
  static inline std::shared_ptr<VirtualKeyboard> virtualKeyboard;
  static std::shared_ptr<GameImage> LoadResourceImage(const std::string&, MainScreen*) { return nullptr; }
  // A base vowel followed by a tone mark composes to composedVowels[vowel][mark].
  static inline std::u16string baseVowels;
  static inline std::u16string toneMarks;
  static inline std::vector<std::u16string> composedVowels;
};

}  // namespace Nuvero::Game
