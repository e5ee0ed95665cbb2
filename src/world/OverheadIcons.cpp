/*
 * Paints the overhead status icons in two passes, because the centred start depends on how many
 * there are.
 */
#include "world/OverheadIcons.h"

#include "world/Effect.h"

namespace Nuvero::Game {

int32_t OverheadIcons::Paint(Graphics& g, const std::vector<std::shared_ptr<Effect>>& effects, int32_t cx,
                             int32_t y, Character* owner) {
  int32_t n = 0;
  for (const auto& effect : effects)
    if (effect && effect->IsOverheadStatus()) ++n;
  if (n == 0) return n;
  // Counts painted icons, not list positions, so skipped effects leave no gap.
  int32_t k = 0;
  for (const auto& effect : effects) {
    if (!effect || !effect->IsOverheadStatus()) continue;
    effect->PaintIcon(g, IconX(cx, n, k), y, owner);
    ++k;
  }
  return n;
}

}  // namespace Nuvero::Game
