/*
 * Mirrors a ScrollView with two nested nodes: a viewport that takes the view's position and size,
 * and a content group inside it that moves against the scroll offset. Refresh applies the whole
 * state, so new clip limits show at the next Refresh.
 */
#include "views/UguiScrollArea.h"

#include <algorithm>

#include "ui/ScrollView.h"
#include "views/UguiDraw.h"
#include "views/UguiPanelDraw.h"

namespace Nuvero::Game {

std::unique_ptr<UguiScrollArea> UguiScrollArea::Create(Node* parent, const std::string& name) {
  return std::make_unique<UguiScrollArea>(parent, name);
}

UguiScrollArea::UguiScrollArea(Node* parent, const std::string& name)
    : viewport(UguiDraw::ClipGroup(parent, name, 0, 0, 0, 0)),
      content(UguiDraw::Group(viewport, "content", 0, 0)) {}

void UguiScrollArea::SetClipLimit(int32_t maxWidth, int32_t maxHeight) {
  clipLimitWidth = maxWidth;
  clipLimitHeight = maxHeight;
}

void UguiScrollArea::ClearClipLimit() {
  SetClipLimit(std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max());
}

void UguiScrollArea::SetVisible(bool visible) {
  UguiDraw::SetVisible(viewport, visible);
}

void UguiScrollArea::Refresh(const ScrollView* view) {
  SetVisible(view != nullptr);
  if (view == nullptr) return;
  // A limit can only shrink the area: a view 300 wide with a limit of 200 gets 200, and the
  // maximum set by ClearClipLimit leaves it at 300.
  UguiPanelDraw::Resize(viewport, view->cx, view->cy, std::min<int32_t>(view->width, clipLimitWidth),
                        std::min<int32_t>(view->height, clipLimitHeight));
  if (viewport->ClipMask() != clipped) viewport->SetClipMask(clipped);
  if (clipped) {
    const auto [x, y] = ScrollTranslation(*view);
    UguiDraw::MoveGroup(content, x, y);
  } else {
    // Going back to 0, 0 removes the offset left from a time when clipping was on.
    UguiDraw::MoveGroup(content, 0, 0);
  }
}

std::pair<int32_t, int32_t> UguiScrollArea::ScrollTranslation(const ScrollView& view) {
  switch (view.orientation) {
    case Horizontal:
      return {-view.scrollOffset, 0};
    case Vertical:
      // Content moves opposite to the scroll: an offset of 30 puts it at (0, -30).
      return {0, -view.scrollOffset};
    case BothAxes:
      if (const auto* free = dynamic_cast<const ScrollView2D*>(&view)) {
        return {-free->scrollOffset, -free->scrollOffsetY};
      }
      return {0, 0};
    default:
      return {0, 0};
  }
}

}  // namespace Nuvero::Game
