#include "data/Task.h"

#include "core/Utils.h"
#include "core/DecimalParser.h"
#include "data/RewardItemString.h"
#include "game/GameScreen.h"

namespace Nuvero::Game {

bool Step::RequiresItem() const {
  return id == 1 || id == 2 || id == 10 || id == 12 || id == 29;
}

int32_t Step::GetRequiredItemId() const {
  if (id != 10 && id != 12) return idItem;
  try {
    return DecimalParser::ParseInt32(STR_ITEM);
  } catch (const std::exception& error) {
    Utils::Println(error);
    return idItem;
  }
}

bool Task::IsAllStepsDone() const {
  return GameScreen::GetInstance()->idStep >= static_cast<int64_t>(vStep.size());
}

std::shared_ptr<Item> Task::CreateRewardItem() const {
  return RewardItemString::CreateRewardItem(strItem);
}

}  // namespace Nuvero::Game
