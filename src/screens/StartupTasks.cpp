/*
 * Does the startup work that must not block the main thread: fetching the version text, the game
 * data and the zipped images. Each Run works on local copies of the screen and request, and hands
 * its results to CheckVersionScreen through MainThread::Post. Both download tasks share one retry
 * loop and record a size for each file they fetched. A request is marked done on the main thread
 * just before CheckDownloadsComplete is called, so that check sees the new state.
 */
#include "screens/StartupTasks.h"

#include <condition_variable>
#include <mutex>
#include <stop_token>

#include "core/BuildFlags.h"
#include "core/DecimalParser.h"
#include "core/MainThread.h"
#include "core/Utils.h"
#include "data/CacheStore.h"
#include "data/DataCenter.h"
#include "net/Session.h"
#include "render/GameFont.h"
#include "render/IconManager.h"
#include "render/ResourceRequest.h"
#include "screens/CheckVersionScreen.h"
#include "screens/GameDataLoadTask.h"

namespace Nuvero::Game {

using Engine::Platform::MainThread;

void VersionCheckTask::Run() {
  auto owner = screen;
  if (!Utils::HaveNetwork()) {
    MainThread::Post([owner] { CheckVersionScreen::ReportConnectionError(*owner); });
    return;
  }
  Session::GetInstance().ExchangeReceivedByteCount(0);
  if (DataCenter::GetInstance().dataUrl.empty()) {
    // No data site is configured: the client's own version, nothing to download.
    const std::u16string ownVersion = DecimalParser::ToText(DataCenter::GetInstance().VER2);
    MainThread::Post([owner, ownVersion] { CheckVersionScreen::ApplyVersionCheck(*owner, &ownVersion); });
    return;
  }
  auto text = CacheStore::FetchTextRetrying(checkUrl, FetchAttempt);
  // The text moves into the closure, so the pointer passed on is valid only during the call. It is
  // null when the fetch gave nothing.
  MainThread::Post([owner, text = std::move(text)] {
    CheckVersionScreen::ApplyVersionCheck(*owner, text ? &*text : nullptr);
  });
}

void ResourceDownloadTask::RememberDownloadedSize(const ResourceRequest& request, size_t byteCount) {
  // The announced size wins if it is at least 1: 4800 announced and 5000 received stores 4800,
  // while 0 announced stores 5000.
  const int32_t size = request.remoteSize < 1 ? static_cast<int32_t>(byteCount) : request.remoteSize;
  CacheStore::WriteInt("arr_check_" + std::to_string(request.id), size);
}

void GameDataDownloadTask::Run() {
  auto owner = screen;
  auto entry = request;
  try {
    const std::string url = DataCenter::GetInstance().dataUrl + entry->remotePath;
    auto bytes = ResourceDownloadTask::DownloadWithRetries([url] { return url; });
    if (!bytes) {
      MainThread::Post([owner] { CheckVersionScreen::ReportConnectionError(*owner); });
      return;
    }
    if (!CacheStore::ReadBoolean("arr_savemap")) CacheStore::Write(entry->cacheKey, *bytes);
    ResourceDownloadTask::RememberDownloadedSize(*entry, bytes->size());
    // Loading comes before isDone is posted, so the request doesn't count as done until its data
    // is loaded.
    GameDataLoadTask::LoadGameData();
    MainThread::Post([owner, entry] {
      entry->isDone = true;
      CheckVersionScreen::CheckDownloadsComplete(*owner);
    });
  } catch (const std::exception& error) {
    Utils::Println(error);
    MainThread::Post([owner] { CheckVersionScreen::ReportDownloadFailure(*owner); });
  }
}

std::optional<std::vector<uint8_t>> ResourceDownloadTask::DownloadWithRetries(
    const std::function<std::string()>& url, const std::function<void(int32_t)>& pause) {
  // The client shutting down ends the pauses and the attempts: the client waits for this thread.
  const std::stop_token shutdown = BuildFlags::ShutdownToken();
  for (int32_t attempt = 0; attempt < DownloadAttempts; ++attempt) {
    if (attempt > 0) {
      if (pause) {
        pause(PauseBetweenAttemptsMilliseconds);
      } else {
        std::mutex m;
        std::unique_lock lock(m);
        // The predicate stays false, so a spurious wake-up doesn't cut the pause short; only the
        // timeout or a stop request ends it.
        std::condition_variable_any().wait_for(lock, shutdown,
                                               std::chrono::milliseconds(PauseBetweenAttemptsMilliseconds),
                                               [] { return false; });
      }
    }
    if (shutdown.stop_requested()) return std::nullopt;
    // The address is built anew for each attempt, so a changed dataUrl or imagePath takes effect
    // on the next one.
    if (auto bytes = CacheStore::DownloadWithMoreRetries(url())) return bytes;
  }
  return std::nullopt;
}

void ResourceDownloadTask::Run() {
  auto owner = screen;
  auto entry = request;
  auto finish = [owner, entry] {
    entry->isDone = true;
    CheckVersionScreen::CheckDownloadsComplete(*owner);
  };
  try {
    const bool client = entry->remotePath.find("Client") != std::string::npos;
    auto bytes = DownloadWithRetries([entry] {
      const auto& data = DataCenter::GetInstance();
      const std::string folder = data.imagePath.empty() ? "img/zoom" : data.imagePath;
      return data.dataUrl + folder + "4" + "/" + entry->remotePath;
    });
    // Unlike missing game data, a missing image archive still counts as done, so startup can go on
    // without it.
    if (!bytes) {
      if (client) MainThread::Post([] { DataCenter::GetInstance().isClientImagesLoaded = true; });
      MainThread::Post(finish);
      return;
    }
    // Unpacking comes first, so the resets and reloads below find the new files in the cache.
    CacheStore::ExtractZipToCache(*bytes, false);
    // Resetting the icons waits for the game data, so it runs here.
    if (client) {
      IconManager::ResetClientIcons();
      MainThread::Post([] { DataCenter::ReloadBaseImages(); });
    } else if (entry->remotePath.find("Char") != std::string::npos) {
      IconManager::ResetCharIcons();
    } else if (entry->remotePath.find("font") != std::string::npos) {
      MainThread::Post([] { GameFont::InitRenderers(); });
    }
    // Recorded only after unpacking and resetting succeed; an exception before this leaves the
    // stored size as it was.
    RememberDownloadedSize(*entry, bytes->size());
    MainThread::Post(finish);
  } catch (const std::exception& error) {
    Utils::Println(error);
    MainThread::Post([owner] { CheckVersionScreen::ReportDownloadFailure(*owner); });
  }
}

}  // namespace Nuvero::Game
