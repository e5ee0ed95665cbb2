/*
 * Slides a list of slots into place one after another. ResetSlots puts them at their starting
 * offset, then each Update adds the acceleration to the speed and moves the slot at currentIndex.
 * On arrival the speed returns to 0 and the next slot starts; the last arrival, or the tick limit,
 * clears isRunning.
 */
#include "ui/SlideInAnimator.h"

#include <algorithm>
#include <string>

#include "core/Errors.h"

namespace Nuvero::Game {

SlideInAnimator::SlideInAnimator(int32_t, int32_t, int32_t offset, int32_t accel, int8_t mode, int32_t count)
    : SlideInAnimator(0, 0, offset, accel, mode, count, 0) {}

SlideInAnimator::SlideInAnimator(int32_t x, int32_t, int32_t offset, int32_t accel, int8_t mode,
                                 int32_t count, int32_t slotSize)
    : XYEntity(x, 0), acceleration(accel), direction(mode), startOffset(offset) {
  slots.resize(static_cast<size_t>(std::max(0, count)));
  // Sizes must be set before ResetSlots, which spaces the slots by their width or height.
  for (auto& slot : slots) slot.SetSize(slotSize, slotSize);
  ResetSlots();
}

const SizedEntity& SlideInAnimator::Slot(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= slots.size()) {
    throw IndexOutOfRangeException("slot " + std::to_string(index));
  }
  return slots[static_cast<size_t>(index)];
}

void SlideInAnimator::ResetSlots() {
  speed = 0;
  currentIndex = 0;
  isRunning = true;
  tickCount = 0;
  const int32_t o = startOffset;
  // In the column and row layouts only one axis is offset; the other is final at once. With height
  // 20 and spacing 5, slot 2 gets y = cy + 50.
  for (size_t i = 0; i < slots.size(); ++i) {
    auto& s = slots[i];
    const int32_t n = static_cast<int32_t>(i);
    switch (direction) {
      case 0:
        s.SetXY(cx - o, cy + n * (s.height + spacing));
        break;
      case 1:
        s.SetXY(cx + o, cy + n * (s.height + spacing));
        break;
      case 2:
      case 4:
        s.SetXY(cx - o, cy);
        break;
      case 3:
      case 5:
        s.SetXY(cx + o, cy);
        break;
      case 7:
        s.SetXY(cx + n * (s.width + spacing), cy - o);
        break;
      case 8:
        s.SetXY(cx + n * (s.width + spacing), cy + o);
        break;
      default:
        break;
    }
  }
}

void SlideInAnimator::MoveCurrent(bool alongX, bool adds, int32_t target) {
  auto& s = slots[static_cast<size_t>(currentIndex)];
  int16_t& v = alongX ? s.cx : s.cy;
  v = static_cast<int16_t>(adds ? v + speed : v - speed);
  // A step past the target is cut back to it. With acceleration 2, a slot going from -10 to 0
  // passes -8 and -4, then reaches 2 and is set to 0.
  if (adds ? v >= target : v <= target) {
    v = static_cast<int16_t>(target);
    speed = 0;
    ++currentIndex;
    if (static_cast<size_t>(currentIndex) >= slots.size()) isRunning = false;
  }
}

void SlideInAnimator::SlideFromLeft() {
  MoveCurrent(true, true, cx);
}

void SlideInAnimator::SlideFromRight() {
  MoveCurrent(true, false, cx);
}

// Each later slot stops beside the one before, which is already at rest because slots move in
// index order. With cx = 0, width 20 and spacing 5, the targets are 0, -25 and -50.
void SlideInAnimator::SlideFromLeftStacked() {
  const auto i = static_cast<size_t>(currentIndex);
  MoveCurrent(true, true, i == 0 ? cx : slots[i - 1].cx - slots[i - 1].width - spacing);
}

void SlideInAnimator::SlideFromRightStacked() {
  const auto i = static_cast<size_t>(currentIndex);
  MoveCurrent(true, false, i == 0 ? cx : slots[i - 1].cx + slots[i - 1].width + spacing);
}

void SlideInAnimator::SlideFromTop() {
  MoveCurrent(false, true, cy);
}

void SlideInAnimator::SlideFromBottom() {
  MoveCurrent(false, false, cy);
}

void SlideInAnimator::Update() {
  if (!isRunning) return;
  speed += acceleration;
  ++tickCount;
  // An empty list finishes here on its first tick, before a slot could be indexed.
  if (tickCount > 100 || slots.empty()) {
    for (auto& s : slots) s.SetXY(cx, cy);
    speed = 0;
    currentIndex = static_cast<int32_t>(slots.size());
    isRunning = false;
    return;
  }
  if (static_cast<size_t>(currentIndex) >= slots.size()) return;
  switch (direction) {
    case 0:
      SlideFromLeft();
      break;
    case 1:
      SlideFromRight();
      break;
    case 2:
    case 5:
      SlideFromLeftStacked();
      break;
    case 3:
    case 4:
      SlideFromRightStacked();
      break;
    case 7:
      SlideFromTop();
      break;
    case 8:
      SlideFromBottom();
      break;
    default:
      break;
  }
}

}  // namespace Nuvero::Game
