/*
 * Finds where a text caret stands and when it blinks. Measure keeps its last inputs and result,
 * and BlinkOn depends on the game tick alone.
 */
#include "views/UguiCaretWidth.h"

#include <algorithm>

#include "data/DataCenter.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "views/UguiDraw.h"

namespace Nuvero::Game {

int32_t UguiCaretWidth::Measure(const std::u16string& text, int32_t caretPos) {
  const auto font = Graphics::GetFont(0);
  const int32_t zoom = UguiDraw::Zoom();
  if (caretPos == measuredCaret && font == measuredFont && zoom == measuredZoom && text == measuredText) {
    return measuredWidth;
  }
  measuredText = text;
  measuredCaret = caretPos;
  measuredFont = font;
  measuredZoom = zoom;
  measuredWidth = 0;
  // A caret equal to the text size is valid and measures the whole text.
  if (!text.empty() && caretPos >= 0 && static_cast<size_t>(caretPos) <= text.size() && GameFont::regular) {
    prefix.assign(text, 0, static_cast<size_t>(caretPos));
    measuredWidth = std::max(0, GameFont::GetPlainWidth(GameFont::regular, prefix));
  }
  return measuredWidth;
}

bool UguiCaretWidth::BlinkOn() {
  // Remainders 16 to 19 show the caret: tick 36 does, tick 35 does not.
  return DataCenter::GetInstance().gameTick % UguiTextFieldStyle::CaretBlinkPeriod >
         UguiTextFieldStyle::CaretBlinkThreshold;
}

}  // namespace Nuvero::Game
