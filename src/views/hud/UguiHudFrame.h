#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "views/hud/UguiHudSprite.h"

namespace Nuvero::Game {

// A framed box of client icons: a stretched fill inset by 3, four stretched
// edges 20 thick starting 6 in from the corners and one corner icon mirrored
// into the four corners, as the legacy nine-part panel paints it.
class UguiHudFrame : public UguiHudElement {
 public:
  static constexpr int32_t DefaultInset = 3;
  static constexpr int32_t EdgeOffset = 6;
  static constexpr int32_t EdgeThickness = 20;

  UguiHudFrame(Node* parent, const std::string& name);

  void BeginFrame() override;
  void EndFrame() override;
  // Legacy pixels; a colour-box fill id gives a plain fill.
  void Draw(int32_t x, int32_t y, int32_t width, int32_t height, int32_t fillIconId, int32_t cornerIconId,
            int32_t edgeIconId);

 private:
  std::array<UguiHudElement*, 9> Parts() {
    return {&fill,          &edgeTop,        &edgeBottom,       &edgeLeft,         &edgeRight,
            &cornerTopLeft, &cornerTopRight, &cornerBottomLeft, &cornerBottomRight};
  }

  UguiHudSprite fill;
  UguiHudSprite edgeTop;
  UguiHudSprite edgeBottom;
  UguiHudSprite edgeLeft;
  UguiHudSprite edgeRight;
  UguiHudSprite cornerTopLeft;
  UguiHudSprite cornerTopRight;
  UguiHudSprite cornerBottomLeft;
  UguiHudSprite cornerBottomRight;
};

}  // namespace Nuvero::Game
