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
  // The virtual keyboard while it is open; none otherwise.
  static inline std::shared_ptr<VirtualKeyboard> virtualKeyboard;
  static std::shared_ptr<GameImage> LoadResourceImage(const std::string&, MainScreen*) { return nullptr; }
  // A base vowel followed by a tone mark composes to composedVowels[vowel][mark].
  static inline std::u16string baseVowels;
  static inline std::u16string toneMarks;
  static inline std::vector<std::u16string> composedVowels;
};

}  // namespace Nuvero::Game
