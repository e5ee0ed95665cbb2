#pragma once

#include "features/shops/ItemQuantityWindow.h"

namespace Nuvero::Game {

// The window to split a bag stack: the quantity goes into a new stack.
class SplitItemWindow : public ItemQuantityWindow {
 public:
  // A split leaves at least one in the stack and fits the request's 16 bits.
  static constexpr int32_t MostSplit = 32767;

  SplitItemWindow(MainScreen* ownerScreen, std::shared_ptr<Item> selectedItem);

  void Paint(Graphics& g) override;
  void Update() override {}
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  // True for a quantity that the stack can give up.
  bool IsValidSplit(int32_t quantity) const;
};

}  // namespace Nuvero::Game
