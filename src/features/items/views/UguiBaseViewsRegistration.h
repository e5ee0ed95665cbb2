#pragma once

namespace Nuvero::Game {

// The base views of the item windows, registered third in the view table: the plain bag window
// and the explosive tag exchange.
class UguiBaseViewsRegistration {
 public:
  // Puts Register in the registry's table (at start-up, before the registry first runs).
  static void Install();
  static void Register();
};

}  // namespace Nuvero::Game
