#include "ui/WindowDragHandle.h"

#include <algorithm>

#include "data/DataCenter.h"
#include "ui/UiWindow.h"

namespace Nuvero::Game {

WindowDragHandle::WindowDragHandle(int8_t, int32_t, int32_t, int32_t w, int32_t h, int32_t, int32_t)
    : ScrollView(0, 0, 0, w, h, 1, 1) {}

void WindowDragHandle::OnPointerDragged(int32_t dx, int32_t dy) {
  if (window == nullptr) return;
  const auto& data = DataCenter::GetInstance();
  int32_t x = window->cx + dx;
  x = std::max(x, 50 - window->width);
  x = std::min(x, data.widthScreen - 50);
  int32_t y = window->cy + dy;
  y = std::max(y, 50 - window->height);
  y = std::min(y, data.heightScreen - 50);
  window->SetXY(x, y);
  // Without a footer bar the title bar is the only handle: keep it on the screen.
  if (!window->hasFooterBar && window->cy <= -11) window->cy = -10;
}

}  // namespace Nuvero::Game
