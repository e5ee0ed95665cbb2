/*
 * Remembers one text per row in a vector indexed by row: a caller tries TryGet first and, on null,
 * formats the text and hands it to Store.
 */
#include "features/items/views/UguiCharacterRowTexts.h"

#include <utility>

namespace Nuvero::Game {

const std::u16string* UguiCharacterRowTexts::TryGet(int32_t row, const void* source, int64_t value,
                                                    int64_t detail) const {
  if (row < 0 || static_cast<size_t>(row) >= entries.size()) return nullptr;
  const Entry& entry = entries[static_cast<size_t>(row)];
  // Entries that were only created by growing the vector have no text and count as a miss, even
  // for a null source and zeros.
  if (!entry.Text || entry.Source != source || entry.Value != value || entry.Detail != detail) return nullptr;
  return &*entry.Text;
}

const std::u16string& UguiCharacterRowTexts::Store(int32_t row, const void* source, int64_t value,
                                                   int64_t detail, std::u16string text) {
  const auto index = static_cast<size_t>(row < 0 ? 0 : row);
  // Storing row 5 first creates six entries; growing can invalidate references returned earlier.
  if (index >= entries.size()) entries.resize(index + 1);
  Entry& entry = entries[index];
  entry.Source = source;
  entry.Value = value;
  entry.Detail = detail;
  entry.Text = std::move(text);
  return *entry.Text;
}

}  // namespace Nuvero::Game
