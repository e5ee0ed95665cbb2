/*
 * Runs the cache store's download and pack functions against an HTTP server inside the test
 * process and a temporary cache folder. A test registers its routes, starts the server, calls the
 * store, then compares the result with the number of requests that arrived, which shows when a
 * failure was retried. The pack tests need no server: they build a zip in memory and look at the
 * files and the icon map it leaves. The time-out, the review flag and the icon map are static and
 * outlive a test, so each has to be put back or cleared.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "core/MainThread.h"
#include "data/CacheFixture.h"
#include "data/CacheStore.h"
#include "render/IconManager.h"
#include "support/LocalHttpServer.h"
#include "testserver/ZipBuilder.h"

namespace Nuvero::Game::CacheStoreHttpTestFile {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;
using Engine::Platform::LogLevel;
using Tests::LocalHttpServer;
using Tools::ZipBuilder;

class CacheStoreHttpTest : public Tests::CacheFixture {
 protected:
  // The base class goes first here and last in TearDown, so the folder and the singletons exist
  // for as long as the server can be running.
  void SetUp() override {
    CacheFixture::SetUp();
    // The time-out is shared by the whole process; the value found is kept so that TearDown can
    // restore it for later tests.
    oldTimeOut_ = Utils::timeOut.load();
    Utils::timeOut = 2000;
  }
  void TearDown() override {
    // No handler may run while the globals and the folder are being put back. A test may already
    // have stopped the server itself, so a second Stop has to be harmless.
    local_.Stop();
    Utils::timeOut = oldTimeOut_;
    // Reset here rather than in the test that sets it, so that it also happens when an ASSERT
    // leaves that test early.
    DataCenter::isReviewMode = false;
    CacheFixture::TearDown();
  }
  LocalHttpServer local_;
  // Handlers count on the server's threads while the test reads on its own, hence the atomic.
  std::atomic<int> requests_{0};
  int32_t oldTimeOut_ = 0;
};

TEST_F(CacheStoreHttpTest, FetchedTextHasEveryLineEndedByCrLf) {
  struct Case {
    const char* body;
    std::u16string text;
  };
  // LF, CR LF and a lone CR each count as one line end, and a last line without one gets it:
  // "a\rb\n\nc" has the lines a, b, an empty one and c, so four CR LF come out. An empty body
  // stays empty, and a leading UTF-8 byte order mark is dropped.
  const std::vector<Case> cases = {
      {"a\nb", u"a\r\nb\r\n"},
      {"a\r\nb\r\n", u"a\r\nb\r\n"},
      {"a\rb\n\nc", u"a\r\nb\r\n\r\nc\r\n"},
      {"", u""},
      {"\xEF\xBB\xBFx", u"x\r\n"},
      {"Th\xC3\xB4ng", u"Thông\r\n"},
  };
  size_t index = 0;
  // The handler reads index by reference, so one route serves all cases. That works because
  // FetchText returns before the loop moves on.
  local_.server().Get("/text", [&](const httplib::Request&, httplib::Response& res) {
    res.set_content(cases[index].body, "text/plain");
  });
  local_.Start();
  for (index = 0; index < cases.size(); ++index) {
    EXPECT_EQ(CacheStore::FetchText(local_.Url("/text")), cases[index].text) << cases[index].body;
  }
  // The port is read while the server is up; afterwards the same address refuses the connection,
  // and FetchText must answer with an empty text, just as for an empty body.
  const int port = local_.port();
  local_.Stop();
  EXPECT_EQ(CacheStore::FetchText("http://127.0.0.1:" + std::to_string(port) + "/text"), u"");
}

TEST_F(CacheStoreHttpTest, FetchTextRetryingTriesAtLeastOnce) {
  local_.server().Get("/empty", [&](const httplib::Request&, httplib::Response& res) {
    ++requests_;
    res.set_content("", "text/plain");
  });
  local_.Start();
  // An empty body counts as a failed try. A limit of 0 still sends one request, and the limit of 2
  // adds two more, which makes the 3 below.
  EXPECT_FALSE(CacheStore::FetchTextRetrying(local_.Url("/empty"), 0));
  EXPECT_EQ(requests_, 1);
  EXPECT_FALSE(CacheStore::FetchTextRetrying(local_.Url("/empty"), 2));
  EXPECT_EQ(requests_, 3);
}

TEST_F(CacheStoreHttpTest, NotFoundIsRetriedSilentlyUpToTheLimit) {
  local_.server().Get("/missing.bin", [&](const httplib::Request&, httplib::Response& res) {
    ++requests_;
    res.status = 404;
  });
  local_.Start();
  EXPECT_FALSE(CacheStore::Download(local_.Url("/missing.bin")));
  // The figure is the total number of requests, not the retries after a first one: 3 for Download,
  // 5 for DownloadWithMoreRetries, and 2 for the latter in review mode.
  EXPECT_EQ(requests_, 3);
  // A missing file is an expected answer, so none of the three tries may log an error.
  EXPECT_EQ(CountLines(LogLevel::Error), 0u);
  requests_ = 0;
  EXPECT_FALSE(CacheStore::DownloadWithMoreRetries(local_.Url("/missing.bin")));
  EXPECT_EQ(requests_, 5);
  requests_ = 0;
  DataCenter::isReviewMode = true;
  EXPECT_FALSE(CacheStore::DownloadWithMoreRetries(local_.Url("/missing.bin")));
  EXPECT_EQ(requests_, 2);
}

TEST_F(CacheStoreHttpTest, BodyThatBreaksOffIsNotFetchedAgain) {
  local_.server().Get("/broken.bin", [&](const httplib::Request&, httplib::Response& res) {
    ++requests_;
    // The response announces 100000 bytes. The first call of the provider sends 10; the next comes
    // with offset 10 and returns false, which cuts the connection with the body incomplete.
    res.set_content_provider(100000, "application/octet-stream",
                             [](size_t offset, size_t, httplib::DataSink& sink) {
                               if (offset > 0) return false;
                               sink.write("0123456789", 10);
                               return true;
                             });
  });
  local_.Start();
  EXPECT_FALSE(CacheStore::Download(local_.Url("/broken.bin")));
  // Unlike a 404, which is asked for three times, a body that broke off ends the download at once.
  EXPECT_EQ(requests_, 1);
}

// A download is held in memory whole: one announced or grown past the limit is dropped
// and not fetched again.
TEST_F(CacheStoreHttpTest, DownloadsPastTheLimitAreRefused) {
  std::atomic<uint64_t> sent{0};
  local_.server().Get("/announced.bin", [&](const httplib::Request&, httplib::Response& res) {
    ++requests_;
    // One byte over the limit, and the Content-Length header says so before any of the body
    // arrives.
    res.set_content_provider(CacheStore::MaxDownloadBytes + 1, "application/octet-stream",
                             [&](size_t, size_t, httplib::DataSink& sink) {
                               static const std::string piece(65536, 'a');
                               sent += piece.size();
                               return sink.write(piece.data(), piece.size());
                             });
  });
  local_.server().Get("/endless.bin", [&](const httplib::Request&, httplib::Response& res) {
    ++requests_;
    // A chunked response carries no length, so only counting the received bytes can end this one.
    // The write fails once the client has gone, which stops the provider.
    res.set_chunked_content_provider("application/octet-stream", [](size_t, httplib::DataSink& sink) {
      static const std::string piece(1 << 20, 'b');
      return sink.write(piece.data(), piece.size());
    });
  });
  local_.server().Get("/limit.bin", [&](const httplib::Request&, httplib::Response& res) {
    res.set_content(std::string(CacheStore::MaxDownloadBytes, 'c'), "application/octet-stream");
  });
  local_.Start();
  EXPECT_FALSE(CacheStore::Download(local_.Url("/announced.bin")));
  EXPECT_EQ(requests_, 1);
  // The server may push some pieces into the socket buffers before it notices the closed
  // connection, so the test asks for less than half of the limit instead of zero.
  EXPECT_LT(sent.load(), CacheStore::MaxDownloadBytes / 2);  // the body was not taken in
  EXPECT_FALSE(CacheStore::Download(local_.Url("/endless.bin")));
  EXPECT_EQ(requests_, 2);
  // The limit itself is still allowed: exactly MaxDownloadBytes must arrive whole.
  const auto atLimit = CacheStore::Download(local_.Url("/limit.bin"));
  ASSERT_TRUE(atLimit.has_value());
  EXPECT_EQ(atLimit->size(), CacheStore::MaxDownloadBytes);
}

TEST_F(CacheStoreHttpTest, DownloadSendsTheBrowserAgentAndNormalisesImageUrls) {
  std::string agent;
  std::string path;
  // The route matches every path, so the handler sees the address as the client really sent it,
  // after any rewriting.
  local_.server().Get(R"(/.*)", [&](const httplib::Request& req, httplib::Response& res) {
    ++requests_;
    agent = req.get_header_value("User-Agent");
    path = req.path;
    res.set_content(std::string(600000, 'z'), "application/octet-stream");
  });
  local_.Start();
  // The folder "imgfake1" becomes "img" for a picture, while the zip below keeps its path,
  // although its extension is in capitals.
  const auto data = CacheStore::Download(local_.Url("/imgfake1/zoom4/5.png"));
  ASSERT_TRUE(data);
  EXPECT_EQ(data->size(), 600000u);
  EXPECT_EQ(
      agent,
      "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/102.0.0.0 "
      "Safari/537.36");
  EXPECT_EQ(path, "/img/zoom4/5.png");
  ASSERT_TRUE(CacheStore::Download(local_.Url("/imgfake1/Pack.ZIP")));
  EXPECT_EQ(path, "/imgfake1/Pack.ZIP");
  // One request for each download: the rewritten address is asked for directly, not after a failed
  // try with the first one.
  EXPECT_EQ(requests_, 2);
}

TEST_F(CacheStoreHttpTest, PacksWriteOnlyImageKeys) {
  IconManager::clientIcons.clear();
  // Besides the good pictures, the pack holds a folder entry, an empty picture, a path that climbs
  // out of the folder and two names of player records.
  const auto zip = ZipBuilder()
                       .Add("iconClient/", "")
                       .Add("iconClient/123.png", "A")
                       .Add("iconChar/45.png", "B")
                       .Add("iconTree/7.png", "C")
                       .Add("bitmapC/9.png", "D")
                       .Add("iconClient/124.qorvex", "E")
                       .Add("arr_acc.qorvex", "stolen")
                       .Add("arr_config.qorvex", "stolen")
                       .Add("iconClient/empty.png", "")
                       .Add("../evil.png", "X")
                       .Build();
  CacheStore::ExtractZipToCache(zip, false);
  // The folder in the pack selects the key's prefix and the file name gives the number:
  // "bitmapC/9.png" is stored as "c_9". The ending does not matter, as entry 124 shows.
  EXPECT_EQ(FileBytes(CacheFile("client_icon_123")), (Bytes{'A'}));
  EXPECT_EQ(FileBytes(CacheFile("char_icon_45")), (Bytes{'B'}));
  EXPECT_EQ(FileBytes(CacheFile("tree_7")), (Bytes{'C'}));
  EXPECT_EQ(FileBytes(CacheFile("c_9")), (Bytes{'D'}));
  EXPECT_EQ(FileBytes(CacheFile("client_icon_124")), (Bytes{'E'}));
  // A pack must not be able to replace the player's own records.
  EXPECT_FALSE(fs::exists(CacheFile("arr_acc")));
  EXPECT_FALSE(fs::exists(CacheFile("arr_config")));
  // Counting the whole temporary folder also catches files written under an unexpected name: the
  // five pictures above are all there may be, so the empty and the climbing entry left nothing.
  size_t files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(dir_)) files += entry.is_regular_file();
  EXPECT_EQ(files, 5u);
  EXPECT_EQ(CacheStore::ZipEntryKey("iconClient/123.png"), "client_icon_123");

  CacheStore::ExtractZipToCache(Bytes{'n', 'o', 't', 'z', 'i', 'p'}, false);  // nothing happens
}

// Slot 6 points at the fixture itself with a deleter that does nothing, so dropping it frees
// nothing. It must never be used as a real image.
TEST_F(CacheStoreHttpTest, PackWithReplaceDropsTheLoadedIconOnTheMainThread) {
  IconManager::clientIcons.clear();
  IconManager::clientIcons[5] = nullptr;  // an icon slot without an image stays
  // A loaded icon: any non-null pointer will do (images are not decoded here).
  IconManager::clientIcons[6] =
      std::shared_ptr<GameImage>(reinterpret_cast<GameImage*>(this), [](GameImage*) {});
  // With the last argument true, icons already loaded give way to the new files, but the
  // extraction only queues that removal.
  CacheStore::ExtractZipToCache(
      ZipBuilder().Add("iconClient/6.png", "N").Add("iconClient/5.png", "M").Build(), true);
  EXPECT_EQ(IconManager::clientIcons.size(), 2u);  // nothing before the main thread runs
  Engine::Platform::MainThread::ExecutePending();
  EXPECT_EQ(IconManager::clientIcons.count(6), 0u);
  EXPECT_EQ(IconManager::clientIcons.count(5), 1u);
  // The map is static, so it is emptied before the fixture that slot 6 may still point to is
  // destroyed.
  IconManager::clientIcons.clear();
}

}  // namespace
}  // namespace Nuvero::Game::CacheStoreHttpTestFile
