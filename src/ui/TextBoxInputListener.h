#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/Listeners.h"

namespace Nuvero::Game {

class TextBox;

// Carries the text of the platform's text input into a text box.
class TextBoxInputListener : public Engine::Platform::ITextInputListener {
 public:
  explicit TextBoxInputListener(std::shared_ptr<TextBox> box) : textBox(std::move(box)) {}
  void Input(const std::u16string& text) override;
  void Canceled() override {}
  // Joins a base vowel with the tone mark typed after it.
  static std::u16string ComposeToneMarks(const std::u16string& text);

  std::shared_ptr<TextBox> textBox;

  // A chat box's submitted text goes to the nearby chat; installed by the client at load and by
  // the process-wide reset (without it the text is only cleared).
  static inline std::function<void(const std::u16string& message)> sendNearbyChat;
};

}  // namespace Nuvero::Game
