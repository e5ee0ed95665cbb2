#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace Nuvero::Game {

class CompositeEffect;
class GridView;
class UiComponent;
class UguiCraftingAEffect;

// How the combine and split pages show a finished combine or split: the success line blinks
// with the game tick and the window's result effect plays over the slot of the result.
class UguiCraftingBResult {
 public:
  static constexpr int32_t BlinkPeriod = 20;
  // The line is lit in the ticks whose remainder is above this: 7 ticks in every 20.
  static constexpr int32_t BlinkHiddenTicks = 12;

  static constexpr bool IsMessageBlinkOn(int32_t tick) { return tick % BlinkPeriod > BlinkHiddenTicks; }
  // At the current game tick.
  static bool IsMessageBlinkOn();
  // The effect centred on the slot; no effect (or no slot) hides the island.
  static void PaintEffect(UguiCraftingAEffect& island, const UiComponent& window, CompositeEffect* effect,
                          const GridView* slot);
  // A slot grid of a state record; null past its end.
  static const GridView* GridAt(std::span<const std::shared_ptr<GridView>> grids, int32_t index);
  // A text of a state record; empty for none.
  static const std::u16string& TextOf(const std::u16string* text);
};

}  // namespace Nuvero::Game
