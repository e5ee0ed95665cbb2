#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/crafting/EquipBagTabWindow.h"

namespace Nuvero::Game {

class Item;

// Gear upgraded into a stronger form by spending gems: the item slot (its preview beside it)
// and six gem cells.
class HokageUpgradeWindow : public EquipBagTabWindow {
 public:
  static constexpr size_t GemSlotCount = 6;
  HokageUpgradeWindow(MainScreen* screen, const std::u16string& title)
      : EquipBagTabWindow(screen, title), upgradeItems(2), gemItems(GemSlotCount) {}
  // 0 the item, 1 its preview.
  std::vector<std::shared_ptr<Item>> upgradeItems;
  std::vector<std::shared_ptr<Item>> gemItems;
  // 1 the item slot, 2 a gem cell.
  int32_t selectedSlotType = -1;
};

class LucDaoUpgradeWindow : public HokageUpgradeWindow {
 public:
  using HokageUpgradeWindow::HokageUpgradeWindow;
};

class HienNhanUpgradeWindow : public HokageUpgradeWindow {
 public:
  using HokageUpgradeWindow::HokageUpgradeWindow;
};

class SharinganUpgradeWindow : public HokageUpgradeWindow {
 public:
  using HokageUpgradeWindow::HokageUpgradeWindow;
};

class ByakuganUpgradeWindow : public HokageUpgradeWindow {
 public:
  using HokageUpgradeWindow::HokageUpgradeWindow;
};

class RinneganUpgradeWindow : public HokageUpgradeWindow {
 public:
  using HokageUpgradeWindow::HokageUpgradeWindow;
};

}  // namespace Nuvero::Game
