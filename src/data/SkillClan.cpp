/*
 * Scales a clan skill's options in place.
 */
#include "data/SkillClan.h"

#include "data/Item.h"

namespace Nuvero::Game {

void SkillClan::ApplyLevel(int32_t newLevel) {
  levelNeed = newLevel;
  if (strOptions.empty()) return;
  std::vector<ItemOption> options = GetOptions();
  for (ItemOption& option : options) {
    const uint32_t base = static_cast<uint32_t>(option.GetValue());
    option.SetValue(static_cast<int32_t>(base + static_cast<uint32_t>(newLevel) * base));
  }
  // The scaled values replace the base ones, so a second call would multiply again: 10 at level 2
  // becomes 30.
  strOptions = Item::JoinOptions(options);
}

}  // namespace Nuvero::Game
