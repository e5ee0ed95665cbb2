/*
 * Tests pointer positions against a component's rectangles and follows one press from start to
 * release. The press stores an index and a starting point, not a pointer, so that drags and the
 * release can look the region up again after the list has been refilled. A scroll view attached to
 * the region receives the same events, with a drag given as the distance from the press point.
 */
#include "ui/TouchRegion.h"

#include <cstdlib>

#include "core/Utils.h"
#include "ui/ScrollView.h"

namespace Nuvero::Game {

namespace {
// A region over the whole view hands the view its own coordinates; a region over
// a part of it adds where that part lies in the view.
bool CoversWholeView(const TouchRegion& r) {
  return r.GetWidth() == r.scrollView->width && r.GetHeight() == r.scrollView->height;
}
int32_t ViewX(const TouchRegion& r, int32_t x) {
  return CoversWholeView(r) ? x - r.left : x + r.scrollOffsetX - r.left;
}
int32_t ViewY(const TouchRegion& r, int32_t y) {
  return CoversWholeView(r) ? y - r.top : y + r.scrollOffsetY - r.top;
}
}  // namespace

TouchRegion::TouchRegion(int32_t action, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                         std::shared_ptr<ScrollView> scroll, UiComponent* owner, std::any data)
    : listener(owner),
      actionId(action),
      left(x1),
      top(y1),
      right(x2),
      bottom(y2),
      scrollView(std::move(scroll)),
      tag(std::move(data)) {
  if (scrollView) {
    // Taken before RebuildTouchRegions shifts the edges, so it stays the distance from the view to
    // the region. With the view at 10 and the region at 30 it is 20, and ViewX turns a touch at 35
    // into 35 + 20 - 30 = 25.
    scrollOffsetX = x1 - scrollView->cx;
    scrollOffsetY = y1 - scrollView->cy;
  }
}

bool TouchRegion::Contains(int32_t x, int32_t y) const {
  return Utils::InRange(left, top, right, bottom, x, y);
}

TouchRegion* TouchRegionSet::PressedRegion() {
  if (pressedIndex < 0 || static_cast<size_t>(pressedIndex) >= regions.size()) return nullptr;
  return &regions[static_cast<size_t>(pressedIndex)];
}

int16_t TouchRegionSet::OnPointerPressed(int32_t x, int32_t y) {
  pressedIndex = -1;
  pressX = x;
  pressY = y;
  // The first match ends the search, so where regions overlap the one added earlier takes the
  // press.
  for (size_t i = 0; i < regions.size(); ++i) {
    auto& region = regions[i];
    if (!region.Contains(x, y)) {
      region.pressTime = 0;
      continue;
    }
    pressedIndex = static_cast<int16_t>(i);
    region.pressTime = Utils::Time();
    if (region.scrollView) {
      region.scrollView->isSubRegionPress = !CoversWholeView(region);
      region.scrollView->OnPointerPressed(ViewX(region, x), ViewY(region, y));
    }
    break;
  }
  return pressedIndex;
}

TouchRegion* TouchRegionSet::OnPointerDragged(int32_t x, int32_t y) {
  TouchRegion* region = PressedRegion();
  if (region == nullptr) return nullptr;
  if (region->Contains(x, y)) {
    // Reaching the threshold on one axis is enough: with 5, a move of (4, 4) is still ignored
    // while (5, 0) counts as a drag.
    if (std::abs(x - pressX) < dragThreshold && std::abs(y - pressY) < dragThreshold) return nullptr;
    if (region->scrollView) region->scrollView->OnPointerDragged(x - pressX, y - pressY);
    return region;
  }
  // The pointer left the region: the press is cancelled and the release clicks nothing.
  if (region->scrollView) region->scrollView->OnPointerReleased(x - region->left, y - region->top);
  region->pressTime = 0;
  pressedIndex = -1;
  return nullptr;
}

void TouchRegionSet::DragView(ScrollView* view, int32_t x, int32_t y) {
  try {
    if (view == nullptr) {
      if (TouchRegion* region = PressedRegion()) view = region->scrollView.get();
    }
    // The distance is measured from the press point, not from the previous drag event.
    if (view != nullptr) view->OnPointerDragged(x - pressX, y - pressY);
  } catch (const std::exception&) {
    // A failing view leaves the drag where it is.
  }
}

TouchRegion* TouchRegionSet::OnPointerReleased(int32_t x, int32_t y) {
  TouchRegion* region = PressedRegion();
  if (region == nullptr) {
    // A press whose region vanished in a rebuild ends here rather than staying
    // pressed for good.
    pressedIndex = -1;
    return nullptr;
  }
  try {
    // The view hears of the release even outside the region; only the returned click candidate
    // depends on containment.
    if (region->scrollView) region->scrollView->OnPointerReleased(ViewX(*region, x), ViewY(*region, y));
  } catch (const std::exception&) {
    return nullptr;
  }
  TouchRegion* result = region->Contains(x, y) ? region : nullptr;
  region->pressTime = 0;
  pressedIndex = -1;
  return result;
}

bool TouchRegionSet::IsRegionPressed(int32_t regionIndex) const {
  if (regionIndex != pressedIndex || pressedIndex < 0 ||
      static_cast<size_t>(pressedIndex) >= regions.size()) {
    return false;
  }
  // The comparison is strict: a difference of 99 is still false, 100 is true.
  return Utils::Time() - regions[static_cast<size_t>(pressedIndex)].pressTime > PressedLookMillis;
}

}  // namespace Nuvero::Game
