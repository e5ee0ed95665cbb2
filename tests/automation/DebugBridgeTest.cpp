// The bridge's request handling without a client: switches, queries, request
// parsing and refusals, the screenshot folder and the main-thread jobs.
#include "automation/DebugBridge.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <future>
#include <stdexcept>
#include <thread>

#include "automation/DebugLog.h"
#include "support/BridgeRequest.h"

namespace Nuvero::Game::Debugging {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class DebugBridgeTest : public ::testing::Test {
 protected:
  void SetUp() override { DebugBridge::ResetForTests(); }
  void TearDown() override { DebugBridge::ResetForTests(); }

  // The reply to a request given as the bytes a client sends.
  static std::string Reply(const std::string& request) {
    size_t at = 0;
    return DebugBridge::Serve([&](uint8_t* buffer, size_t count) {
      size_t n = std::min(count, request.size() - at);
      std::copy_n(request.data() + at, n, buffer);
      at += n;
      return n;
    });
  }
};

TEST_F(DebugBridgeTest, SwitchesAreMatchedIgnoringCaseAndNotAsTheLastArgument) {
  DebugBridge::SetCommandLine({"nuvero", "-DEBUGPORT", "9100", "-debugShotDir"});
  EXPECT_EQ(DebugBridge::CommandLineValue("-debugPort"), "9100");
  EXPECT_EQ(DebugBridge::CommandLineValue("-debugShotDir"), std::nullopt);
  EXPECT_EQ(DebugBridge::ParsePort(" 9100 "), 9100);
  EXPECT_EQ(DebugBridge::ParsePort("+9100"), 9100);
  for (const char* bad : {"", "   ", "abc", "91x", "+-1", "99999999999"})
    EXPECT_EQ(DebugBridge::ParsePort(bad), std::nullopt) << bad;
}

TEST_F(DebugBridgeTest, WithoutAPortTheBridgeStaysOffAndCollectsNothing) {
  ::unsetenv(DebugBridge::PortVariable);
  DebugBridge::SetCommandLine({"nuvero", "-debugPort", "letters"});
  DebugBridge::Start();
  EXPECT_FALSE(DebugBridge::enabled);
  DebugBridge::AfterRender(nullptr);
  EXPECT_EQ(DebugBridge::frame, 0);
}

TEST_F(DebugBridgeTest, QueryPiecesDecodeAndTheLaterValueWins) {
  auto q = DebugBridge::ParseQuery("/tap?x=10&x=20&value&&t=a+b%2Bc%zz&%C3%A9=%E1%BB%9D");
  EXPECT_EQ(q.at("x"), "20");
  EXPECT_EQ(q.at("value"), "");
  EXPECT_EQ(q.at("t"), "a b+c%zz");
  EXPECT_EQ(q.at("\xC3\xA9"), "\xE1\xBB\x9D");
  EXPECT_EQ(q.size(), 4u);
  EXPECT_TRUE(DebugBridge::ParseQuery("/ping").empty());

  DebugBridge::Query ints{{"a", " 7 "}, {"b", ""}, {"c", "x"}, {"d", "-3"}, {"e", "3000000000"}};
  EXPECT_EQ(DebugBridge::IntOf(ints, "a", 1), 7);
  EXPECT_EQ(DebugBridge::IntOf(ints, "b", 1), 1);
  EXPECT_EQ(DebugBridge::IntOf(ints, "c", 1), 1);
  EXPECT_EQ(DebugBridge::IntOf(ints, "d", 1), -3);
  EXPECT_EQ(DebugBridge::IntOf(ints, "e", 1), 1);
  EXPECT_EQ(DebugBridge::IntOf(ints, "none", 1), 1);
}

TEST_F(DebugBridgeTest, RequestLinesAndTheirErrorAnswers) {
  struct Case {
    std::string request;
    std::string reply;
  };
  const Case cases[] = {
      {"", R"({"ok":false,"error":"request rong"})"},
      {"GET\r\n\r\n", R"({"ok":false,"error":"request sai dinh dang"})"},
      {"GET  /ping HTTP/1.1\r\n\r\n", R"({"ok":false,"error":"khong biet lenh "})"},
      {"GET /nothing?x=1 HTTP/1.1\r\n\r\n", R"({"ok":false,"error":"khong biet lenh /nothing"})"},
      {"POST /clearlog HTTP/1.1\nHost: 127.0.0.1:9100\n\n", R"({"ok":true})"},
      {"GET /clearlog HTTP/1.1\rHost: localhost\r\r", R"({"ok":true})"},
      {"GET /clearlog", R"({"ok":true})"},
      {"GET /PING HTTP/1.1\r\n\r\n", R"({"ok":false,"error":"khong biet lenh /PING"})"},
  };
  for (const auto& c : cases) EXPECT_EQ(Reply(c.request), c.reply) << c.request;
  EXPECT_EQ(Reply("GET /ping HTTP/1.1\r\n\r\n"), R"({"ok":true,"frame":0,"ready":false})");
}

TEST_F(DebugBridgeTest, RequestsFromWebPagesAreRefusedAndDoNothing) {
  const std::string refused = R"({"ok":false,"error":"tu choi yeu cau tu trang web"})";
  DebugLog::Note("kept");
  for (const char* header : {"Origin: http://example.com", "origin: null", "Sec-Fetch-Site: cross-site",
                             "Sec-Fetch-Site: same-origin", "Host: example.com", "Host: 127.0.0.1.evil.test",
                             "Host: 10.0.0.1:9100", "Host: [::2]:80", "Host: localhost:80x"}) {
    EXPECT_EQ(Reply(std::string("GET /clearlog HTTP/1.1\r\n") + header + "\r\n\r\n"), refused) << header;
  }
  EXPECT_EQ(DebugLog::NoteLines().size(), 1u);
  for (const char* header : {"Sec-Fetch-Site: none", "Host: LOCALHOST:1", "Host: 127.1.2.3",
                             "Host: [::1]:9100", "User-Agent: curl/7.88"}) {
    EXPECT_EQ(Reply(std::string("GET /ping HTTP/1.1\r\n") + header + "\r\n\r\n").substr(0, 10),
              R"({"ok":true)")
        << header;
  }
}

TEST_F(DebugBridgeTest, OverlongLinesAndTooManyHeadersAreAnsweredWithoutDispatch) {
  const std::string tooLong = R"({"ok":false,"error":"request qua dai"})";
  EXPECT_EQ(Reply("GET /clearlog?" + std::string(DebugBridge::MaxLineBytes, 'a') + "\r\n\r\n"), tooLong);
  EXPECT_EQ(Reply("GET /ping HTTP/1.1\r\nX: " + std::string(DebugBridge::MaxLineBytes, 'a') + "\r\n\r\n"),
            tooLong);
  std::string many = "GET /ping HTTP/1.1\r\n";
  for (size_t i = 0; i <= DebugBridge::MaxHeaderLines; ++i) many += "X-" + std::to_string(i) + ": 1\r\n";
  EXPECT_EQ(Reply(many + "\r\n"), tooLong);
}

TEST_F(DebugBridgeTest, ScreenshotFilesStayInsideTheFolderByComponents) {
  const fs::path base = fs::temp_directory_path() / ("nuvero-shots-" + std::to_string(::getpid()));
  fs::create_directories(base / "debugshot");
  fs::create_directories(base / "debugshot2");
  DebugBridge::shotDirectory = (base / "debugshot").string();
  EXPECT_EQ(DebugBridge::ResolveShotPath("a.png"), (base / "debugshot" / "a.png").string());
  EXPECT_EQ(DebugBridge::ResolveShotPath("sub/../b.png"), (base / "debugshot" / "b.png").string());
  for (const char* bad : {"../a.png", "../debugshot2/a.png", "/tmp/a.png", "..", ".", "", "sub/../../x.png"})
    EXPECT_EQ(DebugBridge::ResolveShotPath(bad), std::nullopt) << bad;
  EXPECT_EQ(DebugBridge::Shot({{"file", "../debugshot2/x.png"}}).substr(0, 12), R"({"ok":false,)");
  // A control character would make the file system write another name than the answer gives.
  for (const std::string& bad :
       {std::string("a.png\0.txt", 10), std::string("a\n.png"), std::string("a\x7F.png")})
    EXPECT_EQ(DebugBridge::Shot({{"file", bad}}),
              R"({"ok":false,"error":"file anh phai nam trong thu muc anh"})");
  fs::remove_all(base);
}

TEST_F(DebugBridgeTest, AJobWithADelayRunsInTheFirstPaintPassAtOrAfterItsTime) {
  DebugBridge::enabled = true;
  std::atomic<int64_t> ranAt{0};
  const int64_t asked = DebugBridge::Now();
  auto reply = std::async(std::launch::async, [&] {
    return DebugBridge::OnRender(
        [&] {
          ranAt = DebugBridge::Now();
          return std::string("{\"ok\":true,\"x\":1}");
        },
        50);
  });
  while (reply.wait_for(1ms) != std::future_status::ready) DebugBridge::AfterRender(nullptr);
  EXPECT_EQ(reply.get(), R"({"ok":true,"x":1})");
  EXPECT_GE(ranAt - asked, 50);
}

TEST_F(DebugBridgeTest, FailingJobsAnswerTheirTextAndReachTheErrorLog) {
  DebugBridge::enabled = true;
  auto reply = std::async(std::launch::async, [] {
    return DebugBridge::OnRender([]() -> std::string { throw std::logic_error("broken"); }, 0);
  });
  while (reply.wait_for(1ms) != std::future_status::ready) DebugBridge::AfterRender(nullptr);
  EXPECT_EQ(reply.get(), R"({"ok":false,"error":"std::logic_error: broken"})");
  ASSERT_EQ(DebugLog::ErrorLines().size(), 1u);
  EXPECT_EQ(DebugLog::ErrorLines()[0].substr(13), "std::logic_error: broken");
}

TEST_F(DebugBridgeTest, AJobNotRunInTimeIsDroppedAndAnswersTheTimeOut) {
  DebugBridge::enabled = true;
  DebugBridge::SetJobTimeoutForTests(100ms);
  bool ran = false;
  // Due only after the time-out: never run, even by later paint passes.
  EXPECT_EQ(DebugBridge::OnRender(
                [&] {
                  ran = true;
                  return DebugBridge::Ok();
                },
                200),
            R"({"ok":false,"error":"game khong phan hoi trong 10 giay"})");
  std::this_thread::sleep_for(150ms);
  DebugBridge::AfterRender(nullptr);
  EXPECT_FALSE(ran);
  // Nothing paints at all: the same answer.
  EXPECT_EQ(DebugBridge::Dispatch("/state"), R"({"ok":false,"error":"game khong phan hoi trong 10 giay"})");
}

TEST_F(DebugBridgeTest, RawSendChecksItsParametersAndNotesWhatWasAsked) {
  EXPECT_EQ(DebugBridge::Dispatch("/send?hex=01"), R"({"ok":false,"error":"thieu cmd"})");
  EXPECT_EQ(DebugBridge::Dispatch("/send?cmd=5&hex=0:1:2"), R"({"ok":false,"error":"chuoi hex le byte"})");
  EXPECT_TRUE(DebugLog::NoteLines().empty());
  // No connection: the message is dropped, the answer is still a success.
  EXPECT_EQ(DebugBridge::Dispatch("/send?cmd=133&hex=0a+0b&utf=hi"), R"({"ok":true})");
  ASSERT_EQ(DebugLog::NoteLines().size(), 1u);
  EXPECT_EQ(DebugLog::NoteLines()[0].substr(13), "gui tay cmd=133 utf=hi hex=0a 0b");
  EXPECT_EQ(DebugBridge::Dispatch("/key?code=x"), R"({"ok":false,"error":"thieu code"})");
  EXPECT_EQ(DebugBridge::Dispatch("/tap?x=5"), R"({"ok":false,"error":"thieu toa do x,y"})");
}

TEST_F(DebugBridgeTest, ConnectionsServedAtOnceAreCapped) {
  const fs::path shots = fs::temp_directory_path() / ("nuvero-cap-" + std::to_string(::getpid()));
  DebugBridge::SetCommandLine({"nuvero", "-debugPort", "0", "-debugShotDir", shots.string()});
  DebugBridge::Start();
  ASSERT_TRUE(DebugBridge::enabled);
  // The folder waits for the first screenshot.
  EXPECT_FALSE(fs::exists(shots));
  using Engine::Platform::IpAddress;
  using Engine::Platform::TcpSocket;
  // Clients that connect and send nothing keep their request threads waiting.
  std::vector<std::unique_ptr<TcpSocket>> silent;
  for (int i = 0; i < DebugBridge::MaxConnections; ++i)
    silent.push_back(TcpSocket::Connect({*IpAddress::Parse("127.0.0.1"), DebugBridge::port}, 5000));
  EXPECT_EQ(Tests::BodyOf(Tests::ExchangeOnLoopback(DebugBridge::port, "GET /ping HTTP/1.1\r\n\r\n")),
            R"({"ok":false,"error":"qua nhieu yeu cau cung luc"})");
  // One of them finishing makes room again.
  silent.front()->ShutdownSend();
  uint8_t byte;
  while (silent.front()->Read(&byte, 1) > 0) {
  }
  silent.front().reset();
  std::string answer;
  for (int i = 0; i < 200; ++i) {
    answer = Tests::BodyOf(Tests::ExchangeOnLoopback(DebugBridge::port, "GET /ping HTTP/1.1\r\n\r\n"));
    if (answer.find("\"ok\":true") != std::string::npos) break;
    std::this_thread::sleep_for(5ms);
  }
  EXPECT_EQ(answer.substr(0, 10), R"({"ok":true)");
  DebugBridge::ResetForTests();
  fs::remove_all(shots);
}

}  // namespace
}  // namespace Nuvero::Game::Debugging
