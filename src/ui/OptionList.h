#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Nuvero::Game {

// Labels with optional values and the chosen entry: the model of combo boxes,
// list dialogs and tab rows.
class OptionList {
 public:
  OptionList() = default;
  explicit OptionList(int32_t action) : actionId(action) {}
  OptionList(int32_t action, std::vector<std::u16string> texts, std::vector<int32_t> itemValues = {})
      : actionId(action), labels(std::move(texts)), values(std::move(itemValues)) {}
  OptionList(int32_t action, std::vector<int32_t> itemValues, std::vector<std::u16string> texts)
      : actionId(action), labels(std::move(texts)), values(std::move(itemValues)) {}

  int32_t actionId = 0;
  std::vector<std::u16string> labels;
  std::vector<int32_t> values;
  int32_t selectedIndex = 0;
  // A second index the owner keeps (a sub-choice).
  int32_t subIndex = -1;
};

class IdTextItemComparator;

// An id and a text, with optional sub-items, for lists.
class IdTextItem {
 public:
  IdTextItem(int32_t itemId, std::u16string itemText) : id(itemId), text(std::move(itemText)) {}
  IdTextItem(int32_t itemId, std::u16string itemText, std::vector<std::any> childItems)
      : id(itemId), text(std::move(itemText)), children(std::move(childItems)) {}

  int32_t id;
  std::u16string text;
  std::vector<std::any> children;
  static const IdTextItemComparator textComparator;
};

// Orders items by text, code unit by code unit.
class IdTextItemComparator {
 public:
  // Both must hold an IdTextItem (or a shared pointer to one); anything else throws.
  int32_t Compare(const std::any& o1, const std::any& o2) const;
  int32_t Compare(const IdTextItem& a, const IdTextItem& b) const { return a.text.compare(b.text); }
};

}  // namespace Nuvero::Game
