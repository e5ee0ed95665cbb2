/*
 * Converts a control's container-relative position to screen coordinates and brackets its
 * scroll-view painting; BeginScrollView must be paired with EndScrollView, which restores clip and
 * origin.
 */
#include "ui/UiControl.h"

#include <algorithm>

#include "render/Graphics.h"
#include "ui/ScrollView.h"
#include "ui/UiContainer.h"

namespace Nuvero::Game {

// Adds the parent's own cx, not its GetScreenX, so a container's position counts as a screen
// position.
int32_t UiControl::GetScreenX() const {
  return parent != nullptr ? parent->cx + cx : cx;
}

int32_t UiControl::GetScreenY() const {
  return parent != nullptr ? parent->cy + cy : cy;
}

void UiControl::BeginScrollView(Graphics& g, ScrollView& view) {
  try {
    savedClip.Save(g);
    view.BeginPaint(g, GetScreenX(), GetScreenY(), std::min<int32_t>(g.clipWidth, view.width),
                    std::min<int32_t>(g.clipHeight, view.height));
  } catch (const std::exception&) {
    // Painting goes on unclipped; EndScrollView restores what was saved.
  }
}

void UiControl::EndScrollView(Graphics& g) {
  savedClip.Restore(g);
  g.Translate(GetScreenX(), GetScreenY());
}

}  // namespace Nuvero::Game
