#pragma once

#include <functional>

namespace Nuvero::Game {

// The badges of menu buttons whose news the game decides; installed by the client, none without.
class MenuBadges {
 public:
  // The treasure chest has something to do (button style 81).
  static inline std::function<bool()> chestHasNews;
};

}  // namespace Nuvero::Game
