#pragma once

#include <string>

#include "screens/RestartScreen.h"
#include "views/UguiView.h"

namespace Nuvero::Game {

// The restart screen draws nothing; its first painted frame restarts the client.
class UguiRestartView : public UguiView<RestartScreen> {
 public:
  std::string ViewName() const override { return "Nuvero Restart"; }
  void BuildView() override;
  void PaintIslands() override;
};

}  // namespace Nuvero::Game
