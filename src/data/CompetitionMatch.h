#pragma once

#include <cstdint>
#include <string>

namespace Nuvero::Game {

// One pairing of a running competition.
struct CompetitionMatch {
  static constexpr int32_t Player1Won = 1;
  static constexpr int32_t Player1Lost = 2;

  std::u16string player1Name;
  std::u16string player2Name;
  // Player1Won, Player1Lost; anything else: not decided yet.
  int32_t result = 0;
};

}  // namespace Nuvero::Game
