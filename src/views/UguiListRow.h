#pragma once

#include <memory>
#include <string>

#include "platform/RetainedNode.h"
#include "views/UguiDraw.h"
#include "views/UguiPanelFrame.h"

namespace Nuvero::Game {

class UguiLabel;

// One row of a window's list: a group in the list's content with a framed
// background and a name in the regular font, white, left-aligned.
struct UguiListRow {
  using Node = Engine::Platform::RetainedNode;
  static constexpr int32_t RowCorner = 84;
  static constexpr int32_t RowEdge = 5;
  static constexpr int32_t RowInset = 1;
  static constexpr int32_t RowColor = static_cast<int32_t>(0xFFFFFFFFu);

  UguiListRow(Node* content, const std::string& name);
  virtual ~UguiListRow() = default;

  void SetVisible(bool visible);
  bool IsVisible() const { return visible; }
  // The framed background (fill icon `fill`) over the legacy rectangle.
  void SetFrame(int32_t x, int32_t y, int32_t width, int32_t height, int32_t fill);

  Node* Group = nullptr;
  std::unique_ptr<UguiPanelFrame> Frame;
  UguiLabel* Name = nullptr;

 private:
  bool visible = true;
};

}  // namespace Nuvero::Game
