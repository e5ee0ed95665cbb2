/*
 * Runs a group of HUD controls as one unit: it keeps their bounding box, animates the group
 * between full size and 0 x 0, shifts it along with its anchor and paints it. Adding or removing a
 * control ends in RecalcBounds, which stores the measured box as the expanded size. Expand and
 * Collapse start two size tweens and note the direction in toggleState; Update advances them and
 * calls SetExpanded once both have stopped. A move set by MoveAnchorTo waits in Update until the
 * panel is collapsed and still. Paint reads this state to choose the clip and to decide whether
 * the contents show.
 */
#include "game/HudPanel.h"

#include <algorithm>
#include <limits>

#include "core/AngleTables.h"
#include "data/DataCenter.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "ui/Button.h"
#include "ui/MainScreen.h"
#include "ui/UiControl.h"

namespace Nuvero::Game {

void HudPanel::ScreenOrigin(int32_t& x, int32_t& y) {
  const auto& screen = DataCenter::GetInstance().currentScreen;
  x = screen ? screen->cx : 0;
  y = screen ? screen->cy : 0;
}

HudPanel::HudPanel(UiContainer* ownerContainer, int8_t anchor, int32_t type)
    : widthAnim(this, ValueTween::PropertyWidth, 0),
      heightAnim(this, ValueTween::PropertyHeight, 0),
      owner(ownerContainer),
      anchorMode(anchor),
      panelType(static_cast<int8_t>(type)) {}

HudPanel::HudPanel(UiContainer* ownerContainer, int8_t) : HudPanel(ownerContainer, AnchorBottomLeft, 0) {}

HudPanel::~HudPanel() {
  for (const auto& c : controls) {
    // A control that has since been added to another panel keeps that panel's link.
    if (c && c->hudPanel == this) c->hudPanel = nullptr;
  }
}

// ---- Controls -------------------------------------------------------------------------------------

void HudPanel::AddControl(const std::shared_ptr<UiControl>& control) {
  if (!control) return;
  control->hudPanel = this;
  controls.insert(controls.begin(), control);
  RecalcBounds();
}

// Taking out the last entry makes the one before it the anchor. Even when nothing matches, the
// bounds are measured again, which ends a running expand or collapse.
void HudPanel::RemoveControl(const UiControl* control) {
  std::erase_if(controls, [control](const auto& c) { return c.get() == control; });
  RecalcBounds();
}

std::shared_ptr<UiControl> HudPanel::GetAnchorControl() const {
  return controls.empty() ? nullptr : controls.back();
}

// The control goes just before the anchor, which must stay last: bringing A forward in [A, B, C,
// anchor] gives [B, C, A, anchor].
void HudPanel::BringToFront(UiControl* control) {
  const auto found =
      std::find_if(controls.begin(), controls.end(), [control](const auto& c) { return c.get() == control; });
  if (found == controls.end()) return;
  const auto previousAnchor = controls.back();
  const auto moved = *found;
  controls.erase(found);
  controls.push_back(moved);
  if (moved != previousAnchor) {
    std::erase(controls, previousAnchor);
    controls.push_back(previousAnchor);
  }
}

// ---- Size and state -------------------------------------------------------------------------------

void HudPanel::RecalcBounds() {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  bool first = true;
  for (const auto& c : controls) {
    if (!c) continue;
    const int32_t x = c->cx, y = c->cy;
    // The first control seeds the box, as starting from the zeros would stretch it to the origin.
    // Controls at (10, 20) of 30 x 40 and (50, 10) of 20 x 20 give (10, 10) and 60 x 50. No
    // controls give 0 x 0 at (0, 0).
    if (first) {
      left = x, top = y, right = x + c->width, bottom = y + c->height;
      first = false;
      continue;
    }
    left = std::min(left, x);
    top = std::min(top, y);
    right = std::max(right, x + c->width);
    bottom = std::max(bottom, y + c->height);
  }
  SetXY(left, top);
  SetSize(std::max(0, right - left), std::max(0, bottom - top));
  widthAnim.MoveTo(width);
  heightAnim.MoveTo(height);
  expandedWidth = width;
  expandedHeight = height;
  // A toggle in progress was aimed at the old box, so it jumps to its target state.
  if (toggleState == ToggleExpanding) {
    SetExpanded(true);
  } else if (toggleState == ToggleCollapsing) {
    SetExpanded(false);
  } else if (!isExpanded) {
    // A collapsed panel returns to 0 x 0 but keeps the measured box in the expanded size, which
    // the next Expand grows to.
    SetSize(0, 0);
    widthAnim.MoveTo(width);
    heightAnim.MoveTo(height);
  }
}

void HudPanel::SetExpanded(bool expanded) {
  // Clearing toggleState and userToggled ends the animation for IsAnimating and
  // ShouldPaintContents. The tweens are then set to the new size so that the next Update does not
  // pull it away.
  toggleState = ToggleNone;
  isExpanded = expanded;
  userToggled = false;
  if (expanded) {
    SetSize(expandedWidth, expandedHeight);
  } else {
    SetSize(0, 0);
  }
  widthAnim.MoveTo(width);
  heightAnim.MoveTo(height);
}

void HudPanel::Expand() {
  userToggled = true;
  // A second call during a size tween skips the rest of the animation; SetExpanded also clears the
  // userToggled set above.
  if (widthAnim.IsRunning() || heightAnim.IsRunning()) {
    SetExpanded(true);
    widthAnim.MoveTo(expandedWidth);
  } else {
    toggleState = ToggleExpanding;
    widthAnim.MoveTo(expandedWidth);
  }
  heightAnim.MoveTo(expandedHeight);
  // Already at the expanded size (an expanded or an empty panel): no tween would ever end the
  // expansion, so it ends now.
  if (toggleState == ToggleExpanding && !widthAnim.IsRunning() && !heightAnim.IsRunning()) SetExpanded(true);
}

void HudPanel::Collapse() {
  userToggled = true;
  if (widthAnim.IsRunning() || heightAnim.IsRunning()) {
    SetExpanded(false);
    return;
  }
  if (!isExpanded) {
    // Already collapsed: its 0 x 0 must not become the expanded size.
    SetExpanded(false);
    return;
  }
  toggleState = ToggleCollapsing;
  // The size must be taken before the tweens shrink it. isExpanded stays true until the collapse
  // settles, which keeps the contents painted meanwhile.
  expandedWidth = width;
  expandedHeight = height;
  widthAnim.MoveTo(0);
  heightAnim.MoveTo(0);
  if (!widthAnim.IsRunning() && !heightAnim.IsRunning()) SetExpanded(false);
}

bool HudPanel::IsExpandedOrExpanding() const {
  // toggleState is asked first because isExpanded holds the old state until the animation settles.
  if (toggleState == ToggleExpanding) return true;
  if (toggleState == ToggleCollapsing) return false;
  return isExpanded;
}

bool HudPanel::IsAnimating() const {
  return widthAnim.IsRunning() || heightAnim.IsRunning() || toggleState > ToggleNone;
}

bool HudPanel::ShouldPaintContents() const {
  // isExpanded is still false while a panel grows, so userToggled is what lets its contents show.
  if (userToggled && (width > 0 || cy > 0)) return true;
  return isExpanded;
}

// ---- Anchor moves ---------------------------------------------------------------------------------

void HudPanel::MoveAnchorTo(int32_t x, int32_t y, bool expandAfter) {
  expandAfterMove = expandAfter;
  auto anchor = GetAnchorControl();
  if (!anchor) return;
  // The shared pointer keeps the control alive for the tweens, which work on its raw pointer.
  // Nothing moves yet: Update runs the tweens, and a new call replaces a pending move.
  moveControl = anchor;
  moveXAnim = std::make_unique<ValueTween>(anchor.get(), ValueTween::PropertyX, anchor->cx);
  moveYAnim = std::make_unique<ValueTween>(anchor.get(), ValueTween::PropertyY, anchor->cy);
  moveXAnim->MoveTo(x);
  moveYAnim->MoveTo(y);
}

void HudPanel::MoveOthersBy(int32_t dx, int32_t dy, const UiControl* except) {
  for (const auto& c : controls) {
    // In Update the excepted control has already been moved by its tweens and would otherwise move
    // twice.
    if (c && c.get() != except) c->SetXY(c->cx + dx, c->cy + dy);
  }
  RecalcBounds();
}

void HudPanel::Update() {
  const bool widthDone = widthAnim.Update();
  const bool heightDone = heightAnim.Update();
  // Width and height may finish on different ticks, so the state settles with the later one.
  if ((widthDone && !heightAnim.IsRunning()) || (heightDone && !widthAnim.IsRunning())) {
    SetExpanded(toggleState == ToggleExpanding);
  }
  if (!moveXAnim || !moveYAnim || !moveControl) return;
  // The move is put off, not dropped, while the panel is open or animating or its anchor is
  // pressed.
  if (IsExpandedOrExpanding() || IsAnimating()) return;
  const auto anchor = GetAnchorControl();
  if (!anchor || anchor->IsRegionPressed(0)) return;
  const int32_t oldX = moveControl->cx, oldY = moveControl->cy;
  moveXAnim->Update();
  moveYAnim->Update();
  // The others follow the step the control really made: if its x goes from 100 to 92, they shift
  // by -8 and the spacing holds.
  MoveOthersBy(moveControl->cx - oldX, moveControl->cy - oldY, moveControl.get());
  if (!moveXAnim->IsRunning() && !moveYAnim->IsRunning()) {
    moveXAnim.reset();
    moveYAnim.reset();
    moveControl.reset();
    if (expandAfterMove) Expand();
  }
}

// ---- Radial layout --------------------------------------------------------------------------------

void HudPanel::SetRadialLayout(const std::vector<std::shared_ptr<Button>>& radialList, int32_t centerX,
                               int32_t centerY, int32_t radius, int32_t, int32_t) {
  radialControls = radialList;
  radialCenterX = centerX;
  radialCenterY = centerY;
  radialRadius = radius;
  radialStartAngle = RadialStartAngle;
  radialAngleStep = RadialAngleStep;
  LayoutRadial();
}

void HudPanel::RadialOffset(int32_t radius, int32_t degrees, int32_t& dx, int32_t& dy) {
  const auto& c = AngleTables::cosTable;
  // The % operator keeps the sign, so -30 needs the 360 added to become 330. A nonzero multiple of
  // 360 takes the last branch, which reads entries 0 and 90 just as angle 0 does.
  int32_t a = degrees % 360;
  if (a < 0) a += 360;
  if (a == 0 && degrees != 0) a = 360;
  // Each branch folds the angle into entries 0 to 90 and sets the signs of its quadrant: 120
  // degrees reads c[60] for dx and c[30] for dy, both negated. Multiplying before dividing by 1000
  // keeps the precision.
  if (a <= 90) {
    dx = radius * c[static_cast<size_t>(a)] / 1000;
    dy = -(radius * c[static_cast<size_t>(90 - a)] / 1000);
  } else if (a <= 180) {
    dx = -(radius * c[static_cast<size_t>(180 - a)] / 1000);
    dy = -(radius * c[static_cast<size_t>(a - 90)] / 1000);
  } else if (a <= 270) {
    dx = -(radius * c[static_cast<size_t>(a - 180)] / 1000);
    dy = radius * c[static_cast<size_t>(270 - a)] / 1000;
  } else {
    dx = radius * c[static_cast<size_t>(360 - a)] / 1000;
    dy = radius * c[static_cast<size_t>(a - 270)] / 1000;
  }
}

void HudPanel::LayoutRadial() {
  for (size_t i = 0; i < radialControls.size(); ++i) {
    const auto& button = radialControls[i];
    // A null entry leaves a gap, as the angle comes from the index: entries 0, 1 and 2 sit at 78,
    // 116 and 154 degrees.
    if (!button) continue;
    int32_t dx = 0, dy = 0;
    RadialOffset(radialRadius, radialStartAngle + static_cast<int32_t>(i) * radialAngleStep, dx, dy);
    button->SetXY(radialCenterX + dx - button->width / 2, radialCenterY + dy - button->height / 2);
  }
  RecalcBounds();
}

// ---- Painting -------------------------------------------------------------------------------------

bool HudPanel::TryGetAnimationClip(int32_t& clipX, int32_t& clipY, int32_t& clipWidth,
                                   int32_t& clipHeight) const {
  clipX = clipY = clipWidth = clipHeight = 0;
  if (!widthAnim.IsRunning() && !heightAnim.IsRunning()) return false;
  const int32_t x = cx, y = cy, w = width, h = height, ew = expandedWidth, eh = expandedHeight;
  switch (anchorMode) {
    case AnchorTopLeft:
      SetClipRect(x, y, w, h, clipX, clipY, clipWidth, clipHeight);
      return true;
    case AnchorTopRight:
      // Adding the width still missing holds the right edge in place: x 100, expanded width 80 and
      // current width 20 clip from 160 to 180.
      SetClipRect(x + ew - w, y, w, h, clipX, clipY, clipWidth, clipHeight);
      return true;
    case AnchorBottomLeft:
      SetClipRect(x, y + eh - h, w, h, clipX, clipY, clipWidth, clipHeight);
      return true;
    case AnchorBottomRight:
      SetClipRect(x + ew - w, y + eh - h, w, h, clipX, clipY, clipWidth, clipHeight);
      return true;
    case AnchorTopEdge:
      // The edge modes animate one dimension and give the other its full expanded size from the
      // start.
      SetClipRect(x, y, ew, h, clipX, clipY, clipWidth, clipHeight);
      return true;
    case AnchorBottomEdge:
      SetClipRect(x, y + eh - h, ew, h, clipX, clipY, clipWidth, clipHeight);
      return true;
    case AnchorRightEdge:
      SetClipRect(x + ew - w, y, w, eh, clipX, clipY, clipWidth, clipHeight);
      return true;
    case AnchorLeftEdge:
      SetClipRect(x, y, w, eh, clipX, clipY, clipWidth, clipHeight);
      return true;
    default:
      return false;
  }
}

void HudPanel::SetClipRect(int32_t x, int32_t y, int32_t w, int32_t h, int32_t& outX, int32_t& outY,
                           int32_t& outW, int32_t& outH) {
  outX = x;
  outY = y;
  outW = w;
  outH = h;
}

void HudPanel::BeginClip(Graphics& g, int32_t x, int32_t y, int32_t clipW, int32_t clipH) {
  savedClip.Save(g);
  // Both limits are read before SetClip replaces them, so the new clip is no larger than the one
  // in force.
  const int32_t w = std::min(g.clipWidth, clipW);
  const int32_t h = std::min(g.clipHeight, clipH);
  TranslateTo(g, x, y);
  g.SetClip(0, 0, w, h);
}

void HudPanel::EndClip(Graphics& g) {
  savedClip.Restore(g);
}

void HudPanel::Paint(Graphics& g) {
  const int32_t entryX = g.translateX, entryY = g.translateY;
  int32_t screenX = 0, screenY = 0;
  ScreenOrigin(screenX, screenY);
  int32_t clipX = 0, clipY = 0, clipW = 0, clipH = 0;
  const bool clipped = TryGetAnimationClip(clipX, clipY, clipW, clipH);
  if (clipped) BeginClip(g, clipX, clipY, clipW, clipH);
  if (ShouldPaintContents()) {
    TranslateTo(g, cx + screenX, cy + screenY);
    if (panelType == PanelTypeMenuIcons) PaintMenuIcons(g);
    // The anchor is left out and painted after EndClip, so it stays visible on a collapsed panel.
    // The i + 1 form also holds for an empty list, where size() - 1 would wrap.
    for (size_t i = 0; i + 1 < controls.size(); ++i) {
      const auto& c = controls[i];
      if (!c) continue;
      TranslateTo(g, c->GetScreenX(), c->GetScreenY());
      c->Paint(g);
    }
    TranslateTo(g, cx + screenX, cy + screenY);
    if (panelType == PanelTypeEffectIcons) {
      PaintEffectIcons(g);
    } else if (panelType == PanelTypeSkillCooldowns) {
      PaintSkillCooldowns(g);
    } else if (panelType == PanelTypeInfoLines) {
      for (const auto& line : CollectInfoLines()) {
        GameFont::DrawPlainString(g, line.Text, width - 5, line.Y, Graphics::AlignRight, line.Color);
      }
    }
  }
  // This stands outside the ShouldPaintContents test, so a collapsed panel paints its status block
  // too.
  if (panelType == PanelTypeStatus && anchorMode == AnchorTopLeft) {
    TranslateTo(g, 0, 0);
    PaintStatusBlock(g);
  }
  if (clipped) EndClip(g);
  if (const auto anchor = GetAnchorControl()) {
    TranslateTo(g, anchor->GetScreenX(), anchor->GetScreenY());
    anchor->Paint(g);
  }
  TranslateTo(g, entryX, entryY);
}

}  // namespace Nuvero::Game
