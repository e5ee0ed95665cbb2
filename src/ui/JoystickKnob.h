#pragma once

#include <cstdint>

#include "ui/ScrollView.h"

namespace Nuvero::Game {

class Joystick;

// The knob of a joystick. It is a scroll view only for the drag plumbing of
// the touch regions: the press point and every drag offset become a knob
// position (cx, cy, in the joystick's coordinates) and an angle.
class JoystickKnob : public ScrollView {
 public:
  JoystickKnob(int8_t unusedOrientation, int32_t x, int32_t y, int32_t width, int32_t height,
               int32_t unusedSize, int32_t unusedCount, Joystick* owner);

  // Puts the knob under the finger.
  void OnPointerPressed(int32_t x, int32_t y) override;
  // dx, dy from the press point; see the cpp for the rules.
  void OnPointerDragged(int32_t dx, int32_t dy) override;
  void OnPointerReleased(int32_t x, int32_t y) override;
  void ResetToHome();

  Joystick* joystick;
  int16_t homeX;
  int16_t homeY;
  // Degrees counter-clockwise from the right, 90 up.
  int32_t angle = 0;
};

}  // namespace Nuvero::Game
