#pragma once

#include <cstdint>

namespace Nuvero::Game {

// The turning of a prize wheel whose result the server decides. A spin starts at angle 0 and
// turns at its start speed until the server names the sector to land in; from then on the speed
// drops by SpeedStep on every `slowdownEvery`-th tick down to LowestSpeed, and on those ticks the
// wheel stops once its angle lies between the sector's start plus the spin's margin and the
// sector's end. The tick counter runs on across spins. A spin that is not answered within
// AnswerLimitMillis, or whose answer names no sector of the wheel, stops where it stands, so the
// window's button works again.
class WheelSpin {
 public:
  static constexpr int32_t FullTurn = 360;
  static constexpr int32_t SpeedStep = 5;
  static constexpr int32_t LowestSpeed = 5;
  static constexpr int64_t AnswerLimitMillis = 10000;
  static constexpr int32_t NoSector = -1;

  explicit WheelSpin(int32_t slowdownEvery, int32_t startSpeed) : every(slowdownEvery), speed(startSpeed) {}

  // A new spin from angle 0, awaiting its answer.
  void Start(int32_t startSpeed, int32_t margin, int64_t nowMillis) {
    spinning = true;
    target = NoSector;
    outOfTable = false;
    angle = 0;
    speed = startSpeed;
    stopOffset = margin;
    startedAt = nowMillis;
  }
  // The answer: the sector to stop in, of a wheel of `sectorCount` sectors.
  void Land(int32_t sector, int32_t sectorCount) {
    if (sector >= 0 && sector < sectorCount) {
      target = sector;
    } else {
      outOfTable = true;
    }
  }
  // One game tick; `bounds(sector, start, end)` gives a sector's angles. True on the tick the spin
  // ends.
  template <typename SectorBounds>
  bool Tick(int64_t nowMillis, SectorBounds bounds) {
    if (!spinning) return false;
    if (outOfTable || (target < 0 && nowMillis - startedAt >= AnswerLimitMillis)) {
      spinning = false;
      return true;
    }
    ++ticks;
    // The angle restarts at 0 rather than wrapping the remainder.
    angle = angle + speed < FullTurn ? angle + speed : 0;
    if (ticks % every != 0 || target < 0) return false;
    speed -= SpeedStep;
    if (speed > LowestSpeed - 1) return false;
    speed = LowestSpeed;
    int32_t start = 0;
    int32_t end = 0;
    bounds(target, start, end);
    if (angle - stopOffset >= start && angle <= end) {
      spinning = false;
      return true;
    }
    return false;
  }

  // Turns the resting wheel to `value` degrees.
  void SetAngle(int32_t value) { angle = value; }
  void SetStopOffset(int32_t value) { stopOffset = value; }

  int32_t Angle() const { return angle; }
  int32_t Speed() const { return speed; }
  int32_t Target() const { return target; }
  int32_t Ticks() const { return ticks; }
  int32_t StopOffset() const { return stopOffset; }
  bool Spinning() const { return spinning; }

 private:
  int32_t every;
  int32_t angle = 0;
  int32_t speed;
  int32_t target = NoSector;
  int32_t ticks = 0;
  int32_t stopOffset = 0;
  int64_t startedAt = 0;
  bool spinning = false;
  bool outOfTable = false;
};

}  // namespace Nuvero::Game
