// The background image loader of SizedEntity: two queues, two threads, the
// download order and the publication on the main thread.
#include <algorithm>
#include <cctype>
#include <chrono>
#include <mutex>

#include "core/BackgroundThread.h"
#include "core/BuildFlags.h"
#include "core/MainThread.h"
#include "core/Utils.h"
#include "data/CacheStore.h"
#include "data/DataCenter.h"
#include "render/GameImage.h"
#include "render/IconManager.h"
#include "render/ImageArrivals.h"
#include "render/ImageTasks.h"
#include "render/ResourceUtils.h"
#include "render/SizedEntity.h"

#include "core/WebGLBridge.h"

namespace Nuvero::Game {

using Engine::Platform::BackgroundThread;
using Engine::Platform::MainThread;
using Engine::Platform::ThreadHandle;

// The queues outlive every thread that waits on them: they are never destroyed.
SizedEntity::RequestQueue& SizedEntity::pendingImageLoads = *new RequestQueue();
// Requests that missed the cache. The load thread adds to this queue and the download thread takes
// from it.
SizedEntity::RequestQueue& SizedEntity::pendingImageDownloads = *new RequestQueue();
// Set by the one caller that starts the full download; atomic because callers may race for it.
std::atomic<bool> SizedEntity::isDownloadingFullImages{false};

namespace {

// The two loader threads and the stop source they share. The lock guards the three other members;
// the handles are set and cleared together, so both are null or both are set.
struct LoaderThreads {
  std::mutex lock;
  std::stop_source stop;
  std::shared_ptr<ThreadHandle> load;
  std::shared_ptr<ThreadHandle> download;
};

// Never destroyed, like the queues, so the exit guard in StartLoaderThreads can still use it while
// statics are being torn down.
LoaderThreads& Loaders() {
  static auto* loaders = new LoaderThreads();
  return *loaders;
}

// The casts matter: std::tolower is undefined for a negative char, which a byte above 127 can be.
bool StartsWithIgnoringCase(const std::string& text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

bool EndsWith(const std::string& text, std::string_view suffix) {
  return text.size() >= suffix.size() &&
         text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The erase is posted because the target cache is touched on the main thread only. The lambda
// holds its own reference to the request, which keeps it alive until then.
void RemoveFromTarget(const SizedEntity::RequestPtr& request) {
  if (request->targetCache == nullptr) return;
  MainThread::Post([request] { request->targetCache->erase(request->id); });
}

void Finish(const SizedEntity::RequestPtr& request) {
  IconManager::OnRequestFinished(request->cacheKey);
}

// On a loader thread: signalled when the loader or the client shuts down.
thread_local std::optional<std::stop_token> loaderStopping;

// The loop of one loader thread: takes requests until the loader or the client
// shuts down. The client's token is taken once, when the thread is started.
void RunLoader(SizedEntity::RequestQueue& queue, std::stop_token loaderStop, std::stop_token shutdown,
               void (*step)(const SizedEntity::RequestPtr&)) {
  // Take waits on a single token, so both stop signals are merged into this source. It is declared
  // before the callbacks and so outlives them. A token that is already stopped fires its callback
  // at once, and the loop then ends at the first Take.
  std::stop_source wake;
  std::stop_callback onLoaderStop(loaderStop, [&wake] { wake.request_stop(); });
  std::stop_callback onShutdown(shutdown, [&wake] { wake.request_stop(); });
  // Lets WaitUntilDataReady without arguments, called deep inside a step, end on the same signals
  // as the queue wait.
  loaderStopping = wake.get_token();
  for (;;) {
    auto request = queue.Take(wake.get_token());
    if (!request) return;
    step(*request);
    // Told only after the step, so the queue does not count as idle while a request is still being
    // worked on.
    queue.Finished();
  }
}

}  // namespace

void ImageLoadTask::Run() {
  RunLoader(SizedEntity::pendingImageLoads, stop, shutdown, &SizedEntity::LoadImageFromCache);
}

void ImageDownloadTask::Run() {
  RunLoader(SizedEntity::pendingImageDownloads, stop, shutdown, &SizedEntity::DownloadImage);
}

void SizedEntity::StartLoaderThreads() {
  // The browser path has no threads: the runner drains both queues frame by frame.
  if (Engine::Platform::WebGLBridge::IsWebGLRuntime) return;
  // The loader threads post to the main-thread queue: they are stopped before
  // it goes away at exit (it exists first, so it is destroyed after this guard).
  MainThread::PendingCount();
  // Built on the first call that gets this far, after the main-thread queue exists. Statics are
  // destroyed in reverse order, so the threads are joined first.
  static struct StopAtExit {
    ~StopAtExit() { SizedEntity::ResetImageLoaderForTests(); }
  } stopAtExit;
  auto& loaders = Loaders();
  std::lock_guard lock(loaders.lock);
  // One handle answers for both, as they are set and reset together under the lock.
  if (loaders.load) return;
  const std::stop_token stop = loaders.stop.get_token();
  const std::stop_token shutdown = BuildFlags::ShutdownToken();
  loaders.load =
      BackgroundThread::Start([stop, shutdown] { ImageLoadTask(stop, shutdown).Run(); }, "Nuvero image load");
  loaders.download = BackgroundThread::Start([stop, shutdown] { ImageDownloadTask(stop, shutdown).Run(); },
                                             "Nuvero image download");
}

// Signals first, then joins each thread for up to five seconds. The lock is held throughout, so a
// StartLoaderThreads call on another thread waits until the state is ready for a fresh start.
void SizedEntity::ResetImageLoaderForTests() {
  auto& loaders = Loaders();
  std::lock_guard lock(loaders.lock);
  loaders.stop.request_stop();
  for (auto* thread : {&loaders.load, &loaders.download}) {
    if (*thread) (*thread)->Join(std::chrono::milliseconds(5000));
    thread->reset();
  }
  // A stop request cannot be withdrawn. Without a new source the next threads would get a stopped
  // token and end at once.
  loaders.stop = std::stop_source();
  // Cleared after the joins, because a load step still running may add to the download queue.
  pendingImageLoads.Clear();
  pendingImageDownloads.Clear();
  isDownloadingFullImages = false;
}

// The load queue is asked first. Requests move only from loads to downloads, so the other order
// could find downloads idle, miss a request moving over, and then find loads idle too.
bool SizedEntity::IsImageLoaderIdle() {
  // The load thread hands a request on before it lets it go, so no request is
  // ever between the two.
  return pendingImageLoads.IsIdle() && pendingImageDownloads.IsIdle();
}

void SizedEntity::RequestImage(RequestPtr request) {
  StartLoaderThreads();
  pendingImageLoads.Add(std::move(request));
}

// A hit is posted to the main thread, a miss goes on to the download queue. A null request counts
// as a miss and is dropped by DownloadImage.
void SizedEntity::LoadImageFromCache(const RequestPtr& request) {
  try {
    auto image = request ? CacheStore::CreateImage(request->cacheKey) : nullptr;
    if (image) {
      PublishLoadedImage(request, std::move(image));
    } else {
      pendingImageDownloads.Add(request);
    }
  } catch (const std::exception&) {
    // The next request is taken.
  }
}

// On a loader thread the merged token applies; any other thread waits on the client's shutdown
// alone.
bool SizedEntity::WaitUntilDataReady() {
  return WaitUntilDataReady(loaderStopping ? *loaderStopping : BuildFlags::ShutdownToken());
}

bool SizedEntity::WaitUntilDataReady(std::stop_token token) {
  std::mutex m;
  std::condition_variable_any signalled;
  std::unique_lock lock(m);
  while (!DataCenter::IsDataReady()) {
    // Nobody notifies this local condition and the predicate is constantly false, so the call is a
    // 200 ms sleep that a stop request cuts short. Readiness is tested before the token: data that
    // is already there gives true even after a stop.
    signalled.wait_for(lock, token, std::chrono::milliseconds(200), [] { return false; });
    if (token.stop_requested()) return false;
  }
  return true;
}

std::string SizedEntity::ImageFolderPrefix() {
  const std::string& path = DataCenter::GetInstance().imagePath;
  return path.empty() ? "img/zoom" : path;
}

// StoreDownloaded and DeliverOnMain recognise map pictures by these two prefixes, so they must
// change together.
std::string SizedEntity::MapImageCacheKey(bool miniMap, int32_t mapId) {
  return (miniMap ? "mapscale_" : "mapsmall_") + std::to_string(mapId);
}

std::string SizedEntity::MapImageRemotePath(bool miniMap, int32_t mapId) {
  return (miniMap ? "mapscale/" : "map/") + std::to_string(mapId) + ".png";
}

// Matches a file named -1, the path of an image without a real id. The last test accepts other
// extensions, such as "/-1.jpg"; "/-12.png" does not match, because the dot must follow the 1.
bool SizedEntity::IsPlaceholderPath(const std::string& remotePath) {
  return EndsWith(remotePath, "/-1.png") || EndsWith(remotePath, "\\-1.png") ||
         remotePath.find("/-1.") != std::string::npos;
}

std::optional<std::vector<uint8_t>> SizedEntity::ReadLocalImageData(const std::string& remotePath) {
  for (const auto& candidate : ResourceUtils::LocalImageCandidates(remotePath)) {
    auto bytes = ResourceUtils::ReadLocalFile(candidate);
    // An empty file counts as missing, and the next candidate is tried.
    if (bytes && !bytes->empty()) return bytes;
  }
  return std::nullopt;
}

// Tries one address after another and returns the first answer: zoom 4, then the icon routes for
// known families, then zooms 2, 3 and 1. With the default prefix, zoom 4 of "a/5.png" is
// "img/zoom4/a/5.png" after the base.
std::optional<std::vector<uint8_t>> SizedEntity::DownloadFromServer(const ResourceRequest& request) {
  const std::string base = DataCenter::GetInstance().dataUrl;
  const std::string prefix = ImageFolderPrefix();
  const std::string& remote = request.remotePath;
  if (auto data = CacheStore::Download(base + prefix + "4/" + remote)) return data;

  std::string family;
  // The icon routes are built from the id, so a negative id skips them.
  if (request.id >= 0) {
    if (StartsWithIgnoringCase(remote, "iconChar/"))
      family = "char";
    else if (StartsWithIgnoringCase(remote, "iconClient/"))
      family = "client";
    else if (StartsWithIgnoringCase(remote, "iconTree/"))
      family = "tree";
  }
  if (!family.empty()) {
    const std::string id = std::to_string(request.id);
    std::vector<std::string> forms = {base + "api/icons/" + family + "/" + id + "?raw=1",
                                      base + "icons/" + family + "/" + id + ".png"};
    // Client icons have two more forms without the family in the path, so id 57 can cost four
    // attempts here, against two for the other families.
    if (family == "client") {
      forms.push_back(base + "api/icons/" + id + "?raw=1");
      forms.push_back(base + "icons/" + id + ".png");
    }
    for (const auto& url : forms) {
      if (auto data = CacheStore::Download(url)) return data;
    }
  }
  for (const char* zoom : {"2", "3", "1"}) {
    if (auto data = CacheStore::Download(base + prefix + zoom + "/" + remote)) return data;
  }
  return std::nullopt;
}

// For loader threads: reports the failure, ends the request and clears its target entry, the last
// through a post to the main thread.
void SizedEntity::FinishWithoutImage(const RequestPtr& request) {
  IconManager::OnRequestFailed(request->cacheKey);
  Finish(request);
  RemoveFromTarget(request);
}

// Every path for a non-null request ends it: here, in FinishWithoutImage or in DeliverOnMain. A
// placeholder path or a shutdown ends it without reporting a failure and leaves the target entry
// alone.
void SizedEntity::DownloadImage(const RequestPtr& request) {
  if (!request) return;
  try {
    if (request->remotePath.empty() || IsPlaceholderPath(request->remotePath)) {
      Finish(request);
      return;
    }
    if (!WaitUntilDataReady()) {
      Finish(request);
      return;
    }
    // Local files come before the server, so a local copy saves all network attempts.
    auto data = ReadLocalImageData(request->remotePath);
    if (!data) data = DownloadFromServer(*request);
    if (!data) {
      FinishWithoutImage(request);
      return;
    }
    auto image = StoreDownloaded(request, *data);
    MainThread::Post([request, image] { DeliverOnMain(request, image); });
  } catch (const std::exception& e) {
    Utils::Println(e);
    FinishWithoutImage(request);
  }
}

std::shared_ptr<GameImage> SizedEntity::StoreDownloaded(const RequestPtr& request,
                                                        const std::vector<uint8_t>& data) {
  // The descrambled bytes are what is cached and decoded, so a later cache lookup needs no
  // descrambling.
  const std::vector<uint8_t> plain = Utils::DescrambleResource(data);
  CacheStore::Write(request->cacheKey, plain);
  // The mini-map reads its picture from the cache itself.
  if (request->cacheKey.starts_with("mapscale_")) return nullptr;
  return CacheStore::CreateImage(plain);
}

void SizedEntity::DeliverOnMain(const RequestPtr& request, std::shared_ptr<GameImage> image) {
  const std::string& key = request->cacheKey;
  // The image is null by design here. Falling through to the publication would treat it as a
  // failure and erase the target entry.
  if (key.starts_with("mapscale_")) {
    Finish(request);
    ImageArrivals::MiniMapPictureStored();
    return;
  }
  // Which window is on top is game state, so the main thread asks whether the open map window
  // takes the picture or it is published like any other.
  if (key.starts_with("mapsmall_")) {
    // Without a taker the picture goes on to the normal publication below.
    if (auto* taker = ImageArrivals::SmallMapPictureTaker()) {
      Finish(request);
      taker->OnSmallMapPictureStored();
      return;
    }
  }
  PublishLoadedImageFromMain(request, std::move(image));
}

void SizedEntity::PublishLoadedImage(const RequestPtr& request, std::shared_ptr<GameImage> image) {
  MainThread::Post([request, image = std::move(image)] { PublishLoadedImageFromMain(request, image); });
}

// Main thread only, as it changes the target cache directly. The request is finished even when it
// has no target; a null image removes the entry instead of storing null.
void SizedEntity::PublishLoadedImageFromMain(const RequestPtr& request, std::shared_ptr<GameImage> image) {
  if (!request) return;
  Finish(request);
  if (request->targetCache == nullptr) return;
  if (image) {
    (*request->targetCache)[request->id] = image;
    ImageArrivals::ImagePublished(image);
  } else {
    request->targetCache->erase(request->id);
  }
}

// The ending for bytes already in hand on the main thread. It mirrors DownloadImage, but erases
// the target entry directly instead of posting. Missing and empty data both count as failure.
void SizedEntity::CompleteDownloadedImageOnMain(const RequestPtr& request,
                                                const std::optional<std::vector<uint8_t>>& data) {
  if (!request) return;
  try {
    if (!data || data->empty()) {
      IconManager::OnRequestFailed(request->cacheKey);
      Finish(request);
      if (request->targetCache != nullptr) request->targetCache->erase(request->id);
      return;
    }
    DeliverOnMain(request, StoreDownloaded(request, *data));
  } catch (const std::exception& e) {
    Utils::Println(e);
    IconManager::OnRequestFailed(request->cacheKey);
    Finish(request);
    if (request->targetCache != nullptr) request->targetCache->erase(request->id);
  }
}

void SizedEntity::StartFullImageDownload() {
  if (isDownloadingFullImages.load() || !DataCenter::NeedsFullDataDownload()) return;
  // Two callers can both pass the check above; the exchange lets only the one that saw false start
  // the thread.
  if (isDownloadingFullImages.exchange(true)) return;
  auto task = std::make_shared<FullImageDownloadTask>();
  // The lambda shares ownership of the task, which keeps it alive after this function returns.
  BackgroundThread::Start([task] { task->Run(); }, "Nuvero full image download");
}

}  // namespace Nuvero::Game
