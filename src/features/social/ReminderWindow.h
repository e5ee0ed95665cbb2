#pragma once

#include <string>
#include <vector>

#include "ui/UiWindow.h"

namespace Nuvero::Game {

// A reminder text pushed by the server, wrapped into lines, with a confirm button.
class ReminderWindow : public FeatureWindow {
 public:
  using FeatureWindow::FeatureWindow;

  const std::vector<std::u16string>& Lines() const { return lines; }

  std::vector<std::u16string> lines;
};

}  // namespace Nuvero::Game
