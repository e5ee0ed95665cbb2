#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

namespace Nuvero::Game {

class TextBox;

// The four potential boxes of a character sheet and its unspent points: points move between them
// through the rows' buttons until the totals are sent or the placing is cancelled.
class PotentialPointBoxes {
 public:
  using Boxes = std::array<std::shared_ptr<TextBox>, 4>;
  using Totals = std::array<int32_t, 4>;

  // Minus (step -1) takes a point back while the box stays at its minimum or above; plus (1) places
  // one point, plus-ten (10) ten, or what is left when ten or fewer remain.
  static void Step(const Boxes& boxes, size_t row, int32_t step, int32_t& unspent);
  // Gives the placed points back and sets each box to its received value.
  static void Cancel(const Boxes& boxes, const Totals& received, int32_t& unspent);
  // The boxes' totals, or none (logged) when one does not fit the 16-bit field of the request.
  static std::optional<Totals> SentTotals(const Boxes& boxes);
};

}  // namespace Nuvero::Game
