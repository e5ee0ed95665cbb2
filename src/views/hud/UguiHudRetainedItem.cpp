/*
 * Applies the panel's clip first and then runs the derived control's DrawContent, so content is
 * drawn under the current clip.
 */
#include "views/hud/UguiHudRetainedItem.h"

namespace Nuvero::Game {

UguiHudRetainedItem::UguiHudRetainedItem(Node* parent, UiControl& control, ItemKind kind)
    : UguiHudControlItem(control, kind), clip(parent, ShortTypeName(control)) {}

void UguiHudRetainedItem::Draw(const UguiHudClipRect& panelClip) {
  clip.ApplyPanelClip(panelClip);
  DrawContent();
}

}  // namespace Nuvero::Game
