/*
 * Scrolls lists, two-axis areas, nested views and grids by moving an item index and letting the
 * drawn offset follow it. SetContent derives the offset limits; pointer calls change scrollIndex,
 * UpdateScroll eases scrollOffset towards it, and BeginPaint shifts the drawing by that offset. A
 * press records the index and the item under the pointer, and the release checks against them to
 * tell a click, left in selectedIndex, from a scroll. Hit tests use the drawn offset, not the
 * target, so they match what was painted.
 */
#include "ui/ScrollView.h"

#include <algorithm>

#include "audio/SoundManager.h"
#include "core/Utils.h"
#include "render/Graphics.h"

namespace Nuvero::Game {

namespace {
constexpr int32_t TrackColor = static_cast<int32_t>(0x50311C08u);
constexpr int32_t ThumbColor = static_cast<int32_t>(0x50F9B660u);
}  // namespace

ScrollView::ScrollView(int8_t orient, int32_t x, int32_t y, int32_t w, int32_t h, int32_t size, int32_t count)
    : orientation(orient) {
  SetXY(x, y);
  SizedEntity::SetSize(w, h);
  // Base version on purpose: a derived view sets its own content in its constructor.
  ScrollView::SetContent(1, size, count);
  scrollBarTrackHeight = h - 20;
}

// Allows overscroll items at both ends when the content is longer than the view. Ten items of 50
// in a view of 220 with overscroll 1 leave 280 to scroll; rounded up to whole items that is 300,
// so the range becomes -50 to 350. Content that fits gives 0 to 0.
void ScrollView::ComputeExtent(int32_t overscroll, int32_t size, int32_t count, int32_t viewLength,
                               int32_t& minOut, int32_t& maxOut) {
  const int64_t content = static_cast<int64_t>(size) * count;
  int64_t a = content - viewLength;
  if (size > 0 && content > viewLength) {
    minOut = -(overscroll * size);
    a = (a + size - 1) / size * size + static_cast<int64_t>(overscroll) * size;
  } else {
    minOut = 0;
  }
  maxOut = static_cast<int32_t>(std::max<int64_t>(a, 0));
}

void ScrollView::SetContent(int32_t overscroll, int32_t size, int32_t count) {
  overscrollItems = overscroll;
  if (orientation == 0) {
    SetHorizontalContent(size, count);
  } else if (orientation == 1) {
    itemSize = size;
    itemCount = count;
    ComputeExtent(overscrollItems, size, count, height, minOffset, maxOffset);
  }
}

void ScrollView::SetHorizontalContent(int32_t size, int32_t count) {
  itemSize = size;
  itemCount = count;
  ComputeExtent(overscrollItems, size, count, width, minOffset, maxOffset);
}

// Needs a size of at least 1, which the callers check. Moves a quarter of the distance per call,
// counted in sixteenths: for a goal 100 away the steps are 25, then 18 with 12 sixteenths carried
// over, then 15.
bool ScrollView::EaseAxis(int32_t size, int32_t lo, int32_t hi, int32_t& index, int32_t& target,
                          int32_t& offset, int32_t& remainder) {
  index = std::min(std::max(index, lo / size), hi / size);
  const int32_t goal = std::min(std::max(index * size, lo), hi);
  target = goal;
  if (offset == goal) return false;
  const int32_t d = remainder + 4 * (goal - offset);
  offset += d >> 4;
  // Without the carried remainder a distance of 3 would give 12 >> 4 = 0 and the offset would stop
  // short. Going down, the shift rounds towards minus infinity and the mask keeps the remainder
  // non-negative, so no part is lost.
  remainder = d & 15;
  return true;
}

void ScrollView::UpdateScroll() {
  if (itemSize < 1) return;
  if (!EaseAxis(itemSize, minOffset, maxOffset, scrollIndex, targetOffset, scrollOffset, scrollRemainder)) {
    return;
  }
  try {
    // Reached only while the offset moves; the scroll bar's track fades from this moment.
    lastScrollTime = Utils::Time();
  } catch (const std::exception& e) {
    Utils::Println(e);
  }
}

int32_t ScrollView::ScaleDrag(int32_t offset, int32_t size) {
  if (size <= 30) return offset;
  // The cap keeps the divisor at 18 or more; uncapped, a size of 90 would make it zero. For a size
  // of 60 a drag of 36 becomes 36 * 55 / 18 = 110.
  const int32_t m = std::min(size, 55);
  return offset * m / (30 - (m - 30) / 2);
}

void ScrollView::OnPointerPressed(int32_t x, int32_t y) {
  selectedIndex = -1;
  ClampScrollIndex();
  pressScrollIndex = scrollIndex;
  if ((orientation == 0 || orientation == 1) && itemSize != 0) {
    // Scrolled by 100 with items of 50, a press at 30 hits item 130 / 50 = 2.
    pressedIndex = ((orientation == 1 ? y : x) + scrollOffset) / itemSize;
  }
}

void ScrollView::OnPointerDragged(int32_t dx, int32_t dy) {
  dx = ScaleDrag(dx, itemSize);
  dy = ScaleDrag(dy, itemSize);
  if ((orientation == 0 || orientation == 1) && itemSize != 0) {
    // The distances count from the press, since each call starts again from pressScrollIndex. The
    // result is not clamped here: EaseAxis allows overscroll and the release pulls the index back.
    scrollIndex = pressScrollIndex - (orientation == 1 ? dy : dx) / itemSize;
  }
}

void ScrollView::PlayClick() {
  SoundManager::GetInstance().PlayClickSound();
}

// A click needs an unchanged scroll index and the same item under the pointer at press and
// release. The clamp comes first because pressScrollIndex was clamped too.
void ScrollView::OnPointerReleased(int32_t x, int32_t y) {
  ClampScrollIndex();
  if (scrollIndex == pressScrollIndex) {
    if ((orientation == 0 || orientation == 1) && itemSize != 0 && pressedIndex < itemCount &&
        ((orientation == 1 ? y : x) + scrollOffset) / itemSize == pressedIndex) {
      selectedIndex = pressedIndex;
    }
  } else {
    selectedIndex = -1;
  }
  if (selectedIndex >= 0) PlayClick();
}

// Asking also ends the press, so ask once per gesture: a second call compares with -1.
bool ScrollView::WasScrolled() {
  const bool scrolled = scrollIndex != pressScrollIndex;
  pressedIndex = -1;
  pressScrollIndex = -1;
  return scrolled;
}

// Leaves out one item at the far end: with hi 350 and size 50 the last index is 6, offset 300.
// When the content fits, hi is 0 and index becomes -1, which EaseAxis raises to 0 on the next
// update.
void ScrollView::ClampAxis(int32_t size, int32_t hi, int32_t& index) {
  if (size < 1) {
    index = 0;
    return;
  }
  index = std::min(std::max(index, 0), hi / size - 1);
}

void ScrollView::ClampScrollIndex() {
  ClampAxis(itemSize, maxOffset, scrollIndex);
}

void ScrollView::CancelPress() {
  ClampScrollIndex();
  selectedIndex = -1;
  pressedIndex = -1;
}

void ScrollView::ScrollTo(int32_t index) {
  try {
    scrollIndex = index;
    ClampScrollIndex();
  } catch (const std::exception& e) {
    Utils::Println(e);
  }
}

void ScrollView::BeginPaint(Graphics& g, int32_t originX, int32_t originY, int32_t clipWidth,
                            int32_t clipHeight) {
  BeginPaintUnclipped(g, originX, originY, clipWidth, clipHeight);
  // The clip is set before the content shift, so it stays on the view while the items move beneath
  // it. Clip and translation are left in force on return.
  g.SetClip(0, 0, clipWidth, clipHeight);
  if (orientation == 0) {
    g.Translate(-scrollOffset, 0);
  } else if (orientation == 1) {
    g.Translate(0, -scrollOffset);
  }
}

void ScrollView::BeginPaintUnclipped(Graphics& g, int32_t originX, int32_t originY, int32_t, int32_t) {
  g.Translate(-g.translateX, -g.translateY);
  g.Translate(originX + cx, originY + cy);
}

TouchRegion ScrollView::CreateRegion(int32_t actionId, UiComponent* owner) {
  return CreateRegion(actionId, owner, std::any{});
}

TouchRegion ScrollView::CreateRegion(int32_t actionId, UiComponent* owner, std::any tag) {
  // shared_from_this needs the view to be owned by a shared_ptr already; otherwise it throws.
  return TouchRegion(actionId, cx, cy, cx + width, cy + height, shared_from_this(), owner, std::move(tag));
}

TouchRegion ScrollView::CreateRegion(int32_t actionId, int32_t offsetX, int32_t offsetY, UiComponent* owner) {
  return TouchRegion(actionId, cx + offsetX, cy + offsetY, cx + offsetX + width, cy + offsetY + height,
                     shared_from_this(), owner);
}

// Allows a spare item on each side of the target position: at index 3 with items of 50 in a view
// of 220, items 2 to 8 count.
bool ScrollView::IsItemVisible(int32_t index) const {
  if (itemSize <= 0) return false;
  const int32_t viewLength = orientation == 1 ? height : width;
  return scrollIndex - 1 <= index && index <= scrollIndex + viewLength / itemSize + 1;
}

bool ScrollView::IsPixelVisible(int32_t pos) const {
  return scrollOffset - itemSize <= pos && pos <= scrollOffset + itemSize + height;
}

// Falls from 100 to 30 over the first 700 ms: 500 ms gives 50.
int32_t ScrollView::ScrollBarAlpha(int64_t elapsedMillis) {
  const auto percent = static_cast<int64_t>(100.0 - static_cast<double>(elapsedMillis) / 10.0);
  return static_cast<int32_t>(std::clamp<int64_t>(percent, 30, 100));
}

void ScrollView::PaintScrollBar(Graphics& g, int32_t offsetX, int32_t offsetY) {
  scrollBarOffsetX = offsetX;
  scrollBarOffsetY = offsetY;
  PaintScrollBar(g);
}

// Draws nothing for content that fits; the test of maxOffset against itemSize also keeps the
// division below from hitting zero.
void ScrollView::PaintScrollBar(Graphics& g) {
  if (orientation != 1 || itemSize < 1 || maxOffset <= itemSize || scrollBarTrackHeight < 1 ||
      static_cast<int64_t>(itemCount) * itemSize <= height) {
    return;
  }
  const int32_t x = cx + width + scrollBarOffsetX + 10;
  const int32_t top = std::max<int32_t>(cy, 0);
  g.SetAlpha(ScrollBarAlpha(Utils::Time() - lastScrollTime));
  g.SetColor(TrackColor);
  g.FillRect(x, scrollBarOffsetY + top + 20, 2, scrollBarTrackHeight);
  g.SetAlpha(100);
  const double track = scrollBarTrackHeight;
  double f = static_cast<double>(scrollOffset) / (maxOffset - itemSize);
  // Stops the thumb at the end of the track: with a track of 200 and items of 50, f ends at 0.75,
  // so the thumb starts 150 along and covers the last 50.
  f = std::min(std::max(f, 0.0), 1.0 - itemSize / track);
  const int32_t along = std::max(0, static_cast<int32_t>(f * track + top));
  g.SetColor(ThumbColor);
  g.FillRect(x, scrollBarOffsetY + 20 + along, 2, itemSize);
}

// ---- ScrollView2D ------------------------------------------------------------

ScrollView2D::ScrollView2D(int8_t orient, int32_t x, int32_t y, int32_t w, int32_t h, int32_t contentWidth,
                           int32_t contentHeight)
    : ScrollView(orient, x, y, w, h, contentWidth, contentHeight) {
  // The base constructor took the two lengths for item size and count; this sets the real limits.
  SetContent(0, contentWidth, contentHeight);
}

void ScrollView2D::SetContent(int32_t overscroll, int32_t contentWidth, int32_t contentHeight) {
  overscrollItems = overscroll;
  if (orientation == 0 || orientation == 2) {
    SetHorizontalContent(1, contentWidth);
  } else {
    // A size of zero switches the axis off: the easing, press and drag code test for it.
    itemSize = itemCount = minOffset = maxOffset = 0;
  }
  if (orientation == 1 || orientation == 2) {
    SetVerticalContent(1, contentHeight);
  } else {
    rowSize = rowCount = minOffsetY = maxOffsetY = 0;
  }
}

void ScrollView2D::SetVerticalContent(int32_t size, int32_t count) {
  rowSize = size;
  rowCount = count;
  ComputeExtent(overscrollItems, size, count, height, minOffsetY, maxOffsetY);
}

void ScrollView2D::UpdateScroll() {
  try {
    ScrollView::UpdateScroll();
  } catch (const std::exception&) {
    return;  // the clock failed; the vertical axis waits for the next tick
  }
  if (rowSize >= 1) {
    EaseAxis(rowSize, minOffsetY, maxOffsetY, rowScrollIndex, targetOffsetY, scrollOffsetY, scrollRemainderY);
  }
}

void ScrollView2D::OnPointerPressed(int32_t x, int32_t y) {
  selectedRow = -1;
  selectedIndex = -1;
  ClampScrollIndex();
  pressScrollIndex = scrollIndex;
  pressRowScrollIndex = rowScrollIndex;
  if (itemSize != 0) pressedIndex = (x + scrollOffset) / itemSize;
  if (rowSize != 0) pressedRow = (y + scrollOffsetY) / rowSize;
}

void ScrollView2D::OnPointerDragged(int32_t dx, int32_t dy) {
  // ScaleDrag is not used: items are 1 unit in size, so the target moves as far as the pointer.
  if (itemSize != 0) scrollIndex = pressScrollIndex - dx / itemSize;
  if (rowSize != 0) rowScrollIndex = pressRowScrollIndex - dy / rowSize;
}

void ScrollView2D::OnPointerReleased(int32_t x, int32_t y) {
  ClampScrollIndex();
  if (x < 0 || y < 0 || x > width || y > height) {
    selectedIndex = pressedIndex = selectedRow = pressedRow = -1;
    return;
  }
  if (scrollIndex == pressScrollIndex && rowScrollIndex == pressRowScrollIndex) {
    const bool onItem =
        itemSize != 0 && pressedIndex < itemCount && (x + scrollOffset) / itemSize == pressedIndex;
    const bool onRow = rowSize != 0 && pressedRow < rowCount && (y + scrollOffsetY) / rowSize == pressedRow;
    // Items are single units, so an exact match on one axis is enough; the selection keeps the
    // pressed position.
    if (onItem || onRow) {
      selectedIndex = pressedIndex;
      selectedRow = pressedRow;
    }
  } else {
    selectedIndex = -1;
    selectedRow = -1;
  }
  if (selectedIndex >= 0 && selectedRow >= 0) PlayClick();
}

bool ScrollView2D::WasScrolled() {
  const bool scrolled = scrollIndex != pressScrollIndex || rowScrollIndex != pressRowScrollIndex;
  pressedIndex = pressScrollIndex = pressedRow = pressRowScrollIndex = -1;
  return scrolled;
}

void ScrollView2D::ClampScrollIndex() {
  ClampAxis(itemSize, maxOffset, scrollIndex);
  ClampAxis(rowSize, maxOffsetY, rowScrollIndex);
}

void ScrollView2D::BeginPaint(Graphics& g, int32_t originX, int32_t originY, int32_t clipWidth,
                              int32_t clipHeight) {
  ScrollView::BeginPaint(g, originX, originY, clipWidth, clipHeight);
  // The base shifts orientations 0 and 1 itself; this adds the two-axis case.
  if (orientation == 2) g.Translate(-scrollOffset, -scrollOffsetY);
}

// ---- NestedScrollView ----------------------------------------------------------

NestedScrollView::NestedScrollView(int8_t, int32_t x, int32_t y, int32_t w, int32_t h, int32_t size, int32_t,
                                   ScrollView* outer)
    : ScrollView(1, x, y, w, h, size, 1), outerView(outer) {}

void NestedScrollView::OnPointerPressed(int32_t x, int32_t y) {
  ScrollView::OnPointerPressed(x, y);
  if (outerView != nullptr) outerView->OnPointerPressed(x, y);
}

void NestedScrollView::OnPointerDragged(int32_t dx, int32_t dy) {
  ScrollView::OnPointerDragged(dx, dy);
  if (outerView != nullptr) outerView->OnPointerDragged(dx, dy);
  // A drag drops the pressed item of this view; the outer view keeps its own.
  pressedIndex = -1;
}

void NestedScrollView::OnPointerReleased(int32_t x, int32_t y) {
  // The click itself comes from the touch region; both views just restart their press here.
  ScrollView::OnPointerPressed(x, y);
  if (outerView != nullptr) outerView->OnPointerPressed(x, y);
  pressedIndex = -1;
}

// ---- GridView --------------------------------------------------------------------

GridView::GridView(int8_t orient, int32_t x, int32_t y, int32_t w, int32_t h, int32_t cellSizePx,
                   int32_t rows, int32_t columnCount)
    : ScrollView(orient, x, y, w, h, cellSizePx, rows), cellSize(cellSizePx), columns(columnCount) {}

int32_t GridView::CellAt(int32_t x, int32_t y, int32_t& lineIndex) const {
  const int32_t a = std::max(1, itemSize);
  if (itemSize == 0) return -1;
  if (orientation == 1) {
    lineIndex = (y + scrollOffset) / a;
    return x / a + (width / a) * lineIndex;
  }
  if (orientation == 0) {
    lineIndex = (x + scrollOffset) / a;
    return lineIndex + (y / a) * itemCount;
  }
  return -1;
}

void GridView::OnPointerPressed(int32_t x, int32_t y) {
  selectedIndex = -1;
  ClampScrollIndex();
  pressScrollIndex = scrollIndex;
  // Starts from the old value because CellAt can return without setting it.
  int32_t line = pressedIndex;
  const int32_t cell = CellAt(x, y, line);
  if (itemSize != 0 && (orientation == 0 || orientation == 1)) {
    pressedIndex = line;
    pressedCell = cell;
  }
}

void GridView::OnPointerReleased(int32_t x, int32_t y) {
  ClampScrollIndex();
  if (x < 0 || y < 0 || x > width || y > height) pressedIndex = -1;
  selectedIndex = pressedCell;
  // Horizontal grids count the release cell from the pressed column.
  const int32_t a = std::max(1, itemSize);
  int32_t line = 0;
  int32_t released = -1;
  if (itemSize != 0 && orientation == 1) {
    released = CellAt(x, y, line);
  } else if (itemSize != 0 && orientation == 0) {
    // Only the row is measured anew: with 6 columns, cell 8 is column 2 of row 1, and a release in
    // row 1 gives 2 + 6 = 8.
    released = pressedIndex + (y / a) * itemCount;
  }
  if (released != pressedCell) {
    pressedCell = -1;
    selectedIndex = -1;
  } else if (pressedCell >= 0) {
    PlayClick();
  }
}

void GridView::ClampScrollIndex() {
  if (itemSize > 0) {
    ScrollView::ClampScrollIndex();
    // A vertical grid without columns stays at the top.
    if (orientation == 1 && columns <= 0) scrollIndex = 0;
  } else {
    scrollIndex = 0;
  }
}

}  // namespace Nuvero::Game
