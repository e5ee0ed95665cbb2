/*
 * Moves the tutorial pointer and decides, from the quest step and the target, whether the
 * spotlight comes on again.
 */
#include "ui/TutorialPointer.h"

#include "render/ResourceUtils.h"

namespace Nuvero::Game {

TutorialPointer::TutorialPointer(MainScreen* screen) {
  spotlightImage = ResourceUtils::LoadResourceImage("n", screen);
}

void TutorialPointer::PointTo(int32_t targetX, int32_t targetY) {
  const QuestStep quest = currentQuestStep != nullptr ? currentQuestStep() : QuestStep{};
  const int32_t task = quest.taskId, stepNow = quest.stepId, require = quest.requireId;
  const int32_t key = task + targetX + stepNow + (taskId == 2 ? require : 0);
  // Only tasks below 13, and task 14, can switch the spotlight on.
  const bool tracked = key != lastTargetKey && (task < 13 || task == 14);
  if (tracked) {
    const bool newQuestPosition = task != taskId || stepNow != stepId || (task == 2 && require != requireId);
    if (newQuestPosition || (targetX != x && targetY != y)) {
      showSpotlight = true;
      lastTargetKey = key;
      taskId = task;
      stepId = stepNow;
      requireId = require;
    }
  }
  // Stored last, because the test above compares the new target with the old position; the pointer
  // moves even when the spotlight stays as it was.
  x = targetX;
  y = targetY;
}

}  // namespace Nuvero::Game
