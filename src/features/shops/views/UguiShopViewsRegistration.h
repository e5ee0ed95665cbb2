#pragma once

namespace Nuvero::Game {

// The retained views of the shop area's windows and of the map window, registered at the shop
// area's place in the view registry.
class UguiShopViewsRegistration {
 public:
  // Makes the view registry run Register at the shop area's place.
  static void Install();
  static void Register();
  static void RegisterMapWindow();
};

}  // namespace Nuvero::Game
