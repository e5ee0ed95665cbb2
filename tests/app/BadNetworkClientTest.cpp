// The whole client in the game on the local test server behind a proxy that refuses
// connections and corrupts the server's stream: it comes back by itself, without hammering
// the server.
#include <chrono>
#include <thread>

#include "LoginFlowFixture.h"
#include "data/Server.h"
#include "game/GameScreen.h"
#include "net/Session.h"
#include "screens/StoryScreen.h"
#include "support/FaultProxy.h"
#include "support/ManualClock.h"

namespace Nuvero::Testing {
namespace {

using namespace std::chrono_literals;

class BadNetworkClientTest : public LoginFlowFixture {
 protected:
  void SetUp() override {
    LoginFlowFixture::SetUp();
    // The first screen's version check loads the built-in server list in the background: it
    // is let in first, so that it does not replace the server in the middle of a test.
    auto& data = DataCenter::GetInstance();
    ASSERT_TRUE(FrameUntil([&] { return !data.arrayServers.empty(); }));
    proxy.emplace(server.Port());
    auto entry = std::make_shared<Game::Server>();
    entry->ip = "127.0.0.1";
    entry->port = proxy->Port();
    entry->name = u"Local";
    data.SetServer(entry);
  }
  void TearDown() override {
    Game::Session::GetInstance().Close();
    proxy.reset();
    LoginFlowFixture::TearDown();
  }
  // One frame with the client's clock a tenth of a second on, and a short real pause for the
  // network threads.
  void ClockFrame(Tests::ManualClock& clock) {
    clock.Advance(100ms);
    Frame();
    std::this_thread::sleep_for(2ms);
  }
  bool BackInTheWorld() const {
    const auto& current = DataCenter::GetInstance().currentScreen;
    return std::dynamic_pointer_cast<Game::StoryScreen>(current) != nullptr ||
           (current == Game::GameScreen::GetInstance() && DataCenter::autoLoginState == 0);
  }

  std::optional<Tests::FaultProxy> proxy;
};

TEST_F(BadNetworkClientTest, RefusedConnectionsAreTriedAgainAfterAGrowingPause) {
  ASSERT_TRUE(EnterWithReturningCharacter());
  Tests::ManualClock clock(Game::Utils::DeviceTime());
  const int32_t before = DataCenter::connectAttempts;
  proxy->SetMode(Tests::FaultProxy::Mode::Refuse);
  for (int frame = 0; frame < 300; ++frame) ClockFrame(clock);  // 30 s of the client's clock
  // At 0, 1, 3, 7 and 15 s when each attempt sees its connection open and then lost; an attempt
  // whose connection fails at once keeps its login screen, which waits 15 s itself.
  const int32_t attempts = DataCenter::connectAttempts - before;
  EXPECT_GE(attempts, 2);
  EXPECT_LE(attempts, 10);
  EXPECT_GE(DataCenter::autoLoginState, 1);
  // The server answers again: the next attempt (at most 30 s later) gets the character back.
  proxy->SetMode(Tests::FaultProxy::Mode::Forward);
  int frames = 0;
  while (!BackInTheWorld() && frames++ < 400) ClockFrame(clock);
  EXPECT_TRUE(BackInTheWorld());
}

TEST_F(BadNetworkClientTest, AStreamCutShortMidFrameEndsTheSessionAndTheClientLogsInAgain) {
  ASSERT_TRUE(EnterWithReturningCharacter());
  Tests::ManualClock clock(Game::Utils::DeviceTime());
  LogCapture log;
  // 64 bytes that begin a frame of 32752 bytes: the rest never comes.
  std::vector<uint8_t> junk{0x05, 0x7F, 0xF0};
  for (int i = 0; junk.size() < 64; ++i) junk.push_back(static_cast<uint8_t>(i * 37 + 11));
  proxy->InjectToClients(junk);
  auto connection = Game::Session::GetInstance().CurrentConnection();
  ASSERT_TRUE(
      FrameUntil([&] { return connection->FrameStartedAt() != Game::ServerConnection::NoFrameInProgress; }));
  clock.Advance(std::chrono::milliseconds(Game::Session::FrameStallMillis));
  const auto relogged = [&] {
    return Game::Session::GetInstance().CurrentConnection() != connection && BackInTheWorld();
  };
  int frames = 0;
  while (!relogged() && frames++ < 600) ClockFrame(clock);
  EXPECT_TRUE(relogged());
  EXPECT_EQ(log.Count(Engine::Platform::LogLevel::Warning, "Frame chưa nhận đủ"), 1);
}

}  // namespace
}  // namespace Nuvero::Testing
