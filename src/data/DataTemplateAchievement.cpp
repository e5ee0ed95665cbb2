/*
 * Turns the reward text strItem into an item by handing it to RewardItemString.
 */
#include "data/DataTemplateAchievement.h"

#include "data/RewardItemString.h"

namespace Nuvero::Game {

std::shared_ptr<Item> DataTemplateAchievement::CreateRewardItem() const {
  return RewardItemString::CreateRewardItem(strItem);
}

}  // namespace Nuvero::Game
