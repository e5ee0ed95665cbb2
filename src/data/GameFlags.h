#pragma once

#include <cstdint>

namespace Nuvero::Game {

// Switches of one game screen.
class GameFlags {
 public:
  // Always false: drawing work and incoming voice messages are never skipped.
  // Makes sure the settings block exists.
  static bool IsRenderingDisabled();

  // Quiz-event updates, 0 to 3, then back to 0.
  int32_t ktngUpdateCount = 0;
  // The player character does not attack by itself.
  bool autoAttackDisabled = false;
  // Monsters left out of targeting.
  bool ignoreNormalMobs = false;
  bool ignoreBossMobs = false;
  // Set when a shown notice says little room is left in the bag.
  bool bagFullNotice = false;
  bool bagFullNotice2 = false;
  int32_t cacheWriteRestriction = 0;
};

}  // namespace Nuvero::Game
