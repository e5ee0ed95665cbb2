/*
 * Paints a control through its own Paint inside an island, with the panel's clip set first and the
 * origin second.
 */
#include "views/hud/UguiHudIslandItem.h"

#include "render/Graphics.h"
#include "ui/UiControl.h"

namespace Nuvero::Game {

UguiHudIslandItem::UguiHudIslandItem(Node* parent, UiControl& control, ItemKind kind)
    : UguiHudControlItem(control, kind), island(parent, ShortTypeName(control)) {}

void UguiHudIslandItem::Draw(const UguiHudClipRect& clip) {
  Graphics& g = island.Begin();
  try {
    UguiHudIsland::ApplyPanelClip(g, clip);
    // This replaces the origin left by the clip, so the two offsets do not add up.
    UguiHudIsland::TranslateTo(g, Control().GetScreenX(), Control().GetScreenY());
    Control().Paint(g);
  } catch (...) {
    island.End();
    throw;
  }
  island.End();
}

}  // namespace Nuvero::Game
