#include "ui/Button.h"

#include "render/Graphics.h"
#include "ui/UiContainer.h"

namespace Nuvero::Game {

namespace {
// The styles whose size is fixed: the close button, the single footer button
// and the footer pair.
void SizeOfStyle(int32_t style, int32_t& w, int32_t& h) {
  switch (style) {
    case 6:
      w = 22;
      h = 22;
      break;
    case 7:
      w = 74;
      h = 23;
      break;
    case -8:
      w = 60;
      h = 23;
      break;
    default:
      break;
  }
}
}  // namespace

Button::Button(int32_t x, int32_t y, int32_t w, int32_t h, std::u16string label, UiContainer* owner,
               int32_t action, int32_t buttonStyle)
    : UiControl(x, y, w, h, owner),
      text(std::move(label)),
      actionId(action),
      style(static_cast<int16_t>(buttonStyle)) {
  int32_t sw = w, sh = h;
  SizeOfStyle(buttonStyle, sw, sh);
  SizedEntity::SetSize(sw, sh);
}

void Button::Paint(Graphics& g) {
  if (opacity == 0) return;
  g.SetColor(IsPressed() ? 0x8A5A1E : 0xC8913C);
  g.FillRect(0, 0, width, height);
  g.SetColor(0x3A2410);
  g.DrawRect(0, 0, width, height);
}

void Button::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  if (isDisabled || isHidden) return;
  regions.emplace_back(actionId, 0, 0, width, height, nullptr, this);
}

void Button::OnClick(const TouchRegion&, int32_t, int32_t) {
  if (parent != nullptr) parent->DispatchAction(actionId, actionData, this);
}

}  // namespace Nuvero::Game
