#include "features/items/SmallDialogWindow.h"

#include "render/Graphics.h"
#include "ui/TouchRegion.h"
#include "ui/WindowDragHandle.h"

namespace Nuvero::Game {

SmallDialogWindow::SmallDialogWindow(MainScreen* ownerScreen, int32_t w, int32_t h)
    : FeatureWindow(ownerScreen) {
  layer = 2;
  hasFooterBar = false;
  SetWindowSize(w, h);
}

void SmallDialogWindow::Paint(Graphics& g) {
  PaintFrame(g, 0, 0, width, height, FrameFillIconId, FrameCornerIconId, FrameEdgeIconId);
}

void SmallDialogWindow::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  // The base regions make the drag handle; the whole dialog drags by it.
  std::vector<TouchRegion> base;
  FeatureWindow::CreateTouchRegions(base);
  regions.emplace_back(0, 0, 0, width, height, dragHandle, this);
}

}  // namespace Nuvero::Game
