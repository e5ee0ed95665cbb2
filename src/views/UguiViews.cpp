#include "views/UguiViews.h"

namespace Nuvero::Game {

int64_t UguiViews::frameNumber = 0;
int64_t UguiViews::lastInputFrame = -1;

// No view type is registered yet: there is nothing to bind or refresh.
void UguiViews::Update() {
  ++frameNumber;
}

bool UguiViews::PaintInPlaceOf(UiContainer&, Graphics&) {
  return false;
}

void UguiViews::NoteInputHandled() {
  lastInputFrame = frameNumber;
}

}  // namespace Nuvero::Game
