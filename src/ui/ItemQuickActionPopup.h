#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/Popup.h"

namespace Nuvero::Game {

class Item;
class ItemInfoPopup;

// The bar of quick actions that opens when an item is tapped: the item's name, the window's most
// likely action, "Xem" to expand it into the item's detail popup and, when the popup has one, a
// secondary action. A second tap on the same item within a second performs the main action; a
// popup without a main action is shown expanded at once. Built by the item features
// (features/items/ItemQuickActionPopup.cpp), which know the windows and the tutorial.
class ItemQuickActionPopup : public Popup {
 public:
  static constexpr int64_t OpenDelayMillis = 100;
  static constexpr int64_t DoubleTapMillis = 1000;
  static constexpr int32_t MinBarWidth = 157;
  static constexpr int32_t MinBarHeight = 50;
  static constexpr int32_t CloseActionId = 100;
  static constexpr int32_t ExpandActionId = 101;
  static constexpr int32_t BodyActionId = 1011;
  static constexpr size_t ButtonSlots = 5;
  static constexpr size_t MainButton = 1;
  static constexpr size_t ViewButton = 2;
  static constexpr size_t SecondaryButton = 3;

  // An empty bar (the retained views' tests fill one by hand).
  ItemQuickActionPopup() = default;
  // Wraps infoPopup in a bar at (x, y) of the popup's parent; may perform the main action at once
  // when the same item was tapped within a second.
  ItemQuickActionPopup(int32_t x, int32_t y, std::shared_ptr<ItemInfoPopup> infoPopup);
  // The popup may outlive the bar (a question it asked holds it): it forgets the bar.
  ~ItemQuickActionPopup() override;

  // Remembers now as the time a bar was opened.
  static void MarkOpened();
  // More than 99 ms have passed since the last bar opened.
  static bool HasOpenDelayElapsed();
  // A double-tapped bar removes itself from its parent (and its popup slot); answers whether it did.
  bool RunFrameLogic();
  // Removes the bar (and the popup with it) from its parent.
  void Close();
  // Points the tutorial hand at the bar's main button, (x, y) being the bar's bottom-right corner.
  void PointTutorialAt(int32_t x, int32_t y);
  // Forgets the last tapped item (tests).
  static void ResetForTests();

  void Paint(Graphics& g) override;
  void Update() override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;

  int32_t BarWidth() const { return barWidth; }
  int32_t BarHeight() const { return barHeight; }
  bool IsExpanded() const { return isExpanded; }
  bool IsDoubleTapped() const { return isDoubleTapped; }
  const std::vector<std::shared_ptr<Button>>& Buttons() const { return buttons; }

  // Time of the last opening (Utils::Time), in milliseconds.
  inline static int64_t openTime = 0;
  // The item of the last bar opened without a double tap; not kept alive, compared by identity.
  inline static std::weak_ptr<Item> lastTappedItem;
  inline static int64_t lastTapTime = 0;

  std::shared_ptr<ItemInfoPopup> infoPopup;
  int32_t barX = 0;
  int32_t barY = 0;
  int32_t barWidth = MinBarWidth;
  int32_t barHeight = MinBarHeight;
  bool isExpanded = false;
  // Element 0 close, 1 main action, 2 "Xem", 3 secondary action; missing ones are null.
  std::vector<std::shared_ptr<Button>> buttons;
  std::vector<std::shared_ptr<ScrollView>> buttonViews;
  bool isDoubleTapped = false;

 private:
  void UpdateTutorialPointer();
};

}  // namespace Nuvero::Game
