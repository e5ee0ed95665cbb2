#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "features/crafting/ListExchangeWindow.h"

namespace Nuvero::Game {

class Item;

// Sends pills from the bag to the server in one request: tab 0 "Đan Dược" holds up to sixteen
// pill stacks beside the notes on what a transfer costs, "Đồng ý" sends them; then the bag,
// listing only the pills. No answer comes back: the stacks stay placed until taken out or the
// window closes. During the first main quests it points the tutorial hand at what to touch.
class PillTransferWindow : public ListExchangeWindow<BagTabWindow> {
 public:
  static constexpr int32_t LastPointedTask = 12;

  // How a quest step points the hand.
  enum class PointerRule : uint8_t {
    // At the step's item: on its bag cell, in its slot or at "Đồng ý".
    Item,
    // As Item; on the bag tab the fallback item when the bag holds none of the item.
    ItemElseFallback,
    // At fixed spots: the tab strip on the bag tab; "Đồng ý" once the item is placed, else the grid.
    FixedSpots,
  };
  struct PointedStep {
    int32_t taskId;
    int32_t stepId;
    int32_t itemId;
    int32_t fallbackItemId;
    PointerRule rule;
  };
  static const std::array<PointedStep, 7>& PointedSteps();

  explicit PillTransferWindow(MainScreen* screen);
  void Update() override;

  std::vector<std::shared_ptr<Item>>& Slots() override { return pillItems; }
  bool Accepts(const Item& item) const override { return IsPill(item); }
  void SendRequest() override;
  void PaintInfo(Graphics& g) override;
  // The bag tab lists only the pills.
  void RefreshBagItems() override;

  static bool IsPill(const Item& item);
  // The summed amounts of the placed stacks with that id.
  int32_t CountPlacedAmount(int32_t itemId) const;
  void ShowTutorialPointer(int32_t itemId);
  // The hand for the current quest step, while this window is on top.
  void PointTutorial();
  const std::shared_ptr<GridView>& PillGrid() const { return itemGrid; }

  std::vector<std::shared_ptr<Item>> pillItems = std::vector<std::shared_ptr<Item>>(SlotCount);

 protected:
  const char* LogName() const override { return "PillTransferWindow"; }

 private:
  // Points the hand at (dx, dy) from the window's corner and shows it.
  void PointAt(int32_t dx, int32_t dy) const;
};

}  // namespace Nuvero::Game
