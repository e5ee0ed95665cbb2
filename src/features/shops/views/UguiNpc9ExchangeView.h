#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "features/shops/Npc9ExchangeWindow.h"
#include "features/shops/views/UguiShopsExchangeView.h"
#include "features/shops/views/UguiShopsRecipeItems.h"
#include "features/shops/views/UguiShopsRecipeRow.h"

namespace Nuvero::Game {

// One pooled row of the NPC 9 view.
class UguiNpc9RecipeEntry {
 public:
  static constexpr int32_t RewardSlot = 4;

  explicit UguiNpc9RecipeEntry(Engine::Platform::RetainedNode* parent);

  void Refresh(const Npc9ExchangeDb& db, const Npc9Recipe& recipe, int32_t top, int32_t windowWidth,
               int32_t buttonWidth);

  UguiShopsRecipeRow& Row() { return row; }

 private:
  UguiShopsRecipeItems items{RewardSlot + 1};
  UguiShopsRecipeRow row;
};

// NPC 9's counter: every item of a recipe is a placeholder of its id, each with the player's bag
// count, the reward's too.
class UguiNpc9ExchangeView : public UguiShopsExchangeView<Npc9ExchangeWindow, UguiNpc9RecipeEntry> {
 public:
  using RecipeEntry = UguiNpc9RecipeEntry;

  std::string ViewName() const override { return "Nuvero Npc9 Exchange"; }

 protected:
  void RefreshEntry(UguiNpc9RecipeEntry& entry, Npc9ExchangeWindow& window, const Npc9Recipe& recipe,
                    int32_t top) override;
};

}  // namespace Nuvero::Game
