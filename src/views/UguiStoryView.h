#pragma once

#include <string>

#include "screens/StoryScreen.h"
#include "views/UguiView.h"

namespace Nuvero::Game {

// The story screen's page background; the pages are the conversation dialog
// on the screen's own window stack, shown through its own view.
class UguiStoryView : public UguiView<StoryScreen> {
 public:
  std::string ViewName() const override { return "Nuvero Story"; }
  void BuildView() override;
  void PaintIslands() override;
};

}  // namespace Nuvero::Game
