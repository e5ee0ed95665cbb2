/*
 * Builds lines, outlines and framed panels from retained icons. Each shape has a root group that
 * carries its position, while its pieces are laid out relative to that group. Set moves the group
 * and then passes size, colour and zoom through a comparison with the last applied values, so an
 * unchanged call does not touch the pieces. Rings combine two outlines, and the border and panel
 * types add colours and a fill on top of that. A zoom change takes effect at the next Set or Apply
 * call, as nothing here listens for it.
 */
#include "views/UguiShapes.h"

#include "views/UguiDraw.h"
#include "views/UguiIcon.h"
#include "views/UguiPanelDraw.h"

namespace Nuvero::Game {

UguiShape::UguiShape(Node* parent, const std::string& name) : root(UguiDraw::Group(parent, name, 0, 0)) {}

void UguiShape::Move(int32_t x, int32_t y) {
  // Moves just the group, which is why position is absent from the shapes' applied keys.
  UguiDraw::MoveGroup(root, x, y);
}

void UguiShape::SetVisible(bool visible) {
  UguiDraw::SetVisible(root, visible);
}

// Lines.

UguiLine::UguiLine(Node* parent, const std::string& name)
    : UguiShape(parent, name), bar(UguiPanelDraw::NewIcon(Root(), "line")) {}

std::unique_ptr<UguiLine> UguiLine::Create(Node* parent, const std::string& name) {
  return std::make_unique<UguiLine>(parent, name);
}

std::unique_ptr<UguiLine> UguiLine::Create(Node* parent, const std::string& name, int32_t rgb, int32_t x1,
                                           int32_t y1, int32_t x2, int32_t y2) {
  auto line = Create(parent, name);
  // The colour is stored directly rather than through SetColor, so the Set call below applies
  // colour and geometry together.
  line->argb = UguiDraw::OpaqueRgb(rgb);
  line->Set(x1, y1, x2, y2);
  return line;
}

void UguiLine::Set(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  Move(x1, y1);
  // Equal x values select a vertical line, so a line whose two ends coincide is vertical as well,
  // with length 0.
  vertical = x1 == x2;
  deltaX = x2 - x1;
  deltaY = y2 - y1;
  Apply();
}

void UguiLine::SetColor(int32_t rgb) {
  argb = UguiDraw::OpaqueRgb(rgb);
  Apply();
}

void UguiLine::SetArgb(int32_t lineArgb) {
  // Stores the value as given, alpha included, while SetColor passes its argument through
  // OpaqueRgb.
  argb = lineArgb;
  Apply();
}

void UguiLine::Apply() {
  const int32_t z = UguiPanelDraw::Zoom();
  // The distance that does not affect drawing is stored as 0, so changing the y distance of a
  // horizontal line causes no redraw.
  const std::array<int32_t, 5> now{vertical ? 1 : 0, vertical ? 0 : deltaX, vertical ? deltaY : 0, argb, z};
  if (now == applied) return;
  applied = now;
  // Sizes are multiplied by the zoom here. From (10, 20) to (50, 20) at zoom 2, the bar is 2 * 40
  // = 80 long and 2 thick.
  const int32_t pw = vertical ? z : z * deltaX;
  const int32_t ph = vertical ? z * deltaY : z;
  UguiPanelDraw::SetSolid(bar, argb, 0, 0, pw, ph);
}

// Outlines.

UguiRectOutline::UguiRectOutline(Node* parent, const std::string& name)
    : UguiShape(parent, name),
      body(UguiDraw::Group(Root(), "outline", 0, 0)),
      top(UguiPanelDraw::NewIcon(body, "top")),
      left(UguiPanelDraw::NewIcon(body, "left")),
      bottom(UguiPanelDraw::NewIcon(body, "bottom")),
      right(UguiPanelDraw::NewIcon(body, "right")) {}

std::unique_ptr<UguiRectOutline> UguiRectOutline::Create(Node* parent, const std::string& name) {
  return std::make_unique<UguiRectOutline>(parent, name);
}

std::unique_ptr<UguiRectOutline> UguiRectOutline::Create(Node* parent, const std::string& name, int32_t rgb,
                                                         int32_t x, int32_t y, int32_t width,
                                                         int32_t height) {
  auto outline = Create(parent, name);
  outline->argb = UguiDraw::OpaqueRgb(rgb);
  outline->Set(x, y, width, height);
  return outline;
}

void UguiRectOutline::Set(int32_t x, int32_t y, int32_t outlineWidth, int32_t outlineHeight) {
  Move(x, y);
  width = outlineWidth;
  height = outlineHeight;
  Apply();
}

void UguiRectOutline::SetColor(int32_t rgb) {
  argb = UguiDraw::OpaqueRgb(rgb);
  Apply();
}

void UguiRectOutline::SetArgb(int32_t outlineArgb) {
  argb = outlineArgb;
  Apply();
}

void UguiRectOutline::Apply() {
  const int32_t z = UguiPanelDraw::Zoom();
  const std::array<int32_t, 4> now{width, height, argb, z};
  if (now == applied) return;
  // Recorded before the early return below, so an empty outline is hidden once. A later non-empty
  // size differs from this key and shows the body again.
  applied = now;
  const bool visible = width != 0 && height != 0;
  UguiDraw::SetVisible(body, visible);
  if (!visible) return;
  UguiPanelDraw::SetSolid(top, argb, 0, 0, z * width, z);
  UguiPanelDraw::SetSolid(left, argb, 0, 0, z, z * height);
  // The extra z fills the corner shared with the right edge. For width 10, height 5 and zoom 2,
  // this bar sits at y 5 and is 2 * 10 + 2 = 22 long.
  UguiPanelDraw::SetSolid(bottom, argb, 0, height, z * width + z, z);
  UguiPanelDraw::SetSolid(right, argb, width, 0, z, z * height + z);
}

// Rings.

void UguiRings::BuildRings(int32_t outerRgb, int32_t innerRgb) {
  outer = UguiRectOutline::Create(Root(), "outer");
  inner = UguiRectOutline::Create(Root(), "inner");
  // Needs both outlines to exist, and also makes each apply itself once; with their initial size
  // of 0 they start hidden.
  SetColors(outerRgb, innerRgb);
}

void UguiRings::SetRings(int32_t width, int32_t height) {
  // An outline includes its far edge, hence the minus 1. A 20 by 10 area gives an outer outline
  // from 0 to 19 across, and an inner one starting at 1 with width 17, so ending at 18. At width 3
  // the inner width is 0 and that outline hides.
  outer->Set(0, 0, width - 1, height - 1);
  inner->Set(1, 1, width - 3, height - 3);
}

void UguiRings::SetColors(int32_t outerRgb, int32_t innerRgb) {
  outer->SetColor(outerRgb);
  inner->SetColor(innerRgb);
}

// Double borders.

UguiDoubleBorder::UguiDoubleBorder(Node* parent, const std::string& name) : UguiRings(parent, name) {
  BuildRings(OuterRgb, InnerRgb);
}

std::unique_ptr<UguiDoubleBorder> UguiDoubleBorder::Create(Node* parent, const std::string& name) {
  return std::make_unique<UguiDoubleBorder>(parent, name);
}

std::unique_ptr<UguiDoubleBorder> UguiDoubleBorder::Create(Node* parent, const std::string& name, int32_t x,
                                                           int32_t y, int32_t width, int32_t height) {
  auto border = Create(parent, name);
  border->Set(x, y, width, height);
  return border;
}

void UguiDoubleBorder::Set(int32_t x, int32_t y, int32_t width, int32_t height) {
  Move(x, y);
  SetRings(width, height);
}

// Bordered panels.

UguiBorderedPanel::UguiBorderedPanel(Node* parent, const std::string& name)
    : UguiRings(parent, name), fill(UguiPanelDraw::NewIcon(Root(), "fill")) {
  // The fill icon is created in the initializer list, before this call, so the rings come later
  // under the same root and draw over it.
  BuildRings(OuterRgb, InnerRgb);
}

std::unique_ptr<UguiBorderedPanel> UguiBorderedPanel::Create(Node* parent, const std::string& name) {
  return std::make_unique<UguiBorderedPanel>(parent, name);
}

std::unique_ptr<UguiBorderedPanel> UguiBorderedPanel::Create(Node* parent, const std::string& name, int32_t x,
                                                             int32_t y, int32_t width, int32_t height) {
  auto panel = Create(parent, name);
  panel->Set(x, y, width, height);
  return panel;
}

void UguiBorderedPanel::Set(int32_t x, int32_t y, int32_t width, int32_t height) {
  Move(x, y);
  // This key covers the fill alone. It leaves out x and y because the root group has already been
  // moved.
  const std::array<int32_t, 3> now{width, height, UguiPanelDraw::Zoom()};
  if (now != applied) {
    applied = now;
    UguiPanelDraw::SetStretched(fill, FillIconId, 0, 2, 2, width - 3, height - 3);
  }
  // Runs even when the fill is unchanged, since the outlines compare against their own applied
  // values.
  SetRings(width, height);
}

// Factories.

std::unique_ptr<UguiBorderedPanel> UguiShapes::BorderedPanel(Node* parent, const std::string& name, int32_t x,
                                                             int32_t y, int32_t width, int32_t height) {
  return UguiBorderedPanel::Create(parent, name, x, y, width, height);
}

std::unique_ptr<UguiDoubleBorder> UguiShapes::DoubleBorder(Node* parent, const std::string& name, int32_t x,
                                                           int32_t y, int32_t width, int32_t height) {
  return UguiDoubleBorder::Create(parent, name, x, y, width, height);
}

std::unique_ptr<UguiRectOutline> UguiShapes::RectOutline(Node* parent, const std::string& name, int32_t rgb,
                                                         int32_t x, int32_t y, int32_t width,
                                                         int32_t height) {
  return UguiRectOutline::Create(parent, name, rgb, x, y, width, height);
}

std::unique_ptr<UguiLine> UguiShapes::Line(Node* parent, const std::string& name, int32_t rgb, int32_t x1,
                                           int32_t y1, int32_t x2, int32_t y2) {
  // Takes two end points, unlike the other factories, which take a corner and a size.
  return UguiLine::Create(parent, name, rgb, x1, y1, x2, y2);
}

}  // namespace Nuvero::Game
