// GameScreen: the main quest in progress.
#include <exception>

#include "core/Utils.h"
#include "data/DataCenter.h"
#include "data/Task.h"
#include "game/GameScreen.h"
#include "world/Character.h"

namespace Nuvero::Game {

std::shared_ptr<Task> GameScreen::GetCurrentTask() const {
  try {
    const auto& tasks = DataCenter::GetInstance().tasks;
    if (taskId < 0 || static_cast<size_t>(taskId) >= tasks.size()) return nullptr;
    return tasks[static_cast<size_t>(taskId)];
  } catch (const std::exception& error) {
    Utils::Println(error);
    return nullptr;
  }
}

std::shared_ptr<Step> GameScreen::GetCurrentStep() const {
  try {
    const auto task = GetCurrentTask();
    if (!task || idStep < 0 || static_cast<size_t>(idStep) >= task->vStep.size()) return nullptr;
    const auto player = Character::GetInstance();
    if (!player || player->Level() < task->levelNeed) return nullptr;
    return task->vStep[static_cast<size_t>(idStep)];
  } catch (const std::exception& error) {
    Utils::Println(error);
    return nullptr;
  }
}

}  // namespace Nuvero::Game
