#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/crafting/RemovalWindow.h"

namespace Nuvero::Game {

class Item;

// The enhancement taken back off a piece: the piece goes back to +0 and a third of its upgrade
// points comes back as stones, a third of its locked silver as locked silver. While a piece is
// held the work tab previews all of it; "Tách" asks first, then sends. Tabs "Tách cường hóa",
// "Trang bị" and the bag.
class TachCuongHoaWindow : public RemovalWindow {
 public:
  // Stone levels from 12 on have their templates at the level + 993.
  static constexpr int32_t FirstHighStoneLevel = 12;
  static constexpr int32_t HighStoneIdOffset = 993;

  // What removing a piece's enhancement returns.
  struct Refund {
    // One locked item per stone, at most `ReturnedCells`.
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

  void Update() override;
  void Paint(Graphics& g) override;
  // The bag tab lists only enhanced equipment.
  void RefreshBagItems() override;

  // Rebuilds the preview, the stones and the refund (tab 0 does it every tick).
  void RefreshPreview();
  void SendSplit(bool askConfirm) override;

  int64_t LockedSilverRefund() const { return lockedSilverRefund; }

  // The stones the removal returns.
  std::vector<std::shared_ptr<Item>>& stoneItems = returnedItems;
  int64_t lockedSilverRefund = 0;
};

}  // namespace Nuvero::Game
