#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "render/TextFace.h"

namespace Nuvero::Game {

// The colours and caret of the text-box widgets.
struct UguiTextFieldStyle {
  static constexpr int32_t RegularFont = 0;
  static constexpr int32_t FocusTint = -3089954;
  static constexpr int32_t HintColor = -4738643;
  static constexpr int32_t White = -1;
  static constexpr int32_t CaretColor = 11382189;
  static constexpr int32_t CaretHeight = 16;
  static constexpr int32_t CaretBlinkPeriod = 20;
  static constexpr int32_t CaretBlinkThreshold = 15;
};

// The x offset of a text caret in the regular font, measured again only when
// the text, the caret position, the font or the zoom changed.
class UguiCaretWidth {
 public:
  // The width of the first caretPos characters, at least 0; 0 for an empty
  // text or a caret outside it.
  int32_t Measure(const std::u16string& text, int32_t caretPos);
  // The caret shows on 4 ticks out of 20.
  static bool BlinkOn();

 private:
  std::u16string measuredText;
  int32_t measuredCaret = std::numeric_limits<int32_t>::min();
  std::shared_ptr<Engine::Rendering::ScaledFont> measuredFont;
  int32_t measuredZoom = 0;
  int32_t measuredWidth = 0;
  std::u16string prefix;
};

}  // namespace Nuvero::Game
