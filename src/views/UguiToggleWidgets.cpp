/*
 * Paints check boxes and radio buttons through one shared routine. Each Paint works out the
 * pressed look from its control and hands PaintToggle the box image, label and mark to draw; the
 * base class calls Paint between Begin and End, and only for a control that is not hidden.
 */
#include "views/UguiToggleWidgets.h"

namespace Nuvero::Game {

template <typename TControl>
void UguiToggleWidget<TControl>::PaintToggle(const UiControl& control, int32_t boxImageId,
                                             const std::u16string& text, bool darkened, bool shifted,
                                             const char* markName, int32_t markIcon, int32_t markX,
                                             int32_t markY, bool marked) {
  if (darkened) painter.BeginDarken();
  painter.ClientIcon("box", boxImageId, 0, 0, 0, AnchorTopLeft, true);
  // Darkening ends before the label, so only the box picture is affected.
  if (darkened) painter.EndDarken();
  // This branch has no disabled colour because both callers pass shifted as false for a disabled
  // control.
  if (shifted) {
    painter.Text("text", RegularFont, text, 21, 8, 0, White, true);
  } else {
    painter.Text("text", RegularFont, text, 20, 7, 0, control.isDisabled ? DisabledText : White, true);
  }
  painter.ClientIcon(markName, markIcon, 0, markX, markY, AnchorTopLeft, marked);
}

// PaintToggle's body is visible only in this source file, so another control type needs its own
// instantiation here.
template class UguiToggleWidget<CheckBox>;
template class UguiToggleWidget<RadioButton>;

UguiCheckBoxWidget::UguiCheckBoxWidget(Node* parent) : UguiToggleWidget<CheckBox>(parent, "CheckBox") {}

void UguiCheckBoxWidget::Paint(CheckBox& box) {
  const bool pressed = !box.isDisabled && (box.forcePressed || IsFirstRegionPressed(box));
  PaintToggle(box, box.boxImageId, box.text, pressed, pressed, "check", CheckMarkIcon, 2, 3, box.isChecked);
}

UguiRadioButtonWidget::UguiRadioButtonWidget(Node* parent)
    : UguiToggleWidget<RadioButton>(parent, "RadioButton") {}

void UguiRadioButtonWidget::Paint(RadioButton& radio) {
  const bool darkened = !radio.isDisabled && IsFirstRegionPressed(radio);
  const bool shifted = !radio.isDisabled && (radio.forcePressed || darkened);
  PaintToggle(radio, radio.boxImageId, radio.text, darkened, shifted, "dot", SelectedDotIcon, 4, 4,
              radio.isSelected);
}

}  // namespace Nuvero::Game
