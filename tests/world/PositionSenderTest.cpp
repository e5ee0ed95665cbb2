/*
 * Checks which position frame PositionSender produces for a move of the player, and when it holds
 * one back. Each case sets the last reported position and the current one, calls Update and
 * compares the bytes, either as received by a TestServer after login or as taken from the queue of
 * an in-memory connection. PositionSender's synced position and the player are shared by the whole
 * process, so every move sets both anew.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ScreenWorld.h"
#include "data/DataCenter.h"
#include "net/GameService.h"
#include "net/NetTestSupport.h"
#include "net/ServerConnection.h"
#include "net/Session.h"
#include "net/SessionTestSupport.h"
#include "testserver/TestServer.h"
#include "world/Character.h"
#include "world/PositionSender.h"

namespace Nuvero::Game::Testing {
namespace {

using Tools::TestServer;
using Tools::ToHex;

// One move of the player from the reported position, and the frame it must send.
struct UploadCase {
  int16_t syncedX, syncedY;
  int16_t x, y;
  int8_t status;
  std::string frame;
};

class PositionSenderTest : public ::testing::Test, public SessionFixture {
 protected:
  // The player is a shared instance, so its position is put back for whatever runs next.
  void TearDown() override { Character::GetInstance()->SetXY(savedX, savedY); }

  // The synced position is written before Update because the frame depends on the difference
  // between it and the player's position.
  void Move(const UploadCase& c) {
    PositionSender::syncedX = c.syncedX;
    PositionSender::syncedY = c.syncedY;
    player->SetXY(c.x, c.y);
    player->status = c.status;
    PositionSender::Update();
  }

  // Members are initialized in declaration order, so player has to stay above the two saved
  // coordinates that read from it.
  std::shared_ptr<Character> player = Character::GetInstance();
  int16_t savedX = player->cx;
  int16_t savedY = player->cy;
};

// A change along one axis that fits a signed byte is sent as a difference: 127 is 7F and -128 is
// 80. A difference of 128, or a change on both axes, sends absolute coordinates, high byte first:
// 228 is 00 E4. Statuses 2 and 7 use the codes 7B to 7D here, statuses 0 and 3 use AC to AE. An
// empty string means that no frame is sent.
const std::vector<UploadCase>& Cases() {
  static const std::vector<UploadCase> cases = {
      {100, 200, 227, 200, 2, "7D 7F"},
      {100, 200, 228, 200, 2, "7B 00 E4 00 C8"},
      {300, 200, 172, 200, 2, "7D 80"},
      {100, 200, 100, 190, 7, "7C F6"},
      {100, 200, 101, 201, 2, "7B 00 65 00 C9"},
      {100, 200, 103, 200, 0, "AE 03"},
      {100, 200, 100, 205, 3, "AD 05"},
      {100, 200, 101, 201, 3, "AC 00 65 00 C9"},
      {100, 200, 100, 200, 0, ""},
  };
  return cases;
}

TEST_F(PositionSenderTest, EachMoveSendsOneFrameOnTheWire) {
  TestServer server;
  ASSERT_TRUE(LogInOn(server));

  // Three frames come before the first move, so counting and reading both start at 3.
  size_t expected = 3;
  for (const auto& c : Cases()) {
    Move(c);
    EXPECT_EQ(PositionSender::syncedX, c.x);
    EXPECT_EQ(PositionSender::syncedY, c.y);
    if (!c.frame.empty()) ++expected;
  }
  // A second call without movement sends nothing.
  PositionSender::Update();
  ASSERT_TRUE(server.WaitForFrames(expected));
  const auto frames = server.Frames();
  ASSERT_EQ(frames.size(), expected);
  size_t next = 3;
  for (const auto& c : Cases()) {
    if (c.frame.empty()) continue;
    SCOPED_TRACE(c.frame);
    EXPECT_EQ(ToHex(frames[next++].raw), c.frame);
  }
}

TEST_F(PositionSenderTest, ThePlayerStaysBelowTheTopAndNothingGoesOutWhileAMapIsAwaited) {
  auto connection = std::make_shared<ServerConnection>("memory", 0);
  ASSERT_TRUE(connection->TryMarkEstablished());
  Session::GetInstance().InstallConnectionForTests(connection);
  ScreenWorld world(400, 400);
  for (const bool walkingOff : {false, true}) {
    // Exactly one of the two flags is set in each round, so each must hold the frame back by
    // itself.
    world.waitingForMap = !walkingOff;
    world.walkingOffMap = walkingOff;
    Move({100, 200, 100, 12, 2, ""});
    EXPECT_EQ(player->cy, PositionSender::MinimumY);
    // The player is moved down to the minimum height, but the synced position stays at 200, so the
    // change is not lost.
    EXPECT_EQ(PositionSender::syncedY, 200);
    std::vector<uint8_t> frame;
    EXPECT_FALSE(connection->TryDequeueOutgoingFrame(frame));
  }
  // Once the map is there the accumulated change goes out.
  world.walkingOffMap = false;
  // waitingForMap is already false after the second round. The height went from 200 to 30 (00 1E),
  // and -170 does not fit a signed byte, so absolute coordinates are sent.
  PositionSender::Update();
  std::vector<uint8_t> frame;
  ASSERT_TRUE(connection->TryDequeueOutgoingFrame(frame));
  EXPECT_EQ(ToHex(frame), "7B 00 64 00 1E");
}

}  // namespace
}  // namespace Nuvero::Game::Testing
