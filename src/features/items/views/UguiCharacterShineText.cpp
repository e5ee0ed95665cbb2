/*
 * Draws a text as separate glyph labels so that each can be moved and coloured alone. Set does its
 * work in two stages: the layout, redone only when its key changes, and the shine, applied on
 * every call from the game tick.
 */
#include "features/items/views/UguiCharacterShineText.h"

#include "data/DataCenter.h"
#include "views/UguiDraw.h"
#include "views/UguiLabel.h"

namespace Nuvero::Game {

UguiCharacterShineText::UguiCharacterShineText(Node* parent, const std::string& name)
    : root(UguiDraw::Group(parent, name, 0, 0)) {}

void UguiCharacterShineText::SetVisible(bool visible) {
  UguiDraw::SetVisible(root, visible);
}

void UguiCharacterShineText::Set(const GameFont::Font& font, const std::u16string* textOrNull,
                                 int32_t centerX, int32_t centerY) {
  static const std::u16string empty;
  const std::u16string& text = textOrNull != nullptr ? *textOrNull : empty;
  const auto& data = DataCenter::GetInstance();
  const int32_t zoom = data.zoomLevel();
  const auto length = static_cast<int32_t>(text.size());
  if (font != appliedFont || text != appliedText || zoom != appliedZoom || centerX != appliedCenterX) {
    ++layouts;
    appliedFont = font;
    appliedText = text;
    appliedZoom = zoom;
    appliedCenterX = centerX;
    const int32_t fontType = font ? font->fontType : 0;
    // Labels are only ever added; a shorter text hides the surplus ones for later reuse.
    while (glyphs.size() < text.size()) {
      glyphs.push_back(UguiDraw::Text(root, "glyph" + std::to_string(glyphs.size()), fontType, u"", 0, 0,
                                      UguiDraw::AlignLeft, TextColor));
    }
    for (size_t i = 0; i < glyphs.size(); ++i) {
      UguiLabel* glyph = glyphs[i];
      const bool visible = i < text.size();
      UguiDraw::SetVisible(glyph->Node(), visible);
      if (!visible) continue;
      glyph->SetFont(fontType);
      glyph->SetText(std::u16string(1, text[i]));
    }
    GameFont::LetterOffsets(font, text, glyphOffsets);
    left = centerX - GameFont::GetWidth(font, text) / 2;
  }
  // An empty text must stop here, as the remainder below would divide by zero.
  if (length == 0) return;
  int32_t phase = (data.gameTick / FrameDelay) % length;
  // The remainder of a negative tick is negative in C++, so it is shifted into 0 to length - 1.
  if (phase < 0) phase += length;
  for (int32_t i = 0; i < length; ++i) {
    // With 5 characters at tick 12, phase is 6 % 5 = 1 and characters 0 and 1 are lit; the shine
    // does not wrap round to the end.
    const bool lit = phase - ShineLength < i && i <= phase;
    UguiLabel* glyph = glyphs[static_cast<size_t>(i)];
    glyph->SetPosition(left + glyphOffsets[static_cast<size_t>(i)], lit ? centerY + ShineOffsetY : centerY);
    glyph->SetColor(lit ? ShineColor : TextColor);
  }
}

}  // namespace Nuvero::Game
