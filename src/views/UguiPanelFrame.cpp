/*
 * Builds a panel of any size from nine icon elements under one group. Set moves the group on each
 * call and then compares the remaining inputs with those applied last. The pieces use coordinates
 * relative to the group, which is why the position can stay out of that comparison.
 */
#include "views/UguiPanelFrame.h"

#include "views/UguiDraw.h"
#include "views/UguiPanelDraw.h"

namespace Nuvero::Game {

// Members are initialised in declaration order, so root must stay declared ahead of the icons that
// take it as parent.
UguiPanelFrame::UguiPanelFrame(Node* parent, const std::string& name)
    : root(UguiDraw::Group(parent, name, 0, 0)),
      fill(UguiPanelDraw::NewIcon(root, "fill")),
      edgeTop(UguiPanelDraw::NewIcon(root, "edgeTop")),
      edgeBottom(UguiPanelDraw::NewIcon(root, "edgeBottom")),
      edgeLeft(UguiPanelDraw::NewIcon(root, "edgeLeft")),
      edgeRight(UguiPanelDraw::NewIcon(root, "edgeRight")),
      cornerTopLeft(UguiPanelDraw::NewIcon(root, "cornerTopLeft")),
      cornerTopRight(UguiPanelDraw::NewIcon(root, "cornerTopRight")),
      cornerBottomLeft(UguiPanelDraw::NewIcon(root, "cornerBottomLeft")),
      cornerBottomRight(UguiPanelDraw::NewIcon(root, "cornerBottomRight")) {}

std::unique_ptr<UguiPanelFrame> UguiPanelFrame::Create(Node* parent, const std::string& name) {
  return std::make_unique<UguiPanelFrame>(parent, name);
}

void UguiPanelFrame::Set(int32_t x, int32_t y, int32_t width, int32_t height, int32_t fillIconId,
                         int32_t cornerIconId, int32_t edgeIconId) {
  Set(x, y, width, height, fillIconId, cornerIconId, edgeIconId, DefaultInset, DefaultInset);
}

void UguiPanelFrame::Set(int32_t x, int32_t y, int32_t width, int32_t height, int32_t fillIconId,
                         int32_t cornerIconId, int32_t edgeIconId, int32_t insetX, int32_t insetY) {
  UguiDraw::MoveGroup(root, x, y);
  const std::array<int32_t, 8> now{width,      height, fillIconId, cornerIconId,
                                   edgeIconId, insetX, insetY,     UguiPanelDraw::Zoom()};
  // The stored width starts at the lowest int32_t, so the first call gets past this test. The zoom
  // is in the key because the pieces are configured in zoomed pixels.
  if (now == applied) return;
  applied = now;
  using P = UguiPanelDraw;
  // With the default inset of 3, a panel 100 wide gets a fill 94 wide.
  P::SetStretched(fill, fillIconId, 0, insetX, insetY, width - 2 * insetX, height - 2 * insetY);
  P::SetStretched(edgeTop, edgeIconId, 0, EdgeInset, 0, width - 2 * EdgeInset, EdgeThickness);
  // The same edge icon serves all four sides through its transform. For a 100 by 60 panel this one
  // lies at (6, 40) and is 88 wide.
  P::SetStretched(edgeBottom, edgeIconId, 180, EdgeInset, height - EdgeThickness, width - 2 * EdgeInset,
                  EdgeThickness);
  P::SetStretched(edgeLeft, edgeIconId, -90, 0, EdgeInset, EdgeThickness, height - 2 * EdgeInset);
  P::SetStretched(edgeRight, edgeIconId, 90, width - EdgeThickness, EdgeInset, EdgeThickness,
                  height - 2 * EdgeInset);
  P::SetIcon(cornerTopLeft, cornerIconId, 0, 0, 0, P::AnchorTopLeft);
  // The point given is the panel's own corner and the anchor is the matching icon corner, so the
  // icon extends inwards.
  P::SetIcon(cornerTopRight, cornerIconId, -360, width, 0, P::AnchorTopRight);
  P::SetIcon(cornerBottomLeft, cornerIconId, -180, 0, height, P::AnchorBottomLeft);
  P::SetIcon(cornerBottomRight, cornerIconId, 180, width, height, P::AnchorBottomRight);
}

void UguiPanelFrame::SetVisible(bool visible) {
  UguiDraw::SetVisible(root, visible);
}

}  // namespace Nuvero::Game
