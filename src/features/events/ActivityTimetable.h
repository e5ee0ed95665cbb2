#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/ActivityScheduleConfig.h"

namespace Nuvero::Game {

// A weekly activity list with its reference entries, loaded from the schedule's sources on first
// use and replaced by the server's schedule text. The activity window and the mod window each keep
// one of their own.
class ActivityTimetable {
 public:
  ActivityScheduleConfig::Schedule& Activities() { return Loaded().activities; }
  ActivityScheduleConfig::Refs& Refs() { return Loaded().refs; }
  // False (logged under `owner`, nothing changed) for a text that does not parse.
  bool Update(const std::u16string& data, const char* owner);
  // Into `result`, in list order.
  void CollectOfDay(int32_t day, std::vector<std::shared_ptr<ActivityScheduleEntry>>& result);
  // The first of today's entries that runs now, else null.
  std::shared_ptr<ActivityScheduleEntry> FindActive();
  // Loaded again on the next use.
  void Reset() { state.reset(); }

 private:
  struct State {
    ActivityScheduleConfig::Schedule activities;
    ActivityScheduleConfig::Refs refs{};
    State() { ActivityScheduleConfig::Load(activities, refs); }
  };
  State& Loaded();

  std::unique_ptr<State> state;
};

}  // namespace Nuvero::Game
