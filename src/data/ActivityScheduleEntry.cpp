/*
 * Holds one timetable entry and tells whether the current time of day falls within its span.
 */
#include "data/ActivityScheduleEntry.h"

#include <utility>

#include "core/Utils.h"

namespace Nuvero::Game {

const ActivityScheduleEntry::ActivityStartTimeComparator ActivityScheduleEntry::startTimeComparator{};

ActivityScheduleEntry::ActivityScheduleEntry(int32_t dayOfWeek, std::u16string name, int32_t startTime,
                                             int32_t endTime, int32_t mapId, int32_t npcId)
    : dayOfWeek(dayOfWeek),
      startTime(startTime),
      endTime(endTime),
      name(std::move(name)),
      mapId(mapId),
      npcId(npcId) {}

// Looks at the time of day only: dayOfWeek plays no part, so true says nothing about the day.
bool ActivityScheduleEntry::IsActiveNow() const {
  return Utils::IsNowBetweenTimesOfDay(startTime, endTime);
}

}  // namespace Nuvero::Game
