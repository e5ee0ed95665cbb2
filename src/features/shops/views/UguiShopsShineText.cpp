/*
 * Draws a text as a row of one-letter labels under one group and recolours them on each Set call,
 * so that a highlight runs along it. Set lays the letters out again when the text or zoom differs
 * from the last layout, then places the group and gives each letter its height and colour from the
 * game tick. Labels are hidden and not removed when the text shrinks, so glyphs can be longer than
 * text.
 */
#include "features/shops/views/UguiShopsShineText.h"

#include <utility>

#include "data/DataCenter.h"
#include "views/UguiDraw.h"
#include "views/UguiLabel.h"

namespace Nuvero::Game {

UguiShopsShineText::UguiShopsShineText(Node* parent, const std::string& name, GameFont::Font textFont)
    : root(UguiDraw::Group(parent, name, 0, 0)), font(std::move(textFont)) {}

void UguiShopsShineText::SetVisible(bool visible) {
  UguiDraw::SetVisible(root, visible);
}

void UguiShopsShineText::Layout(const std::u16string& value, int32_t zoom) {
  ++layouts;
  laidOut = true;
  text = value;
  appliedZoom = zoom;
  // Each letter sits where the whole run puts it, as the painted shine text does: a space or a
  // kerned pair moves the letters after it.
  GameFont::LetterOffsets(font, text, glyphOffsets);
  const int32_t fontType = font ? font->fontType : 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (i == glyphs.size())
      glyphs.push_back(UguiDraw::Text(root, "glyph" + std::to_string(i), fontType, u"", glyphOffsets[i], 0,
                                      UguiDraw::AlignLeft, ShineColor));
    const std::u16string letter(1, text[i]);
    UguiLabel* glyph = glyphs[i];
    UguiDraw::SetVisible(glyph->Node(), true);
    glyph->SetText(letter);
  }
  textWidth = font ? GameFont::GetWidth(font, text) : 0;
  for (size_t i = text.size(); i < glyphs.size(); ++i) UguiDraw::SetVisible(glyphs[i]->Node(), false);
}

void UguiShopsShineText::Set(const std::u16string* value, int32_t x, int32_t y, int32_t align, int32_t color,
                             int32_t frameDelay, int32_t shineOffsetY, int32_t shineLength) {
  static const std::u16string empty;
  const std::u16string& shown = value != nullptr ? *value : empty;
  const int32_t zoom = UguiDraw::Zoom();
  if (!laidOut || shown != text || zoom != appliedZoom) Layout(shown, zoom);
  // Layout has to come first, since centring uses the width it measures. The group takes only x; y
  // goes to each letter.
  UguiDraw::MoveGroup(root, align == AlignCenter ? x - textWidth / 2 : x, 0);
  const auto length = static_cast<int32_t>(text.size());
  int32_t shine = -1;
  const bool shining = frameDelay != 0 && length > 0;
  if (shining) {
    // With tick 25, delay 5 and 4 letters, shine is 5 % 4 = 1, and a shineLength of 2 lights
    // letters 0 and 1. A negative tick leaves a negative remainder, which is lifted back into
    // range.
    shine = (DataCenter::GetInstance().gameTick / frameDelay) % length;
    if (shine < 0) shine += length;
  }
  for (int32_t i = 0; i < length; ++i) {
    const bool lit = shining && shine - shineLength < i && i <= shine;
    UguiLabel* glyph = glyphs[static_cast<size_t>(i)];
    glyph->SetPosition(glyphOffsets[static_cast<size_t>(i)], lit ? y + shineOffsetY : y);
    glyph->SetColor(lit ? ShineColor : color);
  }
}

}  // namespace Nuvero::Game
