#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "views/hud/UguiHudSprite.h"
#include "views/hud/UguiHudTiles.h"

namespace Nuvero::Game {

// The HUD's panel and chat frames: a translucent fill, one corner icon turned
// into the four corners and one edge icon tiled along the four sides.
class UguiHudTileFrame : public UguiHudElement {
 public:
  static constexpr int32_t FillArgb = static_cast<int32_t>(0xB3CC742Bu);
  static constexpr int32_t CornerIconId = 84;
  static constexpr int32_t EdgeIconId = 5;
  static constexpr int32_t ChatCornerSize = 6;
  static constexpr int32_t ChatEdgeSize = 20;

  UguiHudTileFrame(Node* parent, const std::string& name);

  void BeginFrame() override;
  void EndFrame() override;
  // Legacy pixels; corner and edge sizes measured on the icons as they are now.
  void DrawPanelFrame(int32_t x, int32_t y, int32_t width, int32_t height);
  // Legacy pixels; corners 6 and edges 20 legacy pixels whatever the icons.
  void DrawChatFrame(int32_t frameX, int32_t frameY, int32_t frameWidth, int32_t frameHeight);

 private:
  // In field order.
  std::array<UguiHudElement*, 9> Parts() {
    return {&fill, &topLeft, &topRight, &bottomLeft, &bottomRight, &top, &bottom, &left, &right};
  }

  UguiHudSprite fill;
  UguiHudSprite topLeft;
  UguiHudSprite topRight;
  UguiHudSprite bottomLeft;
  UguiHudSprite bottomRight;
  UguiHudTiles top;
  UguiHudTiles bottom;
  UguiHudTiles left;
  UguiHudTiles right;
};

}  // namespace Nuvero::Game
