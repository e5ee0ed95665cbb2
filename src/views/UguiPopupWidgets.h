/*
 * Declares the widgets that show five kinds of popup, plus the line-painting helpers that the
 * text-based ones share. A widget owns its frame and scroll area, and its Refresh override brings
 * them in line with the popup it receives. Line painters and menu rows live on the scroll area's
 * content, so that area has to exist first. Widgets with child buttons also override Unbind to
 * hide them. Layout numbers and colours are constants of each class, which lets the popups differ
 * without sharing a style object.
 */
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "ui/GuidePopup.h"
#include "ui/InfoPopup.h"
#include "ui/MenuPopup.h"
#include "ui/TextPopup.h"
#include "ui/TooltipPopup.h"
#include "views/UguiControlPainter.h"
#include "views/UguiControlWidget.h"
#include "views/UguiPopupChildButtons.h"

namespace Nuvero::Game {

// Declarations are enough here because the widgets hold these types by pointer. Destroying a
// unique_ptr needs the full type, which is why the widget destructors are defined in the .cpp,
// where the headers are included.
class ScrollView;
class UguiIcon;
class UguiLine;
class UguiPanelFrame;
class UguiRichText;
class UguiScrollArea;
class UguiScrollBar;

// The text popups paint only the lines their scroll view shows, into a painter
// on the scroll area's content, so scrolling reuses the same elements.
struct UguiPopupLines {
  static constexpr int32_t RegularFont = 0;
  static constexpr int32_t SeagullFont = 2;
  static constexpr int32_t AlignLeft = 0;
  // With this alignment callers pass the middle of the text as x, as the titles do with half the
  // popup width.
  static constexpr int32_t AlignCenter = 2;

  // Line i when the view shows item i, at (x, i x rowHeight + y).
  static void PaintVisibleItems(UguiControlPainter& painter, const ScrollView& view,
                                const std::vector<std::u16string>& lines, int32_t x, int32_t rowHeight,
                                int32_t y, int32_t argb);
  // Line i when the view shows its top pixel (i x itemSize), at (x, i x itemSize + y).
  static void PaintVisiblePixels(UguiControlPainter& painter, const ScrollView& view,
                                 const std::vector<std::u16string>& lines, int32_t x, int32_t y,
                                 int32_t argb);
  // One centred title in its own painter.
  static void PaintTitle(UguiControlPainter& painter, int32_t fontType, const std::u16string& title,
                         int32_t x, int32_t y, int32_t argb);
};

// A fixed title, a scrolling text on its own inner panel, and a set of buttons. The panel is shown
// only while the popup has a text view.
class UguiGuidePopupWidget : public UguiControlWidget<GuidePopup> {
 public:
  static constexpr int32_t FrameFillIconId = -11;
  static constexpr int32_t FrameCornerIconId = 55;
  static constexpr int32_t FrameEdgeIconId = 56;
  static constexpr int32_t TextPanelFillIconId = 3;
  static constexpr int32_t TextPanelX = 2;
  static constexpr int32_t TextPanelMargin = 5;
  inline static const std::u16string TitleText = u"Hướng dẫn";
  static constexpr int32_t TitleY = 9;
  // A signed ARGB value: -6488 is 0xFFFFE6A8, negative because the top alpha byte is full. The
  // other negative text colours work the same way.
  static constexpr int32_t TitleColor = -6488;
  static constexpr int32_t LineX = 8;
  static constexpr int32_t LineY = 4;
  static constexpr int32_t LineColor = -1;

  explicit UguiGuidePopupWidget(Node* parent);
  ~UguiGuidePopupWidget() override;
  // This override would hide the base class's other Refresh overloads; the using declaration after
  // it keeps them callable.
  void Refresh(GuidePopup& popup) override;
  using UguiControlWidget<GuidePopup>::Refresh;
  void Unbind() override;

  UguiControlPainter& TitlePainter() { return titlePainter; }
  UguiControlPainter& LinePainter() { return linePainter; }
  UguiPanelFrame& TextPanel() const { return *textPanel; }
  UguiPopupChildButtons& Buttons() { return buttons; }

 private:
  std::unique_ptr<UguiPanelFrame> frame;
  UguiControlPainter titlePainter;
  std::unique_ptr<UguiPanelFrame> textPanel;
  // Must stay declared before linePainter. Members are initialised in declaration order, and
  // linePainter is built from text->Content().
  std::unique_ptr<UguiScrollArea> text;
  UguiControlPainter linePainter;
  UguiPopupChildButtons buttons;
};

// A title from the popup itself, a divider under it, scrolling lines and a close button.
class UguiInfoPopupWidget : public UguiControlWidget<InfoPopup> {
 public:
  static constexpr int32_t FrameFillIconId = -11;
  static constexpr int32_t FrameCornerIconId = 55;
  static constexpr int32_t FrameEdgeIconId = 56;
  // Plain RGB with no alpha byte, unlike the signed ARGB text colours below.
  static constexpr int32_t DividerRgb = 0xFCF497;
  static constexpr int32_t DividerInset = 3;
  static constexpr int32_t DividerY = 25;
  // Added to DividerY with 1 subtracted, so a value of 1 keeps both ends of the line at the same
  // y.
  static constexpr int32_t DividerEndY = 1;
  static constexpr int32_t TitleY = 13;
  static constexpr int32_t TitleColor = -2560;
  static constexpr int32_t LineX = 5;
  static constexpr int32_t LineY = 6;
  // The step between lines, used in place of the view's itemSize. Visibility is still decided by
  // the view, so the two need to agree.
  static constexpr int32_t LineSpacing = 12;
  static constexpr int32_t LineColor = -1;

  explicit UguiInfoPopupWidget(Node* parent);
  ~UguiInfoPopupWidget() override;
  void Refresh(InfoPopup& popup) override;
  using UguiControlWidget<InfoPopup>::Refresh;
  void Unbind() override;

  UguiLine& Divider() const { return *divider; }
  UguiControlPainter& TitlePainter() { return titlePainter; }
  UguiControlPainter& LinePainter() { return linePainter; }
  UguiPopupChildButtons& CloseButton() { return closeButton; }

 private:
  std::unique_ptr<UguiPanelFrame> frame;
  std::unique_ptr<UguiLine> divider;
  UguiControlPainter titlePainter;
  // Declared before linePainter, which is built on this area's content.
  std::unique_ptr<UguiScrollArea> text;
  UguiControlPainter linePainter;
  UguiPopupChildButtons closeButton;
};

// A scrolling list of options. It has no painter: each entry is a Row, created the first time that
// index is needed and reused afterwards.
class UguiMenuPopupWidget : public UguiControlWidget<MenuPopup> {
 public:
  static constexpr int32_t FrameFillIconId = -14;
  static constexpr int32_t FrameCornerIconId = 84;
  static constexpr int32_t FrameEdgeIconId = 5;
  static constexpr int32_t FrameInset = 1;

  // One option row: a selection fill under a rich-text label.
  class Row {
   public:
    static constexpr int32_t SelectedFillRgb = 0x864219;
    // Raises the fill one unit above the row's top: a row at 48 has its fill at 47.
    static constexpr int32_t SelectedFillTop = -1;
    static constexpr int32_t LabelX = 5;
    static constexpr int32_t LabelY = 7;
    static constexpr int32_t PressedShift = 1;
    static constexpr int32_t LabelColor = -1;

    Row(Node* parent, int32_t index);
    void Show(const std::u16string& label, int32_t top, int32_t width, int32_t height, bool selected,
              bool pressed);
    void Hide();

    Node* Root() const { return root; }
    UguiIcon* SelectedFill() const { return selectedFill; }
    UguiRichText* Label() const { return label; }

   private:
    // The row keeps plain pointers to its nodes and has no destructor of its own, so destroying a
    // Row does not delete them.
    Node* root;
    UguiIcon* selectedFill;
    UguiRichText* label;
    // Top, width, height and zoom of the last fill drawn. The starting top is a value no real row
    // has, so the first selected Show always draws.
    std::array<int32_t, 4> appliedFill{std::numeric_limits<int32_t>::min(), 0, 0, 0};
  };

  explicit UguiMenuPopupWidget(Node* parent);
  ~UguiMenuPopupWidget() override;
  void Refresh(MenuPopup& popup) override;
  using UguiControlWidget<MenuPopup>::Refresh;

  const std::vector<std::unique_ptr<Row>>& Rows() const { return rows; }

 private:
  std::unique_ptr<UguiPanelFrame> frame;
  std::unique_ptr<UguiScrollArea> list;
  // Grows to the longest menu shown and never shrinks; Refresh hides the surplus. Entry i always
  // uses row i.
  std::vector<std::unique_ptr<Row>> rows;
};

// Lines chosen by pixel position, with buttons and a scroll bar driven by the same view as the
// text.
class UguiTextPopupWidget : public UguiControlWidget<TextPopup> {
 public:
  static constexpr int32_t FrameFillIconId = -11;
  static constexpr int32_t FrameCornerIconId = 55;
  static constexpr int32_t FrameEdgeIconId = 56;
  static constexpr int32_t LineX = 8;
  static constexpr int32_t LineY = 5;
  static constexpr int32_t LineColor = -1;
  static constexpr int32_t ScrollBarOffsetX = -21;
  static constexpr int32_t ScrollBarOffsetY = -5;

  explicit UguiTextPopupWidget(Node* parent);
  ~UguiTextPopupWidget() override;
  void Refresh(TextPopup& popup) override;
  using UguiControlWidget<TextPopup>::Refresh;
  void Unbind() override;

  UguiControlPainter& LinePainter() { return linePainter; }
  UguiPopupChildButtons& Buttons() { return buttons; }
  UguiScrollBar& ScrollBar() const { return *scrollBar; }

 private:
  std::unique_ptr<UguiPanelFrame> frame;
  // Has to precede linePainter, whose constructor argument comes from it.
  std::unique_ptr<UguiScrollArea> text;
  UguiControlPainter linePainter;
  UguiPopupChildButtons buttons;
  std::unique_ptr<UguiScrollBar> scrollBar;
};

// The plainest of the five: a frame and scrolling lines, with no title or buttons.
class UguiTooltipPopupWidget : public UguiControlWidget<TooltipPopup> {
 public:
  static constexpr int32_t FrameFillIconId = -12;
  static constexpr int32_t FrameCornerIconId = 380;
  static constexpr int32_t FrameEdgeIconId = -12;
  static constexpr int32_t LineX = 8;
  static constexpr int32_t LineY = 5;
  static constexpr int32_t LineColor = -6488;

  explicit UguiTooltipPopupWidget(Node* parent);
  ~UguiTooltipPopupWidget() override;
  void Refresh(TooltipPopup& popup) override;
  using UguiControlWidget<TooltipPopup>::Refresh;

  UguiControlPainter& LinePainter() { return linePainter; }

 private:
  std::unique_ptr<UguiPanelFrame> frame;
  // Initialised before linePainter, which paints into this area's content.
  std::unique_ptr<UguiScrollArea> text;
  UguiControlPainter linePainter;
};

}  // namespace Nuvero::Game
