/*
 * Answers which item a quest step asks for and whether a quest is finished, the latter through one
 * callback shared by all tasks.
 */
#include "data/Task.h"

#include "core/Utils.h"
#include "core/DecimalParser.h"
#include "data/RewardItemString.h"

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

std::function<int32_t()> Task::currentStep;

bool Task::IsAllStepsDone() const {
  const int32_t step = currentStep ? currentStep() : 0;
  // The size is widened to a signed type to keep the comparison signed; a task without steps
  // counts as done at step 0.
  return step >= static_cast<int64_t>(vStep.size());
}

std::shared_ptr<Item> Task::CreateRewardItem() const {
  return RewardItemString::CreateRewardItem(strItem);
}

}  // namespace Nuvero::Game
