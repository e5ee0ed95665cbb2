/*
 * Static helpers that let a window drive one button by hand, taking its pressed look from a scroll
 * view and its place from the content origin.
 */
#include "ui/SelfPaintedButton.h"

#include "core/Utils.h"
#include "render/Graphics.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"

namespace Nuvero::Game {

void SelfPaintedButton::Update(Button& button, const ScrollView* pressView) {
  button.Update();
  // Set after the button's own update so the view's press has the last word; a null view clears
  // the flag.
  button.forcePressed = pressView != nullptr && pressView->pressedIndex != -1;
}

void SelfPaintedButton::Paint(Graphics& g, Button& button) {
  g.Translate(button.cx, button.cy);
  button.Paint(g);
  g.Translate(-button.cx, -button.cy);
}

bool SelfPaintedButton::PlaceInside(const Button& button, int32_t originX, int32_t originY, int32_t left,
                                    int32_t top, int32_t right, int32_t bottom, int32_t& x, int32_t& y) {
  x = originX + button.cx;
  y = originY + button.cy;
  return Utils::InRange(left, top, right, bottom, x, y) &&
         Utils::InRange(left, top, right, bottom, x + button.width, y + button.height);
}

}  // namespace Nuvero::Game
