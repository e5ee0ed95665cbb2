#pragma once

#include <cstdint>
#include <vector>

namespace Nuvero::Game {

// The raw movement frames of the client: queued on the connection as they
// are, without a length and without a Message.
//   to a point  [command][x: s16][y: s16]
//   by a step   [command][delta: s8]
class MovementFrame {
 public:
  static constexpr int8_t WalkTo = 123;
  static constexpr int8_t MoveTo = -84;
  static constexpr int8_t WalkByX = 125;
  static constexpr int8_t WalkByY = 124;
  static constexpr int8_t MoveByX = -82;
  static constexpr int8_t MoveByY = -83;

  static std::vector<uint8_t> ToPoint(int8_t command, int16_t x, int16_t y);
  static std::vector<uint8_t> ByStep(int8_t command, int8_t delta);
};

}  // namespace Nuvero::Game
