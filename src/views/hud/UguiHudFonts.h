#pragma once

#include <cstdint>
#include <memory>

#include "render/TextFace.h"

namespace Nuvero::Game {

class GameFont;

// Font keys of the retained HUD texts: below 1000 a legacy font type (0..6),
// 1000 + p the TTF face scaled to p percent.
struct UguiHudFonts {
  using ScaledFont = Engine::Rendering::ScaledFont;
  static constexpr int32_t ScaledTtfOffset = 1000;

  static int32_t Of(const GameFont& font);
  static int32_t ScaledTtf(int32_t scalePercent) { return ScaledTtfOffset + scalePercent; }
  // None while the fonts are not created yet.
  static std::shared_ptr<ScaledFont> Resolve(int32_t fontKey);
};

}  // namespace Nuvero::Game
