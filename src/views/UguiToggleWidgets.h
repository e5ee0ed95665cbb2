#pragma once

#include <cstdint>
#include <string>

#include "ui/CheckBox.h"
#include "ui/RadioButton.h"
#include "views/UguiControlPainter.h"
#include "views/UguiControlWidget.h"

namespace Nuvero::Game {

// A box picture with a label and a mark over the box: the shape shared by
// check boxes and radio buttons.
template <typename TControl>
class UguiToggleWidget : public UguiControlWidget<TControl> {
 public:
  using Node = Engine::Platform::RetainedNode;
  static constexpr int32_t RegularFont = 0;
  static constexpr int32_t AnchorTopLeft = 20;
  static constexpr int32_t White = -1;
  static constexpr int32_t DisabledText = -3089954;

  UguiToggleWidget(Node* parent, const std::string& name)
      : UguiControlWidget<TControl>(parent, name), painter(this->Root()) {}

  using UguiControlWidget<TControl>::Refresh;
  void Refresh(TControl& control) override {
    painter.Begin();
    if (!control.isHidden) Paint(control);
    painter.End();
  }
  virtual void Paint(TControl& control) = 0;
  UguiControlPainter& Painter() { return painter; }

 protected:
  // The box (darkened or not), the label at rest or shifted by the press, then the mark.
  void PaintToggle(const UiControl& control, int32_t boxImageId, const std::u16string& text, bool darkened,
                   bool shifted, const char* markName, int32_t markIcon, int32_t markX, int32_t markY,
                   bool marked);

  UguiControlPainter painter;
};

class UguiCheckBoxWidget : public UguiToggleWidget<CheckBox> {
 public:
  static constexpr int32_t CheckMarkIcon = 9;

  explicit UguiCheckBoxWidget(Node* parent);
  void Paint(CheckBox& box) override;
};

// Unlike the check box, a forced press alone moves the label without darkening the box.
class UguiRadioButtonWidget : public UguiToggleWidget<RadioButton> {
 public:
  static constexpr int32_t SelectedDotIcon = 11;

  explicit UguiRadioButtonWidget(Node* parent);
  void Paint(RadioButton& radio) override;
};

}  // namespace Nuvero::Game
