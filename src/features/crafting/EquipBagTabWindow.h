#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/items/BagTabWindow.h"

namespace Nuvero::Game {

class Item;

// The base of the crafting and upgrade windows that take equipment from the bag or from what
// the character wears: tab 0 is the window's work page, tab 1 the two worn sets ("Trang bị"),
// the last tab the bag.
class EquipBagTabWindow : public BagTabWindow {
 public:
  static constexpr int32_t EquipmentTab = 1;
  // Container types of the two worn sets.
  static constexpr int32_t WornSetContainer = 2;
  static constexpr int32_t BackupSetContainer = 3;

  // Tabs: the work page titled `title`, the equipment tab, the bag.
  EquipBagTabWindow(MainScreen* screen, const std::u16string& title);

  // 0 while the equipment tab is selected (its sets count as the main grid), else the bag's grid.
  int32_t GetSelectedGrid() const override;
  // The array a chosen item is taken from: the selected worn set on the equipment tab (the item's
  // containerType becomes 2 or 3 and each worn item's index its template type), otherwise the bag
  // (containerType 0 on the bag tab).
  std::vector<std::shared_ptr<Item>>& GetActiveItemArray(Item& item);

  // 0 the worn set, 1 the backup set.
  int32_t selectedEquipSet = 0;
  int32_t equipSlotSize = 32;
};

}  // namespace Nuvero::Game
