#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/ActivityScheduleEntry.h"

namespace Nuvero::Game {

// Loads the weekly activity timetable and picks out its four reference entries. Holds no state:
// every operation works on the list and the reference slots its caller passes.
//
// Sources, first success wins: the packaged resource "activity_schedule", the file
// "activity_schedule.txt" under the internal data root (or its "config" or "data" folder), the
// built-in table. The server replaces the timetable with a text of the same form.
//
// Text format, line by line, each line trimmed, empty lines skipped:
//   #sT<i>=<name>,sT<j>=<name>,...     renames entry i of the name table for the lines after it
//                                      (0..8; other indexes and malformed items change nothing)
//   day;name;start;end;mapId;npcId     one entry; day 0 = Monday .. 6 = Sunday; name "sT<i>" takes
//                                      the table's name i; "\n" (backslash, n) in names is a line
//                                      break; fields after the sixth are ignored
// Times are "h:m", "h:m:s" or a plain count of seconds. A line with fewer than six fields, a day
// outside 0..6, a negative start or a start not below its end is skipped. A field that is not a
// decimal 32-bit integer where one is needed (a time that does not fit one too) fails the whole
// source; so does a source without a single entry.
//
// References: slot 0 is the first entry added with npcId 30 (the ninja knowledge quiz); slots 1
// to 3 the first three added with mapId 57 (the master ninja hours). After a completed load an
// empty slot holds a placeholder that never runs.
class ActivityScheduleConfig {
 public:
  using Entry = std::shared_ptr<ActivityScheduleEntry>;
  using Schedule = std::vector<Entry>;
  using Refs = std::array<Entry, 4>;

  static constexpr std::string_view RESOURCE_NAME = "activity_schedule";
  static constexpr std::string_view FILE_NAME = "activity_schedule.txt";
  static constexpr int32_t NinjaKnowledgeNpcId = 30;
  static constexpr int32_t MasterNinjaMapId = 57;

  static void Load(Schedule& schedule, Refs& refs);
  // All or nothing: false (and nothing changed) for an empty text or one that fails to parse.
  static bool LoadFromString(const std::u16string& data, Schedule& schedule, Refs& refs);
  static bool LoadFromFile(Schedule& schedule, Refs& refs);
  // Adds each valid entry of the text; false when it failed or gave no entry. On failure the
  // list and slots may hold part of the source: callers parse into fresh ones.
  static bool Parse(const std::u16string& text, Schedule& schedule, Refs& refs);
  static std::optional<std::string> FindFile();
  static void LoadDefault(Schedule& schedule, Refs& refs);
  static void FillEmptyRefs(Refs& refs);
  static void Add(Schedule& schedule, Refs& refs, Entry item);
  static std::vector<std::u16string> DefaultNames();
  static void ReadNameConfig(const std::u16string& line, std::vector<std::u16string>& names);
  static std::u16string ReadName(const std::u16string& raw, const std::vector<std::u16string>& names);
  // Seconds after midnight; throws InvalidDataException for a malformed value.
  static int32_t ParseTime(const std::u16string& value);

 private:
  // A text source parsed on its own and, when it succeeded, appended to the caller's list.
  static bool LoadSource(const std::u16string& text, Schedule& schedule, Refs& refs);
};

}  // namespace Nuvero::Game
