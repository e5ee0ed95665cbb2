#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/SizedEntity.h"

namespace Nuvero::Game {

// A plain frame until the window painters and their images are built: a dark
// panel, a lighter title bar and a footer bar, each outlined.
void SizedEntity::PaintWindowFrame(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h,
                                   const std::u16string& title, int32_t, bool hasFooter) {
  const int32_t left = x - g.translateX, top = y - g.translateY;
  g.SetColor(0x2A1E14);
  g.FillRect(left, top, w, h);
  g.SetColor(0x6E4A28);
  g.FillRect(left, top, w, 28);
  if (hasFooter) g.FillRect(left, top + h - 32, w, 32);
  g.SetColor(0xE0B060);
  g.DrawRect(left, top, w, h);
  PaintTitleText(g, title, left + w / 2, top + 8);
}

void SizedEntity::PaintTitleText(Graphics& g, const std::u16string& title, int32_t x, int32_t y) {
  if (title.empty()) return;
  GameFont::DrawString(GameFont::seagull, g, title, x, y, Graphics::AlignCenter,
                       static_cast<int32_t>(0xFFFFF600u));
}

}  // namespace Nuvero::Game
