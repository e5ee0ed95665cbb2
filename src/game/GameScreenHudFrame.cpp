// GameScreen: the framed background the party list and the quest tracker draw behind themselves.
#include <algorithm>

#include "game/GameScreen.h"
#include "render/GameImage.h"
#include "render/Graphics.h"
#include "render/IconManager.h"

namespace Nuvero::Game {

namespace {

// Index into the client icons; DrawHudFrame draws this single piece at four places under different
// transform codes.
constexpr int32_t CornerIcon = 84;
constexpr int32_t EdgeIcon = 5;
// The literal is above the int32_t maximum, so the cast carries its 32 bits over as a negative
// number.
constexpr int32_t FrameFill = static_cast<int32_t>(0xB3CC742Bu);

}  // namespace

void GameScreen::DrawHudFrame(Graphics& g, const SizedEntity& panel) {
  const int32_t z = std::max(1, Graphics::Zoom());
  const int32_t w = panel.width;
  const int32_t h = panel.height;
  g.FillSolid(FrameFill, 1, 1, (w - 2) * z, (h - 2) * z);
  const auto corner = IconManager::GetClientIcon(CornerIcon);
  const auto edge = IconManager::GetClientIcon(EdgeIcon);
  // Piece sizes in units: an image 12 pixels wide at zoom 2 gives c = 6. An unusable icon counts
  // as 0.
  const int32_t c = IconManager::IsUsableIcon(corner) ? corner->width / z : 0;
  const int32_t e = IconManager::IsUsableIcon(edge) ? edge->width / z : 0;
  if (IconManager::IsUsableIcon(corner)) {
    g.DrawImagePixels(corner, 0, 0, 0);
    g.DrawImagePixels(corner, -360, (w - c) * z, 0);
    g.DrawImagePixels(corner, -180, 0, (h - c) * z);
    g.DrawImagePixels(corner, -270, (w - c) * z, (h - c) * z);
  }
  if (IconManager::IsUsableIcon(edge)) {
    // The sides fill the gap between the corners: w = 100 and c = 6 start at 6 and run for 88
    // units.
    g.TileImagePixels(edge, 0, c * z, 0, (w - 2 * c) * z, 0);
    g.TileImagePixels(edge, 180, c * z, (h - e) * z, (w - 2 * c) * z, 0);
    g.TileImagePixels(edge, 270, 0, c * z, 0, (h - 2 * c) * z);
    g.TileImagePixels(edge, 90, (w - e) * z, c * z, 0, (h - 2 * c) * z);
  }
}

}  // namespace Nuvero::Game
