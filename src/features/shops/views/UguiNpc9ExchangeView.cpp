/*
 * Fills one recipe row from the recipe's ids and amounts, with items taken from a per-slot store
 * and each count read from the exchange db. Begin comes first with the input count, then the
 * inputs, the reward and the button.
 */
#include "features/shops/views/UguiNpc9ExchangeView.h"

#include <algorithm>

namespace Nuvero::Game {

void UguiNpc9ExchangeView::RefreshEntry(UguiNpc9RecipeEntry& entry, Npc9ExchangeWindow& window,
                                        const Npc9Recipe& recipe, int32_t top) {
  entry.Refresh(window.Db(), recipe, top, window.width, window.ButtonWidth());
}

UguiNpc9RecipeEntry::UguiNpc9RecipeEntry(Engine::Platform::RetainedNode* parent) : row(parent) {}

void UguiNpc9RecipeEntry::Refresh(const Npc9ExchangeDb& db, const Npc9Recipe& recipe, int32_t top,
                                  int32_t windowWidth, int32_t buttonWidth) {
  // Inputs beyond MaxInputs are left out, as the row has no place for them.
  const auto count =
      static_cast<int32_t>(std::min<size_t>(recipe.inputIds.size(), UguiShopsRecipeRow::MaxInputs));
  row.Begin(top, count);
  for (int32_t s = 0; s < count; ++s) {
    const auto k = static_cast<size_t>(s);
    const int32_t id = recipe.inputIds[k];
    row.SetInput(s, items.ItemFor(s, id, recipe.AmountOf(k)), nullptr, db.CountItem(id));
  }
  // The reward uses its own slot in the item store, apart from the input slots, and shows a live
  // count just as they do.
  row.SetReward(items.ItemFor(RewardSlot, recipe.rewardId, recipe.rewardAmount), nullptr,
                db.CountItem(recipe.rewardId));
  row.SetButton(recipe.buttonText, windowWidth, buttonWidth);
}

}  // namespace Nuvero::Game
