#pragma once

#include <cstdint>

namespace Nuvero::Game {

class Button;
class Graphics;
class ScrollView;

// A button that a window keeps out of its controls: the window updates, paints and hit-tests it
// itself, and the button's clicks reach the window through the touch regions the window makes.
class SelfPaintedButton {
 public:
  // One tick: the button's own update, and its pressed look while `pressView` holds a press.
  static void Update(Button& button, const ScrollView* pressView);
  // Paints the button at its position relative to the current origin.
  static void Paint(Graphics& g, Button& button);
  // The button's top-left corner in window coordinates when it sits in content placed at (originX,
  // originY); true when the whole button lies inside the rectangle (edges included).
  static bool PlaceInside(const Button& button, int32_t originX, int32_t originY, int32_t left, int32_t top,
                          int32_t right, int32_t bottom, int32_t& x, int32_t& y);
};

}  // namespace Nuvero::Game
