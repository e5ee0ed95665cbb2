/*
 * Mirrors a plain button through a bound widget: each Draw marks the item used, applies the panel
 * clip, then moves, refreshes and paints the widget.
 */
#include "views/hud/UguiHudButtonItem.h"

#include <typeinfo>

#include "ui/Button.h"
#include "views/UguiButtonWidget.h"

namespace Nuvero::Game {

// The clip must be built before the widget, which is created under its content node.
UguiHudButtonItem::UguiHudButtonItem(Node* parent, Button& button)
    : UguiHudControlItem(button, ItemKind::Button),
      clip(parent, "Button"),
      widget(std::make_unique<UguiButtonWidget>(clip.Content())) {
  widget->Bind(&button);
}

UguiHudButtonItem::~UguiHudButtonItem() = default;

bool UguiHudButtonItem::Supports(const Button& button) {
  // Comparing typeid rejects subclasses, which a dynamic_cast would accept.
  return typeid(button) == typeid(Button) && button.overlayEffect == nullptr;
}

void UguiHudButtonItem::SetShown(bool visible) {
  if (shown == visible) return;
  shown = visible;
  Root()->SetActive(visible);
}

void UguiHudButtonItem::Draw(const UguiHudClipRect& panelClip) {
  used = true;
  SetShown(true);
  clip.ApplyPanelClip(panelClip);
  widget->MoveTo(Control().GetScreenX(), Control().GetScreenY());
  widget->Refresh();
  widget->PaintIslands();
}

}  // namespace Nuvero::Game
