/*
 * Draws the bar of a timed action from the state of its window. BuildContent creates the pieces
 * and resets the remembered values; RefreshContent then compares the window with those values and
 * places again only what changed. PlaceFrame handles the pieces that depend on size alone, so
 * progress moves just the fill and the text.
 */
#include "views/UguiActionProgressWindowView.h"

#include "core/TextUtils.h"
#include "render/GameFont.h"
#include "views/UguiDialogsLabel.h"
#include "views/UguiDraw.h"
#include "views/UguiIcon.h"
#include "views/UguiPanelDraw.h"

namespace Nuvero::Game {

// Defined here, where UguiDialogsLabel is a complete type, because the unique_ptr must be able to
// delete it.
UguiActionProgressWindowView::UguiActionProgressWindowView() = default;
UguiActionProgressWindowView::~UguiActionProgressWindowView() = default;

void UguiActionProgressWindowView::BuildContent(Node* content) {
  bar = UguiDraw::Group(content, "bar", 0, 0);
  track = UguiPanelDraw::NewIcon(bar, "track");
  fill = UguiPanelDraw::NewIcon(bar, "fill");
  label =
      std::make_unique<UguiDialogsLabel>(bar, "label", GameFont::regular, UguiDraw::AlignCenter, LabelColor);
  cornerBottomRight = UguiPanelDraw::NewIcon(bar, "cornerBottomRight");
  cornerTopRight = UguiPanelDraw::NewIcon(bar, "cornerTopRight");
  cornerBottomLeft = UguiPanelDraw::NewIcon(bar, "cornerBottomLeft");
  cornerTopLeft = UguiPanelDraw::NewIcon(bar, "cornerTopLeft");
  edgeBottom = UguiPanelDraw::NewIcon(bar, "edgeBottom");
  edgeTop = UguiPanelDraw::NewIcon(bar, "edgeTop");
  edgeRight = UguiPanelDraw::NewIcon(bar, "edgeRight");
  edgeLeft = UguiPanelDraw::NewIcon(bar, "edgeLeft");
  // The new pieces have not been placed yet, so the old values must not match: Unset makes the
  // next refresh lay out everything, and rebuild the text even for an empty label.
  appliedSize = {Unset, 0, 0};
  appliedFill = {Unset, 0, 0};
  appliedLabelSource.clear();
  appliedPercent = Unset;
  labelText.clear();
}

void UguiActionProgressWindowView::PlaceFrame(int32_t w, int32_t h, int32_t zoom) {
  // The track's size is multiplied by zoom while its offset is passed unscaled: w = 102 at zoom 2
  // gives a width of 200.
  const int32_t trackWidth = (w - BarInset) * zoom;
  const int32_t trackHeight = (h - BarInset) * zoom;
  const bool hasTrack = trackWidth != 0 && trackHeight != 0;
  track->Show(hasTrack);
  if (hasTrack) UguiPanelDraw::SetSolid(track, OpaqueBlack, BarInset, BarInset, trackWidth, trackHeight);
  UguiPanelDraw::SetIcon(cornerBottomRight, CornerIconId, 0, w, h, UguiPanelDraw::AnchorNone);
  UguiPanelDraw::SetIcon(cornerTopRight, CornerIconId, -180, w, 0, UguiPanelDraw::AnchorNone);
  UguiPanelDraw::SetIcon(cornerBottomLeft, CornerIconId, -360, 0, h, UguiPanelDraw::AnchorNone);
  UguiPanelDraw::SetIcon(cornerTopLeft, CornerIconId, 180, 0, 0, UguiPanelDraw::AnchorNone);
  // Edges start BarInset in from the corner and are shortened by the same amount.
  UguiPanelDraw::SetStretched(edgeBottom, EdgeIconId, 90, BarInset, h, w - BarInset, EdgeThickness);
  UguiPanelDraw::SetStretched(edgeTop, EdgeIconId, -270, BarInset, 0, w - BarInset, EdgeThickness);
  UguiPanelDraw::SetStretched(edgeRight, EdgeIconId, 0, w, BarInset, EdgeThickness, h - BarInset);
  UguiPanelDraw::SetStretched(edgeLeft, EdgeIconId, -360, 0, BarInset, EdgeThickness, h - BarInset);
}

void UguiActionProgressWindowView::RefreshContent(ActionProgressWindow& window) {
  // A zero duration means no action is running: the whole bar is hidden and the remembered values
  // stay as they are.
  const bool running = window.durationMs != 0;
  UguiDraw::SetVisible(bar, running);
  if (!running) return;
  const int32_t percent = window.Percent();
  const int32_t w = window.width;
  const int32_t h = window.height;
  const int32_t zoom = UguiDraw::Zoom();
  // Zoom is part of the comparison because the track's size depends on it even when the window's
  // does not change.
  if (appliedSize != std::array<int32_t, 3>{w, h, zoom}) {
    appliedSize = {w, h, zoom};
    PlaceFrame(w, h, zoom);
  }
  // Multiplying before dividing keeps the precision, and the result rounds down: w = 52 at 33
  // percent gives 33 * 50 / 100 = 16.
  const int32_t fillWidth = percent * (w - BarInset) / FullPercent;
  if (appliedFill != std::array<int32_t, 3>{fillWidth, h - BarInset, zoom}) {
    appliedFill = {fillWidth, h - BarInset, zoom};
    // An empty fill shows nothing (a solid piece of no size would show one pixel).
    fill->Show(fillWidth > 0 && h > BarInset);
    if (fillWidth > 0 && h > BarInset)
      UguiPanelDraw::SetStretched(fill, FillIconId, 0, BarInset, BarInset, fillWidth, h - BarInset);
  }
  // The text is rebuilt only when one of its two sources changes; a label "Mining" at 40 gives
  // "Mining: 40%".
  if (percent != appliedPercent || window.label != appliedLabelSource) {
    appliedPercent = percent;
    appliedLabelSource = window.label;
    labelText = window.label;
    labelText += u": ";
    labelText += TextUtils::FromUtf8(std::to_string(percent));
    labelText += u'%';
  }
  // Set on each refresh of a running action, since the centre can move while the text stays the
  // same.
  label->Set(labelText, w / 2, h / 2);
}

}  // namespace Nuvero::Game
