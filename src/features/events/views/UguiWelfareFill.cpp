/*
 * Draws a solid rectangle through one icon element and skips the drawing when nothing has changed.
 * Rgb makes its colour opaque and hands it to Argb, which converts it for Set, where visibility,
 * the comparison with the last applied values and the drawing are handled.
 */
#include "features/events/views/UguiWelfareFill.h"

#include "features/events/views/UguiWelfareIcon.h"
#include "views/UguiDraw.h"
#include "views/UguiIcon.h"
#include "views/UguiPanelDraw.h"

namespace Nuvero::Game {

namespace {

// Colours closer than this (sum of the squared component differences) count as equal.
constexpr float SameColorDistance = 9.9999994e-11f;

// A change of 1/255 in one component squares to about 0.000015, far above the limit, so it still
// counts as a different colour.
bool SameColor(const Engine::Platform::Color& a, const Engine::Platform::Color& b) {
  const float dr = a.r - b.r;
  const float dg = a.g - b.g;
  const float db = a.b - b.b;
  const float da = a.a - b.a;
  return dr * dr + dg * dg + db * db + da * da < SameColorDistance;
}

}  // namespace

UguiWelfareFill::UguiWelfareFill(Node* parent, const std::string& name)
    : icon(UguiPanelDraw::NewIcon(parent, name)) {
  SetVisible(false);
}

void UguiWelfareFill::SetVisible(bool visible) {
  UguiDraw::SetVisible(icon->Node(), visible);
}

void UguiWelfareFill::Rgb(int32_t rgb, int32_t x, int32_t y, int32_t width, int32_t height) {
  Argb(UguiDraw::OpaqueRgb(rgb), x, y, width, height);
}

void UguiWelfareFill::Argb(int32_t argb, int32_t x, int32_t y, int32_t width, int32_t height) {
  Set(UguiPanelDraw::ColorOf(argb), x, y, width, height);
}

void UguiWelfareFill::Set(const Color& color, int32_t x, int32_t y, int32_t width, int32_t height) {
  const bool shown = width != 0 && height != 0;
  // Visibility is restated before the comparison, so a fill hidden in between comes back even when
  // its numbers are unchanged.
  SetVisible(shown);
  if (!shown) return;
  const int32_t zoom = UguiWelfareIcon::Zoom();
  if (SameColor(color, appliedColor) && x == appliedX && y == appliedY && width == appliedWidth &&
      height == appliedHeight && zoom == appliedZoom)
    return;
  appliedColor = color;
  appliedX = x;
  appliedY = y;
  appliedWidth = width;
  appliedHeight = height;
  appliedZoom = zoom;
  ++applies;
  // The size is multiplied here but the position is passed on as it is: at zoom 2 a 10 x 4 fill is
  // drawn with a size of 20 x 8.
  const int32_t z = UguiPanelDraw::Zoom();
  UguiPanelDraw::SetSolid(icon, color, x, y, width * z, height * z);
}

}  // namespace Nuvero::Game
