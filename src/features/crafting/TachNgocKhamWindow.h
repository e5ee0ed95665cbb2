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
class ComboBox;
class GridView;
class Item;

// Inlaid gems taken back out of a piece for gold: one piece with gem options is placed, the gem
// filter chooses all gems or one kind, and every tick the work tab previews the piece without
// those gems, the gems returned and the gold it costs. "Tách" asks first, then sends. Tabs
// "Tách ngọc khảm", "Trang bị" and the bag.
class TachNgocKhamWindow : public EquipBagTabWindow {
 public:
  static constexpr int32_t GemCells = 16;
  static constexpr int32_t GemColumns = 4;
  static constexpr int32_t EquipSlot = 0;
  static constexpr int32_t PreviewSlot = 1;
  static constexpr int32_t GemGrid = 2;
  static constexpr int32_t SplitAction = 0;
  static constexpr int32_t FirstSlotAction = 1001;
  static constexpr int32_t GemFilterAction = 1004;
  static constexpr int32_t ConfirmSplitAction = 2001;
  // The gem filter's value for every gem.
  static constexpr int32_t AllGems = -1;
  static constexpr int32_t MaxGoldCost = 600;
  static constexpr int32_t MaxFilterRows = 5;
  // The option that counts the gem options a piece carries.
  static constexpr int32_t GemCountOption = 298;
  static constexpr int32_t ArrowRestX = 210;

  TachNgocKhamWindow(MainScreen* screen, const std::u16string& title);
  void Init() override;

  void Update() override;
  void Paint(Graphics& g) override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  // Leaves a shown result.
  void SelectTab(int32_t tabIndex) override;
  // The bag tab lists only items with a gem option.
  void RefreshBagItems() override;

  // Per-frame logic of the bag and equipment tabs.
  void RunFrameLogic();
  // The filter becomes "Tách tất cả" and the gems of the placed piece; hidden without a piece.
  void RefreshGemFilter();
  // Rebuilds the preview, the returned gems and the cost (tab 0 does it every tick).
  void RefreshPreview();
  void SendSplit(bool askConfirm);
  void SelectGridCell(GridView& grid, int32_t index);
  // The server's answer: the new piece already sits in its container; the window shows it.
  void OnSplitDone(const std::shared_ptr<Item>& item);
  // The gem item id the filter chooses, or `AllGems`.
  int32_t SelectedGemFilter() const;

  std::span<const std::shared_ptr<GridView>> SlotGrids() const { return slotGrids; }
  int32_t GoldCost() const { return goldCost; }

  // 0 the placed piece (held), 1 the preview copy or the piece a result returned.
  std::vector<std::shared_ptr<Item>> equipItems = std::vector<std::shared_ptr<Item>>(2);
  // The gems the removal returns (shown only).
  std::vector<std::shared_ptr<Item>> gemItems = std::vector<std::shared_ptr<Item>>(GemCells);
  std::array<std::shared_ptr<GridView>, 3> slotGrids;
  std::shared_ptr<Button> splitButton;
  // 1 after the piece's slot was touched, 0 after the preview or a gem.
  int32_t selectedSlotType = -1;
  bool isSplitDone = false;
  int32_t goldCost = 0;
  std::shared_ptr<ComboBox> gemFilterCombo;
  std::vector<int32_t> gemFilterIds;

 private:
  void OpenSlot(int32_t slot, int32_t cell);
};

}  // namespace Nuvero::Game
