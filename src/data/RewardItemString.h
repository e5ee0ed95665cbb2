#pragma once

#include <memory>
#include <string_view>

namespace Nuvero::Game {

class Item;

// The reward item of quests and achievements, written as
// "id@lock@expiry@amount@element@level[@options]".
class RewardItemString {
 public:
  // The item, or null for an empty text and for one that does not parse (the
  // failure is logged). With an option text the item is matched to the
  // player's sex, and an explosive tag takes the player's element.
  static std::shared_ptr<Item> CreateRewardItem(std::u16string_view strItem);
};

}  // namespace Nuvero::Game
