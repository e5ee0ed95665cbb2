#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Nuvero::Game {

class CheckVersionScreen;
class ResourceRequest;

// The background work of the version-check screen. Each Run is the body of a named thread and
// changes the screen only through actions posted to the main thread.

// Fetches the platform's check text ("Nuvero version check").
class VersionCheckTask {
 public:
  static constexpr int32_t FetchAttempt = 2;
  VersionCheckTask(std::shared_ptr<CheckVersionScreen> ownerScreen, std::string checkUrl)
      : screen(std::move(ownerScreen)), checkUrl(std::move(checkUrl)) {}
  void Run();

  std::shared_ptr<CheckVersionScreen> screen;
  std::string checkUrl;
};

// Downloads, stores and loads the game data file ("Nuvero game data download").
class GameDataDownloadTask {
 public:
  GameDataDownloadTask(std::shared_ptr<CheckVersionScreen> ownerScreen,
                       std::shared_ptr<ResourceRequest> resourceRequest)
      : screen(std::move(ownerScreen)), request(std::move(resourceRequest)) {}
  void Run();

  std::shared_ptr<CheckVersionScreen> screen;
  std::shared_ptr<ResourceRequest> request;
};

// Downloads one image pack from the zoom-4 folder and unpacks it into the cache ("Nuvero resource
// download"). A pack that cannot be fetched counts as done.
class ResourceDownloadTask {
 public:
  static constexpr int32_t DownloadAttempts = 3;
  static constexpr int32_t PauseBetweenAttemptsMilliseconds = 1000;
  ResourceDownloadTask(std::shared_ptr<CheckVersionScreen> ownerScreen,
                       std::shared_ptr<ResourceRequest> resourceRequest)
      : screen(std::move(ownerScreen)), request(std::move(resourceRequest)) {}
  void Run();

  // Up to three downloads, each with retries of its own, asking for the address before each;
  // the pause before the second and third goes through `pause` (tests pass a recorder).
  static std::optional<std::vector<uint8_t>> DownloadWithRetries(
      const std::function<std::string()>& url, const std::function<void(int32_t)>& pause = {});
  // Stores the size of the entry's last successful download.
  static void RememberDownloadedSize(const ResourceRequest& request, size_t byteCount);

  std::shared_ptr<CheckVersionScreen> screen;
  std::shared_ptr<ResourceRequest> request;
};

}  // namespace Nuvero::Game
