#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "platform/RetainedNode.h"

namespace Nuvero::Game {

class UguiIcon;

// A nine-piece panel cut from client icons: a fill inset by (insetX, insetY),
// four edges 20 thick starting 6 in from the corners and one corner icon
// mirrored into the four corners. Laid out again only when its size, icons,
// insets or the zoom changed; a new position only moves the group.
class UguiPanelFrame {
 public:
  using Node = Engine::Platform::RetainedNode;
  static constexpr int32_t DefaultInset = 3;
  static constexpr int32_t EdgeInset = 6;
  static constexpr int32_t EdgeThickness = 20;

  static std::unique_ptr<UguiPanelFrame> Create(Node* parent, const std::string& name);
  UguiPanelFrame(Node* parent, const std::string& name);

  Node* Root() const { return root; }
  void Set(int32_t x, int32_t y, int32_t width, int32_t height, int32_t fillIconId, int32_t cornerIconId,
           int32_t edgeIconId);
  void Set(int32_t x, int32_t y, int32_t width, int32_t height, int32_t fillIconId, int32_t cornerIconId,
           int32_t edgeIconId, int32_t insetX, int32_t insetY);
  void SetVisible(bool visible);
  UguiIcon* Fill() const { return fill; }

 private:
  Node* root;
  UguiIcon* fill;
  UguiIcon* edgeTop;
  UguiIcon* edgeBottom;
  UguiIcon* edgeLeft;
  UguiIcon* edgeRight;
  UguiIcon* cornerTopLeft;
  UguiIcon* cornerTopRight;
  UguiIcon* cornerBottomLeft;
  UguiIcon* cornerBottomRight;
  std::array<int32_t, 8> applied{std::numeric_limits<int32_t>::min(), 0, 0, 0, 0, 0, 0, 0};
};

}  // namespace Nuvero::Game
