#pragma once

namespace Nuvero::Game {

// Stand-in until the icon store is built: the disposal the client restart calls.
class IconManager {
 public:
  static void DisposeAllIcons() {}
};

}  // namespace Nuvero::Game
