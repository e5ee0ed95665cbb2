#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Nuvero::Game {

class GameImage;
class MainScreen;
class VirtualKeyboard;

// Stand-in until the image loading pipeline and the virtual keyboard are
// built: the open virtual keyboard, the resource image loader and the
// Vietnamese tone-mark tables that text entry composes with.
class ResourceUtils {
 public:
  // The virtual keyboard while it is open; none otherwise.
  static inline std::shared_ptr<VirtualKeyboard> virtualKeyboard;
  static std::shared_ptr<GameImage> LoadResourceImage(const std::string&, MainScreen*) { return nullptr; }
  // A base vowel followed by a tone mark composes to composedVowels[vowel][mark].
  static inline std::u16string baseVowels;
  static inline std::u16string toneMarks;
  static inline std::vector<std::u16string> composedVowels;
};

}  // namespace Nuvero::Game
