#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Nuvero::Tools {

// The sample world's activity timetable and activity window, written from their layouts:
//   122: sbyte function id 124, UTF schedule text (lines "day;name;start;end;mapId;npcId")
//   122: sbyte function id 56, UTF notice ("\n" written as backslash and n between paragraphs),
//        sbyte n, n x (UTF title, UTF text)
// The timetable holds, every day, the quiz (NPC 30), two master ninja hours (map 57), the
// forest-of-death hour (NPC 99) and a wolf hunt in the forest (map 1) that runs all day; on
// Wednesday and Sunday the territory contest. The handbook has 18 entries.
class ActivityBoard {
 public:
  static constexpr int8_t ScheduleFunctionId = 124;
  static constexpr int8_t WindowFunctionId = 56;
  static constexpr int32_t HandbookEntries = 18;

  static std::u16string ScheduleText();
  // "activityschedule" and "activity": the two messages; nothing for any other event.
  static std::optional<std::vector<uint8_t>> EventFrame(const std::string& event);
};

}  // namespace Nuvero::Tools
