#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "render/BlockingQueue.h"
#include "render/ResourceRequest.h"
#include "render/XYEntity.h"

namespace Nuvero::Game {

class GameImage;
class Graphics;

// A point with a size: the base of world entities, interface components and
// the HUD pieces. Sizes are 16-bit like positions.
class SizedEntity : public XYEntity {
 public:
  SizedEntity() = default;

  // Stores both, truncated to 16 bits.
  virtual void SetSize(int32_t newWidth, int32_t newHeight) {
    width = static_cast<int16_t>(newWidth);
    height = static_cast<int16_t>(newHeight);
  }

  int16_t width = 0;
  int16_t height = 0;
  // Window frame style; above 1 the window frame painter adds an inner panel.
  int32_t frameStyle = 0;
  // What the window frame painter last painted, mirrored by the retained window view.
  int32_t lastTitleAlign = 0;
  std::u16string lastTitle;
  bool lastHasFooter = false;

  // The background image loader. Requests go through two blocking queues: the
  // cache lookup on "Nuvero image load", then the download on "Nuvero image
  // download"; results are published on the main thread.
  using RequestPtr = std::shared_ptr<ResourceRequest>;
  using RequestQueue = BlockingQueue<RequestPtr>;

  static RequestQueue& pendingImageLoads;
  static RequestQueue& pendingImageDownloads;
  static std::atomic<bool> isDownloadingFullImages;

  // Any thread.
  static void RequestImage(RequestPtr request);
  // Starts both loader threads unless they run; every request starts them.
  static void StartLoaderThreads();
  static void LoadImageFromCache(const RequestPtr& request);
  static void DownloadImage(const RequestPtr& request);
  // True as soon as the game data is ready; false when the token is signalled
  // first. Polls every 200 ms.
  static bool WaitUntilDataReady();
  static bool WaitUntilDataReady(std::stop_token token);
  static void PublishLoadedImage(const RequestPtr& request, std::shared_ptr<GameImage> image);
  static void PublishLoadedImageFromMain(const RequestPtr& request, std::shared_ptr<GameImage> image);
  static void CompleteDownloadedImageOnMain(const RequestPtr& request,
                                            const std::optional<std::vector<uint8_t>>& data);
  static void StartFullImageDownload();

  // Map pictures: the mini-map's and the map window's.
  static std::string MapImageCacheKey(bool miniMap, int32_t mapId);
  static std::string MapImageRemotePath(bool miniMap, int32_t mapId);
  // Image server folder prefix: `imagePath`, else "img/zoom".
  static std::string ImageFolderPrefix();

  // Tests: stops the loader threads, waits for them and empties both queues;
  // the next request starts them again.
  static void ResetImageLoaderForTests();
  // Tests: no loader thread has work in hand and both queues are empty.
  static bool IsImageLoaderIdle();

  // The window frame at (x, y) in screen coordinates, whatever the drawing
  // origin: panel, title bar with the title, and the footer bar when asked.
  static void PaintWindowFrame(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h,
                               const std::u16string& title, int32_t titleAlign, bool hasFooter);
  // A title centred on x with its top at y, relative to the drawing origin.
  static void PaintTitleText(Graphics& g, const std::u16string& title, int32_t x, int32_t y);

 private:
  static bool IsPlaceholderPath(const std::string& remotePath);
  static std::optional<std::vector<uint8_t>> ReadLocalImageData(const std::string& remotePath);
  static std::optional<std::vector<uint8_t>> DownloadFromServer(const ResourceRequest& request);
  static void FinishWithoutImage(const RequestPtr& request);
  // Unlocks downloaded bytes, writes them to the request's cache key and decodes them.
  static std::shared_ptr<GameImage> StoreDownloaded(const RequestPtr& request,
                                                    const std::vector<uint8_t>& data);
  // Main thread: the map pictures' own endings, or the publication.
  static void DeliverOnMain(const RequestPtr& request, std::shared_ptr<GameImage> image);
};

}  // namespace Nuvero::Game
