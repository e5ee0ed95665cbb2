/*
 * Builds the label of an event's time span. A negative time counts as unset, while zero is shown
 * as a date; with both unset the text is empty.
 */
#include "data/EventInfo.h"

#include "core/Utils.h"
#include "data/Caption.h"

namespace Nuvero::Game {

using Localization::Caption;

std::u16string EventInfo::GetTimeText() const {
  const std::u16string start =
      startTime >= 0 ? Caption::startPrefix + Utils::FormatDateTimeWithSeconds(startTime) : std::u16string();
  const std::u16string end =
      endTime >= 0 ? Caption::endPrefix + Utils::FormatDateTimeWithSeconds(endTime) : std::u16string();
  return startTime >= 0 && endTime >= 0 ? start + u" - " + end : start + end;
}

}  // namespace Nuvero::Game
