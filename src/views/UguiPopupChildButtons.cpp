/*
 * Shows a popup's buttons through reusable widgets. Both Refresh overloads and Hide restart the
 * used counter, and HideUnused must come last because it treats the widgets from that count
 * onwards as left over.
 */
#include "views/UguiPopupChildButtons.h"

#include "ui/Button.h"
#include "views/UguiButtonWidget.h"
#include "views/UguiDraw.h"

namespace Nuvero::Game {

UguiPopupChildButtons::UguiPopupChildButtons(Node* parent, const std::string& name)
    : root(UguiDraw::Group(parent, name, 0, 0)) {}

// Defined here because the header only forward-declares UguiButtonWidget, and unique_ptr needs the
// full type to delete it.
UguiPopupChildButtons::~UguiPopupChildButtons() = default;

void UguiPopupChildButtons::Refresh(const std::vector<std::shared_ptr<Button>>& buttons) {
  used = 0;
  for (const auto& button : buttons) {
    if (button) Show(*button);
  }
  HideUnused();
}

void UguiPopupChildButtons::Refresh(const std::shared_ptr<Button>& button) {
  used = 0;
  if (button) Show(*button);
  HideUnused();
}

void UguiPopupChildButtons::Hide() {
  used = 0;
  HideUnused();
}

void UguiPopupChildButtons::Show(Button& button) {
  // The pool grows only when it runs out: a third button with two widgets present adds one.
  if (used == static_cast<int32_t>(widgets.size()))
    widgets.push_back(std::make_unique<UguiButtonWidget>(root));
  UguiButtonWidget& widget = *widgets[static_cast<size_t>(used++)];
  if (widget.Target() != &button) widget.Bind(&button);
  UguiDraw::SetVisible(widget.Root(), true);
  widget.MoveTo(button.cx, button.cy);
  widget.Refresh(button);
}

void UguiPopupChildButtons::HideUnused() {
  for (size_t i = static_cast<size_t>(used); i < widgets.size(); ++i) {
    UguiButtonWidget& widget = *widgets[i];
    // Drops the link to a button the popup may no longer hold.
    if (widget.Target() != nullptr) widget.Unbind();
    UguiDraw::SetVisible(widget.Root(), false);
  }
}

}  // namespace Nuvero::Game
