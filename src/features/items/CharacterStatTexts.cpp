#include "features/items/CharacterStatTexts.h"

#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

const std::u16string& Entry(const std::vector<std::u16string>& list, int64_t index) {
  static const std::u16string empty;
  return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : empty;
}

bool IsOneOf(int32_t row, const int32_t (&rows)[2]) {
  return row == rows[0] || row == rows[1];
}

}  // namespace

std::u16string CharacterStatTexts::AttackRow(std::span<const int64_t> stats,
                                             const std::vector<std::u16string>& names, int32_t row) {
  if (row < 0 || static_cast<size_t>(row) >= stats.size()) return {};
  const int64_t value = stats[static_cast<size_t>(row)];
  const std::u16string& name = Entry(names, row);
  if (row == 0)
    return name + u": " + Utils::NumberFormat(value * 90 / 100) + u" - " + Utils::NumberFormat(value);
  return name + u": " + Utils::NumberFormat(value) + (IsOneOf(row, AttackPercentRows) ? u"%" : u"");
}

int32_t CharacterStatTexts::CounterElement(const Character* character, int32_t row) {
  if (character == nullptr || character->idhe < 1) return 0;
  if (row == IncreaseCounterRow) return character->GetElementCounteredByMe();
  if (row == DecreaseCounterRow) return character->GetElementCounteringMe();
  return 0;
}

std::u16string CharacterStatTexts::DefenseRow(const Character* character, std::span<const int32_t> stats,
                                              int32_t row) {
  if (row < 0 || static_cast<size_t>(row) >= stats.size()) return {};
  const int32_t value = stats[static_cast<size_t>(row)];
  if (row == IncreaseCounterRow || row == DecreaseCounterRow) {
    const int32_t element = CounterElement(character, row);
    if (element < 1) {
      const auto& label =
          row == IncreaseCounterRow ? Caption::increaseElementCounter : Caption::decreaseElementCounter;
      return label + u": " + TextUtils::FromUtf8(std::to_string(value));
    }
    return Entry(Caption::defenseStatNames, row) + Entry(Caption::elementNames, element - 1) + u": " +
           Utils::NumberFormat(value);
  }
  return Entry(Caption::defenseStatNames, row) + u": " + Utils::NumberFormat(value) +
         (IsOneOf(row, DefensePercentRows) ? u"%" : u"");
}

const std::u16string& CharacterStatTexts::PointsLabel(size_t index) {
  return Entry(Caption::potentialStatLabels, static_cast<int64_t>(index));
}

std::u16string CharacterStatTexts::RemainingPoints(int32_t points) {
  return PointsLabel(0) + u" " + TextUtils::FromUtf8(std::to_string(points)) + Caption::pointsSuffix;
}

}  // namespace Nuvero::Game
