#pragma once

#include <cstdint>
#include <vector>

#include "ui/UiWindow.h"

namespace Nuvero::Game {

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
};

}  // namespace Nuvero::Game
