#include "features/crafting/CraftingWindows.h"

#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "features/crafting/CombineWindows.h"
#include "features/crafting/SplitWindows.h"
#include "features/items/ItemMoveRules.h"
#include "world/Character.h"

namespace Nuvero::Game {

bool TinhLuyenWindow::IsMaterial(const Item* item) {
  return item != nullptr && (item->IsTinhLuyen() || item->id == RefineStoneId);
}

ItemSlots& TinhLuyenWindow::GetActiveItemArray(Item& item) {
  if (IsBagTabSelected()) item.containerType = 0;
  return Character::GetInstance()->arrItemBag;
}

void TinhLuyenWindow::SetMainItem(std::shared_ptr<Item> item) {
  if (mainItems.empty()) mainItems.resize(1);
  mainItems[0] = std::move(item);
}

bool TachHaoQuangWindow::IsTargetType(const Item* item) const {
  return GhepHaoQuangWindow::IsOfTargetType(targetType, item);
}

}  // namespace Nuvero::Game
