#pragma once

#include <any>
#include <cstdint>
#include <memory>

#include "render/SizedEntity.h"
#include "ui/TouchRegion.h"

namespace Nuvero::Game {

class Graphics;
class UiComponent;

// A scrolling model over equal items along one axis, bound to a touch region.
// Drags move a whole-item scroll position; every tick the painted pixel offset
// eases toward it; a tap that did not scroll selects the item under it.
class ScrollView : public SizedEntity, public std::enable_shared_from_this<ScrollView> {
 public:
  ScrollView(int8_t orientation, int32_t x, int32_t y, int32_t width, int32_t height, int32_t itemSize,
             int32_t itemCount);
  ~ScrollView() override = default;

  virtual void SetContent(int32_t overscroll, int32_t size, int32_t count);
  void SetHorizontalContent(int32_t size, int32_t count);
  virtual void UpdateScroll();
  // Points relative to the view's top-left corner; drags as the offset from the press.
  virtual void OnPointerPressed(int32_t x, int32_t y);
  virtual void OnPointerDragged(int32_t dx, int32_t dy);
  virtual void OnPointerReleased(int32_t x, int32_t y);
  // True when the gesture scrolled; consumes the press either way.
  virtual bool WasScrolled();
  virtual void ClampScrollIndex();
  virtual void BeginPaint(Graphics& g, int32_t originX, int32_t originY, int32_t clipWidth,
                          int32_t clipHeight);
  void BeginPaintUnclipped(Graphics& g, int32_t originX, int32_t originY, int32_t clipWidth,
                           int32_t clipHeight);
  void CancelPress();
  void ScrollTo(int32_t index);
  TouchRegion CreateRegion(int32_t actionId, UiComponent* owner);
  TouchRegion CreateRegion(int32_t actionId, UiComponent* owner, std::any tag);
  TouchRegion CreateRegion(int32_t actionId, int32_t offsetX, int32_t offsetY, UiComponent* owner);
  bool IsItemVisible(int32_t index) const;
  bool IsPixelVisible(int32_t pos) const;
  void PaintScrollBar(Graphics& g);
  void PaintScrollBar(Graphics& g, int32_t offsetX, int32_t offsetY);
  // Alpha percent of the scroll bar track `elapsedMillis` after the last move.
  static int32_t ScrollBarAlpha(int64_t elapsedMillis);
  // The drag offset as big items scale it.
  static int32_t ScaleDrag(int32_t offset, int32_t itemSize);

  int32_t ScrollBarOffsetX() const { return scrollBarOffsetX; }
  int32_t ScrollBarOffsetY() const { return scrollBarOffsetY; }
  int32_t ScrollBarTrackHeight() const { return scrollBarTrackHeight; }
  int64_t LastScrollTime() const { return lastScrollTime; }

  int32_t scrollRemainder = 0;
  int32_t targetOffset = 0;
  int32_t minOffset = 0;
  int32_t maxOffset = 0;
  int32_t scrollOffset = 0;
  int32_t overscrollItems = 1;
  int32_t itemSize = 0;
  int32_t itemCount = 0;
  int32_t scrollIndex = 0;
  int32_t selectedIndex = -1;
  int32_t pressedIndex = -1;
  int32_t pressScrollIndex = -1;
  int8_t orientation = 0;
  bool isSubRegionPress = false;
  int32_t scrollBarOffsetX = 0;
  int32_t scrollBarOffsetY = 0;
  int32_t scrollBarTrackHeight = 0;
  int64_t lastScrollTime = 0;

 protected:
  // The extent rule along one axis of length `viewLength`.
  static void ComputeExtent(int32_t overscroll, int32_t size, int32_t count, int32_t viewLength,
                            int32_t& minOut, int32_t& maxOut);
  // One easing step on one axis; true when the offset moved.
  static bool EaseAxis(int32_t size, int32_t lo, int32_t hi, int32_t& index, int32_t& target, int32_t& offset,
                       int32_t& remainder);
  static void ClampAxis(int32_t size, int32_t hi, int32_t& index);
  void PlayClick();
};

// Free scrolling in pixels on one axis (orientation 0 or 1) or both (2).
class ScrollView2D : public ScrollView {
 public:
  ScrollView2D(int8_t orientation, int32_t x, int32_t y, int32_t width, int32_t height, int32_t contentWidth,
               int32_t contentHeight);

  void SetContent(int32_t overscroll, int32_t contentWidth, int32_t contentHeight) override;
  void SetVerticalContent(int32_t size, int32_t count);
  void UpdateScroll() override;
  void OnPointerPressed(int32_t x, int32_t y) override;
  void OnPointerDragged(int32_t dx, int32_t dy) override;
  void OnPointerReleased(int32_t x, int32_t y) override;
  bool WasScrolled() override;
  void ClampScrollIndex() override;
  void BeginPaint(Graphics& g, int32_t originX, int32_t originY, int32_t clipWidth,
                  int32_t clipHeight) override;

  int32_t scrollRemainderY = 0;
  int32_t targetOffsetY = 0;
  int32_t minOffsetY = 0;
  int32_t maxOffsetY = 0;
  int32_t scrollOffsetY = 0;
  int32_t rowSize = 0;
  int32_t rowCount = 0;
  int32_t rowScrollIndex = 0;
  int32_t selectedRow = -1;
  int32_t pressedRow = -1;
  int32_t pressRowScrollIndex = -1;
};

// A one-item vertical view over a row of another view: its drags scroll the outer one.
class NestedScrollView : public ScrollView {
 public:
  NestedScrollView(int8_t unusedOrientation, int32_t x, int32_t y, int32_t width, int32_t height,
                   int32_t itemSize, int32_t unusedCount, ScrollView* outer);

  void OnPointerPressed(int32_t x, int32_t y) override;
  void OnPointerDragged(int32_t dx, int32_t dy) override;
  void OnPointerReleased(int32_t x, int32_t y) override;

  ScrollView* outerView = nullptr;
};

// Items laid out in rows of cells; the selection is a cell index.
class GridView : public ScrollView {
 public:
  GridView(int8_t orientation, int32_t x, int32_t y, int32_t width, int32_t height, int32_t cellSizePx,
           int32_t rows, int32_t columnCount);

  void OnPointerPressed(int32_t x, int32_t y) override;
  void OnPointerReleased(int32_t x, int32_t y) override;
  void ClampScrollIndex() override;

  int32_t pressedCell = -1;
  int32_t cellSize = 0;
  int32_t columns = 0;

 private:
  // The cell under a point, as at a press; -1 when the orientation has none.
  int32_t CellAt(int32_t x, int32_t y, int32_t& lineIndex) const;
};

}  // namespace Nuvero::Game
