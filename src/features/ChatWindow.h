#pragma once

#include "ui/UiWindow.h"

namespace Nuvero::Game {

// Stand-in until the chat windows are built.
class ChatWindow : public FeatureWindow {
 public:
  using FeatureWindow::FeatureWindow;
};

}  // namespace Nuvero::Game
