#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "ui/UiWindow.h"

namespace Nuvero::Game {

class TextBox;

// The small dialogs of the item windows: layer 2, no footer bar, the panel frame over the whole
// dialog and one region over it that drags it. Their controls keep their own regions.
class SmallDialogWindow : public FeatureWindow {
 public:
  static constexpr int32_t FrameFillIconId = 80;
  static constexpr int32_t FrameCornerIconId = 55;
  static constexpr int32_t FrameEdgeIconId = 56;

  SmallDialogWindow(MainScreen* ownerScreen, int32_t w, int32_t h);

  void Paint(Graphics& g) override;
  void Update() override {}
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnAction(int32_t, std::any, UiComponent*) override {}
  void OnActionHold(int32_t, std::any) override {}

  // The amount in a box for a request's int: 0 when the box is empty or holds no number; nothing
  // (logged) for a number that the int cannot carry.
  static std::optional<int32_t> AmountOf(const TextBox* box);
};

}  // namespace Nuvero::Game
