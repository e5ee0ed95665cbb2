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

// The enhancement taken back off a piece: the piece goes back to +0 and a third of its upgrade
// points comes back as stones, a third of its locked silver as locked silver. While a piece is
// held the work tab previews all of it; "Tách" asks first, then sends. Tabs "Tách cường hóa",
// "Trang bị" and the bag.
class TachCuongHoaWindow : public EquipBagTabWindow {
 public:
  static constexpr int32_t StoneCells = 16;
  static constexpr int32_t StoneColumns = 4;
  static constexpr int32_t EquipSlot = 0;
  static constexpr int32_t PreviewSlot = 1;
  static constexpr int32_t StoneGrid = 2;
  static constexpr int32_t SplitAction = 0;
  static constexpr int32_t FirstSlotAction = 1001;
  static constexpr int32_t ConfirmSplitAction = 2001;
  static constexpr int32_t ArrowRestX = 210;
  // Stone levels from 12 on have their templates at the level + 993.
  static constexpr int32_t FirstHighStoneLevel = 12;
  static constexpr int32_t HighStoneIdOffset = 993;

  // What removing a piece's enhancement returns.
  struct Refund {
    // One locked item per stone, at most `StoneCells`.
    std::vector<std::shared_ptr<Item>> stones;
    int64_t lockedSilver = 0;
  };
  // The refund of a piece of equipment at its level, from the upgrade tables of its kind.
  static Refund RefundOf(const Item& piece);
  // The template id of a stone level.
  static int32_t StoneId(int32_t level) {
    return level < FirstHighStoneLevel ? level : level + HighStoneIdOffset;
  }

  // One text line of the work tab: its text, its place and its colour.
  struct TextLine {
    std::u16string text;
    int32_t x;
    int32_t y;
    int32_t color;
    bool operator==(const TextLine&) const = default;
  };
  // The refund and note lines, shown while a piece is held.
  std::vector<TextLine> RefundLines() const;

  TachCuongHoaWindow(MainScreen* screen, const std::u16string& title);
  void Init() override;

  void Update() override;
  void Paint(Graphics& g) override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  // Leaves a shown result.
  void SelectTab(int32_t tabIndex) override;
  // The bag tab lists only enhanced equipment.
  void RefreshBagItems() override;

  // Rebuilds the preview, the stones and the refund (tab 0 does it every tick).
  void RefreshPreview();
  void SendSplit(bool askConfirm);
  void SelectGridCell(GridView& grid, int32_t index);
  // The server's answer: the piece already sits in its container; the window shows it.
  void OnSplitDone(const std::shared_ptr<Item>& item);

  std::span<const std::shared_ptr<GridView>> SlotGrids() const { return slotGrids; }
  int64_t LockedSilverRefund() const { return lockedSilverRefund; }

  // 0 the piece (held), 1 its copy at +0 or the piece a result returned.
  std::vector<std::shared_ptr<Item>> equipItems = std::vector<std::shared_ptr<Item>>(2);
  // The stones the removal returns (shown only).
  std::vector<std::shared_ptr<Item>> stoneItems = std::vector<std::shared_ptr<Item>>(StoneCells);
  std::array<std::shared_ptr<GridView>, 3> slotGrids;
  std::shared_ptr<Button> splitButton;
  int64_t lockedSilverRefund = 0;
  // 1 after the piece's slot was touched, 0 after the preview or a stone.
  int32_t selectedSlotType = -1;
  bool isSplitDone = false;

 private:
  void OpenSlot(int32_t slot, int32_t cell);
};

}  // namespace Nuvero::Game
