#pragma once

#include <cstdint>

#include "platform/RetainedBehaviour.h"
#include "views/UguiPendingElements.h"

namespace Nuvero::Game {

class UguiIcon;

// The pulsing notification dot: client icon 713 shrinking and fading over
// 140 ticks and back, the same for every badge in a frame.
class UguiBadge : public Engine::Platform::RetainedBehaviour, public IUguiPendingElement {
 public:
  static constexpr int32_t BadgeIconId = 713;
  static constexpr int32_t PulseTicksPerStep = 7;
  static constexpr int32_t PulseStep = 4;
  static constexpr int32_t PulseSteps = 10;
  static constexpr int32_t CenterOffset = 4;

  // 0 (full size, opaque) .. 40.
  static int32_t CurrentPulse();
  static int32_t PulseAt(int32_t tick);

  void Configure(UguiIcon* iconValue, int32_t px, int32_t py);
  void SetPosition(int32_t px, int32_t py);
  // Off: the badge leaves its icon alone (an owner pulses it instead).
  void SetPulsing(bool on) { pulsing = on; }
  bool IsPulsing() const { return pulsing; }
  UguiIcon* Icon() const { return icon; }
  void ApplyPending() override;
  void Refresh();
  void LateUpdate() override { Refresh(); }

 private:
  UguiIcon* icon = nullptr;
  int32_t x = 0;
  int32_t y = 0;
  int32_t appliedPulse = -1;
  int32_t appliedX = 0;
  int32_t appliedY = 0;
  bool pulsing = true;
};

}  // namespace Nuvero::Game
