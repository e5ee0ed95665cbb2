#pragma once

#include "ui/UiWindow.h"

namespace Nuvero::Game {

// The quest window; item popups opened from its rewards show remaining times.
class QuestWindow : public FeatureWindow {
 public:
  using FeatureWindow::FeatureWindow;
};

}  // namespace Nuvero::Game
