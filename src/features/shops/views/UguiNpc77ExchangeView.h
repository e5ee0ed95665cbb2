#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <memory>
#include <string>

#include "features/shops/Npc77ExchangeWindow.h"
#include "features/shops/views/UguiShopsExchangeView.h"
#include "features/shops/views/UguiShopsRecipeItems.h"
#include "features/shops/views/UguiShopsRecipeRow.h"

namespace Nuvero::Game {

class Item;

// One pooled row of the NPC 77 view.
class UguiNpc77RecipeEntry {
 public:
  static constexpr int32_t RewardSlot = 4;
  static constexpr int32_t RewardHave = 0;

  explicit UguiNpc77RecipeEntry(Engine::Platform::RetainedNode* parent);

  void Refresh(const Npc77ClientDb& db, const Npc77Recipe& recipe, const ScrollView& view, int32_t top,
               int32_t windowWidth, int32_t buttonWidth);
  void SetSlot(int32_t slot, const std::shared_ptr<Item>& item, int32_t have);
  static bool HasTemplate(const Item* item);

  UguiShopsRecipeRow& Row() { return row; }

 private:
  void RefreshUnguarded(const Npc77ClientDb& db, const Npc77Recipe& recipe, int32_t windowWidth,
                        int32_t buttonWidth);

  UguiShopsRecipeItems fallbackItems{RewardSlot + 1};
  UguiShopsRecipeRow row;
  // Per slot, the id shown in place of an item without template.
  std::array<std::u16string, RewardSlot + 1> idLabels;
  std::array<int32_t, RewardSlot + 1> idLabelIds{INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN};
};

// NPC 77's event counter: the server's items (or placeholders for the file's ids) and the counts
// the server sent; an item without a template shows its id in an empty slot, the reward "(0)",
// and a row that cannot be read "Dong loi".
class UguiNpc77ExchangeView : public UguiShopsExchangeView<Npc77ExchangeWindow, UguiNpc77RecipeEntry> {
 public:
  using RecipeEntry = UguiNpc77RecipeEntry;

  std::string ViewName() const override { return "Nuvero Npc77 Exchange"; }

 protected:
  void RefreshEntry(UguiNpc77RecipeEntry& entry, Npc77ExchangeWindow& window, const Npc77Recipe& recipe,
                    int32_t top) override;
};

}  // namespace Nuvero::Game
