#include "features/crafting/EquipBagTabWindow.h"

#include "data/Caption.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

EquipBagTabWindow::EquipBagTabWindow(MainScreen* screen, const std::u16string& title)
    : BagTabWindow(screen, {title, Caption::equipment}) {}

int32_t EquipBagTabWindow::GetSelectedGrid() const {
  return GetSelectedTab() == EquipmentTab ? 0 : BagTabWindow::GetSelectedGrid();
}

std::vector<std::shared_ptr<Item>>& EquipBagTabWindow::GetActiveItemArray(Item& item) {
  auto& player = *Character::GetInstance();
  if (GetSelectedTab() == EquipmentTab) {
    const bool backup = selectedEquipSet == 1;
    auto& set = backup ? player.arrItemBody2 : player.arrItemBody;
    item.containerType = backup ? BackupSetContainer : WornSetContainer;
    // Worn cells are indexed by the item's type.
    for (const auto& worn : set) {
      if (!worn) continue;
      if (auto templ = worn->GetItemTemplate()) worn->index = templ->type;
    }
    return set;
  }
  if (IsBagTabSelected()) item.containerType = 0;
  return player.arrItemBag;
}

}  // namespace Nuvero::Game
