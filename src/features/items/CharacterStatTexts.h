#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Nuvero::Game {

class Character;

// The texts of the potential side tab of the character sheet: the rows of the attack and defence
// lists and the remaining-points line. The window paints them and the retained page caches them;
// both format through here, so the two show the same sheet.
class CharacterStatTexts {
 public:
  // Rows of the two lists whose value is a percentage.
  static constexpr int32_t AttackPercentRows[2] = {5, 16};
  static constexpr int32_t DefensePercentRows[2] = {8, 9};
  // The defence rows that name an element: the one this character's element counters, and the
  // one that counters it.
  static constexpr int32_t IncreaseCounterRow = 10;
  static constexpr int32_t DecreaseCounterRow = 11;

  // names[row], ": " and the value; row 0 gives the range from 90 % to 100 % of its value.
  // Empty for a row outside `stats`.
  static std::u16string AttackRow(std::span<const int64_t> stats, const std::vector<std::u16string>& names,
                                  int32_t row);
  // The defence row of `character` (null: shown without an element). Rows 10 and 11 name the
  // element they compare with; without one (or for an element the game does not know) they give
  // the plain caption and the value without separators. Empty for a row outside `stats`.
  static std::u16string DefenseRow(const Character* character, std::span<const int32_t> stats, int32_t row);
  // The element named by defence row 10 or 11 of `character`: 1 to 5, or 0 for none.
  static int32_t CounterElement(const Character* character, int32_t row);
  // Item `index` of the potential labels (0 "Điểm còn:", then the four stats); empty past the end.
  static const std::u16string& PointsLabel(size_t index);
  // "Điểm còn:", a blank, the count and " điểm".
  static std::u16string RemainingPoints(int32_t points);
};

}  // namespace Nuvero::Game
