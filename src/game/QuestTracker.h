#pragma once

#include <cstdint>

#include "ui/UiControl.h"

namespace Nuvero::Game {

// The quest lines of the HUD's quest/party panel: a 90 x 31 control that the game screen places
// and refreshes whenever quest state changes.
class QuestTracker : public UiControl {
 public:
  static constexpr int32_t Width = 90;
  static constexpr int32_t Height = 31;

  // The width and height arguments are not used.
  QuestTracker(int32_t x, int32_t y, int32_t unusedWidth, int32_t unusedHeight, UiContainer* owner)
      : UiControl(x, y, Width, Height, owner) {
    (void)unusedWidth;
    (void)unusedHeight;
    Refresh();
  }

  // Rebuilds the lines from the quest state.
  void Refresh() {}
  void SetShowSideQuests(bool show) { showSideQuests = show; }

  bool showSideQuests = false;
  // Which side-quest kind is tried first: 0 repeatable, 1 tame, 2 daily, 3 New Year, 4 lost child,
  // 5 seal, 6 wanted.
  static inline int32_t prioritySideQuest = 0;
};

}  // namespace Nuvero::Game
