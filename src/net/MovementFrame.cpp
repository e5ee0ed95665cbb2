/*
 * Packs a movement command with its point or step into raw bytes, high byte first.
 */
#include "net/MovementFrame.h"

namespace Nuvero::Game {

std::vector<uint8_t> MovementFrame::ToPoint(int8_t command, int16_t x, int16_t y) {
  // For example, x = 300 is 0x012C and leaves as 01 2C; x = -2 leaves as FF FE.
  auto ux = static_cast<uint16_t>(x);
  auto uy = static_cast<uint16_t>(y);
  return {static_cast<uint8_t>(command), static_cast<uint8_t>(ux >> 8), static_cast<uint8_t>(ux),
          static_cast<uint8_t>(uy >> 8), static_cast<uint8_t>(uy)};
}

std::vector<uint8_t> MovementFrame::ByStep(int8_t command, int8_t delta) {
  return {static_cast<uint8_t>(command), static_cast<uint8_t>(delta)};
}

}  // namespace Nuvero::Game
