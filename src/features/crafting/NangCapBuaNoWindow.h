#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "features/crafting/EquipBagTabWindow.h"

namespace Nuvero::Game {

class Button;
class ComboBox;
class GridView;
class Item;
class RadioButton;
class RadioGroup;
struct ConsumedSlot;

// One of an explosive tag's first two stats raised with refine crystals: tabs "Nâng cấp bùa nổ",
// "Trang bị" and the bag. Two radios pick the stat and preview its raised value; "Tự chọn" takes
// the locked or unlocked crystals from the bag; "Nâng cấp" sends the tag and the crystals.
class NangCapBuaNoWindow : public EquipBagTabWindow {
 public:
  static constexpr int32_t CrystalId = 160;
  static constexpr int32_t CrystalCells = 6;
  static constexpr int32_t CrystalColumns = 2;
  static constexpr int32_t TagSlot = 0;
  static constexpr int32_t CrystalGrid = 1;
  static constexpr int32_t UpgradeAction = 0;
  static constexpr int32_t FirstSlotAction = 1001;
  static constexpr int32_t CrystalComboAction = 2000;
  static constexpr int32_t AutoSelectAction = 2002;
  static constexpr int32_t StatGroupId = 0;
  static constexpr int32_t StatCount = 2;
  // The combo's rows: which crystals "Tự chọn" takes.
  static constexpr int32_t LockedCrystals = 0;
  static constexpr int32_t UnlockedCrystals = 1;
  static constexpr int32_t ResultBlinkTicks = 100;
  static constexpr BlinkRule SuccessBlink{14, 3};
  static constexpr int32_t ArrowRestX = 92;

  explicit NangCapBuaNoWindow(MainScreen* screen);
  void Init() override;

  void Update() override;
  void Paint(Graphics& g) override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  // The bag tab lists only tags and crystals.
  void RefreshBagItems() override;

  // The radios as this tick shows them: hidden without a tag, else the stats with the crystals'
  // bonus on the selected one.
  void RefreshStatRadios();
  // The crystals of the combo's kind, in bag order, into the free crystal cells.
  void AutoSelect();
  void Upgrade();
  // The server upgraded the tag (already stored in its container): the crystals are used up and
  // the window holds the new tag again.
  void OnUpgradeDone(const std::shared_ptr<Item>& tag);

  std::span<const std::shared_ptr<GridView>> SlotGrids() const { return slotGrids; }

  // [0] the tag; [1] is never filled.
  std::vector<std::shared_ptr<Item>> tagItems = std::vector<std::shared_ptr<Item>>(2);
  std::vector<std::shared_ptr<Item>> crystalItems = std::vector<std::shared_ptr<Item>>(CrystalCells);
  std::array<std::shared_ptr<GridView>, 2> slotGrids;
  std::array<std::shared_ptr<RadioButton>, StatCount> statRadios;
  std::shared_ptr<RadioGroup> statRadioGroup;
  std::shared_ptr<Button> upgradeButton;
  std::shared_ptr<Button> autoSelectButton;
  std::shared_ptr<ComboBox> crystalTypeCombo;
  // 1 the tag slot was pressed last, 2 a crystal cell.
  int32_t selectedSlotType = -1;

 private:
  int32_t CrystalAmount() const;
  void OpenSlot(int32_t slot, int32_t cell);
};

}  // namespace Nuvero::Game
