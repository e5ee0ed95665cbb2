#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "ui/UiWindow.h"

namespace Nuvero::Game {

class Item;
class Message;
class ScrollView;

// The first top-up gift: its picture, the four reward items and one button that starts a top-up.
// The server opens it with the four items (122 / 89); each slot shows its item at the gift's level
// (+8, +12, +14, +16) and its information popup shows the plain item (level 0).
class FirstTopUpWindow : public FeatureWindow {
 public:
  static constexpr int32_t Width = 269;
  static constexpr int32_t Height = 170;
  static constexpr int32_t SlotCount = 4;
  static constexpr int32_t SlotSize = 30;
  static constexpr int32_t TopUpAction = 1000;
  static constexpr int32_t SlotAction = 300;
  static constexpr int32_t BackgroundIcon = 671;
  static constexpr int32_t TopUpButtonStyle = 672;
  static constexpr std::array<int8_t, SlotCount> DisplayLevels{8, 12, 14, 16};

  FirstTopUpWindow(MainScreen* ownerScreen, Message& msg);

  void Paint(Graphics& g) override;
  void Update() override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void OnAction(int32_t, std::any, UiComponent*) override {}
  void OnActionHold(int32_t, std::any) override {}

  const std::array<std::shared_ptr<ScrollView>, SlotCount>& SlotViews() const { return slotViews; }
  const std::array<std::shared_ptr<Item>, SlotCount>& RewardItems() const { return rewardItems; }
  int32_t SelectedSlot() const { return selectedSlot; }

  std::array<std::shared_ptr<ScrollView>, SlotCount> slotViews;
  std::array<std::shared_ptr<Item>, SlotCount> rewardItems;
  int32_t selectedSlot = -1;

 private:
  void ReadItems(Message& msg);
  void ShowSlotInfo(int32_t slot);
};

}  // namespace Nuvero::Game
