#pragma once

#include "ui/ScrollView.h"

namespace Nuvero::Game {

class UiWindow;

// A scroll view over the title bar that moves its window when dragged, always
// leaving 50 units of the window on the screen.
class WindowDragHandle : public ScrollView {
 public:
  WindowDragHandle(int8_t unusedOrientation, int32_t unusedX, int32_t unusedY, int32_t w, int32_t h,
                   int32_t unusedSize, int32_t unusedCount);

  void OnPointerDragged(int32_t dx, int32_t dy) override;

  // The window it moves; the window owns the handle.
  UiWindow* window = nullptr;
};

}  // namespace Nuvero::Game
