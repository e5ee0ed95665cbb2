/*
 * Keeps one UguiButtonWidget hidden until Place gives it a button, then shows and moves it at each
 * call; Repaint reaches the widget only while its root node is active.
 */
#include "features/events/views/UguiWelfareButton.h"

#include "ui/Button.h"
#include "views/UguiButtonWidget.h"
#include "views/UguiDraw.h"

namespace Nuvero::Game {

UguiWelfareButton::UguiWelfareButton(Node* parent) : widget(std::make_unique<UguiButtonWidget>(parent)) {
  UguiDraw::SetVisible(widget->Root(), false);
}

UguiWelfareButton::~UguiWelfareButton() = default;

void UguiWelfareButton::Place(Button* button, int32_t x, int32_t y) {
  if (button == nullptr) {
    Hide();
    return;
  }
  // Binding is skipped while the button stays the same, so repeated calls merely show and move the
  // widget.
  if (widget->Control() != button) widget->Bind(button);
  UguiDraw::SetVisible(widget->Root(), true);
  widget->MoveTo(x, y);
}

void UguiWelfareButton::Repaint() {
  if (widget->Root()->ActiveSelf()) widget->Refresh();
}

void UguiWelfareButton::Hide() {
  UguiDraw::SetVisible(widget->Root(), false);
}

}  // namespace Nuvero::Game
