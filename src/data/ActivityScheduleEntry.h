#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Nuvero::Game {

// One activity of the weekly schedule.
class ActivityScheduleEntry {
 public:
  // startTime ascending.
  struct ActivityStartTimeComparator {
    bool operator()(const ActivityScheduleEntry& a, const ActivityScheduleEntry& b) const {
      return a.startTime < b.startTime;
    }
    bool operator()(const std::shared_ptr<ActivityScheduleEntry>& a,
                    const std::shared_ptr<ActivityScheduleEntry>& b) const {
      return (*this)(*a, *b);
    }
  };
  static const ActivityStartTimeComparator startTimeComparator;

  ActivityScheduleEntry(int32_t dayOfWeek, std::u16string name, int32_t startTime, int32_t endTime,
                        int32_t mapId, int32_t npcId);

  // The current local time of day lies between startTime and endTime.
  bool IsActiveNow() const;

  int32_t dayOfWeek = 0;
  // Seconds after local midnight.
  int32_t startTime = 0;
  int32_t endTime = 0;
  std::u16string name;
  int32_t mapId = 0;
  int32_t npcId = 0;
  // The name wrapped for display.
  std::vector<std::u16string> nameLines;
};

}  // namespace Nuvero::Game
