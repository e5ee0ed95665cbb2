#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Nuvero::Game {

// Labels with one value each and the chosen entry: the model of combo boxes,
// list dialogs and tab rows.
class OptionList {
 public:
  OptionList() = default;
  OptionList(int32_t action, std::vector<std::u16string> texts, std::vector<int32_t> itemValues = {})
      : actionId(action), labels(std::move(texts)), values(std::move(itemValues)) {}

  int32_t actionId = 0;
  std::vector<std::u16string> labels;
  std::vector<int32_t> values;
  int32_t selectedIndex = 0;
};

}  // namespace Nuvero::Game
