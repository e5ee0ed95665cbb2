#pragma once

#include <memory>

namespace Nuvero::Game {

class GameImage;

// The packaged login background ("login_background.png") that the pre-game screens fall back to.
class LoginBackground {
 public:
  // The picture, loaded again when it is missing or has lost its content; null when the file is
  // missing (the screens then paint without it).
  static std::shared_ptr<GameImage> Get();
  static void ResetForTests();
};

}  // namespace Nuvero::Game
