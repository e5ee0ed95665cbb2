#pragma once

#include <cstdint>

namespace Nuvero::Game {

// The cell walk of the picker popups, shared by their painting and their retained widgets: cells
// in index order, left to right in steps of one cell, wrapping to the next row when another cell
// would pass the right edge.
class PickerGrid {
 public:
  static constexpr int32_t CellStep = 20;

  // visit(index, x, y) for each of `count` cells of a grid `width` wide.
  template <typename Visit>
  static void Walk(int32_t width, int32_t count, Visit&& visit) {
    int32_t a = 0;
    int32_t p = 0;
    for (int32_t i = 0; i < count; ++i) {
      visit(i, a, p);
      if (width - CellStep < a + CellStep) {
        a = 0;
        p += CellStep;
      } else {
        a += CellStep;
      }
    }
  }
};

}  // namespace Nuvero::Game
