#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/XYEntity.h"

namespace Nuvero::Game {

class UiComponent;
class ScrollView;

// A touchable rectangle of a component with the action id it reports. All four
// edges are inclusive, so a region of width 0 still holds the points on its edge.
class TouchRegion {
 public:
  TouchRegion() = default;
  TouchRegion(int32_t action, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
              std::shared_ptr<ScrollView> scroll, UiComponent* owner, std::any data = {});

  int32_t GetCenterX() const { return left + (right - left) / 2; }
  int32_t GetCenterY() const { return top + (bottom - top) / 2; }
  int32_t GetWidth() const { return right - left; }
  int32_t GetHeight() const { return bottom - top; }
  bool Contains(int32_t x, int32_t y) const;

  // The component that made the region; handlers read its position.
  UiComponent* listener = nullptr;
  int32_t actionId = 0;
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  int32_t scrollOffsetX = 0;
  int32_t scrollOffsetY = 0;
  // Milliseconds of Utils::Time at the press; 0 when not pressed.
  int64_t pressTime = 0;
  std::shared_ptr<ScrollView> scrollView;
  std::any tag;
};

// The regions of one component and its pointer state. The component refills
// `regions` every tick; the vector keeps its storage, so the rebuild does not
// allocate once the component has reached its usual number of regions.
class TouchRegionSet {
 public:
  static constexpr int64_t PressedLookMillis = 99;

  // The index of the pressed region, or -1.
  int16_t OnPointerPressed(int32_t x, int32_t y);
  // The pressed region while a drag beyond the threshold goes on inside it.
  TouchRegion* OnPointerDragged(int32_t x, int32_t y);
  // The pressed region when the release is inside it (a click candidate).
  TouchRegion* OnPointerReleased(int32_t x, int32_t y);
  // Continues a scroll-view drag that has begun: no threshold, no containment.
  void DragView(ScrollView* view, int32_t x, int32_t y);
  // True once the region has been held for more than 99 ms.
  bool IsRegionPressed(int32_t regionIndex) const;
  // The pressed region, or none (also when a rebuild left fewer regions).
  TouchRegion* PressedRegion();

  std::vector<TouchRegion> regions;
  int16_t pressedIndex = -1;
  int32_t pressX = 0;
  int32_t pressY = 0;
  XYEntity lastPressPoint;
  XYEntity lastReleasePoint;
  int32_t dragThreshold = 5;
};

}  // namespace Nuvero::Game
