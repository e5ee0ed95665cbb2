// The browser path's download routines against a local HTTP server, with the routines' clock
// moved by hand.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/Routine.h"
#include "core/TestMainThread.h"
#include "data/DataCenter.h"
#include "net/WebGLNetworkRunner.h"
#include "render/ResourceRequest.h"
#include "screens/Server.h"
#include "support/LocalHttpServer.h"
#include "support/TempDataFolder.h"

namespace Nuvero::Game::Testing {
namespace {

class WebGLDownloadsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RoutineScheduler::SetClockForTests([this] { return now; });
    http.server().Get("/missing.bin", [this](const httplib::Request&, httplib::Response& res) {
      ++missingRequests;
      res.status = 404;
    });
    http.server().Get("/broken.bin", [this](const httplib::Request&, httplib::Response& res) {
      ++brokenRequests;
      res.status = 500;
    });
    http.server().Get("/serverlist.txt", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(" \r\n\t \n", "text/plain");
    });
    http.Start();
  }
  void TearDown() override { WebGLNetworkRunner::ResetForTests(); }

  // Frames until the condition holds: the fetches run on the host's side meanwhile.
  bool FramesUntil(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < end) {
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
};

TEST_F(WebGLDownloadsTest, ABytesFetchAnswered404IsNotTriedAgain) {
  bool completed = false;
  std::optional<std::vector<uint8_t>> result{std::vector<uint8_t>{1}};
  RoutineScheduler::Start(Runner().FetchBytesWithRetriesCoroutine(
      http.Url("/missing.bin"), 3, [&](std::optional<std::vector<uint8_t>> bytes) {
        completed = true;
        result = std::move(bytes);
      }));
  ASSERT_TRUE(FramesUntil([&] { return completed; }));
  EXPECT_FALSE(result.has_value());
  EXPECT_EQ(missingRequests.load(), 1);
}

TEST_F(WebGLDownloadsTest, ABytesFetchAnswered500IsTriedAgainAfterAPause) {
  bool completed = false;
  RoutineScheduler::Start(Runner().FetchBytesWithRetriesCoroutine(
      http.Url("/broken.bin"), 2, [&](std::optional<std::vector<uint8_t>>) { completed = true; }));
  ASSERT_TRUE(
      FramesUntil([&] { return brokenRequests.load() == 1 && RoutineScheduler::RunningCount() == 1; }));
  // The first attempt failed; the next waits 0.3 s of the routines' clock.
  for (int i = 0; i < 50; ++i) RoutineScheduler::ResumeAll();
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(brokenRequests.load(), 1);
  EXPECT_FALSE(completed);
  // Once the clock moves, the second attempt comes (the first answer may still have been on
  // its way above, so the clock keeps moving).
  ASSERT_TRUE(FramesUntil([&] {
    now += 0.05;
    return completed;
  }));
  EXPECT_EQ(brokenRequests.load(), 2);
}

TEST_F(WebGLDownloadsTest, AServerListOfOnlyWhiteSpaceAppliesTheBuiltInList) {
  DataCenter::ResetForTests();
  DataCenter::GetInstance().dataUrl = http.Url("/");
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

TEST(WebGLLazyImages, AClientIconTriesZoom4TheIconAddressesThenTheOtherZooms) {
  DataCenter::ResetForTests();
  auto& data = DataCenter::GetInstance();
  data.dataUrl = "http://site/";
  data.imagePath = "";
  ResourceRequest request;
  request.id = 7;
  request.remotePath = "iconClient/7.png";
  EXPECT_EQ(WebGLNetworkRunner::BuildLazyImageCandidateUrls(data, request),
            (std::vector<std::string>{
                "http://site/img/zoom4/iconClient/7.png", "http://site/api/icons/client/7?raw=1",
                "http://site/icons/client/7.png", "http://site/icons/7.png", "http://site/api/icons/7?raw=1",
                "http://site/img/zoom2/iconClient/7.png", "http://site/img/zoom3/iconClient/7.png",
                "http://site/img/zoom1/iconClient/7.png"}));
  // Another family has no short addresses; a negative id or another folder has no icon addresses.
  request.remotePath = "IconChar/3.png";
  request.id = 3;
  EXPECT_EQ(WebGLNetworkRunner::BuildLazyImageCandidateUrls(data, request).size(), 6u);
  request.id = -1;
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
  EXPECT_EQ(RoutineScheduler::RunningCount(), 0u);
  EXPECT_EQ(Runner().activeImageDownloads, 0);
  DataCenter::ResetForTests();
}

TEST(WebGLNormalizeCrLf, EveryLineEndsInCrLf) {
  struct Case {
    std::u16string in, out;
  };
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
