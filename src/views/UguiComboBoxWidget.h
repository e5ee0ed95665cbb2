#pragma once

#include <cstdint>
#include <string>

#include "ui/ComboBox.h"
#include "views/UguiControlPainter.h"
#include "views/UguiControlWidget.h"
#include "views/UguiScrollViewport.h"

namespace Nuvero::Game {

class UguiIsland;

// A legacy combo box: the collapsed field with its arrow and choice, and while
// it is open the list of rows in a viewport that follows the legacy list. The
// list's scroll bar is the legacy one, painted into an island.
class UguiComboBoxWidget : public UguiControlWidget<ComboBox> {
 public:
  static constexpr int32_t RegularFont = 0;
  static constexpr int32_t AnchorTopRight = 24;
  static constexpr int32_t White = -1;
  static constexpr int32_t DisabledText = -3089954;
  static constexpr int32_t FieldCapIcon = 14;
  static constexpr int32_t FieldMiddleIcon = 67;
  static constexpr int32_t FieldBarHeight = 20;
  static constexpr int32_t ArrowSpace = 18;
  static constexpr int32_t ArrowTop = 2;
  static constexpr int32_t LabelLeft = 5;
  static constexpr int32_t LabelCenterY = 9;
  static constexpr int32_t PressedRowShift = 1;
  static constexpr int32_t ListBackgroundIcon = -16;
  static constexpr int32_t SelectedRowIcon = -7;
  static constexpr int32_t DropDown = 0;
  static constexpr int32_t DropUp = 1;
  static constexpr int32_t UpsideDownTransform = 180;
  static constexpr int32_t ScrollBarOffsetX = -15;
  static constexpr int32_t ScrollBarOffsetY = -30;

  explicit UguiComboBoxWidget(Node* parent);

  using UguiControlWidget<ComboBox>::Refresh;
  void Refresh(ComboBox& combo) override;
  void PaintIslands() override;
  void PaintCollapsed(ComboBox& combo, bool expanded);
  void PaintRows(ComboBox& combo);
  // The collapsed box's label; null when nothing valid is chosen.
  static const std::u16string* SelectedLabel(const ComboBox& combo);

  UguiControlPainter& FramePainter() { return framePainter; }
  UguiControlPainter& RowPainter() { return rowPainter; }
  UguiScrollViewport& List() { return list; }
  UguiIsland* ScrollBarIsland() const { return scrollBarIsland; }

 private:
  UguiControlPainter framePainter;
  UguiScrollViewport list;
  UguiControlPainter rowPainter;
  UguiIsland* scrollBarIsland = nullptr;
};

}  // namespace Nuvero::Game
