#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "features/crafting/EquipBagTabWindow.h"

namespace Nuvero::Game {

class Button;
class GridView;
class Item;

// A crafting window that takes something back off one held piece: the piece's slot, a preview
// slot, a grid of the items the removal returns and "Tách", which asks first. A result stays
// shown until another tab is selected.
class RemovalWindow : public EquipBagTabWindow {
 public:
  static constexpr int32_t ReturnedCells = 16;
  static constexpr int32_t ReturnedColumns = 4;
  static constexpr int32_t EquipSlot = 0;
  static constexpr int32_t PreviewSlot = 1;
  static constexpr int32_t ReturnedGrid = 2;
  static constexpr int32_t SplitAction = 0;
  static constexpr int32_t FirstSlotAction = 1001;
  static constexpr int32_t ConfirmSplitAction = 2001;
  static constexpr int32_t ArrowRestX = 210;

  // `emptySlotPrompt`: the white message of a tap on the empty piece slot.
  RemovalWindow(MainScreen* screen, const std::u16string& title, const std::u16string& emptySlotPrompt);
  void Init() override;

  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  // Leaves a shown result.
  void SelectTab(int32_t tabIndex) override;

  virtual void SendSplit(bool askConfirm) = 0;
  void SelectGridCell(GridView& grid, int32_t index);
  // The server's answer: the piece already sits in its container; the window shows it.
  void OnSplitDone(const std::shared_ptr<Item>& item);

  std::span<const std::shared_ptr<GridView>> SlotGrids() const { return slotGrids; }

  // 0 the piece (held), 1 its preview or the piece a result returned.
  std::vector<std::shared_ptr<Item>> equipItems = std::vector<std::shared_ptr<Item>>(2);
  // What the removal returns (shown only).
  std::vector<std::shared_ptr<Item>> returnedItems = std::vector<std::shared_ptr<Item>>(ReturnedCells);
  std::array<std::shared_ptr<GridView>, 3> slotGrids;
  std::shared_ptr<Button> splitButton;
  // 1 after the piece's slot was touched, 0 after the preview or a returned item.
  int32_t selectedSlotType = -1;
  bool isSplitDone = false;

 protected:
  // The hint, the piece and preview slots and the arrow of the work tab.
  void PaintSlots(Graphics& g, const std::u16string& hint) const;
  // The returned items' grid, in the alternative slot style when `alternative`.
  void PaintReturnedGrid(Graphics& g, bool alternative);

 private:
  void OpenSlot(int32_t slot, int32_t cell);

  std::u16string emptySlotPrompt;
};

}  // namespace Nuvero::Game
