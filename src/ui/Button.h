#pragma once

#include <any>
#include <cstdint>
#include <string>

#include "ui/UiControl.h"

namespace Nuvero::Game {

// The push button: one region over the whole button; a click hands the action
// id and data to the parent container. Its look by style comes with the button
// painters; until then it paints a plain face.
class Button : public UiControl {
 public:
  Button(int32_t x, int32_t y, int32_t w, int32_t h, std::u16string label, UiContainer* owner, int32_t action,
         int32_t buttonStyle);

  void Paint(Graphics& g) override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  bool IsPressed() const { return forcePressed || IsRegionPressed(0); }

  std::u16string text;
  int32_t actionId;
  int32_t opacity = -1;
  int16_t style;
  std::any actionData;
  bool forcePressed = false;
};

}  // namespace Nuvero::Game
