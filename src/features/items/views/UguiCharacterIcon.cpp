/*
 * Places one icon as a natural-size image, a stretched image or a solid rectangle. The three share
 * a single remembered key, so switching between them counts as a change, and a repeated identical
 * call stops in Apply.
 */
#include "features/items/views/UguiCharacterIcon.h"

#include "views/UguiDraw.h"
#include "views/UguiIcon.h"
#include "views/UguiPanelDraw.h"

namespace Nuvero::Game {

UguiCharacterIcon::UguiCharacterIcon(Node* parent, const std::string& name)
    : icon(UguiPanelDraw::NewIcon(parent, name)) {}

void UguiCharacterIcon::SetVisible(bool visible) {
  UguiDraw::SetVisible(icon->Node(), visible);
}

bool UguiCharacterIcon::Apply(int32_t kind, int32_t id, int32_t transform, int32_t x, int32_t y,
                              int32_t width, int32_t height, int32_t anchor) {
  // Zoom is part of the key so that a zoom change places the icon again even with the same
  // arguments. Visibility is not, so SetVisible leaves the key alone.
  const std::array<int32_t, 9> key{kind, id, transform, x, y, width, height, anchor, UguiPanelDraw::Zoom()};
  if (key == applied) return false;
  applied = key;
  return true;
}

void UguiCharacterIcon::Natural(int32_t iconId, int32_t transform, int32_t x, int32_t y, int32_t anchor) {
  if (Apply(NaturalKind, iconId, transform, x, y, 0, 0, anchor))
    UguiPanelDraw::SetIcon(icon, iconId, transform, x, y, anchor);
}

void UguiCharacterIcon::Stretched(int32_t iconId, int32_t transform, int32_t x, int32_t y, int32_t width,
                                  int32_t height) {
  if (Apply(StretchedKind, iconId, transform, x, y, width, height, 0))
    UguiPanelDraw::SetStretched(icon, iconId, transform, x, y, width, height);
}

void UguiCharacterIcon::Fill(int32_t argb, int32_t x, int32_t y, int32_t width, int32_t height) {
  if (!Apply(FillKind, argb, 0, x, y, width, height, 0)) return;
  const int32_t zoom = UguiPanelDraw::Zoom();
  if (width != 0 && height != 0) {
    // Only the size is scaled here; x and y are passed on as given. At zoom 2 a 40 by 1 rectangle
    // is passed as 80 by 2.
    UguiPanelDraw::SetSolid(icon, argb, x, y, width * zoom, height * zoom);
  } else {
    UguiPanelDraw::SetSolid(icon, TransparentArgb, x, y, 1, 1);
  }
}

void UguiCharacterIcon::FillRgb(int32_t rgb, int32_t x, int32_t y, int32_t width, int32_t height) {
  Fill(UguiDraw::OpaqueRgb(rgb), x, y, width, height);
}

}  // namespace Nuvero::Game
