#pragma once

#include <cstdint>

namespace Nuvero::Game {

// Tells the server where the player's own character is: after each movement
// step the position is compared with the one reported last, and a change goes
// out as one raw movement frame.
//
//   one axis changed by -128 .. 127   WalkByX / WalkByY (125 / 124)   [cmd][delta: s8]
//                                      MoveByX / MoveByY (-82 / -83)
//   anything else                      WalkTo (123) / MoveTo (-84)     [cmd][x: s16][y: s16]
//
// The Walk variants are used while the character walks (status 2) or is in
// the air (status 7), the Move variants in every other state. At most one frame
// goes out per call.
class PositionSender {
 public:
  // The highest point (smallest y) the player may occupy.
  static constexpr int16_t MinimumY = 30;
  static constexpr int8_t WalkingStatus = 2;
  static constexpr int8_t JumpingStatus = 7;

  // Reports the player's position when it changed. Keeps the player at or below
  // MinimumY on every call; sends nothing while the player walks out through an
  // exit or a new map is awaited. A failure is logged and the reported position
  // stays, so the next call sends the whole change.
  static void Update();

  // The position last reported to the server (or announced by it).
  static inline int16_t syncedX = 0;
  static inline int16_t syncedY = 0;

  static void ResetForTests() { syncedX = syncedY = 0; }
};

}  // namespace Nuvero::Game
