// The game data file: achievements, tasks and daily tasks.
#include <memory>

#include "core/DataReader.h"
#include "data/DataCenter.h"
#include "data/DataTaskDay.h"
#include "data/DataTemplateAchievement.h"
#include "data/GameDataCount.h"
#include "data/GameDataSections.h"
#include "data/Task.h"

namespace Nuvero::Game {

// The 23 matches the smallest record: one id byte, five int32 values (20 bytes) and one byte for
// each of two texts. Slots follow reading order; the id is a separate value from the file.
void GameDataSections::ReadAchievements(DataCenter& data, DataReader& reader) {
  auto& in = *reader.dis;
  const size_t n = GameDataCount::Check(reader, in.ReadByte(), 23, "achievementTemplates");
  data.achievementTemplates.assign(n, nullptr);
  for (size_t i = 0; i < n; ++i) {
    auto a = std::make_shared<DataTemplateAchievement>();
    a->id = in.ReadSByte();
    a->name = reader.ReadUTF();
    a->requiredCount = in.ReadInt32();
    a->amountExp = in.ReadInt32();
    a->amountVangKhoa = in.ReadInt32();
    a->amountBac = in.ReadInt32();
    a->amountBacKhoa = in.ReadInt32();
    a->strItem = reader.ReadUTF();
    data.achievementTemplates[i] = a;
  }
}

// A task's id is its reading position, so the order in the file defines the ids. The 32 is the
// smallest task: 10 bytes of int16 values, 16 of int32 values, one for each of five texts and one
// for the step count.
void GameDataSections::ReadTasks(DataCenter& data, DataReader& reader) {
  auto& in = *reader.dis;
  const size_t n = GameDataCount::Check(reader, in.ReadInt16(), 32, "tasks");
  data.tasks.assign(n, nullptr);
  for (size_t i = 0; i < n; ++i) {
    auto task = std::make_shared<Task>();
    task->id = static_cast<int32_t>(i);
    task->name = reader.ReadUTF();
    task->levelNeed = in.ReadInt16();
    task->idNpc = in.ReadInt16();
    task->idMap = in.ReadInt16();
    task->x = in.ReadInt16();
    task->y = in.ReadInt16();
    task->STR1 = reader.ReadUTF();
    task->STR2 = reader.ReadUTF();
    task->STR3 = reader.ReadUTF();
    task->amountExp = in.ReadInt32();
    task->amountVangKhoa = in.ReadInt32();
    task->amountBac = in.ReadInt32();
    task->amountBacKhoa = in.ReadInt32();
    task->strItem = reader.ReadUTF();
    // A negative step count is an empty step list.
    const int8_t steps = in.ReadSByte();
    // Checked only when positive, because a negative count is valid here and the loop below then
    // does not run. A step takes at least 18 bytes: 1 for the id, 14 for seven int16 values and 3
    // for the texts.
    if (steps > 0) GameDataCount::Check(reader, steps, 18, "task steps");
    for (int8_t s = 0; s < steps; ++s) {
      auto step = std::make_shared<Step>();
      step->id = in.ReadSByte();
      step->name = reader.ReadUTF();
      step->idItem = in.ReadInt16();
      step->idNpc = in.ReadInt16();
      step->idMob = in.ReadInt16();
      step->idMap = in.ReadInt16();
      step->x = in.ReadInt16();
      step->y = in.ReadInt16();
      step->require = in.ReadInt16();
      step->STR = reader.ReadUTF();
      step->STR_ITEM = reader.ReadUTF();
      task->vStep.push_back(step);
    }
    // Installed once its steps are complete; if a read throws earlier, this slot and the later
    // ones stay null.
    data.tasks[i] = task;
  }
}

// The smallest record is 4 bytes: id, one byte of text and an int16. Records with the same id are
// both kept, since the slot is the position.
void GameDataSections::ReadDailyTasks(DataCenter& data, DataReader& reader) {
  auto& in = *reader.dis;
  const size_t n = GameDataCount::Check(reader, in.ReadByte(), 4, "dailyTasks");
  data.dailyTasks.assign(n, nullptr);
  for (size_t i = 0; i < n; ++i) {
    auto task = std::make_shared<DataTaskDay>();
    task->id = in.ReadSByte();
    task->name = reader.ReadUTF();
    task->requiredCount = in.ReadInt16();
    data.dailyTasks[i] = task;
  }
}

}  // namespace Nuvero::Game
