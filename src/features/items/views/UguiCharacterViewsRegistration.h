#pragma once

namespace Nuvero::Game {

// The retained views of the character and bag windows, registered last in the view table.
class UguiCharacterViewsRegistration {
 public:
  // Puts Register in the registry's table (at start-up, before the registry first runs).
  static void Install();
  static void Register();
};

}  // namespace Nuvero::Game
