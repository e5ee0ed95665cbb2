// The image loader: cache, local folders and image server in order, published
// on the main thread; the icon families on top of it.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/Main.h"
#include "core/TestMainThread.h"
#include "core/Utils.h"
#include "data/CacheStore.h"
#include "data/DataCenter.h"
#include "features/quests/MapWindow.h"
#include "game/GameScreen.h"
#include "game/MiniMap.h"
#include "platform/Log.h"
#include "platform/PlatformTexture.h"
#include "render/FontTestSupport.h"
#include "render/FallbackDraws.h"
#include "render/GameImage.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "render/ResourceUtils.h"
#include "render/SizedEntity.h"
#include "support/LocalHttpServer.h"
#include "support/TempDataFolder.h"

namespace Nuvero::Game {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// Every byte is 0xC0, so pictures differ only by size, and the tests recognise which source
// answered by the width they get back. The cast comes first so that the product is computed in
// size_t: 12 by 8 gives 384 bytes.
Bytes Png(int width, int height) {
  std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4, 0xC0);
  return Engine::Platform::PlatformTexture::EncodePng(width, height, rgba);
}

// Empty bytes still leave an existing file of length 0, which the local folder test depends on.
// The stream is a temporary, so the file is flushed and closed before the caller goes on.
void WriteFile(const fs::path& file, const Bytes& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Fonts of 8 pixels a character while a map window lives (it lays out its lists with them).
struct FixedFonts {
  // Old renderers and metrics go first, then the faces are set, then the renderers are made. The
  // four faces share one object, so text measures the same in each of them.
  FixedFonts() {
    Reset();
    Graphics::ttfFace = Graphics::seagullFace = Graphics::rockwellFace = Graphics::mangCauFace =
        std::make_shared<Testing::FixedFace>(8.0f);
    Graphics::fontAtlasZoom = 1;
    GameFont::InitRenderers();
  }
  // The faces and renderers are static state, so they are dropped here or they would reach the
  // tests that follow.
  ~FixedFonts() { Reset(); }
  static void Reset() {
    GameFont::ResetForTests();
    Graphics::ResetFontsForTests();
    Engine::Rendering::GlyphMetricsTable::ResetForTests();
  }
};

// Gives each test a fresh loader, data folder and icon state, and a real HTTP server on this
// machine. The server's handler runs off the test's thread, so hits and served are touched only
// under hitsLock while it is up. The test's own thread plays the main thread: publications run
// when it drains the queue, which is why tests may read target without a lock.
class ImageLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SizedEntity::ResetImageLoaderForTests();
    folder.emplace("nuvero-images");
    DataCenter::ResetForTests();
    GameScreen::ResetForTests();
    IconManager::ResetForTests();
    CacheStore::localImageFolders.clear();
    // The pattern takes every path, so an address nobody serves is still recorded and then
    // answered with 404.
    server.server().Get(R"(/.*)", [this](const httplib::Request& request, httplib::Response& response) {
      // A target equal to the last one recorded is not added again, so back-to-back repeats count
      // once. Rounds over several addresses still count separately, because other addresses lie
      // between two requests for the first one.
      std::lock_guard lock(hitsLock);
      // Recorded before answering, so that the order is the client's.
      if (hits.empty() || hits.back() != request.target) hits.push_back(request.target);
      // Looked up by path without the query, while hits keeps the full target:
      // "/api/icons/5?raw=1" is recorded as such but would be served under "/api/icons/5".
      auto it = served.find(request.path);
      if (it == served.end()) {
        response.status = 404;
        return;
      }
      response.set_content(std::string(it->second.begin(), it->second.end()), "image/png");
    });
    server.Start();
    auto& data = DataCenter::GetInstance();
    data.dataUrl = server.Url("/");
    // Requests wait for this flag, so it is on by default; the tests about the waiting turn it off
    // themselves.
    data.isGameDataLoaded = true;
  }

  // The order matters. The loader is reset first, then the publications still queued are run while
  // target and the singletons they write to exist, and only then is the rest taken down.
  void TearDown() override {
    SizedEntity::ResetImageLoaderForTests();
    main.Drain();
    // Must be stopped here and not left to the destructor: members are destroyed in reverse order,
    // so served, hits and hitsLock would go before the server whose handler uses them.
    server.Stop();
    CacheStore::localImageFolders.clear();
    IconManager::ResetForTests();
    GameScreen::ResetForTests();
    DataCenter::ResetForTests();
    // Drops the clocks some tests install; those hold a reference to a local variable of the test
    // body, which has ended by now.
    Utils::SetClockSource({});
    folder.reset();
  }

  // May be called while the server runs: the next request for the path sees the new bytes, so a
  // test can make a missing picture appear later.
  void Serve(const std::string& path, const Bytes& bytes) {
    std::lock_guard lock(hitsLock);
    served[path] = bytes;
  }
  // Returns a copy, so callers can loop over it while the server goes on recording.
  std::vector<std::string> Hits() {
    std::lock_guard lock(hitsLock);
    return hits;
  }

  // The request holds a plain pointer to the target map, so the map must outlive it; the fixture's
  // member and the static icon maps do.
  static std::shared_ptr<ResourceRequest> Request(int16_t id, const std::string& remote,
                                                  const std::string& key, ResourceRequest::ImageMap* target) {
    auto request = std::make_shared<ResourceRequest>();
    request->id = id;
    request->remotePath = remote;
    request->cacheKey = key;
    request->targetCache = target;
    return request;
  }

  // Runs the main thread's queue until the condition holds (or gives up after 20 s).
  template <typename Condition>
  bool RunUntil(Condition condition) {
    // Draining comes before the check, so work already queued counts in the first pass. 4000
    // passes with 5 ms of sleep make the 20 s, a little more with the time spent draining.
    for (int i = 0; i < 4000; ++i) {
      main.Drain();
      if (condition()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
  }
  // For tests where no picture will arrive to wait for. Both parts are needed: a loader that has
  // finished may have left a publication in the queue that has not run yet.
  bool RunUntilIdle() {
    return RunUntil(
        [] { return SizedEntity::IsImageLoaderIdle() && Engine::Platform::MainThread::PendingCount() == 0; });
  }

  TestMainThread main;
  std::optional<Tests::TempDataFolder> folder;
  Tests::LocalHttpServer server;
  std::mutex hitsLock;
  std::vector<std::string> hits;
  std::map<std::string, Bytes> served;
  ResourceRequest::ImageMap target;
};

TEST_F(ImageLoaderTest, CachedImageIsPublishedOnTheMainThreadWithoutDownload) {
  // The game map keeps what is published until it disposes it.
  auto game = GameScreen::GetInstance();
  CacheStore::Write("client_icon_7", Png(12, 8));
  SizedEntity::RequestImage(Request(7, "iconClient/7.png", "client_icon_7", &target));
  // Nothing reaches the map before the main thread runs the publication.
  ASSERT_TRUE(RunUntil([&] { return target.count(7) == 1; }));
  EXPECT_EQ(target[7]->width, 12);
  EXPECT_EQ(target[7]->height, 8);
  EXPECT_EQ(game->pendingDisposeImages.size(), 1u);
  // The server records even what it refuses, so an empty list proves that no address was tried.
  EXPECT_TRUE(Hits().empty());
}

TEST_F(ImageLoaderTest, LocalFolderComesBeforeTheServerAndEmptyFilesAreSkipped) {
  const fs::path first = folder->Path() / "zoom4";
  const fs::path second = folder->Path() / "zoom2";
  CacheStore::localImageFolders = {first.string(), second.string()};
  // Three sources hold the picture and each would show differently: the first folder has an empty
  // file, the second a width of 6, the server a width of 40. Getting 6 means the empty file was
  // passed over and the search ended before the server.
  WriteFile(first / "misc/9.png", {});
  WriteFile(second / "misc/9.png", Png(6, 5));
  Serve("/img/zoom4/misc/9.png", Png(40, 40));

  SizedEntity::RequestImage(Request(9, "misc/9.png", "pic_9", &target));
  ASSERT_TRUE(RunUntil([&] { return target.count(9) == 1; }));
  EXPECT_EQ(target[9]->width, 6);
  EXPECT_TRUE(Hits().empty());
  // The file found is kept in the cache under the request's key.
  EXPECT_TRUE(CacheStore::Read("pic_9").has_value());
}

TEST_F(ImageLoaderTest, ServerIsAskedInOrderUntilOneAnswers) {
  // Only zoom 3 has it, so the four addresses before it answer 404 and the chain stops there: zoom
  // 1, which comes after it, must not appear in the list.
  Serve("/img/zoom3/iconChar/7.png", Png(16, 16));
  SizedEntity::RequestImage(Request(7, "iconChar/7.png", "char_icon_7", &target));
  ASSERT_TRUE(RunUntil([&] { return target.count(7) == 1; }));
  const std::vector<std::string> expected = {"/img/zoom4/iconChar/7.png", "/api/icons/char/7?raw=1",
                                             "/icons/char/7.png", "/img/zoom2/iconChar/7.png",
                                             "/img/zoom3/iconChar/7.png"};
  EXPECT_EQ(Hits(), expected);
  EXPECT_EQ(target[7]->width, 16);
  EXPECT_EQ(CacheStore::Read("char_icon_7")->size(), Png(16, 16).size());
}

TEST_F(ImageLoaderTest, ClientFamilyAlsoTriesTheFormsWithoutFamily) {
  SizedEntity::RequestImage(Request(5, "iconClient/5.png", "client_icon_5", &target));
  // Nothing is served, so the whole chain is walked and there is no picture to wait for. Compared
  // with the char family, two forms without the family name come in after the icon service's own.
  ASSERT_TRUE(RunUntilIdle());
  const std::vector<std::string> expected = {"/img/zoom4/iconClient/5.png",
                                             "/api/icons/client/5?raw=1",
                                             "/icons/client/5.png",
                                             "/api/icons/5?raw=1",
                                             "/icons/5.png",
                                             "/img/zoom2/iconClient/5.png",
                                             "/img/zoom3/iconClient/5.png",
                                             "/img/zoom1/iconClient/5.png"};
  EXPECT_EQ(Hits(), expected);
  EXPECT_EQ(target.count(5), 0u);
}

TEST_F(ImageLoaderTest, PlaceholderRequestsFinishAtOnceEvenBeforeTheGameData) {
  DataCenter::GetInstance().isGameDataLoaded = false;
  // The name -1 is recognised behind either kind of slash and with either extension. If one of
  // these were to wait for the game data, the loader would stay busy and the wait below would give
  // up.
  for (const char* remote : {"iconClient/-1.png", "iconChar\\-1.png", "map/-1.jpg"}) {
    SizedEntity::RequestImage(Request(1, remote, "pic_1", &target));
  }
  // Not waiting for the game data: the loader is idle again although it is not ready.
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_TRUE(Hits().empty());
  EXPECT_TRUE(target.empty());
}

TEST_F(ImageLoaderTest, RequestWaitsForTheGameDataThenProceeds) {
  Serve("/img/zoom4/iconTree/3.png", Png(8, 8));
  DataCenter::GetInstance().isGameDataLoaded = false;
  SizedEntity::RequestImage(Request(3, "iconTree/3.png", "tree_3", &target));
  // Time enough for a request that ignored the flag to reach the server; without the pause the
  // checks below could pass merely because the loader had not started.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  main.Drain();
  EXPECT_FALSE(SizedEntity::IsImageLoaderIdle());
  EXPECT_TRUE(Hits().empty());
  DataCenter::GetInstance().isGameDataLoaded = true;
  ASSERT_TRUE(RunUntil([&] { return target.count(3) == 1; }));
  EXPECT_EQ(Hits(), std::vector<std::string>{"/img/zoom4/iconTree/3.png"});
}

TEST_F(ImageLoaderTest, DataWaitEndsAtShutdown) {
  DataCenter::GetInstance().isGameDataLoaded = false;
  std::stop_source shutdown;
  // -1 means still waiting, 0 that the wait ended without data, 1 that the data is ready. The
  // check after the pause does not abort the test on failure, so the thread is joined in every
  // case.
  std::atomic<int> result{-1};
  std::thread waiter([&] { result = SizedEntity::WaitUntilDataReady(shutdown.get_token()) ? 1 : 0; });
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(result.load(), -1);
  shutdown.request_stop();
  waiter.join();
  EXPECT_EQ(result.load(), 0);

  DataCenter::GetInstance().isGameDataLoaded = true;
  // No stop is ever requested on this token, so the true comes from the flag alone.
  EXPECT_TRUE(SizedEntity::WaitUntilDataReady(std::stop_source().get_token()));
}

TEST_F(ImageLoaderTest, MiniMapPictureIsStoredAndRefreshesTheMiniMap) {
  Serve("/img/zoom4/mapscale/12.png", Png(20, 10));
  auto game = GameScreen::GetInstance();
  game->miniMap = std::make_shared<MiniMap>(0, 0, 0, 0, nullptr);
  // The request carries the same id as the current map. The arrival shows in pendingMapId and in
  // the cache, while target stays empty: the picture is not published as an ordinary image.
  game->mapID = 12;
  SizedEntity::RequestImage(Request(12, SizedEntity::MapImageRemotePath(true, 12),
                                    SizedEntity::MapImageCacheKey(true, 12), &target));
  ASSERT_TRUE(RunUntil([&] { return game->miniMap->pendingMapId == 12; }));
  EXPECT_TRUE(CacheStore::Read("mapscale_12").has_value());
  EXPECT_TRUE(target.empty());
}

TEST_F(ImageLoaderTest, SmallMapPictureGoesToTheMapWindowOnTopAndIsNotPublished) {
  Serve("/img/zoom4/map/12.png", Png(20, 10));
  auto game = GameScreen::GetInstance();
  // Declared before the windows, so it is destroyed after them and the fonts last as long as the
  // windows do.
  const FixedFonts fonts;
  MapWindow below(game.get());
  MapWindow window(game.get());
  // Both have built their first (empty) view; the picture's arrival drops the top one's.
  below.RunFrameLogic();
  window.RunFrameLogic();
  game->topWindow = &window;
  SizedEntity::RequestImage(Request(12, SizedEntity::MapImageRemotePath(false, 12),
                                    SizedEntity::MapImageCacheKey(false, 12), &target));
  ASSERT_TRUE(RunUntil([&] { return window.mapViews[0] == nullptr; }));
  EXPECT_EQ(window.pendingImageLoad, MapWindow::LoadCurrentMapImage);
  EXPECT_NE(below.mapViews[0], nullptr);
  EXPECT_EQ(below.pendingImageLoad, MapWindow::NoImageLoad);
  EXPECT_TRUE(target.empty());
  EXPECT_TRUE(game->pendingDisposeImages.empty());
  // The window is a local variable while the game screen lives until TearDown, so the pointer is
  // cleared before the window goes.
  game->topWindow = nullptr;
}

TEST_F(ImageLoaderTest, SmallMapPictureWithoutAMapWindowOnTopIsPublished) {
  Serve("/img/zoom4/map/12.png", Png(20, 10));
  auto game = GameScreen::GetInstance();
  const FixedFonts fonts;
  {
    // A map window that closed takes nothing.
    MapWindow closed(game.get());
    game->topWindow = &closed;
  }
  game->topWindow = nullptr;
  // This window is open but not on top, so it does not take the picture: its view stays and the
  // picture goes to target like any other.
  MapWindow open(game.get());
  open.RunFrameLogic();
  SizedEntity::RequestImage(Request(12, SizedEntity::MapImageRemotePath(false, 12),
                                    SizedEntity::MapImageCacheKey(false, 12), &target));
  ASSERT_TRUE(RunUntil([&] { return target.count(12) == 1; }));
  EXPECT_NE(open.mapViews[0], nullptr);
  EXPECT_EQ(game->pendingDisposeImages.size(), 1u);
}

TEST_F(ImageLoaderTest, StartupIconSetLoadsFromALocalFolder) {
  const fs::path icons = folder->Path() / "icons";
  CacheStore::localImageFolders = {icons.string()};
  WriteFile(icons / "iconClient/1.png", Png(10, 10));
  WriteFile(icons / "iconClient/460.png", Png(14, 6));

  const auto loaded = IconManager::LoadPreloadedClientIconImages(false);
  // The list has an entry for each id of the set, from 1 to 503, whether or not a file was found.
  // Only the two with files become icons, but all 167 ids are remembered as preloaded.
  ASSERT_EQ(loaded.size(), 167u);
  EXPECT_EQ(loaded.front().first, 1);
  EXPECT_EQ(loaded.back().first, 503);
  IconManager::PublishPreloadedClientIcons(loaded);
  EXPECT_EQ(IconManager::preloadedClientIconIds.size(), 167u);
  ASSERT_EQ(IconManager::clientIcons.size(), 2u);
  EXPECT_EQ(IconManager::clientIcons.at(460)->width, 14);
  EXPECT_TRUE(DataCenter::GetInstance().isClientImagesLoaded);
  EXPECT_TRUE(Hits().empty());
}

TEST_F(ImageLoaderTest, MissingIconIsRememberedAndAskedForAgainAfterTheCoolDown) {
  int64_t now = 1'000'000;
  Utils::SetClockSource({[&now] { return now; }, [](int64_t) { return int64_t{0}; }});
  // Counts rounds, not requests: zoom 4 is the first address of the chain, so it appears once for
  // each time the icon is asked for.
  auto askedFor = [this] {
    int n = 0;
    for (const auto& hit : Hits()) n += hit == "/img/zoom4/iconClient/55.png" ? 1 : 0;
    return n;
  };

  EXPECT_EQ(IconManager::GetClientIcon(55), IconManager::emptyImage);
  EXPECT_TRUE(IconManager::IsRequestPending("client_icon_55"));
  IconManager::GetClientIcon(55);  // the same frame: no second request
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_FALSE(IconManager::IsRequestPending("client_icon_55"));
  EXPECT_EQ(askedFor(), 1);

  // The clock is in milliseconds and moves only here. At 4499 after the first request the icon is
  // still held back; the 1 added below makes it 4500, when it may be asked for again.
  now += 4499;
  IconManager::GetClientIcon(55);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(askedFor(), 1);

  Serve("/img/zoom4/iconClient/55.png", Png(30, 8));
  now += 1;
  IconManager::GetClientIcon(55);
  ASSERT_TRUE(RunUntil([] { return IconManager::IsUsableIcon(IconManager::clientIcons[55]); }));
  EXPECT_EQ(IconManager::GetClientIcon(55)->width, 30);
  EXPECT_EQ(IconManager::GetImageWidth(IconManager::clientIcons[55]), 7);
}

// Drawn every frame for 20 s while no address has it: each failed round waits twice as long
// as the one before, so the round of addresses goes out at 0, 4.5 and 13.5 s only.
TEST_F(ImageLoaderTest, AnIconNoAddressHasIsAskedForAfterAGrowingPause) {
  int64_t now = 1'000'000;
  Utils::SetClockSource({[&now] { return now; }, [](int64_t) { return int64_t{0}; }});
  auto rounds = [this] {
    int n = 0;
    for (const auto& hit : Hits()) n += hit == "/img/zoom4/iconClient/55.png" ? 1 : 0;
    return n;
  };
  for (int frame = 0; frame < 20 * 60; ++frame) {
    IconManager::GetClientIcon(55);
    ASSERT_TRUE(RunUntilIdle());
    // Whole-number division makes a step 16 ms, so the 1200 frames span 19.2 s. After the third
    // round the pause doubles again to 18 s, which puts a fourth at about 31.5 s, beyond the loop.
    now += 1000 / 60;
  }
  EXPECT_EQ(rounds(), 3);
  // Every round tries the whole chain: zoom 4, the four icon service forms, zooms 2, 3 and 1.
  EXPECT_EQ(Hits().size(), 3u * 8u);

  // Found at last: drawn from then on, asked for no more.
  Serve("/img/zoom4/iconClient/55.png", Png(30, 8));
  // Longer than the 18 s pause then running, so the next lookup is sure to ask again.
  now += 36'000;
  IconManager::GetClientIcon(55);
  ASSERT_TRUE(RunUntil([] { return IconManager::IsUsableIcon(IconManager::clientIcons[55]); }));
  // A minute of lookups one second apart: if an icon that arrived were still asked for, the count
  // of rounds would pass 4.
  for (int frame = 0; frame < 60; ++frame, now += 1000) IconManager::GetClientIcon(55);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(rounds(), 4);
}

TEST_F(ImageLoaderTest, DrawsOfAnIconNoSourceHadCountAsFallbacksOnceItsFetchHasFailed) {
  Serve("/img/zoom4/iconClient/56.png", Png(30, 8));
  // On its way, an icon is not yet a fallback.
  IconManager::GetClientIcon(55);
  IconManager::GetClientIcon(56);
  EXPECT_EQ(FallbackDraws::Count(), 0);
  ASSERT_TRUE(RunUntilIdle());
  ASSERT_TRUE(IconManager::IsUsableIcon(IconManager::clientIcons[56]));

  // Found nowhere: every lookup and draw of it counts, the one that arrived never does.
  for (int frame = 0; frame < 3; ++frame) {
    IconManager::GetClientIcon(55);
    IconManager::DrawClientIcon(nullptr, 55, 0, 0, 0, 0);
    IconManager::GetClientIcon(56);
    IconManager::DrawClientIcon(nullptr, 56, 0, 0, 0, 0);
  }
  // Three frames with one lookup and one draw of icon 55 each make 6; icon 56 adds nothing. The
  // missing list names the icon once however often it was counted.
  EXPECT_EQ(FallbackDraws::Count(), 6);
  EXPECT_EQ(FallbackDraws::Missing(), std::vector<std::string>{"client_icon_55"});
  FallbackDraws::Reset();
  EXPECT_EQ(FallbackDraws::Count(), 0);
  EXPECT_TRUE(FallbackDraws::Missing().empty());
}

// The draws' lookups remember their answers: each change of a family, by any of its writers,
// shows in the very next lookup, and an entry handed out stays in place until its family's
// entries are removed.
TEST_F(ImageLoaderTest, IconLookupsFollowEveryChangeAtOnce) {
  // The width is the mark by which the steps below tell one image from another.
  const auto image = [](int32_t width) { return CacheStore::CreateImage(width, 8); };
  const auto charRequest = [](int16_t id) {
    return Request(id, "iconChar/" + std::to_string(id) + ".png", "char_icon_" + std::to_string(id),
                   &IconManager::charIcons);
  };
  // Calls the publication directly on this thread, so the change is complete when the step
  // returns. The main queue is not drained in this test, so no fetch started by a lookup can alter
  // the icons between two steps.
  const auto arrive = [&](int16_t id, int32_t width) {
    SizedEntity::PublishLoadedImageFromMain(charRequest(id), image(width));
  };
  const auto widthOf = [](const std::shared_ptr<GameImage>& found) {
    return IconManager::IsUsableIcon(found) ? found->width : 0;
  };
  IconManager::clientIcons[40] = image(12);
  // The address of the entry itself, not a copy of the pointer in it: replacing the image in place
  // must show through it.
  const std::shared_ptr<GameImage>* handedOut = &IconManager::GetClientIcon(40);
  // The steps build on each other, so each row lists the state after all changes so far. When the
  // fetch of 7 fails, its width drops to 0 while 1031 keeps the 6 it got one step earlier.
  const struct {
    std::string change;
    std::function<void()> apply;
    // Widths of char icons 7 and 1031 (1024 apart) and client icon 40 afterwards; 0: none.
    int32_t width7, width1031, width40;
  } steps[] = {
      {"an image arrives", [&] { arrive(7, 10); }, 10, 0, 12},
      {"it is replaced", [&] { arrive(7, 20); }, 20, 0, 12},
      {"a client icon is replaced in place", [&] { IconManager::clientIcons[40] = image(14); }, 20, 0, 14},
      {"a new id arrives", [&] { arrive(1031, 6); }, 20, 6, 14},
      {"the fetch of it fails",
       [&] { SizedEntity::CompleteDownloadedImageOnMain(charRequest(7), std::nullopt); }, 0, 6, 14},
      {"it arrives again", [&] { arrive(7, 30); }, 30, 6, 14},
      {"the id is removed", [&] { IconManager::charIcons.erase(7); }, 0, 6, 14},
      {"written directly", [&] { IconManager::charIcons[7] = image(16); }, 16, 6, 14},
      {"the family is purged", [&] { IconManager::DisposeCharIcons(); }, 0, 0, 14},
      {"the client icons are cleared and refilled",
       [&] {
         IconManager::clientIcons.clear();
         IconManager::clientIcons[40] = image(18);
         // Clearing the map destroys the entry this points to, so it must not be read again; the
         // loop skips its checks once it is null.
         handedOut = nullptr;
       },
       0, 0, 18},
  };
  for (const auto& step : steps) {
    // Asked before the change too, so that it meets remembered answers.
    IconManager::ReqestIconChar(7);
    // 7 and 1031 leave the same remainder when divided by 1024, so answers remembered by the low
    // bits of the id alone would mix the two up.
    IconManager::ReqestIconChar(1031);
    IconManager::GetClientIcon(40);
    step.apply();
    EXPECT_EQ(widthOf(IconManager::ReqestIconChar(7)), step.width7) << step.change;
    EXPECT_EQ(widthOf(IconManager::ReqestIconChar(1031)), step.width1031) << step.change;
    EXPECT_EQ(widthOf(IconManager::GetClientIcon(40)), step.width40) << step.change;
    if (handedOut != nullptr) {
      EXPECT_EQ(handedOut, &IconManager::GetClientIcon(40)) << step.change;
      EXPECT_EQ(widthOf(*handedOut), step.width40) << step.change;
    }
  }
}

TEST(IconManager, KeysPathsAndColourBoxes) {
  EXPECT_EQ(IconManager::IconCacheKey("tree", 12), "tree_12");
  EXPECT_EQ(IconManager::IconCacheKey("client", 12), "client_icon_12");
  EXPECT_EQ(IconManager::IconCacheKey("char", 7), "char_icon_7");
  EXPECT_EQ(IconManager::IconRemotePath("char", 7), "iconChar/7.png");
  EXPECT_EQ(IconManager::IconRemotePath("tree", 12), "iconTree/12.png");

  // -2 and -1999 are the outermost negative ids that count as colours; their neighbours -1 and
  // -2000 do not.
  for (int id : {3, 4, 24, 80, -2, -1999}) EXPECT_TRUE(IconManager::IsColorIcon(id)) << id;
  for (int id : {-1, -2000, 0, 5}) EXPECT_FALSE(IconManager::IsColorIcon(id)) << id;
  EXPECT_EQ(static_cast<uint32_t>(Graphics::ColorIconArgb(3)), 0xFFE7CB99u);
  EXPECT_EQ(static_cast<uint32_t>(Graphics::ColorIconArgb(-15)), 0xFF864219u);
  EXPECT_EQ(static_cast<uint32_t>(Graphics::ColorIconArgb(-1)), 0x00000000u);
  EXPECT_EQ(static_cast<uint32_t>(Graphics::ColorIconArgb(-12)), 0xFFFFFFFFu);

  // There is no fixture here, so icon state left by earlier tests has to be cleared by hand.
  IconManager::ResetForTests();
  EXPECT_EQ(IconManager::DrawClientIcon(nullptr, 3, 0, 10, 10, 3), (IconManager::Size{20, 20}));
  // -1 is neither a colour nor a picture to fetch: it takes no space and, as the next check shows,
  // leaves no request behind.
  EXPECT_EQ(IconManager::DrawClientIcon(nullptr, -1, 0, 10, 10, 3), (IconManager::Size{0, 0}));
  EXPECT_FALSE(IconManager::IsRequestPending("client_icon_-1"));
  EXPECT_FALSE(IconManager::IsUsableIcon(IconManager::emptyImage));
}

TEST(ResourceUtils, MissingPictureIsLoggedAndGivesTheEmptyImage) {
  TestMainThread main;
  Tests::TempDataFolder folder("nuvero-resources");
  IconManager::ResetForTests();
  std::vector<std::string> lines;
  auto old = Engine::Platform::Log::SetSink(
      [&lines](Engine::Platform::LogLevel, std::string_view line) { lines.emplace_back(line); });
  EXPECT_EQ(ResourceUtils::LoadResourceImageAtZoom("zz", 4), IconManager::emptyImage);
  // Put back before the checks, because the test's sink writes into the local list of lines, which
  // ends with this test.
  Engine::Platform::Log::SetSink(std::move(old));
  EXPECT_NE(std::find(lines.begin(), lines.end(), "not found: zz"), lines.end());

  EXPECT_EQ(ResourceUtils::GetCachePath("arr_x"), "quillorbe/1/arr_x.qorvex");
  // A name that climbs out with ".." or starts at the root gives no candidates at all, so no local
  // folder is searched for it.
  EXPECT_TRUE(ResourceUtils::LocalImageCandidates("../x.png").empty());
  EXPECT_TRUE(ResourceUtils::LocalImageCandidates("/etc/x.png").empty());
}

}  // namespace
}  // namespace Nuvero::Game
