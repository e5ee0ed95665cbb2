/*
 * Keeps a pool of button widgets matched to the popup's buttons by index. Refresh adds widgets
 * when the list outgrows them and never removes one, so a shorter list leaves spares for later.
 */
#include "features/social/views/UguiSocialPopupButtons.h"

#include "ui/Button.h"
#include "views/UguiButtonWidget.h"
#include "views/UguiDraw.h"

namespace Nuvero::Game {

UguiSocialPopupButtons::UguiSocialPopupButtons(Node* parent, const std::string& name)
    : container(UguiDraw::Group(parent, name, 0, 0)) {}

UguiSocialPopupButtons::~UguiSocialPopupButtons() = default;

void UguiSocialPopupButtons::Refresh(const std::vector<std::shared_ptr<Button>>& buttons) {
  while (widgets.size() < buttons.size()) widgets.push_back(std::make_unique<UguiButtonWidget>(container));
  // Runs over the widgets, not the buttons: with three widgets and two buttons, widget 2 gets
  // null. A null entry in the list does the same to its slot.
  for (size_t i = 0; i < widgets.size(); ++i) {
    UguiButtonWidget& widget = *widgets[i];
    Button* button = i < buttons.size() ? buttons[i].get() : nullptr;
    if (button == nullptr) {
      UguiDraw::SetVisible(widget.Root(), false);
      if (widget.Control() != nullptr) widget.Unbind();
      continue;
    }
    UguiDraw::SetVisible(widget.Root(), true);
    if (widget.Control() != button) widget.Bind(button);
    widget.MoveTo(button->cx, button->cy);
    widget.Refresh();
  }
}

}  // namespace Nuvero::Game
