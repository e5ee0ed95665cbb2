/*
 * Requests the client restart from painting itself, without the base's countdown or backdrop.
 */
#include "screens/RestartScreen.h"

#include "core/Utils.h"

namespace Nuvero::Game {

bool RestartScreen::RunFrameLogic() {
  Utils::RestartClient();
  return true;
}

void RestartScreen::Paint(Graphics&) {
  RunFrameLogic();
}

}  // namespace Nuvero::Game
