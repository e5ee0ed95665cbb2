#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/TextBox.h"
#include "ui/UiWindow.h"

namespace Nuvero::Game {

// The small window of the server's text and number prompts: the prompt's
// lines, the text box and, when the prompt asks for one, a quantity box.
class InputPromptWindow : public FeatureWindow {
 public:
  using FeatureWindow::FeatureWindow;

  std::vector<std::u16string> promptLines;
  std::shared_ptr<TextBox> inputBox;
  // Hidden unless the prompt asks for a quantity.
  std::shared_ptr<TextBox> quantityInput;
};

}  // namespace Nuvero::Game
