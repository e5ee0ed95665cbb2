/*
 * Loads pictures and icon archives away from the main thread and posts the results back to it,
 * where the image subscribers receive them. The constructors copy the zoom or the download
 * addresses from DataCenter before Run starts. LoadImagesTask also keeps its threads in a shared,
 * locked list, so that exit can stop and join them. An exception in Run is logged, and the archive
 * download reports it to the subscribers too.
 */
#include "render/ImageTasks.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "core/BackgroundThread.h"
#include "core/BuildFlags.h"
#include "core/MainThread.h"
#include "core/Utils.h"
#include "data/CacheStore.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "render/GameImage.h"
#include "render/ImageArrivals.h"
#include "render/ResourceUtils.h"
#include "render/SizedEntity.h"

namespace Nuvero::Game {

using Engine::Platform::MainThread;
using Engine::Platform::ThreadHandle;

namespace {

// The start-up picture threads still running. They are stopped and waited for
// before the main-thread queue goes away at exit, since they post to it.
struct StartupThreads {
  // The stop request comes before the joins, because a task may be waiting for the version check
  // and would otherwise use up its time. Each join waits at most 2 seconds, so a stuck thread
  // can't block the exit for good.
  ~StartupThreads() {
    stop.request_stop();
    std::lock_guard guard(lock);
    for (const auto& thread : threads) thread->Join(std::chrono::milliseconds(2000));
  }
  std::mutex lock;
  std::stop_source stop;
  std::vector<std::shared_ptr<ThreadHandle>> threads;
};

StartupThreads& Startup() {
  // The queue exists first, so it is destroyed after this.
  MainThread::PendingCount();
  static StartupThreads threads;
  return threads;
}

}  // namespace

FullImageDownloadTask::FullImageDownloadTask() {
  auto& data = DataCenter::GetInstance();
  zipBaseUrl = data.dataUrl + SizedEntity::ImageFolderPrefix();
  // Without a list of names from the game data, the two standard archives are fetched.
  zipNames = data.iconZipNames.empty() ? std::vector<std::string>{"iconClient.zip", "iconChar.zip"}
                                       : data.iconZipNames;
}

void FullImageDownloadTask::Run() {
  try {
    for (const auto& name : zipNames) {
      auto bytes = CacheStore::DownloadWithMoreRetries(zipBaseUrl + "4/" + name);
      // An archive that can't be fetched is skipped.
      if (bytes) CacheStore::ExtractZipToCache(*bytes, true);
    }
    // Reached only when no archive threw: an exception while unpacking skips this flag and the
    // success call, and posts the failure instead.
    CacheStore::WriteBoolean("arr_full", true);
    MainThread::Post(&FullImageDownloadTask::OnFullImagesDownloaded);
  } catch (const std::exception& e) {
    Utils::Println(e);
    MainThread::Post(&ImageArrivals::FullImageDownloadFailed);
  }
}

void FullImageDownloadTask::OnFullImagesDownloaded() {
  SizedEntity::isDownloadingFullImages = false;
  DataCenter::GetInstance().LoadGameDataAsync();
  OnFullDataReloaded();
}

void FullImageDownloadTask::OnFullDataReloaded() {
  auto& data = DataCenter::GetInstance();
  DataCenter::fullDataState = 1;
  // The captions are loaded before the subscribers are told, so what they prepare again can use
  // them.
  Localization::Caption::LoadVN();
  try {
    ImageArrivals::MiniMapPictureStored();
  } catch (const std::exception&) {
    // The mini-map is prepared again when the next map loads.
  }
  // Outside the try block, so the flag is cleared even when a subscriber throws.
  data.isHudCached = false;
}

LoadImagesTask::LoadImagesTask()
    : zoom(DataCenter::GetInstance().zoomLevel()),
      stop(Startup().stop.get_token()),
      shutdown(BuildFlags::ShutdownToken()) {}

void LoadImagesTask::Start() {
  auto task = std::make_shared<LoadImagesTask>();
  auto& startup = Startup();
  std::lock_guard guard(startup.lock);
  // Finished threads are dropped at each start, which keeps the list from growing.
  std::erase_if(startup.threads, [](const auto& thread) { return !thread->IsAlive(); });
  // The lambda holds the task by shared pointer, so it lives as long as its thread needs it.
  startup.threads.push_back(Engine::Platform::BackgroundThread::StartUnnamed([task] { task->Run(); }));
}

void LoadImagesTask::StopAllForTests() {
  auto& startup = Startup();
  std::lock_guard guard(startup.lock);
  startup.stop.request_stop();
  for (const auto& thread : startup.threads) thread->Join(std::chrono::milliseconds(2000));
  startup.threads.clear();
  // A stop source can't be reset once stopped. The new one serves later tasks, while earlier tasks
  // keep their stopped token.
  startup.stop = std::stop_source();
}

void LoadImagesTask::Run() {
  try {
    auto fill = ResourceUtils::LoadResourceImageAtZoom("b", zoom);
    auto frame = ResourceUtils::LoadResourceImageAtZoom("c", zoom);
    // The pictures are captured by value, as this thread may have ended when the main thread runs
    // the call.
    MainThread::Post([fill, frame] { ImageArrivals::LoadingBarPictures(fill, frame); });
    // Also ends at shutdown, so that no thread outlives the client waiting for a
    // version check that will not come.
    std::stop_source wake;
    // Joins two tokens into one that the wait can watch. If either is stopped already, its
    // callback runs at once, so the loop still ends.
    std::stop_callback onShutdown(shutdown, [&wake] { wake.request_stop(); });
    std::stop_callback onExit(stop, [&wake] { wake.request_stop(); });
    std::mutex m;
    std::condition_variable_any never;
    std::unique_lock lock(m);
    // The predicate is always false, so a wait ends only by a stop or after 500 ms, when the
    // version flag is read again. The backgrounds may therefore follow the check by up to half a
    // second.
    while (!DataCenter::isVersionChecked) {
      never.wait_for(lock, wake.get_token(), std::chrono::milliseconds(VersionCheckPollMilliseconds),
                     [] { return false; });
      if (wake.stop_requested()) return;
    }
    MainThread::Post(&ImageArrivals::StartupBackgroundsReady);
  } catch (const std::exception& e) {
    Utils::Println(e);
  }
}

const std::vector<std::string> LoadingImageTask::LoadingImageNames = {"f"};

LoadingImageTask::LoadingImageTask(int32_t loadingImageIndex)
    : zoom(DataCenter::GetInstance().zoomLevel()), loadingImageIndex(loadingImageIndex) {}

void LoadingImageTask::Run() {
  try {
    // A negative index becomes a huge unsigned number, so -1 falls back to picture 0 just like an
    // index past the end.
    const size_t index = static_cast<size_t>(loadingImageIndex) < LoadingImageNames.size()
                             ? static_cast<size_t>(loadingImageIndex)
                             : 0;
    auto picture = ResourceUtils::LoadResourceImageAtZoom(LoadingImageNames[index], zoom);
    MainThread::Post([picture] { ImageArrivals::LoadingScreenPicture(picture); });
  } catch (const std::exception& e) {
    Utils::Println(e);
  }
}

}  // namespace Nuvero::Game
