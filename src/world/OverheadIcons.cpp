#include "world/OverheadIcons.h"

#include "world/Effect.h"

namespace Nuvero::Game {

int32_t OverheadIcons::Paint(Graphics& g, const std::vector<std::shared_ptr<Effect>>& effects, int32_t cx,
                             int32_t y, Character* owner) {
  if (!isOverheadStatus) return 0;
  int32_t n = 0;
  for (const auto& effect : effects)
    if (effect && isOverheadStatus(*effect)) ++n;
  if (n == 0 || !paintIcon) return n;
  int32_t k = 0;
  for (const auto& effect : effects) {
    if (!effect || !isOverheadStatus(*effect)) continue;
    paintIcon(*effect, g, IconX(cx, n, k), y, owner);
    ++k;
  }
  return n;
}

}  // namespace Nuvero::Game
