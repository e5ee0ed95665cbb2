/*
 * Checks how Utils decides that a server or the network can be reached, without opening real
 * connections for the port probes. The fixture replaces the connect function with a recorder that
 * succeeds for the pairs in "open", and the address reloader with one that notes the host and
 * returns a fixed name. The tests then compare the recorded order of hosts, ports and timeouts.
 * These hooks and the current Config are static, so TearDown resets them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Utils.h"
#include "platform/Config.h"
#include "platform/Log.h"

namespace Nuvero::Game {
namespace {

using Engine::Platform::Config;

struct Attempt {
  std::string host;
  int32_t port;
  int32_t timeout;
  friend bool operator==(const Attempt&, const Attempt&) = default;
};

// Every connect goes to a recorder; the ones in `open` succeed.
class ReachabilityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Utils::SetConnectAttempt([this](const std::string& host, int32_t port, int32_t timeout) {
      attempts.push_back({host, port, timeout});
      for (const auto& [h, p] : open) {
        if (h == host && p == port) return true;
      }
      return false;
    });
    Utils::SetServerAddressReloader([this](const std::string& host) {
      reloads.push_back(host);
      return std::string("reloaded.example");
    });
  }
  void TearDown() override {
    // The installed functions capture the fixture's this pointer, so they must be gone before the
    // fixture is destroyed.
    Utils::SetConnectAttempt({});
    Utils::SetServerAddressReloader({});
    Utils::SetPlatformReachability({});
    Config::SetCurrent(Config());
  }
  std::vector<Attempt> attempts;
  std::vector<std::pair<std::string, int32_t>> open;
  std::vector<std::string> reloads;
};

TEST_F(ReachabilityTest, TheGamePortThenItsCheckPort) {
  open = {{"a.example", 6969}};
  EXPECT_TRUE(Utils::IsServerReachable("a.example", 6868));
  EXPECT_EQ(attempts, (std::vector<Attempt>{{"a.example", 6868, 1000}, {"a.example", 6969, 1000}}));
  attempts.clear();
  open = {{"a.example", 2908}};
  EXPECT_TRUE(Utils::IsServerReachable("a.example", 2907));
  EXPECT_EQ(attempts, (std::vector<Attempt>{{"a.example", 2907, 1000}, {"a.example", 2908, 1000}}));
  // The last port has no check port: only the game port is tried, never 65536.
  attempts.clear();
  open = {{"a.example", 65535}};
  EXPECT_TRUE(Utils::IsServerReachable("a.example", 65535));
  EXPECT_EQ(attempts, (std::vector<Attempt>{{"a.example", 65535, 1000}}));
  // The check port is the game port plus one. For 65535 there is none, which is reported as 0.
  EXPECT_EQ(Utils::CheckPortOf(65534), 65535);
  EXPECT_EQ(Utils::CheckPortOf(65535), 0);
}

TEST_F(ReachabilityTest, SixGrowingAttemptsWithOneReloadAfterTheSecond) {
  std::vector<std::string> starts;
  // The sink captures the local vector by reference, so the old sink has to be put back before
  // this function returns.
  const auto oldSink =
      Engine::Platform::Log::SetSink([&starts](Engine::Platform::LogLevel, std::string_view line) {
        if (line.find("[Nuvero-Probe] Bắt đầu kiểm tra server") != std::string_view::npos)
          starts.emplace_back(line);
      });
  EXPECT_FALSE(Utils::IsServerReachable("far.example", 2907));
  Engine::Platform::Log::SetSink(oldSink);
  // Each attempt logs its start line, naming the host it tries.
  ASSERT_EQ(starts.size(), 6u);
  EXPECT_NE(starts[0].find("far.example:2907 (checkPort: 2908) - lần thử 1/6"), std::string::npos);
  EXPECT_NE(starts[5].find("reloaded.example:2907 (checkPort: 2908) - lần thử 6/6"), std::string::npos);
  ASSERT_EQ(attempts.size(), 12u);
  // Each attempt makes two connects, so attempt n sits at indices 2(n-1) and 2(n-1)+1. For n = 3
  // these are 4 and 5, with timeout 3000 and the reloaded host, because the reload comes after
  // attempt 2.
  for (int32_t n = 1; n <= 6; ++n) {
    const std::string host = n <= 2 ? "far.example" : "reloaded.example";
    EXPECT_EQ(attempts[2 * (n - 1)], (Attempt{host, 2907, n * 1000})) << n;
    EXPECT_EQ(attempts[2 * (n - 1) + 1], (Attempt{host, 2908, n * 1000})) << n;
  }
  // The reloader is asked once and is given the original host, although attempts 3 to 6 fail as
  // well.
  EXPECT_EQ(reloads, std::vector<std::string>{"far.example"});
}

TEST_F(ReachabilityTest, LoopbackAndTheExemptHostAreNeverReloaded) {
  Config config;
  config.Set("probeExemptHost", "10.1.2.3");
  Config::SetCurrent(config);
  for (const char* host : {"127.0.0.1", "127.0.1.1", "localhost", "10.1.2.3"}) {
    attempts.clear();
    EXPECT_FALSE(Utils::ProbeServer(host, 2907, 1));
    EXPECT_EQ(attempts.size(), 12u);
    EXPECT_EQ(attempts.back(), (Attempt{host, 2908, 6000}));
  }
  EXPECT_TRUE(reloads.empty());
}

TEST_F(ReachabilityTest, NetworkAvailability) {
  EXPECT_TRUE(Utils::HaveNetwork());  // the platform's word
  EXPECT_TRUE(attempts.empty());

  // Connects are tried only once the platform reports no network; before this line a positive
  // answer left the recorder empty.
  Utils::SetPlatformReachability([] { return false; });
  Config config;
  config.Set("defaultHost", "127.0.0.1");
  config.Set("reachabilityHost", "127.0.0.1");
  Config::SetCurrent(config);
  open = {{"127.0.0.1", 80}};
  // Nothing on the game port (TCP, then HTTPS to a closed port), then port 80 answers.
  EXPECT_TRUE(Utils::HaveNetwork());
  ASSERT_EQ(attempts.size(), 2u);
  // The HTTPS step does not pass through the recorder, so the two entries are the game port and
  // the fallback to port 80.
  EXPECT_EQ(attempts[0], (Attempt{"127.0.0.1", 2907, 3000}));
  EXPECT_EQ(attempts[1], (Attempt{"127.0.0.1", 80, 3000}));

  Config::SetCurrent(Config());
  EXPECT_FALSE(Utils::HaveNetwork());
}

TEST(IsSuccessStatus, TwoHundredToThreeNinetyNine) {
  for (auto [code, ok] :
       std::vector<std::pair<int32_t, bool>>{{199, false}, {200, true}, {399, true}, {400, false}}) {
    EXPECT_EQ(Utils::IsSuccessStatus(code), ok) << code;
  }
}

}  // namespace
}  // namespace Nuvero::Game
