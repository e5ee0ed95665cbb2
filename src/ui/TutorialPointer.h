#pragma once

#include <cstdint>
#include <memory>

namespace Nuvero::Game {

class GameImage;
class MainScreen;

// The hand that points a new player at the next thing to touch, with a
// spotlight that darkens the rest of the screen once per new target. Hidden
// every tick until a window points it again.
class TutorialPointer {
 public:
  TutorialPointer() : TutorialPointer(nullptr) {}
  explicit TutorialPointer(MainScreen* screen);

  // Where the player is in the main quest.
  struct QuestStep {
    int32_t taskId = 0;
    int32_t stepId = 0;
    int32_t requireId = 0;
  };
  // The player's quest step, installed by the game screen when one is made (else the first step).
  static inline QuestStep (*currentQuestStep)() = nullptr;

  // Moves the pointer; a new target of the early main quest switches the spotlight on.
  void PointTo(int32_t targetX, int32_t targetY);

  bool isVisible = true;
  // Screen coordinates (game units).
  int32_t x = 0;
  int32_t y = 0;
  int32_t lastTargetKey = 0;
  int32_t taskId = 0;
  int32_t stepId = 0;
  int32_t requireId = 0;
  bool showSpotlight = false;

  static inline std::shared_ptr<GameImage> spotlightImage;
};

}  // namespace Nuvero::Game
