#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/RememberingMap.h"

namespace Nuvero::Game {

class GameImage;
class Graphics;
class IconImageInfo;

// The three icon families (client, character, tree): one image map each,
// drawing by id, and fetching a missing icon from the cache, the local image
// folders or, through the image loader, the image server.
class IconManager {
 public:
  using ImageMap = RememberingMap<int16_t, std::shared_ptr<GameImage>>;
  using InfoMap = std::map<int16_t, std::shared_ptr<IconImageInfo>>;
  using Size = std::array<int16_t, 2>;
  using IconList = std::vector<std::pair<int16_t, std::shared_ptr<GameImage>>>;

  static constexpr int32_t GameDataPollIntervalMilliseconds = 100;
  static constexpr int32_t IconRetryCooldownMs = 4500;
  // Each fetch in a row that found the image nowhere doubles the cool-down, up to this many
  // times (4.5 s, 9 s, ... 288 s).
  static constexpr int32_t MaxCooldownDoublings = 6;
  static const std::vector<int16_t> PreloadedClientIconIds;

  // The shared 1 x 1 image without texture returned for missing icons; never disposed.
  static std::shared_ptr<GameImage> emptyImage;

  static ImageMap clientBitmaps;
  static ImageMap treeBitmaps;
  static ImageMap charBitmaps;
  static ImageMap clientIcons;
  static ImageMap treeIcons;
  static ImageMap charIcons;
  static std::vector<int16_t> preloadedClientIconIds;
  static std::vector<int16_t> preloadedCharIconIds;
  static bool pulseDecreasing;
  static int32_t pulseOffset;

  // Keys and names.
  static std::string IconCacheKey(const std::string& iconType, int32_t iconId);
  static std::string IconRemotePath(const std::string& iconType, int32_t iconId);

  // Lookups.
  static bool IsUsableIcon(const std::shared_ptr<GameImage>& img);
  static bool IsColorIcon(int32_t iconId);
  // The map's entry itself, or emptyImage: valid until the client icons change.
  static const std::shared_ptr<GameImage>& GetClientIcon(int32_t iconId);
  static std::shared_ptr<GameImage> ReqestIconChar(int32_t iconId);
  static std::shared_ptr<GameImage> LoadClientIconUncached(int32_t iconId);
  static int32_t GetImageWidth(const std::shared_ptr<GameImage>& img);
  static int32_t GetImageHeight(const std::shared_ptr<GameImage>& img);
  static std::vector<std::shared_ptr<GameImage>> GetTreeImages();

  // Requests (main thread); OnRequestFinished from any thread.
  static void RequestIcon(int32_t iconId, const std::string& iconType, ImageMap* imageCache);
  static void OnRequestFinished(const std::string& cacheKey);
  // A fetch of the key found the image nowhere: its next request waits a longer cool-down.
  // Any thread.
  static void OnRequestFailed(const std::string& cacheKey);
  static bool IsRequestPending(const std::string& cacheKey);
  // Marks a request of another image family pending under its key until OnRequestFinished;
  // false when one is pending already.
  static bool TryBeginRequest(const std::string& cacheKey);

  // Drawing; a missing image draws nothing and gives 0, 0.
  static Size DrawClientIcon(Graphics* g, int32_t iconId, int32_t rotation, int32_t x, int32_t y,
                             int32_t anchor);
  static Size DrawClientIcon(Graphics& g, int32_t iconId, int32_t rotation, int32_t x, int32_t y,
                             int32_t anchor) {
    return DrawClientIcon(&g, iconId, rotation, x, y, anchor);
  }
  static Size DrawCharIcon(Graphics& g, int32_t iconId, int32_t rotation, int32_t x, int32_t y,
                           int32_t anchor) {
    return DrawCharIcon(&g, iconId, rotation, x, y, anchor);
  }
  static Size DrawCharIcon(Graphics* g, int32_t iconId, int32_t rotation, int32_t x, int32_t y,
                           int32_t anchor);
  static Size DrawCharIconPartial(Graphics* g, int32_t iconId, int32_t rotation, int32_t x, int32_t y,
                                  int32_t unusedWidth, int32_t visibleHeight, int32_t unusedAnchor);
  static Size DrawCharIconMirrored(Graphics* g, int32_t iconId, int32_t rotation, int32_t x, int32_t y,
                                   int32_t unusedAnchor);
  static Size DrawCharIconScaled(Graphics* g, int32_t iconId, int32_t rotation, int32_t x, int32_t y,
                                 int32_t anchor, float scale);
  static Size DrawClientIconScaled(Graphics* g, int32_t iconId, int32_t rotation, int32_t x, int32_t y,
                                   int32_t scalePercent, int32_t anchor);
  static Size DrawClientIconRegion(Graphics* g, int32_t iconId, int32_t rotation, int32_t x, int32_t y,
                                   int32_t destWidth, int32_t destHeight, int32_t srcX, int32_t srcY,
                                   int32_t srcWidth, int32_t srcHeight, int32_t anchor);
  static Size DrawTreeIcon(Graphics* g, int32_t treeId, int32_t rotation, int32_t x, int32_t y, int32_t width,
                           int32_t height, int32_t unusedAnchor);
  static void DrawStretchBar(Graphics* g, int32_t capIconId, int32_t middleIconId, int32_t x, int32_t y,
                             int32_t width, int32_t height);

  static Size DrawIcon(Graphics* g, int32_t iconId, int32_t rotation, int32_t x, int32_t y, int32_t cropWidth,
                       int32_t cropHeight, int32_t anchor, const std::string& iconType, ImageMap& imageCache,
                       int32_t iconTypeCode, ImageMap* bitmapCache, const InfoMap* iconInfos);
  static Size DrawIconMirrored(Graphics* g, int32_t iconId, int32_t rotation, int32_t x, int32_t y,
                               int32_t anchor, const std::string& iconType, ImageMap& imageCache,
                               int32_t iconTypeCode, ImageMap* bitmapCache, const InfoMap* iconInfos);
  static Size DrawIconScaled(Graphics* g, int32_t iconId, int32_t rotation, int32_t x, int32_t y,
                             int32_t scalePercent, int32_t anchor, const std::string& iconType,
                             ImageMap& imageCache);
  static Size DrawIconRegion(Graphics* g, int32_t iconId, int32_t rotation, int32_t x, int32_t y,
                             int32_t destWidth, int32_t destHeight, int32_t srcX, int32_t srcY,
                             int32_t srcWidth, int32_t srcHeight, int32_t anchor, const std::string& iconType,
                             ImageMap& imageCache);

  // Start-up set and resets.
  static IconList LoadPreloadedClientIconImages(bool downloadMissing);
  static std::shared_ptr<GameImage> LoadPreloadedClientIconImage(int16_t iconId, bool downloadMissing);
  static void PublishPreloadedClientIcons(const IconList& icons);
  static void PreloadClientIcon(int16_t iconId);
  static void ResetClientIcons();
  static void ResetCharIcons();
  static void WaitUntilGameDataLoaded();
  static void DeleteCachedBitmaps(ImageMap& bitmaps, const std::string& filePrefix);
  static void DisposeCharIcons();
  static void DisposeTreeIcons();
  static void DisposeAllIcons();

  // Tests: empties every map and forgets every request.
  static void ResetForTests();

 private:
  // The step under every icon draw: the usable image of the icon (requested when missing), drawn
  // by draw(g, img) when there is a context; the image's size, or nothing when there is no image
  // or the draw fails (logged).
  template <typename Draw>
  static Size ResolveAndDraw(Graphics* g, int32_t iconId, const std::string& iconType, ImageMap& imageCache,
                             Draw&& draw);
  // True while the key is pending or was requested less than the cool-down ago.
  static bool IsRequestHeld(const std::string& cacheKey, int64_t now);
  // The same with pendingLock held.
  static bool IsRequestHeldLocked(const std::string& cacheKey, int64_t now);
  static std::shared_ptr<GameImage> UsableImageFor(int32_t iconId, const std::string& iconType,
                                                   ImageMap& imageCache);
  // Counts a draw of an icon that a finished fetch found nowhere (one still on its way is not
  // counted).
  static void NoteIfFoundNowhere(const std::string& cacheKey);
  static std::shared_ptr<GameImage> DecodeUsable(const std::vector<uint8_t>& bytes);

  static std::mutex pendingLock;
  static std::set<std::string> pendingRequestKeys;
  static std::map<std::string, int64_t> requestedAtByCacheKey;
  static std::map<std::string, int32_t> failedFetchesByCacheKey;
};

}  // namespace Nuvero::Game
