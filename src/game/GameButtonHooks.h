#pragma once

namespace Nuvero::Game {

// What buttons do and show on the game screen: the attack button's hold starts auto-train, and
// the HUD faces read the game screen and the auto-train switch.
class GameButtonHooks {
 public:
  // Installs them on the buttons' game hooks.
  static void Install();
};

}  // namespace Nuvero::Game
