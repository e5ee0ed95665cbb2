#pragma once

#include <cstdint>

#include "ui/UiControl.h"

namespace Nuvero::Game {

// The party members of the HUD's quest/party panel: `width` x 32 at (x, y).
class PartyList : public UiControl {
 public:
  static constexpr int32_t Height = 32;

  // The height argument is not used.
  PartyList(int32_t x, int32_t y, int32_t width, int32_t unusedHeight, UiContainer* owner)
      : UiControl(x, y, width, Height, owner) {
    (void)unusedHeight;
  }
};

}  // namespace Nuvero::Game
