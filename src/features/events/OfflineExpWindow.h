#pragma once

#include <string>
#include <vector>

#include "ui/UiWindow.h"

namespace Nuvero::Game {

// The notice of what the player gained while away, wrapped into lines.
class OfflineExpWindow : public FeatureWindow {
 public:
  using FeatureWindow::FeatureWindow;

  const std::vector<std::u16string>& Lines() const { return lines; }

  std::vector<std::u16string> lines;
};

}  // namespace Nuvero::Game
