// The browser path's downloads and data loading: routines of WebGLNetworkRunner that replace the
// start-up background tasks one for one. They live with the client flow because they drive the
// version-check screen, the server list, the game-data store and the icons.
#include <atomic>
#include <exception>
#include <string>

#include "core/BackgroundThread.h"
#include "core/BundledResources.h"
#include "core/ImageHeader.h"
#include "core/TextUtils.h"
#include "core/Utils.h"
#include "core/WebGLBridge.h"
#include "data/CacheStore.h"
#include "data/DataCenter.h"
#include "net/Session.h"
#include "net/WebGLNetworkRunner.h"
#include "platform/HttpClient.h"
#include "platform/Log.h"
#include "platform/ZipArchive.h"
#include "render/GameFont.h"
#include "render/IconManager.h"
#include "render/ResourceRequest.h"
#include "render/SizedEntity.h"
#include "screens/CheckVersionScreen.h"
#include "screens/ServerListLoadTask.h"
#include "world/Mob.h"
#include "world/Npc.h"

namespace Nuvero::Game {

using Engine::Platform::HttpClient;
using Engine::Platform::HttpError;
using Engine::Platform::Log;
using Engine::Platform::WebGLBridge;

namespace {

constexpr int32_t TextTimeoutMilliseconds = 12000;
constexpr int32_t BytesTimeoutMilliseconds = 30000;
constexpr double TextRetryPauseSeconds = 0.25;
constexpr double BytesRetryPauseSeconds = 0.3;
// Zoom folders in the order a zip pack is looked for; the first one that delivers wins.
constexpr int ResourceZooms[] = {4, 2, 3, 1};
constexpr const char* GameDataKey = "arr_data_game";
// Where the data site may keep the game data file and its supplement, tried in order.
const std::vector<std::string> GameDataFiles = {"data/arr_data_game.bin", "arr_data_game.bin",
                                                "arr_data_game.qorvex"};
const std::vector<std::string> SupplementalFiles = {"data/arr_data_game2.bin", "arr_data_game2.bin",
                                                    "data/data2.bin", "data2.bin"};

std::vector<std::string> UrlsUnder(const std::string& base, const std::vector<std::string>& files) {
  std::vector<std::string> urls;
  for (const auto& file : files) urls.push_back(base + file);
  return urls;
}

// One GET in flight. A browser host runs it by itself; here a worker thread does, and the
// routine only looks at `done` once per frame.
struct HttpFetch {
  std::atomic<bool> done{false};
  // Grows while the worker is still reading, so the routine can count bytes each frame without
  // touching `body`, which is not safe to read before `done`.
  std::atomic<int64_t> received{0};
  // Written by the worker before `done`, read after it.
  bool ok = false;
  int32_t status = 0;
  std::vector<uint8_t> body;
};

// The worker's lambda holds its own share of the fetch, so the object stays alive even if the
// routine that asked for it goes away first.
std::shared_ptr<HttpFetch> StartGet(const std::string& url, int32_t timeoutMilliseconds) {
  auto fetch = std::make_shared<HttpFetch>();
  Engine::Platform::BackgroundThread::Start(
      [fetch, url, timeoutMilliseconds] {
        try {
          auto response = HttpClient::Current()->Send(
              CacheStore::CreateRequest(url, timeoutMilliseconds, timeoutMilliseconds));
          fetch->status = response->Status();
          uint8_t buffer[16384];
          for (;;) {
            const size_t got = response->Read(buffer, sizeof buffer);
            if (got == 0) break;
            // Tested before the append, so `body` never grows past the limit. The throw is caught
            // below and the download ends as a failed fetch with an empty body.
            if (fetch->body.size() + got > CacheStore::MaxDownloadBytes) {
              throw HttpError("response above " + std::to_string(CacheStore::MaxDownloadBytes) + " bytes", 0,
                              false);
            }
            fetch->body.insert(fetch->body.end(), buffer, buffer + got);
            fetch->received.fetch_add(static_cast<int64_t>(got));
          }
          fetch->ok = true;
        } catch (const HttpError& error) {
          // The status is kept on failure because FetchBytesWithRetriesCoroutine uses it to tell a
          // 404 from an error worth another attempt.
          fetch->status = error.Status();
          fetch->body.clear();
        } catch (const std::exception&) {
          fetch->body.clear();
        }
        // The release store pairs with the acquire loads in Finished and in the byte fetch: a
        // reader that sees true also sees the final `ok`, `status` and `body`. It follows the
        // handlers, so a failed download ends the wait too.
        fetch->done.store(true, std::memory_order_release);
      },
      "Nuvero web fetch");
  return fetch;
}

WaitUntil Finished(const std::shared_ptr<HttpFetch>& fetch) {
  return WaitUntil{[fetch] { return fetch->done.load(std::memory_order_acquire); }};
}

// The result ends just before the zoom digit; ResourceDownloadRoutine appends the digit and a
// slash, giving for example "img/zoom4/".
std::string ImagePath() {
  const std::string& path = DataCenter::GetInstance().imagePath;
  return path.empty() ? "img/zoom" : path;
}

// Prefers the request's own size and falls back on the downloaded length. With id 3, remoteSize 0
// and 5000 bytes received, 5000 goes under "arr_check_3".
void RememberSize(const ResourceRequest& request, size_t length) {
  CacheStore::WriteInt("arr_check_" + std::to_string(request.id),
                       request.remoteSize >= 1 ? request.remoteSize : static_cast<int32_t>(length));
}

// The image lock removed, nothing else.
std::vector<uint8_t> WithoutImageLock(const std::vector<uint8_t>& data) {
  auto unlocked = ImageHeader::UnlockIfNeeded(std::make_shared<const std::vector<uint8_t>>(data));
  // When no unlocked copy comes back, the input is returned as it was.
  return unlocked ? *unlocked : data;
}

// Takes the bytes by value because unwrapping consumes them. The checks run in order and stop at
// the first failure; a false result sends LoadGameDataRoutine on to its next source.
bool ParseGameData(DataCenter& dc, std::vector<uint8_t> data) {
  auto unwrapped = Utils::UnlockAndInflateIfNeeded(std::move(data));
  return !unwrapped.empty() && dc.ReadArrDataGame(std::move(unwrapped)) &&
         WebGLNetworkRunner::IsCoreGameDataValid(dc);
}

}  // namespace

// Turns each "\r", "\n" or "\r\n" into "\r\n" and ends the last line with one too: "a\nb" becomes
// "a\r\nb\r\n", while "a\n" becomes "a\r\n" with no extra empty line. Empty input stays empty.
std::u16string WebGLNetworkRunner::NormalizeCrLf(const std::u16string& input) {
  std::u16string out;
  out.reserve(input.size() + 2);
  size_t start = 0;
  while (start < input.size()) {
    size_t end = input.find_first_of(u"\r\n", start);
    if (end == std::u16string::npos) end = input.size();
    out.append(input, start, end - start);
    out += u"\r\n";
    // Steps over the second half of a "\r\n" pair; without it "a\r\nb" would gain an empty line in
    // the middle.
    if (end < input.size() && input[end] == u'\r' && end + 1 < input.size() && input[end + 1] == u'\n') ++end;
    start = end + 1;
  }
  return out;
}

Routine WebGLNetworkRunner::FetchTextWithRetriesCoroutine(std::string url, int maxAttempts,
                                                          TextCallback onComplete) {
  // Zero or a negative count still makes one attempt, so the callback is reached with a real
  // result or nullopt.
  const int attempts = std::max(1, maxAttempts);
  for (int attempt = 1; attempt <= attempts; ++attempt) {
    auto fetch = StartGet(WebGLBridge::ResolveWebHttpUrl(url), TextTimeoutMilliseconds);
    {
      auto wait = Finished(fetch);
      co_await wait;
    }
    if (fetch->ok) {
      std::u16string text = TextUtils::FromUtf8(std::string(fetch->body.begin(), fetch->body.end()));
      // An empty body counts as a failed attempt and is retried, so the callback never receives an
      // empty text.
      if (!text.empty()) {
        onComplete(NormalizeCrLf(text));
        co_return;
      }
    }
    // The pause lies only between attempts; after the last one the failure is reported at once.
    if (attempt < attempts) {
      auto wait = WaitSeconds(TextRetryPauseSeconds);
      co_await wait;
    }
  }
  onComplete(std::nullopt);
}

Routine WebGLNetworkRunner::FetchBytesWithRetriesCoroutine(std::string url, int maxAttempts,
                                                           BytesCallback onComplete) {
  // The address is worked out once, before the loop, as it is the same for each attempt.
  const std::string address = WebGLBridge::ResolveWebHttpUrl(Utils::NormalizeImageUrl(url));
  const int attempts = std::max(1, maxAttempts);
  for (int attempt = 1; attempt <= attempts; ++attempt) {
    auto fetch = StartGet(address, BytesTimeoutMilliseconds);
    int64_t counted = 0;
    // The download's growth counts toward the connection's received bytes, frame by frame.
    while (!fetch->done.load(std::memory_order_acquire)) {
      const int64_t now = fetch->received.load();
      // Only the growth since the last frame is added: 1000 bytes and then 1500 in total add 1000
      // and then 500.
      Session::GetInstance().AddReceivedBytes(now - counted);
      counted = now;
      co_await NextFrame();
    }
    // The worker may add bytes between the last look in the loop and `done`, so the remainder is
    // settled here. Failed attempts count too, since their bytes did arrive.
    Session::GetInstance().AddReceivedBytes(fetch->received.load() - counted);
    if (fetch->ok && !fetch->body.empty()) {
      onComplete(std::move(fetch->body));
      co_return;
    }
    // A file the server does not have will not appear on a second try, so the remaining attempts
    // are skipped and the caller gets nullopt sooner.
    if (fetch->status == 404) break;
    if (attempt < attempts) {
      auto wait = WaitSeconds(BytesRetryPauseSeconds);
      co_await wait;
    }
  }
  onComplete(std::nullopt);
}

Routine WebGLNetworkRunner::FetchFirstBytes(std::vector<std::string> urls, int attempts,
                                            std::shared_ptr<std::optional<std::vector<uint8_t>>> out) {
  // Addresses are tried one after another, each with its own attempts: three addresses with two
  // attempts make at most six requests. The result is shared through `out` because the callback
  // runs inside another routine.
  for (const auto& url : urls) {
    {
      auto wait = Join(RoutineScheduler::Start(FetchBytesWithRetriesCoroutine(
          url, attempts, [out](std::optional<std::vector<uint8_t>> data) { *out = std::move(data); })));
      co_await wait;
    }
    // Each finished fetch overwrites `*out`, with nullopt on failure, so it holds the first body
    // received or stays empty when all addresses fail.
    if (*out) co_return;
  }
}

// A failed download leaves the cache entry as it was. The returned handle lets a caller wait for
// the end, but it does not tell whether the data arrived.
RoutineHandle WebGLNetworkRunner::DownloadAndCacheAsync(std::string cacheKey, std::string url) {
  return RoutineScheduler::Start(
      FetchBytesWithRetriesCoroutine(std::move(url), 2, [cacheKey](std::optional<std::vector<uint8_t>> data) {
        if (data && !data->empty()) CacheStore::Write(cacheKey, *data);
      }));
}

Routine WebGLNetworkRunner::ExtractZipToCacheCoroutine(std::vector<uint8_t> zipData,
                                                       bool replaceLoadedIcons) {
  // The zip bytes are a by-value parameter and so live in the routine's own frame; they stay valid
  // across the frame waits below for as long as the archive may need them.
  std::unique_ptr<Engine::Platform::ZipArchive> archive;
  try {
    archive = std::make_unique<Engine::Platform::ZipArchive>(zipData);
  } catch (const std::exception&) {
    // An unreadable archive ends the routine quietly, before any entry is extracted. The caller's
    // Join completes as usual and sees no error.
    co_return;
  }
  uint64_t packBytes = 0;
  const uint64_t count = archive->EntryCount();
  for (uint64_t i = 0; i < count; ++i) {
    try {
      CacheStore::ExtractZipEntry(*archive, i, replaceLoadedIcons, packBytes);
    } catch (const std::exception&) {
      // A bad entry is skipped.
    }
    // Gives the frame back after each batch so that a large pack does not freeze the picture.
    // Skipped entries count toward the batch as well.
    if ((i + 1) % ZipEntriesPerFrame == 0) co_await NextFrame();
  }
}

// ---- Start-up routines ---------------------------------------------------------------------------

void WebGLNetworkRunner::StartVersionCheck(std::shared_ptr<CheckVersionScreen> screen, std::string checkUrl) {
  RoutineScheduler::Start(VersionCheckRoutine(std::move(screen), std::move(checkUrl)));
}

Routine WebGLNetworkRunner::VersionCheckRoutine(std::shared_ptr<CheckVersionScreen> screen,
                                                std::string checkUrl) {
  Session::GetInstance().ExchangeReceivedByteCount(0);
  auto text = std::make_shared<std::optional<std::u16string>>();
  {
    auto wait = Join(RoutineScheduler::Start(FetchTextWithRetriesCoroutine(
        std::move(checkUrl), 2,
        [text](std::optional<std::u16string> fetched) { *text = std::move(fetched); })));
    co_await wait;
  }
  // A null pointer says that both attempts brought no text. The pointer reaches into `text`, which
  // this routine keeps alive during the call.
  CheckVersionScreen::ApplyVersionCheck(*screen, *text ? &**text : nullptr);
}

void WebGLNetworkRunner::StartServerListLoad() {
  RoutineScheduler::Start(ServerListRoutine());
}

Routine WebGLNetworkRunner::ServerListRoutine() {
  auto text = std::make_shared<std::optional<std::u16string>>();
  {
    auto wait = Join(RoutineScheduler::Start(FetchTextWithRetriesCoroutine(
        DataCenter::GetInstance().dataUrl + "serverlist.txt", 2,
        [text](std::optional<std::u16string> fetched) { *text = std::move(fetched); })));
    co_await wait;
  }
  // A missing reply and one of nothing but white space are treated alike, so the built-in list
  // replaces both.
  const bool blank = !*text || TextUtils::Trim(**text).empty();
  ServerListLoadTask::ApplyServerList(blank ? ServerListLoadTask::BuiltInServerListText() : **text);
}

void WebGLNetworkRunner::StartGameDataDownload(std::shared_ptr<CheckVersionScreen> screen,
                                               std::shared_ptr<ResourceRequest> request) {
  RoutineScheduler::Start(GameDataDownloadRoutine(std::move(screen), std::move(request)));
}

Routine WebGLNetworkRunner::GameDataDownloadRoutine(std::shared_ptr<CheckVersionScreen> screen,
                                                    std::shared_ptr<ResourceRequest> request) {
  auto data = std::make_shared<std::optional<std::vector<uint8_t>>>();
  {
    // A single address goes through FetchFirstBytes for its shared result; the data file gets
    // three attempts where the resource packs get two.
    auto wait = Join(RoutineScheduler::Start(FetchFirstBytes(
        std::vector<std::string>(1, DataCenter::GetInstance().dataUrl + request->remotePath), 3, data)));
    co_await wait;
  }
  if (!*data) {
    // `isDone` stays unset on this path and the completion check is not made, so the request does
    // not pass for finished.
    screen->ShowConnectionError();
    co_return;
  }
  // The load below is not handed these bytes; it starts from the cache, so this write has to come
  // before it.
  if (!CacheStore::ReadBoolean("arr_savemap")) CacheStore::Write(request->cacheKey, **data);
  RememberSize(*request, (*data)->size());
  {
    // Waits for the whole load, so the tables have been filled and the frames linked before the
    // screen learns that the request is done.
    auto wait = Join(StartLoadGameData(DataCenter::GetInstance()));
    co_await wait;
  }
  WebGLBridge::SyncPersistentFs();
  // Must be set before the check on the next line, which otherwise would still find this request
  // open.
  request->isDone = true;
  CheckVersionScreen::CheckDownloadsComplete(*screen);
}

void WebGLNetworkRunner::StartResourceDownload(std::shared_ptr<CheckVersionScreen> screen,
                                               std::shared_ptr<ResourceRequest> request) {
  RoutineScheduler::Start(ResourceDownloadRoutine(std::move(screen), std::move(request)));
}

Routine WebGLNetworkRunner::ResourceDownloadRoutine(std::shared_ptr<CheckVersionScreen> screen,
                                                    std::shared_ptr<ResourceRequest> request) {
  std::vector<std::string> urls;
  for (int zoom : ResourceZooms) {
    // With the default image path and a remote path of "Client.zip" this gives
    // "img/zoom4/Client.zip" under the data address, followed by zoom2, zoom3 and zoom1.
    urls.push_back(DataCenter::GetInstance().dataUrl + ImagePath() + std::to_string(zoom) + "/" +
                   request->remotePath);
  }
  auto data = std::make_shared<std::optional<std::vector<uint8_t>>>();
  {
    auto wait = Join(RoutineScheduler::Start(FetchFirstBytes(std::move(urls), 2, data)));
    co_await wait;
  }
  const bool client = request->remotePath.find("Client") != std::string::npos;
  // A missing pack is no error here, unlike missing game data: the request is closed as done and
  // the images are fetched on demand by PumpLazyImageQueues.
  if (!*data) {
    Log::Warning("[Nuvero-WebGL] Không tìm thấy gói zip '" + request->remotePath +
                 "' trên Web, chuyển sang chế độ tải động theo nhu cầu!");
    // Raised without a pack too, so that a missing one does not leave the client images marked as
    // still to come.
    if (client) DataCenter::GetInstance().isClientImagesLoaded = true;
    request->isDone = true;
    CheckVersionScreen::CheckDownloadsComplete(*screen);
    co_return;
  }
  // Taken now because the bytes are moved into the extraction below, after which their size is
  // lost.
  const size_t length = (*data)->size();
  {
    auto wait = Join(RoutineScheduler::Start(ExtractZipToCacheCoroutine(std::move(**data), false)));
    co_await wait;
  }
  {
    // The icon resets read the game data; on the main thread they must not wait for it blocking.
    auto wait = WaitUntil{[] { return DataCenter::IsDataReady(); }};
    co_await wait;
  }
  // Extraction only filled the cache; these branches renew what is already in memory. The first
  // match wins, and a path with none of the three names needs no reset.
  if (client) {
    IconManager::PublishPreloadedClientIcons(IconManager::LoadPreloadedClientIconImages(false));
    DataCenter::ReloadBaseImages();
  } else if (request->remotePath.find("Char") != std::string::npos) {
    IconManager::ResetCharIcons();
  } else if (request->remotePath.find("font") != std::string::npos) {
    GameFont::InitRenderers();
  }
  // Written only after extraction and resets, so a run that stops halfway leaves no new size
  // record for the pack.
  RememberSize(*request, length);
  WebGLBridge::SyncPersistentFs();
  request->isDone = true;
  CheckVersionScreen::CheckDownloadsComplete(*screen);
}

// ---- Game-data load ---------------------------------------------------------------------------

bool WebGLNetworkRunner::IsCoreGameDataValid(DataCenter& dc) {
  // Item templates and waypoints are left out on purpose of this test: LoadGameDataRoutine looks
  // at those two later and fetches the supplement when either is empty.
  return !dc.mobTemplates.empty() && !dc.npcTemplates.empty() && !dc.mapTemplates.empty() &&
         !dc.bodyFramesTable.empty();
}

// Belongs after the last data source has been read, since it walks only the templates present at
// the time of the call.
void WebGLNetworkRunner::LinkAllTemplateFrames(DataCenter& dc) {
  for (const auto& mob : dc.mobTemplates) Mob::EnsureTemplateFrames(mob);
  for (const auto& npc : dc.npcTemplates) Npc::EnsureTemplateFrames(npc);
}

RoutineHandle WebGLNetworkRunner::StartLoadGameData(DataCenter& dataCenter) {
  return RoutineScheduler::Start(LoadGameDataRoutine(dataCenter));
}

Routine WebGLNetworkRunner::LoadGameDataRoutine(DataCenter& dc) {
  // Sources are tried in the order cache, bundled file, data site, each only if the one before
  // gave no valid data. The DataCenter is held by reference across waits, so it must outlive this
  // routine.
  GameFont::InitRenderers();
  co_await NextFrame();
  bool loaded = false;
  try {
    auto cached = CacheStore::Read(GameDataKey);
    // An exception from a damaged cache entry leaves `loaded` false and so counts as a plain miss.
    loaded = cached && !cached->empty() && ParseGameData(dc, std::move(*cached));
  } catch (const std::exception&) {
  }
  if (!loaded) {
    try {
      auto bundled = Engine::Platform::BundledResources::TryReadBytes(GameDataKey);
      // Passes a copy, not a move, because the untouched bytes are needed for the cache write that
      // follows.
      if (bundled && !bundled->empty() && ParseGameData(dc, *bundled)) {
        // Stored only once it has parsed, so the next start can succeed at the cache step with
        // this data.
        CacheStore::Write(GameDataKey, WithoutImageLock(*bundled));
        loaded = true;
      }
    } catch (const std::exception& error) {
      Log::Warning(std::string("[Nuvero-WebGL] Bundled arr_data_game warning: ") + error.what());
    }
  }
  if (!loaded) {
    const std::string& base = dc.dataUrl;
    auto data = std::make_shared<std::optional<std::vector<uint8_t>>>();
    {
      auto wait = Join(RoutineScheduler::Start(FetchFirstBytes(UrlsUnder(base, GameDataFiles), 2, data)));
      co_await wait;
    }
    if (*data) {
      try {
        CacheStore::Write(GameDataKey, WithoutImageLock(**data));
        auto stored = CacheStore::Read(GameDataKey);
        // Parses what the cache gives back and uses the downloaded bytes only if the read returns
        // nothing, which still fills the tables when storing did not work.
        dc.ReadArrDataGame(Utils::UnlockAndInflateIfNeeded(stored ? std::move(*stored) : std::move(**data)));
      } catch (const std::exception& error) {
        Log::Warning(std::string("[Nuvero-WebGL] ReadArrDataGame warning: ") + error.what());
      }
    }
  }
  dc.EnsureSupplementalDataLoaded();
  // Either table being empty is enough to ask the data site for the supplement.
  if (dc.dataWayPoint.empty() || dc.itemTemplates.empty()) {
    const std::string& base = dc.dataUrl;
    auto data = std::make_shared<std::optional<std::vector<uint8_t>>>();
    {
      auto wait = Join(RoutineScheduler::Start(FetchFirstBytes(UrlsUnder(base, SupplementalFiles), 2, data)));
      co_await wait;
    }
    if (*data) {
      try {
        dc.ReadSupplementalDataSmart(**data);
      } catch (const std::exception& error) {
        Log::Warning(std::string("[Nuvero-WebGL] ReadArrDataGame2 warning: ") + error.what());
      }
    }
  }
  // Comes after both data reads, so templates added by the supplement are linked as well.
  LinkAllTemplateFrames(dc);
  Log::Info("[Nuvero-WebGL] GameData loaded: maps=" + std::to_string(dc.mapTemplates.size()) + ", mobs=" +
            std::to_string(dc.mobTemplates.size()) + ", npcs=" + std::to_string(dc.npcTemplates.size()) +
            ", bodyFrames=" + std::to_string(dc.bodyFramesTable.size()) +
            ", items=" + std::to_string(dc.itemTemplates.size()) +
            ", waypoints=" + std::to_string(dc.dataWayPoint.size()));
  // Opens the download half of PumpLazyImageQueues, which holds back until now. It is raised
  // whichever source served, after the tables and frames are in place.
  dc.isGameDataLoaded = true;
  IconManager::DisposeCharIcons();
  IconManager::PublishPreloadedClientIcons(IconManager::LoadPreloadedClientIconImages(false));
}

// ---- On-demand images ----------------------------------------------------------------------------

std::vector<std::string> WebGLNetworkRunner::BuildLazyImageCandidateUrls(DataCenter& dataCenter,
                                                                         const ResourceRequest& request) {
  // The base is made to end in a slash so the parts below can be joined directly; an empty data
  // address becomes "/".
  std::string base = dataCenter.dataUrl.empty() ? "/" : dataCenter.dataUrl;
  if (!base.ends_with('/')) base += '/';
  const std::string path = dataCenter.imagePath.empty() ? "img/zoom" : dataCenter.imagePath;
  const std::string& rp = request.remotePath;
  // Order matters, as the first usable reply wins. With base "/", the default path, id 7 and
  // "iconchar/7.png" the list is "/img/zoom4/iconchar/7.png", "/api/icons/char/7?raw=1",
  // "/icons/char/7.png", then the zoom2, zoom3 and zoom1 files. A client icon gets two addresses
  // more, eight in all.
  std::vector<std::string> urls{base + path + "4/" + rp};
  static const std::pair<const char*, const char*> Families[] = {
      {"iconchar/", "char"}, {"iconclient/", "client"}, {"icontree/", "tree"}};
  // Eleven characters cover the longest prefix, "iconclient/". Only this copy is lower-cased for
  // the comparison; the addresses keep the spelling of the remote path.
  std::string lower = rp.substr(0, std::min<size_t>(rp.size(), 11));
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const auto& [prefix, family] : Families) {
    // A negative id has no icon address, so such a request keeps just the four zoom files.
    if (!lower.starts_with(prefix) || request.id < 0) continue;
    const std::string id = std::to_string(request.id);
    urls.push_back(base + "api/icons/" + family + "/" + id + "?raw=1");
    urls.push_back(base + "icons/" + family + "/" + id + ".png");
    if (std::string_view(family) == "client") {
      urls.push_back(base + "icons/" + id + ".png");
      urls.push_back(base + "api/icons/" + id + "?raw=1");
    }
    break;
  }
  for (const char* zoom : {"2/", "3/", "1/"}) urls.push_back(base + path + zoom + rp);
  return urls;
}

void WebGLNetworkRunner::PumpLazyImageQueues() {
  // The bound limits how many images are decoded in one call. A cache miss moves on to the
  // download queue and may start downloading within this same call.
  for (int i = 0; i < MaxLazyImageLoadsPerTick; ++i) {
    auto next = SizedEntity::pendingImageLoads.TryTake();
    if (!next) break;
    try {
      auto request = *next;
      if (request) {
        if (auto image = CacheStore::CreateImage(request->cacheKey)) {
          SizedEntity::PublishLoadedImageFromMain(request, image);
        } else {
          SizedEntity::pendingImageDownloads.Add(request);
        }
      }
    } catch (const std::exception&) {
    }
    // Reached for each item taken, including a null request and one whose load threw, so that
    // every successful TryTake is matched by one Finished.
    SizedEntity::pendingImageLoads.Finished();
  }
  // Images found in the cache are served before the game data is ready, but downloads are not;
  // their requests simply stay queued.
  if (!DataCenter::GetInstance().isGameDataLoaded) return;
  // The count rises inside DownloadLazyImageCoroutine, not here, so the loop sees a new download
  // only once that routine has begun to run. Requests it turns away never raise the count.
  while (activeImageDownloads < MaxConcurrentImageDownloads) {
    auto next = SizedEntity::pendingImageDownloads.TryTake();
    if (!next) break;
    SizedEntity::pendingImageDownloads.Finished();
    RoutineScheduler::Start(DownloadLazyImageCoroutine(*next));
  }
}

Routine WebGLNetworkRunner::DownloadLazyImageCoroutine(std::shared_ptr<ResourceRequest> request) {
  if (!request || request->remotePath.empty() || request->remotePath.ends_with("/-1.png") ||
      request->remotePath.ends_with("\\-1.png") || request->remotePath.find("/-1.") != std::string::npos) {
    // IconManager is told even for a request that cannot be fetched, just as at the normal end, so
    // the key does not stay open.
    if (request) IconManager::OnRequestFinished(request->cacheKey);
    co_return;
  }
  // Raised after the early exit above and lowered on the last line; a new way out between the two
  // must lower it as well, or a download slot is lost.
  ++activeImageDownloads;
  std::optional<std::vector<uint8_t>> taken;
  // Each address gets one attempt only; the list itself takes the place of retries.
  for (const auto& url : BuildLazyImageCandidateUrls(DataCenter::GetInstance(), *request)) {
    auto fetch = StartGet(WebGLBridge::ResolveWebHttpUrl(url), TextTimeoutMilliseconds);
    {
      auto wait = Finished(fetch);
      co_await wait;
    }
    if (!fetch->ok || fetch->body.empty()) continue;
    auto unlocked = ImageHeader::UnlockIfNeeded(std::make_shared<const std::vector<uint8_t>>(fetch->body));
    int32_t width = 0;
    int32_t height = 0;
    // A successful reply may still be something other than a picture, such as an error page, so it
    // must yield a positive width and height before it is accepted. Otherwise the next address is
    // tried.
    if (unlocked && ImageHeader::TryReadSize(unlocked, width, height) && width > 0 && height > 0) {
      // Only the accepted body is counted, whereas the byte fetch also counts failed attempts.
      Session::GetInstance().AddReceivedBytes(static_cast<int64_t>(fetch->body.size()));
      // Unlocking served the size test alone; the bytes are handed on as they were received.
      taken = std::move(fetch->body);
      break;
    }
  }
  if (taken) {
    SizedEntity::CompleteDownloadedImageOnMain(request, taken);
  } else if (request->targetCache != nullptr) {
    // Without an image the id is taken out of the target cache, so it no longer passes for present
    // there.
    request->targetCache->erase(request->id);
  }
  IconManager::OnRequestFinished(request->cacheKey);
  --activeImageDownloads;
}

}  // namespace Nuvero::Game
