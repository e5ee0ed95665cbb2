/*
 * Provides what the components share: setting the drawing origin, entering and leaving a scroll
 * view, and refilling the touch regions. The regions made here are what the pointer handlers of
 * UiContainer search, so a component cannot be hit before its first rebuild.
 */
#include "ui/UiComponent.h"

#include "core/DynamicTypeCheck.h"
#include "core/Utils.h"
#include "render/Graphics.h"
#include "ui/ScrollView.h"
#include "ui/UiContainer.h"
#include "ui/UiControl.h"

namespace Nuvero::Game {

void UiComponent::TranslateTo(Graphics& g, int32_t x, int32_t y) {
  // Translate is relative, so the present offset is undone first: going from (30, 40) to (5, 5)
  // moves by (-30, -40) and then by (5, 5).
  g.Translate(-g.translateX, -g.translateY);
  g.Translate(x, y);
}

void UiComponent::PaintTranslated(Graphics& g) {
  const int32_t oldX = g.translateX, oldY = g.translateY;
  TranslateTo(g, GetScreenX(), GetScreenY());
  Paint(g);
  TranslateTo(g, oldX, oldY);
}

void UiComponent::BeginScrollView(Graphics& g, ScrollView& view) {
  view.BeginPaint(g, GetScreenX(), GetScreenY(), view.width, view.height);
}

void UiComponent::EndScrollView(Graphics& g) {
  // Starting again from zero drops whatever offset the view left behind, so drawing after the view
  // goes on from the component's own position.
  TranslateTo(g, 0, 0);
  g.ResetClip();
  g.Translate(GetScreenX(), GetScreenY());
}

void UiComponent::TranslateToView(Graphics& g, ScrollView& view) {
  view.BeginPaintUnclipped(g, GetScreenX(), GetScreenY(), view.width, view.height);
}

void UiComponent::PaintTouchRegionsDebug(Graphics& g) {
  const int32_t oldX = g.translateX, oldY = g.translateY;
  TranslateTo(g, cx, cy);
  g.SetColor(static_cast<int32_t>(0xFFFF0000u));
  if (touchRegions) {
    for (const auto& r : touchRegions->regions) g.DrawRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
  }
  TranslateTo(g, oldX, oldY);
}

void UiComponent::RebuildTouchRegions() {
  try {
    if (!touchRegions) touchRegions = std::make_unique<TouchRegionSet>();
    auto& regions = touchRegions->regions;
    // Only the list is emptied; pressedIndex and the press point stay, which lets a press go on
    // across rebuilds.
    regions.clear();
    CreateTouchRegions(regions);
    // A control's regions are kept in its container's coordinates.
    // The type alone tells whether the component is a control: remembered, not cast each time.
    if (auto* control = IsDynamicType<UiControl>(this) ? static_cast<UiControl*>(this) : nullptr;
        control != nullptr && control->parent != nullptr) {
      // With the parent at 100 and the control at 20, an edge at 0 becomes 100. A touch at 125 is
      // tested as 125 - 20 = 105, which lies 5 units inside.
      const int32_t dx = control->parent->cx, dy = control->parent->cy;
      for (auto& r : regions) {
        r.left += dx;
        r.right += dx;
        r.top += dy;
        r.bottom += dy;
      }
    }
  } catch (const std::exception& e) {
    Utils::Println(e);
  }
}

bool UiComponent::IsRegionPressed(int32_t) const {
  return touchRegions && touchRegions->IsRegionPressed(0);
}

void UiComponent::SortByLayer(std::vector<std::shared_ptr<UiContainer>>& list) {
  for (size_t i = 0; i + 1 < list.size(); ++i) {
    for (size_t j = i + 1; j < list.size(); ++j) {
      if (!list[i] || !list[j]) return;
      // Equal layers may still change places: 2a, 2b, 1 becomes 1, 2b, 2a.
      if (list[j]->layer < list[i]->layer) std::swap(list[i], list[j]);
    }
  }
}

}  // namespace Nuvero::Game
