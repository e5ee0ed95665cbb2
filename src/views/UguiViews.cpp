#include "views/UguiViews.h"

namespace Nuvero::Game {

int64_t UguiViews::frameNumber = 0;
int64_t UguiViews::lastInputFrame = -1;

bool UguiViews::PaintInPlaceOf(UiContainer&, Graphics&) { return false; }

void UguiViews::NoteInputHandled() { lastInputFrame = frameNumber; }

}  // namespace Nuvero::Game
