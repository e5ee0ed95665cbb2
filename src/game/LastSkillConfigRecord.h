#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace Nuvero::Game {

// The skill bar's saved configuration, one cache file per character (big-endian):
//
//   offset  size       field           meaning
//   0       2          selected        template id of the selected skill; negative: none
//   2       2          count           bar entries that follow, 0 to 5
//   4       2 x count  barTemplateIds  template ids of the first bar skills in slot order; -1 empty
//
// Reading is forgiving: short or damaged records give what could be read.
struct LastSkillConfigRecord {
  static constexpr int32_t MaxEntries = 5;

  static std::vector<uint8_t> Encode(int16_t selected, const std::vector<int16_t>& barTemplateIds);
  // The saved selection; none when fewer than 2 bytes are there.
  static std::optional<int16_t> ReadSelected(const std::vector<uint8_t>& bytes);
  // The saved bar order without negative entries: at most 5 entries, each only while 2 bytes remain;
  // empty for fewer than 4 bytes or a count below 1.
  static std::vector<int16_t> ReadBarTemplateIds(const std::vector<uint8_t>& bytes);
};

}  // namespace Nuvero::Game
