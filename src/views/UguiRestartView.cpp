#include "views/UguiRestartView.h"

namespace Nuvero::Game {

void UguiRestartView::BuildView() {
  MirrorControls("controls");
}

void UguiRestartView::PaintIslands() {
  // The soft restart of the client.
  if (RestartScreen* screen = Controller()) screen->RunFrameLogic();
}

}  // namespace Nuvero::Game
