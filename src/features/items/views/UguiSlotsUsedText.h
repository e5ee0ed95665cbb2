#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/Caption.h"
#include "features/items/BagTabWindow.h"
#include "views/UguiLabel.h"

namespace Nuvero::Game {

class Item;

// "Ô sử dụng: used/total" of an item array on a label: the non-empty entries over the length,
// rewritten only when the caption or one of the counts changed.
class UguiSlotsUsedText {
 public:
  using Items = std::vector<std::shared_ptr<Item>>;

  void Reset() { applied = {}; }
  void Refresh(UguiLabel& label, const Items& items) {
    const int32_t used = BagTabWindow::CountUsedSlots(items);
    const auto total = static_cast<int32_t>(items.size());
    const std::u16string& caption = Localization::Caption::slotsUsedLabel;
    if (applied.set && applied.caption == caption && applied.used == used && applied.total == total) return;
    applied.set = true;
    applied.caption = caption;
    applied.used = used;
    applied.total = total;
    label.SetText(BagTabWindow::UsedSlotsText(items));
  }

 private:
  struct Applied {
    bool set = false;
    std::u16string caption;
    int32_t used = -1;
    int32_t total = -1;
  };
  Applied applied;
};

}  // namespace Nuvero::Game
