/*
 * Gives a feature window its default size and paints the standard frame with its title at the
 * window's current position.
 */
#include "features/TitledFeatureWindow.h"

#include "render/Graphics.h"

namespace Nuvero::Game {

TitledFeatureWindow::TitledFeatureWindow(MainScreen* screen, std::u16string title)
    : FeatureWindow(screen), windowTitle(std::move(title)) {
  SetWindowSize(DefaultWidth, DefaultHeight);
}

void TitledFeatureWindow::Paint(Graphics& g) {
  PaintWindowFrame(g, cx, cy, width, height, windowTitle, 2, hasFooterBar);
}

}  // namespace Nuvero::Game
