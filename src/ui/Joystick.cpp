/*
 * Draws the movement stick and connects its touch area to the knob. The single touch region
 * carries the knob as its scroll view, so presses and drags go to the knob, which sets its own
 * position and angle; Paint only reads the position. A release runs the button's handling first
 * and then returns base and knob to rest.
 */
#include "ui/Joystick.h"

#include "render/GameImage.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "render/ResourceUtils.h"

namespace Nuvero::Game {

namespace {
bool IsLoaded(const std::shared_ptr<GameImage>& icon) {
  // An icon one pixel wide or less counts as not loaded, so Paint draws its plain shapes instead.
  return icon && icon->width > 1;
}
}  // namespace

Joystick::Joystick(int32_t x, int32_t y, int32_t unusedWidth, int32_t unusedHeight, std::u16string label,
                   UiContainer* owner, int32_t action, int32_t buttonStyle, int32_t knobIcon)
    : Button(x, y, unusedWidth, unusedHeight, std::move(label), owner, action, buttonStyle),
      knobImageId(static_cast<int16_t>(knobIcon)) {
  // The knob's home and touch size come from the members, not from the unused size arguments, so
  // Button must have set them first.
  knob = std::make_shared<JoystickKnob>(0, width / 2, height / 2, width, height, 1, 1, this);
  baseRect.SetXY(0, 0);
  baseRect.SetSize(width, height);
}

void Joystick::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  regions.emplace_back(actionId, 0, 0, width, height, knob, this);
}

void Joystick::OnClick(const TouchRegion& region, int32_t x, int32_t y) {
  if (dynamic_cast<JoystickKnob*>(region.scrollView.get()) != nullptr) return;
  Button::OnClick(region, x, y);
}

void Joystick::Update() {
  Button::Update();
  if (extraAnim) extraAnim->Update();
}

void Joystick::OnRelease() {
  Button::OnRelease();
  Recenter();
}

// Only positions are reset; the knob's angle keeps its last value.
void Joystick::Recenter() {
  baseX = 0;
  baseY = 0;
  baseRect.SetXY(0, 0);
  knob->ResetToHome();
}

void Joystick::Paint(Graphics& g) {
  const bool held = IsRegionPressed(0);
  if (held) g.BeginDarken(30);
  const int32_t bx = baseRect.cx;
  const int32_t by = baseRect.cy;
  const int32_t bw = baseRect.width;
  const int32_t bh = baseRect.height;
  // While the retained HUD is up it shows the resting base itself.
  if (held || !(hudShowsBase && hudShowsBase()))
    ResourceUtils::DrawClientIconStretched2(g, style, imageTransform, bx, by, bw, bh);
  // Saved as the raw field and written back directly, so the fallback shapes do not change the
  // alpha of what is drawn next.
  const float previousAlpha = g.alpha;
  if (!IsLoaded(IconManager::GetClientIcon(style))) {
    // Until the icon arrives: a translucent square with a cross.
    g.SetAlpha(45);
    g.SetColor(0x1C2536);
    g.FillRect(bx + 4, by + 4, bw - 8, bh - 8);
    g.SetAlpha(80);
    g.SetColor(0xD4AF37);
    g.DrawRect(bx + 4, by + 4, bw - 8, bh - 8);
    g.FillRect(bx + bw / 2 - 2, by + 8, 4, bh - 16);
    g.FillRect(bx + 8, by + bh / 2 - 2, bw - 16, 4);
    g.alpha = previousAlpha;
  }
  const int32_t kx = knob->cx;
  const int32_t ky = knob->cy;
  if (IsLoaded(IconManager::GetClientIcon(knobImageId))) {
    // The knob position is its centre: at 30, 30 the icon covers 15 to 45 on both axes.
    ResourceUtils::DrawClientIconStretched(g, knobImageId, 0, kx - 15, ky - 15, 30, 30);
  } else {
    g.SetAlpha(85);
    g.SetColor(0xE8C35A);
    g.FillRect(kx - 9, ky - 9, 18, 18);
    g.SetColor(0x3B2A14);
    g.DrawRect(kx - 9, ky - 9, 18, 18);
    g.alpha = previousAlpha;
  }
  g.EndDarken();
  if (opacity > 0) g.SetAlpha(100);
}

}  // namespace Nuvero::Game
