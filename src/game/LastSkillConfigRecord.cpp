/*
 * Packs the selected skill and up to five bar entries into one byte record, and reads either part
 * back on its own. Both readers check the length before they touch a byte, so a cut record gives
 * fewer values instead of a read past the end.
 */
#include "game/LastSkillConfigRecord.h"

#include <algorithm>

#include "core/DataWriter.h"

namespace Nuvero::Game {

std::vector<uint8_t> LastSkillConfigRecord::Encode(int16_t selected,
                                                   const std::vector<int16_t>& barTemplateIds) {
  DataWriter writer;
  const auto count = std::min<size_t>(MaxEntries, barTemplateIds.size());
  writer.WriteShort(selected);
  writer.WriteShort(static_cast<int>(count));
  for (size_t i = 0; i < count; ++i) writer.WriteShort(barTemplateIds[i]);
  return writer.ToByteArray();
}

namespace {

int16_t ShortAt(const std::vector<uint8_t>& bytes, size_t offset) {
  return static_cast<int16_t>((bytes[offset] << 8) | bytes[offset + 1]);
}

}  // namespace

std::optional<int16_t> LastSkillConfigRecord::ReadSelected(const std::vector<uint8_t>& bytes) {
  if (bytes.size() < 2) return std::nullopt;
  return ShortAt(bytes, 0);
}

std::vector<int16_t> LastSkillConfigRecord::ReadBarTemplateIds(const std::vector<uint8_t>& bytes) {
  std::vector<int16_t> ids;
  if (bytes.size() < 4) return ids;
  // A negative count passes the min unchanged and the loop is not entered; a count of 9 becomes 5.
  const int32_t count = std::min<int32_t>(ShortAt(bytes, 2), MaxEntries);
  size_t offset = 4;
  for (int32_t i = 0; i < count && offset + 2 <= bytes.size(); ++i, offset += 2) {
    const int16_t id = ShortAt(bytes, offset);
    // Dropping empty slots closes the gaps: saved 7, -1, 9 comes back as 7, 9.
    if (id >= 0) ids.push_back(id);
  }
  return ids;
}

}  // namespace Nuvero::Game
