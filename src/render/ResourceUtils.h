#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Nuvero::Game {

class GameImage;
class Graphics;
class MainScreen;
class TextBox;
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
  // A base vowel followed by a combining tone mark composes to
  // composedVowels[vowel][mark] (the marks: grave, acute, tilde, hook above, dot below).
  static inline const std::u16string baseVowels = u"a\u0103\u00E2e\u00EAiyo\u00F4\u01A1u\u01B0";
  static inline const std::u16string toneMarks = u"\u0300\u0301\u0303\u0309\u0323";
  static inline const std::vector<std::u16string> composedVowels = {
      u"\u00E0\u00E1\u00E3\u1EA3\u1EA1",  // a
      u"\u1EB1\u1EAF\u1EB5\u1EB3\u1EB7",  // ă
      u"\u1EA7\u1EA5\u1EAB\u1EA9\u1EAD",  // â
      u"\u00E8\u00E9\u1EBD\u1EBB\u1EB9",  // e
      u"\u1EC1\u1EBF\u1EC5\u1EC3\u1EC7",  // ê
      u"\u00EC\u00ED\u0129\u1EC9\u1ECB",  // i
      u"\u1EF3\u00FD\u1EF9\u1EF7\u1EF5",  // y
      u"\u00F2\u00F3\u00F5\u1ECF\u1ECD",  // o
      u"\u1ED3\u1ED1\u1ED7\u1ED5\u1ED9",  // ô
      u"\u1EDD\u1EDB\u1EE1\u1EDF\u1EE3",  // ơ
      u"\u00F9\u00FA\u0169\u1EE7\u1EE5",  // u
      u"\u1EEB\u1EE9\u1EEF\u1EED\u1EF1",  // ư
  };
  static const std::u16string& GetBaseVowels() { return baseVowels; }
  static const std::u16string& GetToneMarks() { return toneMarks; }
  static const std::vector<std::u16string>& GetComposedVowels() { return composedVowels; }
  // Opens the text entry the settings choose for a touched box (byte 9: 0 the
  // virtual keyboard, 1 the platform's text input); defined with the keyboard.
  static void OpenTextInput(const std::shared_ptr<TextBox>& textBox, const std::u16string& text,
                            const std::u16string& title, int32_t maxLength, int32_t inputType, bool flag);
  // Always the virtual keyboard, without shifting the windows.
  static void OpenVirtualKeyboard(const std::shared_ptr<TextBox>& textBox, const std::u16string& text,
                                  const std::u16string& title, int32_t maxLength, int32_t inputType);
};

}  // namespace Nuvero::Game
