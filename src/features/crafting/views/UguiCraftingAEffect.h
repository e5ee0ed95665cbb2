#pragma once

#include <cstdint>
#include <memory>

namespace Nuvero::Game {

class CompositeEffect;
class UiComponent;
class UguiWindowIsland;

// The island a crafting page draws a window's result effect into, with the legacy drawing calls.
class UguiCraftingAEffect {
 public:
  explicit UguiCraftingAEffect(std::unique_ptr<UguiWindowIsland> island);
  ~UguiCraftingAEffect();

  // Draws `effect` centred at (x, y) of the window; no effect hides the island. A failure while
  // painting is logged and the island's frame is closed all the same.
  void Paint(const UiComponent& window, CompositeEffect* effect, int32_t x, int32_t y);
  UguiWindowIsland* Island() const { return island.get(); }

 private:
  std::unique_ptr<UguiWindowIsland> island;
};

}  // namespace Nuvero::Game
