#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Nuvero::Game {

class DataReader;
class GameImage;
class Graphics;
class MainScreen;
class TextBox;
class VirtualKeyboard;

// Small services around packaged pictures, cache file names, local image
// folders, image scaling and disposal, and shortcuts for drawing client icons.
class ResourceUtils {
 public:
  // Images to release, filled by the resource image loaders (the main screen's list).
  static inline std::vector<std::shared_ptr<GameImage>> imagesToDispose;

  static std::string GetCachePath(const std::string& key);
  static std::string GetCachePath(const std::string& key, const std::string& extension);

  // A reader over the packaged resource named by path without its first
  // character; throws when it is missing.
  static std::unique_ptr<DataReader> OpenResourceReader(const std::string& path);
  // A packaged picture; the shared empty image when it is missing or broken.
  // The screen is not used.
  static std::shared_ptr<GameImage> LoadResourceImage(const std::string& name, MainScreen* screen = nullptr);
  // The same at a zoom level read beforehand (worker threads).
  static std::shared_ptr<GameImage> LoadResourceImageAtZoom(const std::string& name, int32_t zoom);
  static std::shared_ptr<GameImage> ScaleImage(const std::shared_ptr<GameImage>& source, int32_t width,
                                               int32_t height);
  static void DisposeImages(std::vector<std::shared_ptr<GameImage>>& images);
  // Any map of images by key (std::map or RememberingMap).
  template <typename ImageMap>
  static void DisposeImages(ImageMap& images);

  // The local files that may hold remotePath, in probing order: each configured
  // local image folder, then the packaged GameData/img/zoom4 and zoom2 folders.
  // None for a path that would leave those folders.
  static std::vector<std::string> LocalImageCandidates(const std::string& remotePath);
  // The bytes of a local file; none when it is missing or unreadable.
  static std::optional<std::vector<uint8_t>> ReadLocalFile(const std::string& path);

  static void DrawClientIconScaled(Graphics& g, int32_t iconId, int32_t rotation, int32_t x, int32_t y,
                                   int32_t scalePercent, int8_t anchor);
  static void DrawClientIconScaled(Graphics& g, int32_t iconId, int32_t rotation, int32_t x, int32_t y,
                                   int32_t scalePercent);
  static void DrawClientIconStretched(Graphics& g, int32_t iconId, int32_t rotation, int32_t x, int32_t y,
                                      int32_t width, int32_t height);
  static void DrawClientIconStretched2(Graphics& g, int32_t iconId, int32_t rotation, int32_t x, int32_t y,
                                       int32_t width, int32_t height);
  static void DrawClientIconStrip(Graphics& g, int32_t iconId, int32_t rotation, int32_t x, int32_t y,
                                  int32_t width, int32_t height, int32_t unused1, int32_t unused2);
  static void DrawImageRegion(Graphics& g, const std::shared_ptr<GameImage>& image, int32_t srcX,
                              int32_t srcY, int32_t srcWidth, int32_t srcHeight, int32_t scaledSrcWidth,
                              int32_t scaledSrcHeight, int32_t rotation, int32_t x, int32_t y,
                              int32_t destWidth, int32_t destHeight, int32_t anchor);
  static void DrawImageRegion(Graphics& g, const std::shared_ptr<GameImage>& image, int32_t srcX,
                              int32_t srcY, int32_t srcWidth, int32_t srcHeight, int32_t rotation, int32_t x,
                              int32_t y, int32_t destWidth, int32_t destHeight, int32_t anchor);

  // The virtual keyboard while it is open; none otherwise.
  static inline std::shared_ptr<VirtualKeyboard> virtualKeyboard;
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

  // Disposes one image; a failure is swallowed.
  static void DisposeQuietly(const std::shared_ptr<GameImage>& image);
};

template <typename ImageMap>
void ResourceUtils::DisposeImages(ImageMap& images) {
  try {
    for (auto& [key, image] : images) DisposeQuietly(image);
    images.clear();
  } catch (...) {
    // A failed pass leaves the images as they are.
  }
}

}  // namespace Nuvero::Game
