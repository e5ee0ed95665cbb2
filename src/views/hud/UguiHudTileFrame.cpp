/*
 * Draws a bordered box from a fill, four corners and four tiled edges, all hung under one group
 * node. The two draw methods take legacy pixels and multiply by the zoom before passing screen
 * pixels to the parts; they differ only in where the corner and edge sizes come from. BeginFrame
 * and EndFrame are passed on to all the parts, so a box not drawn in a frame disappears as a
 * whole.
 */
#include "views/hud/UguiHudTileFrame.h"

#include "render/GameImage.h"
#include "render/IconManager.h"
#include "views/UguiDraw.h"
#include "views/hud/UguiHudColors.h"

namespace Nuvero::Game {

// The base creates the group first, so Root() is ready when the parts attach themselves to it.
UguiHudTileFrame::UguiHudTileFrame(Node* parent, const std::string& name)
    : UguiHudElement(UguiDraw::Group(parent, name, 0, 0)),
      fill(Root(), "fill"),
      topLeft(Root(), "cornerTopLeft"),
      topRight(Root(), "cornerTopRight"),
      bottomLeft(Root(), "cornerBottomLeft"),
      bottomRight(Root(), "cornerBottomRight"),
      top(Root(), "edgeTop"),
      bottom(Root(), "edgeBottom"),
      left(Root(), "edgeLeft"),
      right(Root(), "edgeRight") {}

void UguiHudTileFrame::BeginFrame() {
  UguiHudElement::BeginFrame();
  for (UguiHudElement* e : Parts()) e->BeginFrame();
}

void UguiHudTileFrame::EndFrame() {
  // The reverse of BeginFrame: the parts close before the group that holds them.
  for (UguiHudElement* e : Parts()) e->EndFrame();
  UguiHudElement::EndFrame();
}

void UguiHudTileFrame::DrawPanelFrame(int32_t x, int32_t y, int32_t width, int32_t height) {
  Use();
  const int32_t z = UguiHudSprite::Zoom();
  const int32_t X = x * z;
  const int32_t Y = y * z;
  // Icon widths are in screen pixels, so dividing by the zoom gives legacy pixels: a 12 pixel
  // corner at zoom 2 counts as 6.
  const int32_t c = IconManager::GetClientIcon(CornerIconId)->width / z;
  const int32_t e = IconManager::GetClientIcon(EdgeIconId)->width / z;
  const auto& white = UguiHudColors::Untinted;
  // Inset by one legacy pixel on every side, so the border covers the fill's rim.
  fill.FillRectPixels(FillArgb, X + z, Y + z, z * (width - 2), z * (height - 2));
  topLeft.Pixels(CornerIconId, 0, X, Y, white);
  topRight.Pixels(CornerIconId, -360, X + z * (width - c), Y, white);
  bottomLeft.Pixels(CornerIconId, -180, X, Y + z * (height - c), white);
  bottomRight.Pixels(CornerIconId, -270, X + z * (width - c), Y + z * (height - c), white);
  // The row fills the gap between the corners. With width 100, corner 6 and zoom 2 it starts at X
  // + 12 and runs 176 pixels, ending at X + 188, where the right corner begins.
  top.Draw(EdgeIconId, 0, X + c * z, Y, z * (width - 2 * c), 0);
  bottom.Draw(EdgeIconId, 180, X + c * z, Y + z * (height - e), z * (width - 2 * c), 0);
  left.Draw(EdgeIconId, 270, X, Y + c * z, 0, z * (height - 2 * c));
  right.Draw(EdgeIconId, 90, X + z * (width - e), Y + c * z, 0, z * (height - 2 * c));
}

void UguiHudTileFrame::DrawChatFrame(int32_t frameX, int32_t frameY, int32_t frameWidth,
                                     int32_t frameHeight) {
  Use();
  const int32_t z = UguiHudSprite::Zoom();
  const int32_t c = ChatCornerSize;
  const int32_t e = ChatEdgeSize;
  const auto& white = UguiHudColors::Untinted;
  fill.FillRectPixels(FillArgb, (frameX + 1) * z, (frameY + 1) * z, (frameWidth - 2) * z,
                      (frameHeight - 2) * z);
  topLeft.Pixels(CornerIconId, 0, frameX * z, frameY * z, white);
  topRight.Pixels(CornerIconId, -360, (frameX + frameWidth - c) * z, frameY * z, white);
  bottomLeft.Pixels(CornerIconId, -180, frameX * z, (frameY + frameHeight - c) * z, white);
  bottomRight.Pixels(CornerIconId, -270, (frameX + frameWidth - c) * z, (frameY + frameHeight - c) * z,
                     white);
  // A frame exactly 12 wide leaves a row of width 0. The tiles then take it for a column of height
  // 0 and lay nothing.
  top.Draw(EdgeIconId, 0, (frameX + c) * z, frameY * z, (frameWidth - 2 * c) * z, 0);
  bottom.Draw(EdgeIconId, 180, (frameX + c) * z, (frameY + frameHeight - e) * z, (frameWidth - 2 * c) * z, 0);
  left.Draw(EdgeIconId, 270, frameX * z, (frameY + c) * z, 0, (frameHeight - 2 * c) * z);
  right.Draw(EdgeIconId, 90, (frameX + frameWidth - e) * z, (frameY + c) * z, 0, (frameHeight - 2 * c) * z);
}

}  // namespace Nuvero::Game
