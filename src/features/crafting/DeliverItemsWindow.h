#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "features/crafting/ListExchangeWindow.h"

namespace Nuvero::Game {

class Item;
class Step;

// Hands the items the current main quest asks for to the server: tab 0 "Giao Vật Phẩm" with the
// held stacks and "Tự chọn", which gathers the wanted items from the bag; then the bag. During a
// few early quest steps it points the tutorial hand at what to press next.
class DeliverItemsWindow : public ListExchangeWindow<BagTabWindow> {
 public:
  static constexpr int32_t AutoSelectAction = 2002;
  static constexpr int32_t LastPointedTask = 12;

  // A quest step during which the hand points at the item to hand in.
  struct PointedStep {
    int32_t taskId;
    int32_t stepId;
    int32_t itemId;
  };
  static const std::array<PointedStep, 5>& PointedSteps();

  explicit DeliverItemsWindow(MainScreen* screen);
  void Init() override;
  void Update() override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;

  std::vector<std::shared_ptr<Item>>& Slots() override { return deliverItems; }
  bool Accepts(const Item&) const override { return true; }
  void SendRequest() override;
  void PaintInfo(Graphics& g) override;

  // The first free slot takes the bag item and its bag cell is emptied; with every slot taken the
  // item stays in the bag.
  void AddDeliverItem(const std::shared_ptr<Item>& item);
  // The summed amounts of the held items with that id.
  int32_t CountPlacedAmount(int32_t itemId) const;
  // The ids "Tự chọn" gathers: every item step's item once the task has passed its last step, else
  // the current step's item.
  static std::vector<int32_t> WantedItemIds();
  // The steps whose items the page lists, in order: every item step once the current task has
  // passed its last step, else the current step; none without a current task.
  static std::vector<std::shared_ptr<Step>> RequirementSteps();
  // The listed lines' x from the information corner, past the grid.
  static constexpr int32_t RequirementGap = 15;
  void AutoSelect();
  void ShowTutorialPointer(int32_t itemId);

  std::shared_ptr<Button> autoSelectButton;
  std::vector<std::shared_ptr<Item>> deliverItems = std::vector<std::shared_ptr<Item>>(SlotCount);

 protected:
  const char* LogName() const override { return "DeliverItemsWindow"; }

 private:
  void PointTutorial();
  // Points the hand at (x, y) from the window's corner and shows it.
  void PointAt(int32_t dx, int32_t dy) const;
};

}  // namespace Nuvero::Game
