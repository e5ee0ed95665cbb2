/*
 * Shows the story screen's background centred on its own layer, mirrors the screen's controls and
 * runs the screen's frame logic from the paint step.
 */
#include "views/UguiStoryView.h"

#include "render/GameImage.h"
#include "views/UguiDraw.h"
#include "views/UguiScreenElements.h"

namespace Nuvero::Game {

void UguiStoryView::BuildView() {
  Node* backdrop = Layer("backdrop");
  UguiDraw::WholeImage(
      backdrop, "background",
      [this]() -> std::shared_ptr<GameImage> {
        // Yields null when there is no controller, so the image lookup does not depend on one
        // being attached.
        return Controller() ? Controller()->backgroundImage : nullptr;
      },
      0, &UguiScreenGeometry::ScreenCenter, &UguiScreenGeometry::CoverSize, UguiDraw::AnchorCenter);
  MirrorControls("controls");
}

void UguiStoryView::PaintIslands() {
  StoryScreen* screen = Controller();
  if (screen != nullptr && screen->RunFrameLogic()) screen->ReleaseBackgroundWhenLeaving();
}

}  // namespace Nuvero::Game
