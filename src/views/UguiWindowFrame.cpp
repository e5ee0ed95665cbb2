/*
 * Draws a window's frame from retained pieces, choosing between client pictures and a plain
 * coloured look. Set is the single entry: it moves the frame group, checks whether the background
 * picture is usable, and lays the pieces out again only if size, zoom or that choice changed.
 * Title and inner frame are refreshed on every call, outside that check. Coordinates are relative
 * to the frame group, so moving a window does not touch its pieces.
 */
#include "views/UguiWindowFrame.h"

#include "render/IconManager.h"
#include "views/UguiClientIconSource.h"
#include "views/UguiDraw.h"
#include "views/UguiIcon.h"
#include "views/UguiLabel.h"
#include "views/UguiPanelDraw.h"
#include "views/UguiPanelFrame.h"
#include "views/UguiShapes.h"

namespace Nuvero::Game {

std::unique_ptr<UguiWindowFrame> UguiWindowFrame::Create(Node* parent, const std::string& name) {
  return std::make_unique<UguiWindowFrame>(parent, name);
}

// Declaration order matters: container, then frame, then plain must exist before the pieces
// parented to them.
UguiWindowFrame::UguiWindowFrame(Node* parent, const std::string& name)
    : container(UguiDraw::Group(parent, name, 0, 0)),
      frame(UguiDraw::Group(container, "frame", 0, 0)),
      plain(UguiDraw::Group(frame, "plain", 0, 0)),
      plainBody(UguiPanelDraw::NewIcon(plain, "body")),
      plainHeader(UguiPanelDraw::NewIcon(plain, "header")),
      plainOutline(UguiRectOutline::Create(plain, "outline")),
      background(UguiPanelDraw::NewIcon(frame, "background")),
      borderLeft(UguiPanelDraw::NewIcon(frame, "borderLeft")),
      borderRight(UguiPanelDraw::NewIcon(frame, "borderRight")),
      borderTop(UguiPanelDraw::NewIcon(frame, "borderTop")),
      borderBottom(UguiPanelDraw::NewIcon(frame, "borderBottom")),
      cornerBottomLeft(UguiPanelDraw::NewIcon(frame, "cornerBottomLeft")),
      cornerBottomRight(UguiPanelDraw::NewIcon(frame, "cornerBottomRight")),
      cornerTopRight(UguiPanelDraw::NewIcon(frame, "cornerTopRight")),
      cornerTopLeft(UguiPanelDraw::NewIcon(frame, "cornerTopLeft")),
      title(UguiDraw::Text(frame, "title", TitleFontType, u"", 0, TitleY, TitleAlignCenter, TitleColor)) {}

// Defined here because the header only forward-declares the types held by unique_ptr.
UguiWindowFrame::~UguiWindowFrame() = default;

void UguiWindowFrame::Set(int32_t px, int32_t py, int32_t w, int32_t h, const std::u16string& windowTitle,
                          int32_t titleAlign) {
  // Style 0 is below InnerFrameMinimumStyle, so this overload hides any inner frame shown earlier.
  Set(px, py, w, h, windowTitle, titleAlign, 0);
}

void UguiWindowFrame::Set(int32_t px, int32_t py, int32_t w, int32_t h, const std::u16string& windowTitle,
                          int32_t titleAlign, int32_t frameStyle) {
  x = px;
  y = py;
  width = w;
  height = h;
  UguiDraw::MoveGroup(frame, px, py);
  const int32_t z = UguiPanelDraw::Zoom();
  // Asked again on each call and kept in the compared array, so the frame changes from plain to
  // pictures on the first Set after the picture becomes usable.
  const bool pictures = IconManager::IsUsableIcon(IconManager::GetClientIcon(BackgroundIconId));
  const std::array<int32_t, 4> now{w, h, z, pictures ? 1 : 0};
  if (now != applied) {
    applied = now;
    ShowPieces(pictures);
    if (pictures) {
      ConfigurePieces(w, h, z);
    } else {
      ConfigurePlain(w, h);
    }
  }
  // Text, alignment and style are not in the compared array, so these two must run even when the
  // layout is unchanged.
  RefreshTitle(w, windowTitle, titleAlign);
  RefreshInnerFrame(w, h, frameStyle);
}

// Positions and source regions are in unscaled units, while the drawn sizes are multiplied by z.
// With w = 200, h = 100 and z = 2, the background region is 194 by 94, placed at (3, 3) and drawn
// 388 by 188.
void UguiWindowFrame::ConfigurePieces(int32_t w, int32_t h, int32_t z) {
  using P = UguiPanelDraw;
  constexpr int32_t B = BorderPiece;
  P::SetImageRegion(background, UguiClientIconSource{BackgroundIconId}, BackgroundSourceX, BackgroundSourceY,
                    w - 2 * BackgroundInset, h - 2 * BackgroundInset, 0, BackgroundInset, BackgroundInset,
                    z * (w - 2 * BackgroundInset), z * (h - 2 * BackgroundInset), P::AnchorTopLeft);
  // A 5 by 5 sample is stretched between the top and bottom pieces: h = 100 and z = 2 give 10 by
  // 180.
  P::SetImageRegion(borderLeft, UguiClientIconSource{SideBorderIconId}, 0, 0, B, B, 0, 0, B, B * z,
                    z * (h - 2 * B), P::AnchorTopLeft);
  // Uses the left side's sample with 180 in place of 0, and hangs from its top right corner at x =
  // w.
  P::SetImageRegion(borderRight, UguiClientIconSource{SideBorderIconId}, 0, 0, B, B, 180, w, B, B * z,
                    z * (h - 2 * B), P::AnchorTopRight);
  // Runs between the corner icons, so w must exceed 40 for it to have any length: w = 200 and z =
  // 2 give 320.
  P::SetImageRegion(borderTop, UguiClientIconSource{TopBorderIconId}, 0, 0, B, B, 0, CornerSize, 0,
                    z * (w - 2 * CornerSize), B * z, P::AnchorTopLeft);
  P::SetImageRegion(borderBottom, UguiClientIconSource{TopBorderIconId}, 0, 0, B, B, 180, CornerSize, h,
                    z * (w - 2 * CornerSize), B * z, P::AnchorBottomLeft);
  // All four corners share one icon and differ in the transform value and position. Each is placed
  // by its top left, hence w or h minus CornerSize on the far sides.
  P::SetIcon(cornerBottomLeft, CornerIconId, -180, 0, h - CornerSize, P::AnchorTopLeft);
  P::SetIcon(cornerBottomRight, CornerIconId, 180, w - CornerSize, h - CornerSize, P::AnchorTopLeft);
  P::SetIcon(cornerTopRight, CornerIconId, -360, w - CornerSize, 0, P::AnchorTopLeft);
  P::SetIcon(cornerTopLeft, CornerIconId, 0, 0, 0, P::AnchorTopLeft);
}

// The plain look is switched as one group. The pictures sit directly in frame next to the title,
// so they are switched one by one to leave the title alone.
void UguiWindowFrame::ShowPieces(bool pictures) {
  UguiDraw::SetVisible(plain, !pictures);
  for (UguiIcon* piece : {background, borderLeft, borderRight, borderTop, borderBottom, cornerBottomLeft,
                          cornerBottomRight, cornerTopRight, cornerTopLeft}) {
    UguiDraw::SetVisible(piece->Node(), pictures);
  }
}

// The solid fills take sizes already multiplied by zoom, but the outline takes plain w and h.
// Scaling the outline's arguments too would break the match.
void UguiWindowFrame::ConfigurePlain(int32_t w, int32_t h) {
  const int32_t z = UguiPanelDraw::Zoom();
  UguiPanelDraw::SetSolid(plainBody, UguiDraw::OpaqueRgb(PlainBodyRgb), 0, 0, w * z, h * z);
  UguiPanelDraw::SetSolid(plainHeader, UguiDraw::OpaqueRgb(PlainHeaderRgb), 0, 0, w * z,
                          PlainHeaderHeight * z);
  plainOutline->SetColor(PlainOutlineRgb);
  plainOutline->Set(0, 0, w, h);
}

void UguiWindowFrame::RefreshTitle(int32_t w, const std::u16string& windowTitle, int32_t titleAlign) {
  // Any alignment other than centre or left means no title; the label then keeps its old text
  // while hidden.
  const bool shown = titleAlign == TitleAlignCenter || titleAlign == TitleAlignLeft;
  UguiDraw::SetVisible(title->Node(), shown);
  if (!shown) return;
  title->SetText(windowTitle);
  title->SetAlign(titleAlign);
  // A centred title is placed by its middle, so w = 200 gives x = 100; a left one starts at 10.
  title->SetPosition(titleAlign == TitleAlignCenter ? w / 2 : TitleLeftX, TitleY);
}

void UguiWindowFrame::RefreshInnerFrame(int32_t w, int32_t h, int32_t frameStyle) {
  if (frameStyle < InnerFrameMinimumStyle) {
    if (innerFrame) innerFrame->SetVisible(false);
    return;
  }
  // Built on the first style that needs it, then only shown or hidden.
  if (!innerFrame) innerFrame = UguiPanelFrame::Create(container, "innerFrame");
  innerFrame->SetVisible(true);
  // The trims leave a margin of 6 at the right and bottom: a 200 by 100 window gets 188 by 61 at
  // (6, 33), which ends at (194, 94).
  innerFrame->Set(InnerFrameX, InnerFrameY, w - InnerFrameWidthTrim, h - InnerFrameHeightTrim,
                  InnerFrameFillIconId, InnerFrameCornerIconId, InnerFrameEdgeIconId, 3, 3);
}

// Acts on the container, which holds both the frame and the inner frame, so the pieces keep their
// own visibility for when the window is shown again.
void UguiWindowFrame::SetVisible(bool visible) {
  UguiDraw::SetVisible(container, visible);
}

}  // namespace Nuvero::Game
