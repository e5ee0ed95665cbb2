#include "features/crafting/CraftingWindows.h"

#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "features/crafting/CombineWindows.h"
#include "features/items/ItemMoveRules.h"
#include "world/Character.h"

namespace Nuvero::Game {

}  // namespace Nuvero::Game
