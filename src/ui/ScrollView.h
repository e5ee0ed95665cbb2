#pragma once

#include <any>
#include <cstdint>

#include "render/SizedEntity.h"
#include "ui/TouchRegion.h"

namespace Nuvero::Game {

class Graphics;
class UiComponent;

// A scrolling model over equal items along one axis, bound to a touch region.
// For now it knows the item under a press and a release and paints nothing of
// its own; the scrolling itself comes with the scroll views.
class ScrollView : public SizedEntity, public std::enable_shared_from_this<ScrollView> {
 public:
  ScrollView(int8_t orientation, int32_t x, int32_t y, int32_t width, int32_t height, int32_t itemSize,
             int32_t itemCount);

  virtual void SetContent(int32_t overscroll, int32_t size, int32_t count);
  virtual void UpdateScroll() {}
  // Points relative to the view's top-left corner; drags as the offset from the press.
  virtual void OnPointerPressed(int32_t x, int32_t y);
  virtual void OnPointerDragged(int32_t dx, int32_t dy);
  virtual void OnPointerReleased(int32_t x, int32_t y);
  // True when the gesture scrolled; consumes the press either way.
  virtual bool WasScrolled();
  virtual void ClampScrollIndex() {}
  virtual void BeginPaint(Graphics& g, int32_t originX, int32_t originY, int32_t clipWidth,
                          int32_t clipHeight);
  void BeginPaintUnclipped(Graphics& g, int32_t originX, int32_t originY, int32_t clipWidth,
                           int32_t clipHeight);
  void CancelPress();
  TouchRegion CreateRegion(int32_t actionId, UiComponent* owner, std::any tag = {});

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
  int32_t scrollBarTrackHeight = 0;

 protected:
  // The item under a point of the view, or -1.
  int32_t ItemAt(int32_t x, int32_t y) const;
};

}  // namespace Nuvero::Game
