#include "features/crafting/CraftingWindows.h"

#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "features/crafting/CombineWindows.h"
#include "features/crafting/SplitWindows.h"
#include "features/items/ItemMoveRules.h"
#include "world/Character.h"

namespace Nuvero::Game {

bool TachHaoQuangWindow::IsTargetType(const Item* item) const {
  return GhepHaoQuangWindow::IsOfTargetType(targetType, item);
}

}  // namespace Nuvero::Game
