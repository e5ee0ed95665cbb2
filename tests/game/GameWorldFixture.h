#pragma once

// The game screen with the player's character on a fresh session whose requests
// stay queued on a memory connection, a clock that moves only when the test says,
// complete supplemental game data without exits, and a captured log.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/DataWriter.h"
#include "data/DataCenter.h"
#include "game/GameScreen.h"
#include "net/SessionTestSupport.h"
#include "platform/Log.h"
#include "world/Character.h"

namespace Nuvero::Game {
class MapTemplate;
}

namespace Nuvero::Game::Testing {

class GameWorldFixture : public ::testing::Test, public SessionFixture {
 protected:
  using Bytes = std::vector<uint8_t>;
  static constexpr int64_t StartMillis = 1'700'000'000'000;
  // The item templates the tests use: a potion (type 22), a mana potion (23), food (24), a
  // plain item (30) and a weapon (1).
  static constexpr int16_t HpPotion = 1;
  static constexpr int16_t MpPotion = 2;
  static constexpr int16_t Food = 3;
  static constexpr int16_t PlainItem = 4;
  static constexpr int16_t Weapon = 5;

  GameWorldFixture();
  ~GameWorldFixture() override;
  void SetUp() override;
  void TearDown() override;

  // Fonts that measure 8 pixels per character, for tests that build text boxes; the fixture
  // resets them when it ends.
  void UseTestFonts();
  static void ResetTestFonts();

  // Moves both clocks on.
  void Advance(int64_t millis);
  std::shared_ptr<Character> Player() const;

  // A ready map 0, 2000 x 1000 pixels, with the player at (500, 400).
  void UseReadyMap();

  // A map template with that width (and a name).
  static std::shared_ptr<MapTemplate> UseTemplate(int16_t mapId, int16_t width, std::u16string name = u"");

  void Join(const Bytes& payload);
  static DataWriter Head(int16_t zone, int16_t map, int16_t x, int16_t y);

  // Everything the client queued to send, frame after frame.
  Bytes TakeQueued();
  // The queued frames as hex digits, without spaces.
  std::string SentHex();
  // The texts of the toasts shown so far, and the colour of the last.
  static std::vector<std::u16string> Toasts();
  static int32_t LastToastColor();
  // The queued requests of one command, each frame whole.
  std::vector<Bytes> Sent(uint8_t command);
  bool Logged(const std::string& part);

  std::atomic<int64_t> now{StartMillis};
  std::atomic<float> seconds{100.0f};
  std::shared_ptr<ServerConnection> connection;
  std::shared_ptr<GameScreen> screen;
  bool fontsInUse = false;
  Engine::Platform::Log::Sink oldSink;
  std::mutex logMutex;
  std::vector<std::string> logLines;
};

}  // namespace Nuvero::Game::Testing
