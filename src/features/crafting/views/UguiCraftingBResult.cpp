/*
 * Shared helpers that let the combine and split pages read optional parts of a state record and
 * show a result. At tick 32 the remainder is 12 and the line is dark; at 33 it lights up.
 */
#include "features/crafting/views/UguiCraftingBResult.h"

#include "data/DataCenter.h"
#include "features/crafting/views/UguiCraftingAEffect.h"
#include "features/crafting/views/UguiCraftingAPageKit.h"
#include "ui/ScrollView.h"

namespace Nuvero::Game {

bool UguiCraftingBResult::IsMessageBlinkOn() {
  return IsMessageBlinkOn(DataCenter::GetInstance().gameTick);
}

void UguiCraftingBResult::PaintEffect(UguiCraftingAEffect& island, const UiComponent& window,
                                      CompositeEffect* effect, const GridView* slot) {
  // Without a slot there is no centre to play at, so the effect is dropped too, yet Paint is still
  // called so the island learns of it.
  if (slot == nullptr) effect = nullptr;
  island.Paint(window, effect, slot != nullptr ? UguiCraftingAPageKit::CenterX(*slot) : 0,
               slot != nullptr ? UguiCraftingAPageKit::CenterY(*slot) : 0);
}

const GridView* UguiCraftingBResult::GridAt(std::span<const std::shared_ptr<GridView>> grids, int32_t index) {
  return index >= 0 && static_cast<size_t>(index) < grids.size() ? grids[static_cast<size_t>(index)].get()
                                                                 : nullptr;
}

const std::u16string& UguiCraftingBResult::TextOf(const std::u16string* text) {
  // Static because the function returns a reference, which must outlive the call.
  static const std::u16string none;
  return text != nullptr ? *text : none;
}

}  // namespace Nuvero::Game
