/*
 * Turns a finger's offset into a knob position within the joystick's reach, and into an angle. A
 * press is rewritten as an offset from the stick's middle, so presses and drags both go through
 * OnPointerDragged, which starts from the home position each time; offsets therefore do not add
 * up. The joystick reads the position when painting and calls ResetToHome on release.
 */
#include "ui/JoystickKnob.h"

#include <algorithm>

#include "core/AngleTables.h"
#include "core/Utils.h"
#include "data/DataCenter.h"
#include "ui/Joystick.h"

namespace Nuvero::Game {

namespace {
// The knob pulled back onto the circle of `Joystick::KnobReach` around the centre,
// in the direction a, from the integer cosine table (one rule per quadrant).
void PlaceOnCircle(int32_t a, int32_t centerX, int32_t centerY, int32_t& x, int32_t& y) {
  // The clamp keeps the table index within 0 to 90 whatever angle arrives. The sine is taken as
  // the cosine of the complementary angle: a of 150 gives centerX - along(30) and centerY -
  // along(60).
  const auto along = [](int32_t degrees) {
    return Joystick::KnobReach * AngleTables::cosTable[static_cast<size_t>(std::clamp(degrees, 0, 90))] / 1000;
  };
  if (a <= 90) {
    x = centerX + along(a);
    y = centerY - along(90 - a);
  } else if (a <= 180) {
    x = centerX - along(180 - a);
    y = centerY - along(a - 90);
  } else if (a <= 270) {
    x = centerX - along(a - 180);
    y = centerY + along(270 - a);
  } else {
    x = centerX + along(360 - a);
    y = centerY + along(a - 270);
  }
}
}  // namespace

JoystickKnob::JoystickKnob(int8_t, int32_t x, int32_t y, int32_t w, int32_t h, int32_t, int32_t,
                           Joystick* owner)
    : ScrollView(0, x, y, w, h, 1, 1),
      joystick(owner),
      homeX(static_cast<int16_t>(x)),
      homeY(static_cast<int16_t>(y)) {}

void JoystickKnob::ResetToHome() {
  SetXY(homeX, homeY);
}

void JoystickKnob::OnPointerPressed(int32_t x, int32_t y) {
  OnPointerDragged(x - joystick->width / 2, y - joystick->height / 2);
}

void JoystickKnob::OnPointerDragged(int32_t dx, int32_t dy) {
  const auto& data = DataCenter::GetInstance();
  // The knob shows the finger's movement from the rest position and stays on screen.
  int32_t x = homeX + dx;
  int32_t y = homeY + dy;
  // The limits are in stick coordinates: with the stick at cx 5, x may not go below 5, which is 10
  // on the screen.
  x = std::max(x, 10 - joystick->cx);
  x = std::min(x, data.widthScreen - joystick->cx - 10);
  y = std::max(y, 10 - joystick->cy);
  y = std::min(y, data.heightScreen - joystick->cy - 10);

  const int32_t centerX = joystick->baseX + joystick->width / 2;
  const int32_t centerY = joystick->baseY + joystick->height / 2;
  if (Utils::GetRange2(x, y, centerX, centerY) > Joystick::KnobReach) {
    // Screen y grows downward, so centerY - y makes up positive and the angle run
    // counter-clockwise.
    PlaceOnCircle(AngleTables::AngleOf(x - centerX, centerY - y), centerX, centerY, x, y);
    joystick->baseRect.SetXY(joystick->baseX, joystick->baseY);
  }
  SetXY(x, y);
  // Taken from the final position, after the screen limits and the circle have been applied.
  angle = AngleTables::AngleOf(x - centerX, centerY - y);
}

void JoystickKnob::OnPointerReleased(int32_t x, int32_t y) {
  ScrollView::OnPointerReleased(x, y);
  if (!Utils::InRange(0, 0, width, height, x, y)) selectedIndex = -1;
}

}  // namespace Nuvero::Game
