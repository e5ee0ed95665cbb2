#pragma once

#include <string>
#include <vector>

#include "ui/UiWindow.h"

namespace Nuvero::Game {

class Message;

// A reminder text pushed by the server, wrapped into lines, with a confirm button that closes it.
class ReminderWindow : public FeatureWindow {
 public:
  static constexpr int32_t Width = 230;
  static constexpr int32_t Height = 150;
  static constexpr int32_t WrapWidth = 200;
  static constexpr int32_t TextX = 14;
  static constexpr int32_t TextTop = 20;
  static constexpr int32_t LineHeight = 12;

  using FeatureWindow::FeatureWindow;
  ReminderWindow(const std::u16string& text, MainScreen* ownerScreen);

  void Paint(Graphics& g) override;
  void Update() override {}
  void OnAction(int32_t, std::any, UiComponent*) override {}
  void OnActionHold(int32_t, std::any) override {}
  // The y of line `index` of `count`: the lines stand centred on the middle of the content.
  int32_t LineY(size_t index) const;

  const std::vector<std::u16string>& Lines() const { return lines; }

  // -123 / -123: one text; a new reminder on the current screen.
  static void OnReceiveReminder(Message& msg);

  std::vector<std::u16string> lines;
};

}  // namespace Nuvero::Game
