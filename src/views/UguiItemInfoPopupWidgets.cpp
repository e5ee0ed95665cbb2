/*
 * Shows the item detail popup and the quick-action popup by passing their state to reusable parts.
 * Refresh places the parts, PaintIslands does the later immediate painting, and Unbind lets go of
 * what the parts hold. The quick-action widget also runs its popup's frame logic in PaintIslands,
 * and that call can close the popup.
 */
#include "views/UguiItemInfoPopupWidgets.h"

#include "views/UguiDraw.h"

namespace Nuvero::Game {

// ---- Detail popup -----------------------------------------------------------------

UguiItemInfoPopupWidget::UguiItemInfoPopupWidget(Node* parent)
    : UguiControlWidget<ItemInfoPopup>(parent, "ItemInfoPopup"), body(Root(), "info") {}

void UguiItemInfoPopupWidget::Refresh(ItemInfoPopup& popup) {
  body.Refresh(popup, 0, 0);
}

void UguiItemInfoPopupWidget::PaintIslands() {
  if (Target() != nullptr) body.PaintIslands();
}

void UguiItemInfoPopupWidget::Unbind() {
  UguiControlWidget<ItemInfoPopup>::Unbind();
  body.Release();
}

// ---- Quick-action popup -----------------------------------------------------------

UguiItemQuickActionPopupWidget::UguiItemQuickActionPopupWidget(Node* parent)
    : UguiControlWidget<ItemQuickActionPopup>(parent, "ItemQuickActionPopup"),
      bar(UguiDraw::Group(Root(), "bar", 0, 0)),
      barFrame(UguiPanelFrame::Create(bar, "frame")),
      barName(bar, "name"),
      barButtons(bar, "buttons"),
      info(Root(), "info") {
  // Both forms stay hidden until a Refresh finds the popup open.
  UguiDraw::SetVisible(bar, false);
  info.SetVisible(false);
}

void UguiItemQuickActionPopupWidget::Refresh(ItemQuickActionPopup& popup) {
  ItemInfoPopup* detail = popup.infoPopup.get();
  // Nothing shows while there is no detail popup, after a double tap, or before the open delay has
  // passed. Once open, isExpanded picks either the bar or the body, never both.
  const bool open = detail != nullptr && !popup.isDoubleTapped && ItemQuickActionPopup::HasOpenDelayElapsed();
  const bool barShown = open && !popup.isExpanded;
  infoShown = open && popup.isExpanded;
  UguiDraw::SetVisible(bar, barShown);
  info.SetVisible(infoShown);
  if (infoShown) {
    // The body is a child of this widget but must appear where the detail popup stands, so it gets
    // the difference: detail at (120, 80) and popup at (100, 50) give (20, 30).
    info.Refresh(*detail, detail->GetScreenX() - popup.GetScreenX(),
                 detail->GetScreenY() - popup.GetScreenY());
  } else {
    info.Release();
  }
  if (barShown) {
    barFrame->Set(0, 0, popup.barWidth, popup.barHeight, BarFillIconId, BarCornerIconId, BarEdgeIconId,
                  BarInset, BarInset);
    barName.Paint(detail->item.get(), NameX, NameY);
    barButtons.Refresh(popup.buttons);
  } else {
    barButtons.Hide();
  }
}

void UguiItemQuickActionPopupWidget::PaintIslands() {
  ItemQuickActionPopup* popup = Target();
  if (popup == nullptr) return;
  // The popup may remove itself from its parent: keep it alive through the call.
  const auto keep = popup->shared_from_this();
  // A true result means closed. The target is cleared here so that later calls stop at the null
  // check above.
  if (popup->RunFrameLogic()) {
    // Closed: nothing of it may show, nor be read again.
    UguiDraw::SetVisible(bar, false);
    info.SetVisible(false);
    infoShown = false;
    barButtons.Hide();
    info.Release();
    SetTarget(nullptr);
    return;
  }
  if (infoShown) info.PaintIslands();
}

void UguiItemQuickActionPopupWidget::Unbind() {
  UguiControlWidget<ItemQuickActionPopup>::Unbind();
  barButtons.Hide();
  info.Release();
}

}  // namespace Nuvero::Game
