#pragma once

namespace Nuvero::Game {
class TextBox;
}

namespace Nuvero::Game::Listeners {

// A container told when the virtual keyboard takes one of its text boxes and
// when it gives it back.
class IKeyboard {
 public:
  virtual ~IKeyboard() = default;
  virtual void OnKeyboardOpen(TextBox* textBox) = 0;
  virtual void OnKeyboardClose(TextBox* textBox) = 0;
};

}  // namespace Nuvero::Game::Listeners
