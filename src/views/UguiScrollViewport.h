#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "platform/RetainedNode.h"

namespace Nuvero::Game {

class ScrollView;

// A clipped group that follows a legacy scrolling view inside a control: the
// viewport takes the view's rectangle and its content moves against the scroll,
// so a widget draws its scrolled pieces once in content coordinates.
class UguiScrollViewport {
 public:
  using Node = Engine::Platform::RetainedNode;
  static constexpr int32_t HorizontalOrientation = 0;
  static constexpr int32_t VerticalOrientation = 1;
  static constexpr int32_t BothOrientations = 2;

  UguiScrollViewport(Node* parent, const std::string& name);

  Node* Viewport() const { return viewport; }
  Node* Content() const { return content; }
  void Sync(const ScrollView& view);
  void SetVisible(bool visible);
  static int32_t ScrollX(const ScrollView& view);
  static int32_t ScrollY(const ScrollView& view);

 private:
  int32_t appliedX = std::numeric_limits<int32_t>::min();
  int32_t appliedY = std::numeric_limits<int32_t>::min();
  int32_t appliedWidth = std::numeric_limits<int32_t>::min();
  int32_t appliedHeight = std::numeric_limits<int32_t>::min();
  int32_t appliedZoom = std::numeric_limits<int32_t>::min();
  Node* viewport;
  Node* content;
};

}  // namespace Nuvero::Game
