#include "ui/ScrollView.h"

#include "render/Graphics.h"

namespace Nuvero::Game {

ScrollView::ScrollView(int8_t orient, int32_t x, int32_t y, int32_t w, int32_t h, int32_t size, int32_t count)
    : orientation(orient) {
  SetXY(x, y);
  SizedEntity::SetSize(w, h);
  itemSize = size;
  itemCount = count;
  scrollBarTrackHeight = h - 20;
}

void ScrollView::SetContent(int32_t overscroll, int32_t size, int32_t count) {
  overscrollItems = overscroll;
  itemSize = size;
  itemCount = count;
}

int32_t ScrollView::ItemAt(int32_t x, int32_t y) const {
  if (itemSize <= 0) return -1;
  const int32_t along = (orientation == 0 ? x : y) + scrollOffset;
  if (along < 0) return -1;
  const int32_t index = along / itemSize;
  return index < itemCount ? index : -1;
}

void ScrollView::OnPointerPressed(int32_t x, int32_t y) {
  pressScrollIndex = scrollIndex;
  pressedIndex = ItemAt(x, y);
}

void ScrollView::OnPointerDragged(int32_t, int32_t) {}

void ScrollView::OnPointerReleased(int32_t x, int32_t y) {
  if (scrollIndex == pressScrollIndex) selectedIndex = ItemAt(x, y);
}

bool ScrollView::WasScrolled() {
  const bool scrolled = scrollIndex != pressScrollIndex;
  pressedIndex = -1;
  pressScrollIndex = -1;
  return scrolled;
}

void ScrollView::CancelPress() {
  ClampScrollIndex();
  selectedIndex = -1;
  pressedIndex = -1;
}

void ScrollView::BeginPaint(Graphics& g, int32_t originX, int32_t originY, int32_t clipWidth,
                            int32_t clipHeight) {
  g.Translate(-g.translateX, -g.translateY);
  g.Translate(originX + cx, originY + cy);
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

TouchRegion ScrollView::CreateRegion(int32_t actionId, UiComponent* owner, std::any tag) {
  return TouchRegion(actionId, cx, cy, cx + width, cy + height, shared_from_this(), owner, std::move(tag));
}

}  // namespace Nuvero::Game
