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
class VirtualKeyboard;

// Small services around packaged pictures, cache file names, local image
// folders, image scaling and disposal, and shortcuts for drawing client icons.
class ResourceUtils {
 public:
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
  template <typename Key>
  static void DisposeImages(std::map<Key, std::shared_ptr<GameImage>>& images);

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
  // A base vowel followed by a tone mark composes to composedVowels[vowel][mark].
  static inline std::u16string baseVowels;
  static inline std::u16string toneMarks;
  static inline std::vector<std::u16string> composedVowels;

 private:
  static void DisposeQuietly(const std::shared_ptr<GameImage>& image);
};

template <typename Key>
void ResourceUtils::DisposeImages(std::map<Key, std::shared_ptr<GameImage>>& images) {
  try {
    for (auto& [key, image] : images) DisposeQuietly(image);
    images.clear();
  } catch (...) {
    // A failed pass leaves the images as they are.
  }
}

}  // namespace Nuvero::Game
