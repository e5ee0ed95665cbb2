#pragma once

#include <array>
#include <climits>
#include <memory>
#include <tuple>

#include "platform/RetainedNode.h"

namespace Nuvero::Game {

class ScrollView2D;
class UguiIcon;
class UguiPanelFrame;

// The map window's picture on a picture tab: the visible part of the window's map picture inside
// a clip group at the view, and the frame around the view.
class UguiMapWindowPicture {
 public:
  using Node = Engine::Platform::RetainedNode;
  static constexpr int32_t BorderInset = 3;
  static constexpr int32_t BorderFillIconId = 0;
  static constexpr int32_t BorderCornerIconId = 55;
  static constexpr int32_t BorderEdgeIconId = 56;

  explicit UguiMapWindowPicture(Node* parent);
  ~UguiMapWindowPicture();
  UguiMapWindowPicture(const UguiMapWindowPicture&) = delete;
  UguiMapWindowPicture& operator=(const UguiMapWindowPicture&) = delete;

  void Refresh(const ScrollView2D* view);

  // The picture's visible rectangle in legacy pixels (0 without picture or view).
  int32_t SourceLeft() const { return sourceLeft; }
  int32_t SourceTop() const { return sourceTop; }
  int32_t SourceRight() const { return sourceRight; }
  int32_t SourceBottom() const { return sourceBottom; }
  Node* Viewport() const { return viewport; }
  Node* ImageGroup() const { return imageGroup; }
  UguiIcon* Image() const { return image; }
  UguiPanelFrame* Border() const { return border.get(); }

 private:
  Node* viewport = nullptr;
  Node* imageGroup = nullptr;
  UguiIcon* image = nullptr;
  std::unique_ptr<UguiPanelFrame> border;
  // View x, view y, shown width, shown height, zoom.
  std::tuple<int32_t, int32_t, int32_t, int32_t, int32_t> appliedViewport{INT_MIN, 0, 0, 0, 0};
  // The picture's part shown: source x, y, width and height.
  std::array<int32_t, 4> appliedRegion{INT_MIN, 0, 0, 0};
  int32_t sourceLeft = 0;
  int32_t sourceTop = 0;
  int32_t sourceRight = 0;
  int32_t sourceBottom = 0;
};

}  // namespace Nuvero::Game
