#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <utility>

#include "platform/RetainedNode.h"

namespace Nuvero::Game {

class ScrollView;

// A clipping viewport that follows a legacy scrolling view: the viewport takes
// the view's rectangle and the content group moves with its scroll offset, so
// rows are laid out once in content coordinates.
class UguiScrollArea {
 public:
  using Node = Engine::Platform::RetainedNode;
  static constexpr int32_t Horizontal = 0;
  static constexpr int32_t Vertical = 1;
  static constexpr int32_t BothAxes = 2;

  static std::unique_ptr<UguiScrollArea> Create(Node* parent, const std::string& name);
  UguiScrollArea(Node* parent, const std::string& name);

  Node* Viewport() const { return viewport; }
  Node* Content() const { return content; }
  bool Clipped() const { return clipped; }
  void SetClipped(bool value) { clipped = value; }
  void SetClipLimit(int32_t maxWidth, int32_t maxHeight);
  void ClearClipLimit();
  void SetVisible(bool visible);
  void Refresh(const ScrollView* view);
  // The content offset that undoes the view's scroll.
  static std::pair<int32_t, int32_t> ScrollTranslation(const ScrollView& view);

 private:
  Node* viewport;
  Node* content;
  int32_t clipLimitWidth = std::numeric_limits<int32_t>::max();
  int32_t clipLimitHeight = std::numeric_limits<int32_t>::max();
  bool clipped = true;
};

}  // namespace Nuvero::Game
