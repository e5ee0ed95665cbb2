#include "data/SideQuest.h"

#include "data/DataCenter.h"
#include "data/DataTaskDay.h"

namespace Nuvero::Game {

std::shared_ptr<DataTaskDay> DailyTaskProgress::GetTemplate() const {
  const auto& table = DataCenter::GetInstance().dailyTasks;
  if (taskId < 0 || static_cast<size_t>(taskId) >= table.size()) return nullptr;
  return table[static_cast<size_t>(taskId)];
}

bool DailyTaskProgress::IsComplete() const {
  const auto task = GetTemplate();
  return task && progress >= task->requiredCount;
}

}  // namespace Nuvero::Game
