/*
 * Keeps one label per character and, on each refresh, recolours and moves them so that a lit run
 * travels along a centred line. Refresh decides whether Layout has to run again, takes the head of
 * the run from the shared game tick, then places the labels from the offsets and total width that
 * Layout stored. Labels are added when a text outgrows them and hidden, not removed, when it is
 * shorter.
 */
#include "features/events/views/UguiRankingShineText.h"

#include <algorithm>

#include "data/DataCenter.h"
#include "render/Graphics.h"
#include "views/UguiDraw.h"
#include "views/UguiLabel.h"

namespace Nuvero::Game {

UguiRankingShineText::UguiRankingShineText(Node* parent, const std::string& name)
    : root(UguiDraw::Group(parent, name, 0, 0)) {}

void UguiRankingShineText::SetVisible(bool visible) {
  UguiDraw::SetVisible(root, visible);
}

int32_t UguiRankingShineText::ShineHead(int32_t gameTick, int32_t frameDelay, int32_t length) {
  // Leaving here also keeps the modulo below from dividing by zero.
  if (length <= 0) return 0;
  // With a delay of 3 and 5 characters, tick 17 gives 17 / 3 = 5 and 5 % 5 = 0: the head is back
  // on the first character.
  return (gameTick / std::max(1, frameDelay)) % length;
}

void UguiRankingShineText::Layout(const GameFont::Font& textFont, const std::u16string& text) {
  font = textFont;
  appliedText = text;
  appliedZoom = UguiDraw::Zoom();
  appliedScaledFont = Graphics::GetFont(textFont->fontType);
  // The letters stand where the immediate-mode shine draws them: each at the width of the run
  // before it (a lone space measures nothing, so single-letter widths would drop the spaces).
  GameFont::LetterOffsets(textFont, text, offsets);
  totalWidth = GameFont::GetWidth(textFont, text);
  for (size_t i = 0; i < text.size(); ++i) {
    if (characters.size() <= i) {
      characters.push_back(UguiDraw::Text(root, "char" + std::to_string(i), *textFont, u"", 0, 0,
                                          UguiDraw::AlignLeft, ShineColor));
    }
    characters[i]->SetFont(textFont->fontType);
    characters[i]->SetText(std::u16string(1, text[i]));
  }
}

void UguiRankingShineText::Refresh(const GameFont::Font& textFont, const std::u16string& text,
                                   int32_t centerX, int32_t y, int32_t color, int32_t frameDelay,
                                   int32_t shineOffsetY, int32_t shineLength) {
  const bool shown = textFont != nullptr && !text.empty();
  SetVisible(shown);
  if (!shown) return;
  // Layout stores the four values compared here, so an unchanged text is not measured again.
  if (textFont != font || text != appliedText || UguiDraw::Zoom() != appliedZoom ||
      Graphics::GetFont(textFont->fontType) != appliedScaledFont)
    Layout(textFont, text);
  const auto length = static_cast<int32_t>(text.size());
  const int32_t head = ShineHead(DataCenter::GetInstance().gameTick, frameDelay, length);
  for (size_t i = 0; i < characters.size(); ++i) {
    const auto index = static_cast<int32_t>(i);
    UguiLabel* label = characters[i];
    UguiDraw::SetVisible(label->Node(), index < length);
    if (index >= length) continue;
    // With head 1 and a shine length of 3, indexes above -2 and up to 1 are lit, so characters 0
    // and 1: the run does not wrap round to the end.
    const bool lit = IsLit(index, head, shineLength);
    label->SetColor(lit ? ShineColor : color);
    label->SetPosition(centerX + offsets[i] - totalWidth / 2, lit ? y + shineOffsetY : y);
  }
}

}  // namespace Nuvero::Game
