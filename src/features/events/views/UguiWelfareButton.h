#pragma once

#include <cstdint>
#include <memory>

#include "platform/RetainedNode.h"

namespace Nuvero::Game {

class Button;
class UguiButtonWidget;

// The retained mirror of one legacy button that a welfare-family view places itself: it follows
// whichever button the window holds now, so a window that makes its buttons anew is followed.
class UguiWelfareButton {
 public:
  using Node = Engine::Platform::RetainedNode;

  explicit UguiWelfareButton(Node* parent);
  ~UguiWelfareButton();
  UguiWelfareButton(const UguiWelfareButton&) = delete;
  UguiWelfareButton& operator=(const UguiWelfareButton&) = delete;

  // Shows the mirror of `button` at the legacy screen position (x, y); a null button hides it.
  void Place(Button* button, int32_t x, int32_t y);
  // Repaints the mirror from its button's state; a hidden mirror stays as it is.
  void Repaint();
  // Hides the mirror; its binding stays.
  void Hide();
  UguiButtonWidget& Widget() const { return *widget; }

 private:
  std::unique_ptr<UguiButtonWidget> widget;
};

}  // namespace Nuvero::Game
