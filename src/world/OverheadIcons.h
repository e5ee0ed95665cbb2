#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Nuvero::Game {

class Character;
class Effect;
class Graphics;

// The row of status icons above a character or a monster: the effects that show
// an overhead icon, 17 px apart and centred on the body.
class OverheadIcons {
 public:
  static constexpr int32_t Spacing = 17;
  // The x of icon `k` of `n` above a body centred on `cx`.
  static int32_t IconX(int32_t cx, int32_t n, int32_t k) {
    return cx + (Spacing - Spacing * n) / 2 - 7 + Spacing * k;
  }
  // Paints the icons of the list at height y; the number painted.
  static int32_t Paint(Graphics& g, const std::vector<std::shared_ptr<Effect>>& effects, int32_t cx,
                       int32_t y, Character* owner);
};

}  // namespace Nuvero::Game
