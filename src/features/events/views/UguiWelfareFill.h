#pragma once

#include <climits>
#include <cstdint>
#include <string>

#include "platform/RetainedNode.h"
#include "platform/RetainedTypes.h"

namespace Nuvero::Game {

class UguiIcon;

// A solid coloured rectangle of the welfare-family views. It remembers what it applied last and
// touches its element only when the colour, the rectangle or the zoom changed. Coordinates and
// sizes in legacy pixels relative to the parent group.
class UguiWelfareFill {
 public:
  using Node = Engine::Platform::RetainedNode;
  using Color = Engine::Platform::Color;

  UguiWelfareFill(Node* parent, const std::string& name);

  UguiIcon* Icon() const { return icon; }
  // How many times the element was configured.
  int32_t Applies() const { return applies; }
  void SetVisible(bool visible);
  // The colour with its alpha forced to opaque.
  void Rgb(int32_t rgb, int32_t x, int32_t y, int32_t width, int32_t height);
  void Argb(int32_t argb, int32_t x, int32_t y, int32_t width, int32_t height);
  // An empty width or height hides the fill and keeps what was applied.
  void Set(const Color& color, int32_t x, int32_t y, int32_t width, int32_t height);

 private:
  UguiIcon* icon;
  Color appliedColor{0, 0, 0, 0};
  int32_t appliedX = INT_MIN;
  int32_t appliedY = 0;
  int32_t appliedWidth = 0;
  int32_t appliedHeight = 0;
  int32_t appliedZoom = 0;
  int32_t applies = 0;
};

}  // namespace Nuvero::Game
