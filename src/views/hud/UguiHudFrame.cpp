/*
 * Places nine sprites under one group as a single box. The begin and end calls of a frame are
 * passed on to each part, so the parts go through the same per-frame bookkeeping as the group.
 * Draw derives each rectangle from the outer box and the inset constants.
 */
#include "views/hud/UguiHudFrame.h"

#include "views/UguiDraw.h"
#include "views/UguiPanelDraw.h"
#include "views/hud/UguiHudColors.h"

namespace Nuvero::Game {

UguiHudFrame::UguiHudFrame(Node* parent, const std::string& name)
    : UguiHudElement(UguiDraw::Group(parent, name, 0, 0)),
      fill(Root(), "fill"),
      edgeTop(Root(), "edgeTop"),
      edgeBottom(Root(), "edgeBottom"),
      edgeLeft(Root(), "edgeLeft"),
      edgeRight(Root(), "edgeRight"),
      cornerTopLeft(Root(), "cornerTopLeft"),
      cornerTopRight(Root(), "cornerTopRight"),
      cornerBottomLeft(Root(), "cornerBottomLeft"),
      cornerBottomRight(Root(), "cornerBottomRight") {}

void UguiHudFrame::BeginFrame() {
  UguiHudElement::BeginFrame();
  for (UguiHudElement* e : Parts()) e->BeginFrame();
}

// Mirrors BeginFrame: the parts close before the group that holds them.
void UguiHudFrame::EndFrame() {
  for (UguiHudElement* e : Parts()) e->EndFrame();
  UguiHudElement::EndFrame();
}

void UguiHudFrame::Draw(int32_t x, int32_t y, int32_t width, int32_t height, int32_t fillIconId,
                        int32_t cornerIconId, int32_t edgeIconId) {
  Use();
  const auto& white = UguiHudColors::Untinted;
  const int32_t i = DefaultInset, o = EdgeOffset, t = EdgeThickness;
  using P = UguiPanelDraw;
  // A 100 by 60 box at (10, 20) gets its fill at (13, 23), sized 94 by 54.
  fill.ClientIconStretched(fillIconId, 0, x + i, y + i, width - 2 * i, height - 2 * i, white);
  edgeTop.ClientIconStretched(edgeIconId, 0, x + o, y, width - 2 * o, t, white);
  edgeBottom.ClientIconStretched(edgeIconId, 180, x + o, y + height - t, width - 2 * o, t, white);
  edgeLeft.ClientIconStretched(edgeIconId, -90, x, y + o, t, height - 2 * o, white);
  // The far edges step back by their thickness to stay inside the box: with x 10 and width 100
  // this one starts at 90.
  edgeRight.ClientIconStretched(edgeIconId, 90, x + width - t, y + o, t, height - 2 * o, white);
  cornerTopLeft.ClientIcon(cornerIconId, 0, x, y, P::AnchorTopLeft, white);
  cornerTopRight.ClientIcon(cornerIconId, -360, x + width, y, P::AnchorTopRight, white);
  cornerBottomLeft.ClientIcon(cornerIconId, -180, x, y + height, P::AnchorBottomLeft, white);
  cornerBottomRight.ClientIcon(cornerIconId, 180, x + width, y + height, P::AnchorBottomRight, white);
}

}  // namespace Nuvero::Game
