#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Nuvero::Game {

class DataTaskDay;

// Progress of one side quest.
class SideQuest {
 public:
  explicit SideQuest(int32_t questType) : questType(questType) {}

  bool IsComplete() const { return progress >= requiredCount; }

  int32_t questType = 0;
  int32_t taskType = 0;
  int32_t progress = 0;
  int32_t itemId = 0;
  int32_t npcId = 0;
  int32_t mobId = 0;
  int32_t mapId = 0;
  int32_t targetX = 0;
  int32_t targetY = 0;
  int32_t requiredCount = 1;
  std::u16string extraText1;
  std::u16string extraText2;
  std::u16string description;
};

// Progress of one daily task.
class DailyTaskProgress {
 public:
  // The daily task record; null when the table has no entry taskId.
  std::shared_ptr<DataTaskDay> GetTemplate() const;
  // False without a daily task record.
  bool IsComplete() const;

  // Index into the daily-task table.
  int32_t taskId = 0;
  int32_t progress = 0;
  bool isRewardClaimed = false;
};

}  // namespace Nuvero::Game
