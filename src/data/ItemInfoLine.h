#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace Nuvero::Game {

// One line of the item information popup.
class ItemInfoLine {
 public:
  ItemInfoLine(std::u16string text, int32_t color, int32_t borderColor)
      : text(std::move(text)), color(color), borderColor(borderColor) {}

  std::u16string text;
  // ARGB.
  int32_t color = 0;
  int32_t borderColor = 0;
};

}  // namespace Nuvero::Game
