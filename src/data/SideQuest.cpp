/*
 * Judges a daily task's progress against its table record, which is looked up again on each call
 * and not cached.
 */
#include "data/SideQuest.h"

#include "data/DataCenter.h"
#include "data/DataTaskDay.h"
#include "data/GameTable.h"

namespace Nuvero::Game {

std::shared_ptr<DataTaskDay> DailyTaskProgress::GetTemplate() const {
  return GameTable::Find(DataCenter::GetInstance().dailyTasks, taskId);
}

bool DailyTaskProgress::IsComplete() const {
  const auto task = GetTemplate();
  return task && progress >= task->requiredCount;
}

}  // namespace Nuvero::Game
