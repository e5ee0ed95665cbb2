#include "ui/TutorialPointer.h"

#include "game/GameScreen.h"
#include "render/ResourceUtils.h"

namespace Nuvero::Game {

TutorialPointer::TutorialPointer(MainScreen* screen) {
  spotlightImage = ResourceUtils::LoadResourceImage("n", screen);
}

void TutorialPointer::PointTo(int32_t targetX, int32_t targetY) {
  const auto game = GameScreen::GetInstance();
  const int32_t task = game->taskId, stepNow = game->idStep, require = game->idRequire;
  const int32_t key = task + targetX + stepNow + (taskId == 2 ? require : 0);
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
  x = targetX;
  y = targetY;
}

}  // namespace Nuvero::Game
