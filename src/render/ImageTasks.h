#pragma once

#include <memory>
#include <stop_token>
#include <string>
#include <vector>

namespace Nuvero::Game {

// The bodies of the image loader's threads and of the picture-loading threads.

// "Nuvero image load": cache lookups until the loader or the client shuts down.
class ImageLoadTask {
 public:
  ImageLoadTask(std::stop_token stop, std::stop_token shutdown)
      : stop(std::move(stop)), shutdown(std::move(shutdown)) {}
  void Run();

 private:
  std::stop_token stop;
  std::stop_token shutdown;
};

// "Nuvero image download": local folders and the image server, one request at a time.
class ImageDownloadTask {
 public:
  ImageDownloadTask(std::stop_token stop, std::stop_token shutdown)
      : stop(std::move(stop)), shutdown(std::move(shutdown)) {}
  void Run();

 private:
  std::stop_token stop;
  std::stop_token shutdown;
};

// "Nuvero full image download": every icon archive, unpacked into the cache.
class FullImageDownloadTask {
 public:
  FullImageDownloadTask();
  void Run();
  // Main thread, after the last archive.
  static void OnFullImagesDownloaded();
  // Main thread, once the game data is loaded again after the archives.
  static void OnFullDataReloaded();

  std::string zipBaseUrl;
  std::vector<std::string> zipNames;
};

// The start-up pictures: the loading bar, then the backgrounds once the version
// check is done. Runs on an unnamed thread.
class LoadImagesTask {
 public:
  static constexpr int32_t VersionCheckPollMilliseconds = 500;

  LoadImagesTask();
  // Main thread: a new task on an unnamed thread.
  static void Start();
  void Run();
  // Stops the running tasks and waits for them; later tasks run again.
  static void StopAllForTests();

 private:
  int32_t zoom;
  std::stop_token stop;
  std::stop_token shutdown;
};

// "Nuvero loading image": the next loading-screen picture.
class LoadingImageTask {
 public:
  static const std::vector<std::string> LoadingImageNames;

  // `loadingImageIndex`: the game map's next picture; the arrival goes to the image subscribers.
  explicit LoadingImageTask(int32_t loadingImageIndex);
  void Run();

 private:
  int32_t zoom;
  int32_t loadingImageIndex;
};

}  // namespace Nuvero::Game
