#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "features/crafting/HeldItems.h"
#include "features/items/BagTabWindow.h"

namespace Nuvero::Game {

class CompositeEffect;
class GridView;
class Item;
class VerticalTabBar;

// The base of the crafting and upgrade windows that take equipment from the bag or from what
// the character wears: tab 0 is the window's work page, tab 1 the two worn sets ("Trang bị"),
// the last tab the bag.
//
// A subclass builds its page as tab-0 controls, calls this base first in Paint,
// CreateTouchRegions and OnClick and acts only on tab 0; it registers its slots with `heldItems`,
// which gives them back on close and before the bag is sorted.
class EquipBagTabWindow : public BagTabWindow {
 public:
  static constexpr int32_t EquipmentTab = 1;
  // Container types of the two worn sets.
  static constexpr int32_t WornSetContainer = 2;
  static constexpr int32_t BackupSetContainer = 3;
  static constexpr int32_t EquipSetAction = 500;
  static constexpr int32_t FirstEquipGridAction = 1010;
  static constexpr int32_t EquipGridCount = 5;
  static constexpr int32_t EquipSetPanelImageId = 61;
  static constexpr int32_t ResultEffectId = 114;
  static constexpr int32_t ArrowIconId = 95;

  // When the lines of a result or refusal blink show: while the timer runs, in the ticks whose
  // remainder by `period` is at least `shownFrom`.
  struct BlinkRule {
    int32_t period;
    int32_t shownFrom;
    constexpr bool Shows(int32_t timer) const { return timer > 0 && timer % period >= shownFrom; }
  };
  // The crafting arrow between a source and a result slot: one pixel left every 3 ticks, back
  // every 9.
  static constexpr int32_t ArrowX(int32_t restX, int32_t tick) { return restX - (tick % 9) / 3; }

  // One grid of a set: where it stands from the selector's right edge and the content top + 11,
  // its cells, the set array index of each cell and the label of an empty cell.
  struct EquipGridLayout {
    int32_t dx;
    int32_t dy;
    int32_t columns;
    int32_t rows;
    std::array<int32_t, 5> setIndexes;
    const std::vector<std::u16string>* labels;
    int32_t firstLabel;
  };
  static const std::array<EquipGridLayout, EquipGridCount>& EquipGridLayouts();
  // The set array index of a cell of a grid; -1 outside the grid.
  static int32_t EquipSetIndex(int32_t grid, int32_t cell);
  // The label of an empty cell of a grid.
  static std::u16string EquipEmptyLabel(int32_t grid, int32_t cell);
  // The figure's pose frame at a game tick: two frames, eight ticks each.
  static int32_t EquipPoseFrame(int32_t tick) { return (tick / 8) % 2; }

  // Tabs: the work page titled `title`, the equipment tab, the bag.
  EquipBagTabWindow(MainScreen* screen, const std::u16string& title);
  ~EquipBagTabWindow() override;
  void Init() override;

  void Paint(Graphics& g) override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  // Every held item goes back.
  void OnClose() override;

  // 0 while the equipment tab is selected (its sets count as the main grid), else the bag's grid.
  int32_t GetSelectedGrid() const override;
  // The array a chosen item is taken from: the selected worn set on the equipment tab (the item's
  // containerType becomes 2 or 3 and each worn item's index its template type), otherwise the bag
  // (containerType 0 on the bag tab).
  std::vector<std::shared_ptr<Item>>& GetActiveItemArray(Item& item);
  // The selected set's array; null for a set that is not built.
  std::vector<std::shared_ptr<Item>>* GetSelectedEquipItems() const;
  int32_t GetSelectedEquipSet() const;
  // The five grids of a set; empty for a set that is not built.
  std::span<const std::shared_ptr<GridView>> GetEquipGrids(int32_t setIndex) const;
  const std::shared_ptr<VerticalTabBar>& EquipSetTabs() const { return equipSetTabs; }
  int32_t EquipSlotSize() const { return equipSlotSize; }
  void PaintEquipCharacter(Graphics& g, const std::vector<std::shared_ptr<Item>>& equipItems);

  // Clears the selected cell of every grid of `grids`, then selects `index` of `grid`.
  static void SelectOneCell(std::span<const std::shared_ptr<GridView>> grids, GridView& grid, int32_t index);
  // A result's item, already stored in its container, taken back into `slot`: a held item the
  // result does not name goes home first, and the item's cell is emptied so it stays held.
  static void HoldAgain(std::shared_ptr<Item>& slot, const std::shared_ptr<Item>& item);
  // Starts the result effect, played once, centred at (x, y) of the window.
  void StartResultEffect(int32_t x, int32_t y);
  // Advances the result effect and the blink timer; the finished effect is dropped.
  void UpdateResultEffect();
  void PaintResultEffect(Graphics& g);
  // The arrow (client icon 95, top-left anchored) at its place for the current game tick.
  static void PaintArrow(Graphics& g, int32_t restX, int32_t y);
  // The work page's slot grids as touch regions: grid i answers with action firstAction + i.
  void AddSlotGridRegions(std::span<const std::shared_ptr<GridView>> grids, int32_t firstAction,
                          std::vector<TouchRegion>& regions);
  // A slot grid pressed: its index in the grids and the cell released on (0 for a grid of one cell).
  struct PressedSlot {
    int32_t grid;
    int32_t cell;
  };
  // The slot grid an action names and its cell; none for another action or a cell outside
  // `cells` of a grid of several cells.
  static std::optional<PressedSlot> PressedSlotCell(std::span<const std::shared_ptr<GridView>> grids,
                                                    int32_t firstAction, int32_t actionId, int32_t cells);
  // Opens the item popup of a cell of a grid of `columns` cells of `cellSize`, beside the cell;
  // false (nothing opens) for an empty cell.
  bool ShowCellPopup(const GridView& grid, int32_t cell, int32_t cellSize, int32_t columns,
                     const std::shared_ptr<Item>& item);

  int32_t equipSlotSize = 32;
  std::vector<std::array<std::shared_ptr<GridView>, EquipGridCount>> equipGrids;
  std::shared_ptr<VerticalTabBar> equipSetTabs;
  HeldItems heldItems;
  // Ticks the result lines still blink.
  int32_t blinkTimer = 0;
  std::shared_ptr<CompositeEffect> resultEffect;

 private:
  void PaintEquipSlots(Graphics& g, const std::vector<std::shared_ptr<Item>>& equipItems);
  void SelectEquipSlot(GridView& grid, int32_t index);
  std::vector<std::shared_ptr<Item>>* SetArray(int32_t set) const;
};

}  // namespace Nuvero::Game
