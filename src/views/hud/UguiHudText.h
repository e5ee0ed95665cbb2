#pragma once

#include <cstdint>
#include <string>

#include "views/hud/UguiHudElement.h"

namespace Nuvero::Game {

class UguiHudLabel;

// A HUD text drawn every frame with the arguments of the legacy text call.
class UguiHudText : public UguiHudElement {
 public:
  UguiHudText(Node* parent, const std::string& name);
  explicit UguiHudText(UguiHudLabel* label);

  void Draw(int32_t fontKey, const std::u16string& text, int32_t x, int32_t y, int32_t align, int32_t argb) {
    Draw(fontKey, text, x, y, align, argb, 0);
  }
  void Draw(int32_t fontKey, const std::u16string& text, int32_t x, int32_t y, int32_t align, int32_t argb,
            float pixelOffsetX);

  UguiHudLabel* Label() const { return label; }

 private:
  UguiHudLabel* label;
};

}  // namespace Nuvero::Game
