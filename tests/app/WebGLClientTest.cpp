// The whole client on the browser path: the game connection is a WebSocket to the local
// test server's "/ws-game", carried by the routines of the main thread.
#include <gtest/gtest.h>

#include "LoginFlowFixture.h"
#include "core/Routine.h"
#include "core/WebGLBridge.h"
#include "net/ServerConnection.h"
#include "net/Session.h"

namespace Nuvero::Testing {
namespace {

using Engine::Platform::WebGLBridge;
using Tools::ClientFrameKind;

class WebGLClientTest : public LoginFlowFixture {
 protected:
  void SetUp() override {
    WebGLBridge::IsWebGLRuntime = true;
    LoginFlowFixture::SetUp();
  }
};

TEST_F(WebGLClientTest, LogsInOverAWebSocketAndReachesTheGameScreen) {
  ASSERT_TRUE(EnterWithNewCharacter());
  auto connection = Game::Session::GetInstance().CurrentConnection();
  ASSERT_NE(connection, nullptr);
  EXPECT_GT(connection->WebGLSocketId(), 0);
  EXPECT_TRUE(Game::Session::GetInstance().IsConnected());
  // The server read the same stream as over TCP: the handshake, the client information, then the login.
  const auto logins = FramesOf(-123, -127);
  ASSERT_EQ(logins.size(), 1u);
  std::vector<Tools::ClientFrame> stream;
  for (const auto& frame : server.Frames())
    if (frame.connection == logins[0].connection) stream.push_back(frame);
  ASSERT_GE(stream.size(), 3u);
  EXPECT_EQ(stream[0].cmd, -127);
  EXPECT_EQ(stream[1].cmd, -113);
  EXPECT_EQ(stream[1].kind, ClientFrameKind::Plain);
  EXPECT_EQ(stream[2].raw, logins[0].raw);
}

}  // namespace
}  // namespace Nuvero::Testing
