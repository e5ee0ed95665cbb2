/*
 * Declares a popup widget that owns its frames and scroll area, while the labels are plain
 * pointers it does not delete. The accessors expose parts created in the constructor, so they can
 * be used before the first Refresh.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "features/items/NoiTaiListPopup.h"
#include "views/UguiControlPainter.h"
#include "views/UguiControlWidget.h"
#include "views/UguiPopupChildButtons.h"

namespace Nuvero::Game {

class UguiLabel;
class UguiPanelFrame;
class UguiScrollArea;

// The inner-power catalogue popup: frame, title, list frame, the lines its list shows (or the
// notice of an empty catalogue) and the confirm button. Display only: taps reach the popup.
class UguiNoiTaiListPopupWidget : public UguiControlWidget<NoiTaiListPopup> {
 public:
  static constexpr int32_t FrameFillIconId = -11;
  // The list frame differs from the outer frame only in its fill; corners and edges are shared.
  static constexpr int32_t ListFillIconId = 3;
  static constexpr int32_t FrameCornerIconId = 55;
  static constexpr int32_t FrameEdgeIconId = 56;
  static constexpr int32_t TitleX = 10;
  static constexpr int32_t TitleY = 12;
  static constexpr int32_t TitleColor = -2560;
  // Serves both as the gap to the popup's sides and as the margin above and below the scroll view.
  static constexpr int32_t ListInset = 4;
  static constexpr int32_t EmptyColor = -6488;
  static constexpr int32_t LineX = 8;
  // Added to each row's top, so it shifts the text within its row without changing the row
  // spacing.
  static constexpr int32_t LineOffsetY = 7;
  static constexpr int32_t LineColor = -2560;

  explicit UguiNoiTaiListPopupWidget(Node* parent);
  // Defined in the source file, because the frame and scroll area types are only forward-declared
  // here.
  ~UguiNoiTaiListPopupWidget() override;
  void Refresh(NoiTaiListPopup& popup) override;
  using UguiControlWidget<NoiTaiListPopup>::Refresh;
  void Unbind() override;
  void RefreshButtons(NoiTaiListPopup& popup);

  UguiLabel& Title() const { return *title; }
  UguiLabel& EmptyLabel() const { return *emptyText; }
  UguiScrollArea& ListArea() const { return *listArea; }
  UguiControlPainter& LinePainter() { return linePainter; }
  UguiPopupChildButtons& Buttons() { return buttons; }

 private:
  std::unique_ptr<UguiPanelFrame> frame;
  UguiLabel* title;
  std::unique_ptr<UguiPanelFrame> listFrame;
  UguiLabel* emptyText;
  std::unique_ptr<UguiScrollArea> listArea;
  // Draws into listArea's content, so it must stay declared after listArea.
  UguiControlPainter linePainter;
  UguiPopupChildButtons buttons;
};

}  // namespace Nuvero::Game
