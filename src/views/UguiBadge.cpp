/*
 * Makes a badge icon shrink and fade in a repeating pulse driven by the game tick, redrawing only
 * when the pulse or position has changed.
 */
#include "views/UguiBadge.h"

#include "data/DataCenter.h"
#include "views/UguiDraw.h"
#include "views/UguiIcon.h"

namespace Nuvero::Game {

int32_t UguiBadge::PulseAt(int32_t t) {
  const int32_t cycle = PulseTicksPerStep * PulseSteps * 2;
  // The step within the current cycle. It climbs to PulseSteps and is then mirrored, so one step
  // past the peak equals one step before it.
  const int32_t s = t / PulseTicksPerStep - (t / cycle) * (PulseSteps * 2);
  return PulseStep * (s <= PulseSteps ? s : PulseSteps * 2 - s);
}

int32_t UguiBadge::CurrentPulse() {
  return PulseAt(DataCenter::GetInstance().gameTick);
}

void UguiBadge::Configure(UguiIcon* iconValue, int32_t px, int32_t py) {
  icon = iconValue;
  x = px;
  y = py;
  // Forces a redraw, as a new icon may arrive with the same position and pulse.
  appliedPulse = -1;
  Refresh();
}

void UguiBadge::SetPosition(int32_t px, int32_t py) {
  if (px == x && py == y) return;
  x = px;
  y = py;
  EnqueueOnce();
}

void UguiBadge::ApplyPending() {
  ClearQueued();
  Refresh();
}

void UguiBadge::Refresh() {
  if (icon == nullptr || !pulsing) return;
  const int32_t p = CurrentPulse();
  if (p == appliedPulse && x == appliedX && y == appliedY) return;
  appliedPulse = p;
  appliedX = x;
  appliedY = y;
  UguiDraw::SetClientIconScaled(icon, BadgeIconId, 0, x + CenterOffset, y + CenterOffset, 100 - p,
                                UguiDraw::AnchorCenter);
  // Opacity drops half as fast as size: a pulse of 20 gives 80 percent scale and 0.9 alpha.
  icon->SetTint(Engine::Platform::Color{1, 1, 1, static_cast<float>(100 - p / 2) / 100.0f});
}

}  // namespace Nuvero::Game
