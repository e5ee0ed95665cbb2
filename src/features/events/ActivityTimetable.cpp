/*
 * Holds an activity schedule that can be replaced from text and searched for the day's entries or
 * the one running now.
 */
#include "features/events/ActivityTimetable.h"

#include <utility>

#include "core/Utils.h"

namespace Nuvero::Game {

// Creates the state on first use, so callers never meet a null state.
ActivityTimetable::State& ActivityTimetable::Loaded() {
  if (!state) state = std::make_unique<State>();
  return *state;
}

bool ActivityTimetable::Update(const std::u16string& data, const char* owner) {
  auto& loaded = Loaded();
  ActivityScheduleConfig::Refs refs{};
  // Parsing works on a copy, so refused text leaves the stored activities and refs unchanged.
  ActivityScheduleConfig::Schedule schedule = loaded.activities;
  if (!ActivityScheduleConfig::LoadFromString(data, schedule, refs)) {
    Utils::Println(std::string(owner) + " schedule update refused: the text does not parse");
    return false;
  }
  loaded.activities = std::move(schedule);
  loaded.refs = refs;
  return true;
}

void ActivityTimetable::CollectOfDay(int32_t day,
                                     std::vector<std::shared_ptr<ActivityScheduleEntry>>& result) {
  // Old contents are dropped first, so a reused vector holds this day only.
  result.clear();
  for (const auto& entry : Activities())
    if (entry && entry->dayOfWeek == day) result.push_back(entry);
}

std::shared_ptr<ActivityScheduleEntry> ActivityTimetable::FindActive() {
  std::vector<std::shared_ptr<ActivityScheduleEntry>> today;
  CollectOfDay(Utils::GetDay(), today);
  // When several entries are active, the earliest in schedule order wins.
  for (const auto& entry : today)
    if (entry->IsActiveNow()) return entry;
  return nullptr;
}

}  // namespace Nuvero::Game
