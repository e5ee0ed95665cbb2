#include "features/shops/views/UguiNpc77ExchangeView.h"

#include <algorithm>
#include <exception>

#include "core/DecimalParser.h"
#include "core/OnceLog.h"
#include "data/DataCenter.h"
#include "data/Item.h"

namespace Nuvero::Game {

void UguiNpc77ExchangeView::RefreshEntry(UguiNpc77RecipeEntry& entry, Npc77ExchangeWindow& window,
                                         const Npc77Recipe& recipe, int32_t top) {
  // RecipeScroll() is dereferenced here, so entries can be refreshed only while the window has its
  // scroll list.
  entry.Refresh(window.Db(), recipe, *window.RecipeScroll(), top, window.width, window.ButtonWidth());
}

UguiNpc77RecipeEntry::UguiNpc77RecipeEntry(Engine::Platform::RetainedNode* parent) : row(parent) {}

void UguiNpc77RecipeEntry::Refresh(const Npc77ClientDb& db, const Npc77Recipe& recipe, const ScrollView&,
                                   int32_t top, int32_t windowWidth, int32_t buttonWidth) {
  const size_t inputs = recipe.inputItems ? recipe.inputItems->size() : recipe.inputIds.size();
  // Begin stays outside the try block so that the row is already placed when ShowError is needed.
  row.Begin(top, static_cast<int32_t>(std::min<size_t>(inputs, UguiShopsRecipeRow::MaxInputs)));
  // The at() calls below throw when a list is shorter than expected, and that ends up here.
  try {
    RefreshUnguarded(db, recipe, windowWidth, buttonWidth);
  } catch (const std::exception& error) {
    OnceLog::Println(error, "UguiNpc77ExchangeView.RecipeEntry");
    row.ShowError();
  }
}

void UguiNpc77RecipeEntry::RefreshUnguarded(const Npc77ClientDb& db, const Npc77Recipe& recipe,
                                            int32_t windowWidth, int32_t buttonWidth) {
  const size_t inputs = recipe.inputItems ? recipe.inputItems->size() : recipe.inputIds.size();
  const auto count = static_cast<int32_t>(std::min<size_t>(inputs, UguiShopsRecipeRow::MaxInputs));
  for (int32_t s = 0; s < count; ++s) {
    const auto k = static_cast<size_t>(s);
    const std::shared_ptr<Item>& item =
        recipe.inputItems ? recipe.inputItems->at(k)
                          : fallbackItems.ItemFor(s, recipe.inputIds.at(k), recipe.AmountOf(k));
    int32_t have = 0;
    // The count list may be shorter than the inputs: with 2 counts for 3 inputs, the third is
    // counted through db, or is 0 when its item is null.
    if (recipe.inputHaves && k < recipe.inputHaves->size()) {
      have = (*recipe.inputHaves)[k];
    } else {
      have = item ? db.CountItem(item->id) : 0;
    }
    SetSlot(s, item, have);
  }
  const std::shared_ptr<Item>& reward =
      recipe.rewardItem ? recipe.rewardItem
                        : fallbackItems.ItemFor(RewardSlot, recipe.rewardId, recipe.rewardAmount);
  SetSlot(RewardSlot, reward, RewardHave);
  row.SetButton(recipe.buttonText, windowWidth, buttonWidth);
}

void UguiNpc77RecipeEntry::SetSlot(int32_t slot, const std::shared_ptr<Item>& item, int32_t have) {
  // Static so that the reference shown below can bind to an empty pointer that outlives the call.
  static const std::shared_ptr<Item> none;
  const bool known = HasTemplate(item.get());
  const std::u16string* label = nullptr;
  if (!known) {
    const auto k = static_cast<size_t>(slot);
    const int32_t id = item ? item->id : INT_MIN;
    // The id text is rebuilt only when the slot's id changes. A null item maps to INT_MIN, also
    // the starting value, so its label is empty from the start and is cleared when an item goes
    // away.
    if (id != idLabelIds.at(k)) {
      idLabelIds[k] = id;
      idLabels[k] = item ? DecimalParser::ToText(item->id) : std::u16string();
    }
    label = &idLabels[k];
  }
  const std::shared_ptr<Item>& shown = known ? item : none;
  if (slot == RewardSlot) {
    row.SetReward(shown, label, have);
  } else {
    row.SetInput(slot, shown, label, have);
  }
}

bool UguiNpc77RecipeEntry::HasTemplate(const Item* item) {
  if (item == nullptr) return false;
  const auto& templates = DataCenter::GetInstance().itemTemplates;
  // The sign is tested before the cast, which would turn a negative id into a huge index. With 500
  // templates, id 499 is looked up and 500 is refused.
  return item->id >= 0 && static_cast<size_t>(item->id) < templates.size() &&
         templates[static_cast<size_t>(item->id)] != nullptr;
}

}  // namespace Nuvero::Game
