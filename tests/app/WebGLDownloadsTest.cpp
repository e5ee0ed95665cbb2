// The browser path's download routines against a local HTTP server, with the routines' clock
// moved by hand.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/Routine.h"
#include "core/TestMainThread.h"
#include "data/CacheStore.h"
#include "data/DataCenter.h"
#include "data/Server.h"
#include "data/StartupState.h"
#include "net/WebGLNetworkRunner.h"
#include "platform/PlatformTexture.h"
#include "render/IconManager.h"
#include "render/ResourceRequest.h"
#include "render/SizedEntity.h"
#include "screens/CheckVersionScreen.h"
#include "support/LocalHttpServer.h"
#include "support/TempDataFolder.h"

namespace Nuvero::Game::Testing {
namespace {

// Gives each test a local HTTP server with fixed routes, a temporary data folder and a hand-moved
// clock. The routines advance only when a test resumes them, while the server's handlers run on
// other threads; what both sides touch is therefore atomic or guarded by `lock`.
class WebGLDownloadsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Pauses inside routines are measured against `now`, so they do not pass until a test moves
    // it.
    RoutineScheduler::SetClockForTests([this] { return now; });
    http.server().Get("/missing.bin", [this](const httplib::Request&, httplib::Response& res) {
      ++missingRequests;
      res.status = 404;
    });
    http.server().Get("/broken.bin", [this](const httplib::Request&, httplib::Response& res) {
      ++brokenRequests;
      res.status = 500;
    });
    http.server().Get("/packs/game.bin", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(300, 'g'), "application/octet-stream");
    });
    // Takes the request for any zoom folder and notes its path before deciding, so refused
    // requests are counted too. Only an exact match with `servedImagePath` gets the picture; while
    // that is empty, each image request is answered 404.
    http.server().Get(R"(/img/zoom(\d)/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard guard(lock);
      imageRequests.push_back(req.path);
      if (req.path == servedImagePath) {
        res.set_content(std::string(servedImage.begin(), servedImage.end()), "image/png");
      } else {
        res.status = 404;
      }
    });
    http.server().Get("/serverlist.txt", [](const httplib::Request&, httplib::Response& res) {
      // A successful answer that is not empty but holds nothing usable.
      res.set_content(" \r\n\t \n", "text/plain");
    });
    http.Start();
  }
  // The runner outlives a single test, so its state is cleared here.
  void TearDown() override { WebGLNetworkRunner::ResetForTests(); }

  // Frames until the condition holds: the fetches run on the host's side meanwhile.
  bool FramesUntil(const std::function<bool()>& done) {
    // The limit uses real time, not `now`: a test with a stopped clock still ends after 20
    // seconds.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < end) {
      // Resumes before testing the condition, so at least one frame has run by the time this
      // returns true.
      RoutineScheduler::ResumeAll();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }
  WebGLNetworkRunner& Runner() { return WebGLNetworkRunner::EnsureCreated(); }

  TestMainThread mainThread;
  Tests::TempDataFolder folder{"nuvero-webgl"};
  Tests::LocalHttpServer http;
  double now = 0;
  std::atomic<int> missingRequests{0};
  std::atomic<int> brokenRequests{0};
  std::mutex lock;
  // Filled on the server's threads, so tests read it through ImageRequests(), which copies it
  // under the lock.
  std::vector<std::string> imageRequests;
  // The one picture the image folders hold (set before the routine starts).
  std::string servedImagePath;
  std::vector<uint8_t> servedImage;

  std::vector<std::string> ImageRequests() {
    std::lock_guard guard(lock);
    return imageRequests;
  }
  // A version-check screen waiting for the one download.
  std::shared_ptr<CheckVersionScreen> ScreenWaitingFor(const std::shared_ptr<ResourceRequest>& request) {
    // The reset comes first, since it would otherwise clear the address set on the next line.
    DataCenter::ResetForTests();
    DataCenter::GetInstance().dataUrl = http.Url("/");
    auto screen = std::make_shared<CheckVersionScreen>();
    screen->downloads.push_back(request);
    return screen;
  }
};

TEST_F(WebGLDownloadsTest, ABytesFetchAnswered404IsNotTriedAgain) {
  bool completed = false;
  // Starts with a value, so finding it empty later proves the callback delivered "no bytes" rather
  // than never touching it.
  std::optional<std::vector<uint8_t>> result{std::vector<uint8_t>{1}};
  RoutineScheduler::Start(Runner().FetchBytesWithRetriesCoroutine(
      http.Url("/missing.bin"), 3, [&](std::optional<std::vector<uint8_t>> bytes) {
        completed = true;
        result = std::move(bytes);
      }));
  ASSERT_TRUE(FramesUntil([&] { return completed; }));
  EXPECT_FALSE(result.has_value());
  // Three attempts were allowed, but a 404 is final and ends the fetch after the first.
  EXPECT_EQ(missingRequests.load(), 1);
}

TEST_F(WebGLDownloadsTest, ABytesFetchAnswered500IsTriedAgainAfterAPause) {
  bool completed = false;
  RoutineScheduler::Start(Runner().FetchBytesWithRetriesCoroutine(
      http.Url("/broken.bin"), 2, [&](std::optional<std::vector<uint8_t>>) { completed = true; }));
  // The request has reached the server and the routine is still alive, so it is waiting for its
  // answer or for the pause.
  ASSERT_TRUE(
      FramesUntil([&] { return brokenRequests.load() == 1 && RoutineScheduler::RunningCount() == 1; }));
  // The first attempt failed; the next waits 0.3 s of the routines' clock.
  for (int i = 0; i < 50; ++i) RoutineScheduler::ResumeAll();
  // Gives a wrongly early second request real time to reach the server before the count is
  // checked.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(brokenRequests.load(), 1);
  EXPECT_FALSE(completed);
  // Once the clock moves, the second attempt comes (the first answer may still have been on
  // its way above, so the clock keeps moving).
  ASSERT_TRUE(FramesUntil([&] {
    // Each frame adds 0.05 s, so the 0.3 s pause is over after about six frames.
    now += 0.05;
    return completed;
  }));
  // The completion comes after both allowed attempts have failed, not after the first.
  EXPECT_EQ(brokenRequests.load(), 2);
}

// White space must count as no list at all. The built-in one is recognised by its single group
// holding a single server.
TEST_F(WebGLDownloadsTest, AServerListOfOnlyWhiteSpaceAppliesTheBuiltInList) {
  DataCenter::ResetForTests();
  DataCenter::GetInstance().dataUrl = http.Url("/");
  // Starts the load and returns; the list appears during the frames run below.
  Runner().StartServerListLoad();
  auto& data = DataCenter::GetInstance();
  ASSERT_TRUE(FramesUntil([&] { return !data.arrayServers.empty(); }));
  ASSERT_EQ(data.arrayServers.size(), 1u);
  EXPECT_EQ(data.arrayServers[0]->nameServers, u"Xóm Hồi Ức");
  ASSERT_EQ(data.arrayServers[0]->servers.size(), 1u);
  EXPECT_EQ(data.arrayServers[0]->servers[0]->name, u"Nuvé Rô");
  EXPECT_EQ(data.arrayServers[0]->servers[0]->port, 2907);
  DataCenter::ResetForTests();
}

TEST_F(WebGLDownloadsTest, AGameDataDownloadStoresTheFileUnlessMapsAreKeptAndAlwaysItsSize) {
  struct Case {
    bool saveMap;
    int32_t remoteSize;
    bool stored;
    int32_t recordedSize;
  };
  int index = 0;
  // The file is stored only when `arr_savemap` is off. The recorded size is the announced one if
  // there is one, else the body's length: 0 announced gives 300, the bytes served, while 777 is
  // recorded as it stands even though 300 arrived.
  for (const Case c : {Case{false, 0, true, 300}, Case{true, 0, false, 300}, Case{true, 777, false, 777}}) {
    SCOPED_TRACE(index);
    // The setting is read from the cache, so it must be written before the download starts.
    CacheStore::WriteBoolean("arr_savemap", c.saveMap);
    // A key of its own per case: nothing was stored under it before.
    const std::string key = "arr_game_pack_" + std::to_string(index++);
    auto request = std::make_shared<ResourceRequest>();
    request->id = 5;
    request->remotePath = "packs/game.bin";
    request->cacheKey = key;
    request->remoteSize = c.remoteSize;
    // The screen holds this request as its single download, so finishing it is enough to set
    // `downloadsFinished`.
    auto screen = ScreenWaitingFor(request);
    Runner().StartGameDataDownload(screen, request);
    ASSERT_TRUE(FramesUntil([&] { return request->isDone; }));
    EXPECT_EQ(CacheStore::Read(key).has_value(), c.stored);
    EXPECT_EQ(CacheStore::ReadInt("arr_check_5"), c.recordedSize);
    // The load ran to its end before the request was marked done.
    EXPECT_TRUE(DataCenter::GetInstance().isGameDataLoaded);
    EXPECT_TRUE(screen->downloadsFinished);
  }
  DataCenter::ResetForTests();
}

TEST_F(WebGLDownloadsTest, AnImagePackMissingAtEveryZoomIsDoneWithoutItsSizeRecord) {
  auto request = std::make_shared<ResourceRequest>();
  request->id = 6;
  request->remotePath = "iconClient.zip";
  request->cacheKey = "arr_client_pack";
  // A size is announced on purpose: the missing record below then comes from the failed download,
  // not from having no size to write.
  request->remoteSize = 1234;
  auto screen = ScreenWaitingFor(request);
  Runner().StartResourceDownload(screen, request);
  ASSERT_TRUE(FramesUntil([&] { return request->isDone; }));
  // Each zoom asked once (a 404 is not tried again), in the pack order.
  EXPECT_EQ(ImageRequests(),
            (std::vector<std::string>{"/img/zoom4/iconClient.zip", "/img/zoom2/iconClient.zip",
                                      "/img/zoom3/iconClient.zip", "/img/zoom1/iconClient.zip"}));
  // Without a size record the pack is not noted as present, yet the request still counts as done,
  // so a missing pack cannot hold up the version check.
  EXPECT_FALSE(CacheStore::Read("arr_check_6").has_value());
  EXPECT_TRUE(DataCenter::GetInstance().isClientImagesLoaded);
  EXPECT_TRUE(screen->downloadsFinished);
  DataCenter::ResetForTests();
}

TEST_F(WebGLDownloadsTest, TheFullImageDownloadMarksTheFullDataAndReloadsTheGameData) {
  DataCenter::ResetForTests();
  DataCenter::GetInstance().dataUrl = http.Url("/");
  DataCenter::GetInstance().iconZipNames = {"iconA.zip", "iconB.zip"};
  // The flags start opposite to what is expected at the end, so each check below proves that the
  // download changed them.
  DataCenter::GetInstance().isHudCached = true;
  SizedEntity::isDownloadingFullImages = true;
  DataCenter::fullDataState = 2;
  Runner().StartFullImageDownload();
  // The state turning to 1 is taken as the end of the run; the checks that follow need no further
  // frames.
  ASSERT_TRUE(FramesUntil([] { return DataCenter::fullDataState == 1; }));
  // The packs, each once (a screen an earlier test left painting may ask for single icons).
  std::vector<std::string> packs;
  for (const auto& path : ImageRequests())
    if (path.ends_with(".zip")) packs.push_back(path);
  // Both packs are answered 404 and the run goes on to the next one. Unlike the single pack
  // download above, no other zoom is asked.
  EXPECT_EQ(packs, (std::vector<std::string>{"/img/zoom4/iconA.zip", "/img/zoom4/iconB.zip"}));
  EXPECT_TRUE(CacheStore::ReadBoolean("arr_full"));
  EXPECT_FALSE(SizedEntity::isDownloadingFullImages.load());
  EXPECT_TRUE(DataCenter::GetInstance().isGameDataLoaded);
  EXPECT_FALSE(DataCenter::GetInstance().isHudCached);
  DataCenter::fullDataState = 0;
  DataCenter::ResetForTests();
}

TEST_F(WebGLDownloadsTest, TheClientIconPreloadFetchesOnlyMissingIconsWhenAsked) {
  DataCenter::ResetForTests();
  DataCenter::GetInstance().dataUrl = http.Url("/");
  const auto& ids = IconManager::PreloadedClientIconIds;
  // The test uses the first two ids, one as the cached icon and one as the missing one.
  ASSERT_GE(ids.size(), 2u);
  // 2 x 2 pixels of four bytes each make the 16 bytes.
  const auto png = Engine::Platform::PlatformTexture::EncodePng(2, 2, std::vector<uint8_t>(16, 200));
  // The first icon is in the cache already; the site holds only the second.
  CacheStore::Write("client_icon_" + std::to_string(ids[0]), png);
  const std::string second = "client_icon_" + std::to_string(ids[1]);
  {
    // The handler reads both fields on the server's threads, so they are set under the same lock.
    std::lock_guard guard(lock);
    servedImagePath = "/img/zoom4/iconClient/" + std::to_string(ids[1]) + ".png";
    servedImage = png;
  }
  auto preload = RoutineScheduler::Start(Runner().PreloadClientIconsCoroutine(false));
  // With false the routine ends inside Start, without needing a frame or a request.
  EXPECT_TRUE(preload.IsDone());
  EXPECT_TRUE(ImageRequests().empty());
  EXPECT_FALSE(CacheStore::Read(second).has_value());

  preload = RoutineScheduler::Start(Runner().PreloadClientIconsCoroutine(true));
  ASSERT_TRUE(FramesUntil([&] { return preload.IsDone(); }));
  const auto asked = ImageRequests();
  ASSERT_FALSE(asked.empty());
  // The first id is cached, so the second is the first one requested.
  EXPECT_EQ(asked.front(), "/img/zoom4/iconClient/" + std::to_string(ids[1]) + ".png");
  // Every missing icon asked once, the cached one never.
  EXPECT_EQ(asked.size(), ids.size() - 1);
  for (const auto& path : asked) EXPECT_NE(path, "/img/zoom4/iconClient/" + std::to_string(ids[0]) + ".png");
  // The icon is stored byte for byte as served, without being encoded again.
  EXPECT_EQ(CacheStore::Read(second), png);
  // The icons answered 404 do not keep the preload from being marked as loaded.
  EXPECT_TRUE(DataCenter::GetInstance().isClientImagesLoaded);
  DataCenter::ResetForTests();
}

TEST_F(WebGLDownloadsTest, TheStartUpImagesWaitForTheVersionCheck) {
  StartupState::ResetForTests();
  DataCenter::isVersionChecked = false;
  Runner().StartLoadStartupImages();
  // Several frames with the check still open: the routine must stay alive and load nothing.
  for (int i = 0; i < 5; ++i) RoutineScheduler::ResumeAll();
  EXPECT_FALSE(StartupState::GetInstance().imagesLoaded);
  EXPECT_EQ(RoutineScheduler::RunningCount(), 1u);
  DataCenter::isVersionChecked = true;
  // One frame after the flag turns true is enough for the routine to load the images and end.
  RoutineScheduler::ResumeAll();
  EXPECT_TRUE(StartupState::GetInstance().imagesLoaded);
  EXPECT_EQ(RoutineScheduler::RunningCount(), 0u);
  // This flag belongs to the class, not to an object, so it is put back for the tests that follow.
  DataCenter::isVersionChecked = false;
  StartupState::ResetForTests();
}

TEST_F(WebGLDownloadsTest, ADelayEndsAfterItsRealTimeOrAfterOneFrame) {
  // Zero and negative delays still take one frame: they are not done right after the call, but are
  // after the next ResumeAll.
  auto none = Runner().DelayAsync(0);
  auto negative = Runner().DelayAsync(-2);
  auto second = Runner().DelayAsync(1.0);
  EXPECT_FALSE(none.IsDone());
  EXPECT_FALSE(negative.IsDone());
  RoutineScheduler::ResumeAll();
  EXPECT_TRUE(none.IsDone());
  EXPECT_TRUE(negative.IsDone());
  EXPECT_FALSE(second.IsDone());
  now = 0.99;
  RoutineScheduler::ResumeAll();
  EXPECT_FALSE(second.IsDone());
  // The end is inclusive: started at 0, a delay of 1.0 is still open at 0.99 and over at exactly
  // 1.0.
  now = 1.0;
  RoutineScheduler::ResumeAll();
  EXPECT_TRUE(second.IsDone());
}

TEST(WebGLLazyImages, AClientIconTriesZoom4TheIconAddressesThenTheOtherZooms) {
  DataCenter::ResetForTests();
  auto& data = DataCenter::GetInstance();
  data.dataUrl = "http://site/";
  data.imagePath = "";
  ResourceRequest request;
  request.id = 7;
  request.remotePath = "iconClient/7.png";
  // Eight addresses: zoom 4, the four icon addresses, then zooms 2, 3 and 1. The order matters
  // because a download tries them one after another. The function only builds text, so no server
  // is needed.
  EXPECT_EQ(WebGLNetworkRunner::BuildLazyImageCandidateUrls(data, request),
            (std::vector<std::string>{
                "http://site/img/zoom4/iconClient/7.png", "http://site/api/icons/client/7?raw=1",
                "http://site/icons/client/7.png", "http://site/icons/7.png", "http://site/api/icons/7?raw=1",
                "http://site/img/zoom2/iconClient/7.png", "http://site/img/zoom3/iconClient/7.png",
                "http://site/img/zoom1/iconClient/7.png"}));
  // Another family has no short addresses; a negative id or another folder has no icon addresses.
  request.remotePath = "IconChar/3.png";
  request.id = 3;
  // Four zooms and two icon addresses.
  EXPECT_EQ(WebGLNetworkRunner::BuildLazyImageCandidateUrls(data, request).size(), 6u);
  request.id = -1;
  // Without a usable id the four zoom addresses remain.
  EXPECT_EQ(WebGLNetworkRunner::BuildLazyImageCandidateUrls(data, request).size(), 4u);
  DataCenter::ResetForTests();
}

TEST_F(WebGLDownloadsTest, AnImageNamedMinusOneIsNeverDownloaded) {
  DataCenter::ResetForTests();
  DataCenter::GetInstance().dataUrl = http.Url("/");
  auto request = std::make_shared<ResourceRequest>();
  request->remotePath = "iconClient/-1.png";
  request->cacheKey = "client_icon_-1";
  RoutineScheduler::Start(Runner().DownloadLazyImageCoroutine(request));
  // The routine ended inside Start, before its first wait, so no request can follow.
  EXPECT_EQ(RoutineScheduler::RunningCount(), 0u);
  // Leaving early must not keep a download counted as active, or it would take room from later
  // images.
  EXPECT_EQ(Runner().activeImageDownloads, 0);
  DataCenter::ResetForTests();
}

TEST(WebGLNormalizeCrLf, EveryLineEndsInCrLf) {
  struct Case {
    std::u16string in, out;
  };
  // A lone CR, a lone LF and a CR LF pair each count as one line break, so the pair is not
  // doubled. Blank lines are kept. A last line without an ending gets one, a line that has one
  // gets no second, and empty text stays empty.
  const Case cases[] = {
      {u"", u""},
      {u"a", u"a\r\n"},
      {u"a\rb\nc\r\nd", u"a\r\nb\r\nc\r\nd\r\n"},
      {u"a\r\n\r\nb\n", u"a\r\n\r\nb\r\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(WebGLNetworkRunner::NormalizeCrLf(c.in), c.out);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
