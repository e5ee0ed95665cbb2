/*
 * Turns list indexes and class numbers into display text.
 */
#include "features/events/views/UguiRankingText.h"

#include "core/TextUtils.h"
#include "data/DataCenter.h"
#include "data/DataNameChar.h"

namespace Nuvero::Game {

std::u16string UguiRankingText::Rank(int32_t index) {
  std::u16string text;
  // Widened before the addition, so the largest int32_t index cannot overflow: 2147483647 gives
  // 2147483648.
  TextUtils::AppendDecimal(text, static_cast<int64_t>(index) + 1);
  return text;
}

std::u16string UguiRankingText::ClassName(int32_t classIndex) {
  const auto& names = DataCenter::GetInstance().charClassNames;
  if (classIndex < 0 || static_cast<size_t>(classIndex) >= names.size()) return u"";
  const auto& entry = names[static_cast<size_t>(classIndex)];
  return entry ? entry->name : u"";
}

}  // namespace Nuvero::Game
