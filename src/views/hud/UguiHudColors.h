#pragma once

#include "platform/RetainedTypes.h"
#include "views/UguiMath.h"

namespace Nuvero::Game {

// The tints of the retained HUD.
struct UguiHudColors {
  // Every HUD draw passes it unless it tints on purpose.
  static constexpr Engine::Platform::Color Untinted{1, 1, 1, 1};
  static bool IsUntinted(const Engine::Platform::Color& color) {
    return UguiMath::SameColor(color, Untinted);
  }
};

}  // namespace Nuvero::Game
