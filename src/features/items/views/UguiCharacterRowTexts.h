#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Nuvero::Game {

// Formatted row texts kept per row and keyed by the object they came from (by identity), a value
// and a detail, so a list formats a row's text again only when one of them changed.
class UguiCharacterRowTexts {
 public:
  struct Entry {
    const void* Source = nullptr;
    int64_t Value = 0;
    int64_t Detail = 0;
    std::optional<std::u16string> Text;
  };

  // The stored text when row, source, value and detail match the stored entry; else null.
  const std::u16string* TryGet(int32_t row, const void* source, int64_t value, int64_t detail) const;
  // Stores the text for the row and returns it.
  const std::u16string& Store(int32_t row, const void* source, int64_t value, int64_t detail,
                              std::u16string text);

  size_t Count() const { return entries.size(); }

 private:
  std::vector<Entry> entries;
};

}  // namespace Nuvero::Game
