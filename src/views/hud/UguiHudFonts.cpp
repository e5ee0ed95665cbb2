/*
 * Maps a font to an integer key and a key back to a shared font.
 */
#include "views/hud/UguiHudFonts.h"

#include "render/GameFont.h"
#include "render/Graphics.h"

namespace Nuvero::Game {

int32_t UguiHudFonts::Of(const GameFont& font) {
  return font.fontType;
}

std::shared_ptr<UguiHudFonts::ScaledFont> UguiHudFonts::Resolve(int32_t fontKey) {
  if (fontKey < ScaledTtfOffset) return Graphics::GetFont(fontKey);
  // Key 1075 asks for the face at 75 percent.
  return Graphics::GetTtfFontScaled(fontKey - ScaledTtfOffset);
}

}  // namespace Nuvero::Game
