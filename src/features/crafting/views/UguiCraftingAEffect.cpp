#include "features/crafting/views/UguiCraftingAEffect.h"

#include <exception>

#include "core/Utils.h"
#include "views/UguiIsland.h"
#include "world/CompositeEffect.h"

namespace Nuvero::Game {

UguiCraftingAEffect::UguiCraftingAEffect(std::unique_ptr<UguiWindowIsland> effectIsland)
    : island(std::move(effectIsland)) {
  island->SetVisible(false);
}

UguiCraftingAEffect::~UguiCraftingAEffect() = default;

void UguiCraftingAEffect::Paint(const UiComponent& window, CompositeEffect* effect, int32_t x, int32_t y) {
  island->SetVisible(effect != nullptr);
  if (effect == nullptr) return;
  Graphics& g = island->Begin(window);
  try {
    // The effect stands where the window started it; it is drawn shifted onto (x, y).
    if (effect->pauseTicks < 1) effect->PaintAt(g, x - effect->cx, y - effect->cy);
  } catch (const std::exception& error) {
    Utils::Println(error, "UguiCraftingAEffect.Paint");
  }
  island->End();
}

}  // namespace Nuvero::Game
