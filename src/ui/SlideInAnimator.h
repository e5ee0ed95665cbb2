#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "render/SizedEntity.h"
#include "core/XYEntity.h"

namespace Nuvero::Game {

// Brings a row of slots in one after the other, each from rest with a growing
// speed, toward the anchor (cx, cy). Owners read the slot positions to paint.
class SlideInAnimator : public XYEntity {
 public:
  SlideInAnimator(int32_t x, int32_t y, int32_t offset, int32_t accel, int8_t mode, int32_t count);
  SlideInAnimator(int32_t x, int32_t y, int32_t offset, int32_t accel, int8_t mode, int32_t count,
                  int32_t slotSize);

  void ResetSlots();
  void Update();
  int32_t GetSlotX(int32_t index) const { return Slot(index).cx; }
  int32_t GetSlotY(int32_t index) const { return Slot(index).cy; }

  // The per-mode moves of Update.
  void SlideFromLeft();
  void SlideFromRight();
  void SlideFromLeftStacked();
  void SlideFromRightStacked();
  void SlideFromTop();
  void SlideFromBottom();

  bool isRunning = false;
  std::vector<SizedEntity> slots;
  int32_t acceleration = 0;
  int32_t speed = 0;
  int32_t direction = 0;
  int32_t currentIndex = 0;
  int32_t startOffset = 0;
  int32_t spacing = 5;
  int32_t tickCount = 0;

 private:
  const SizedEntity& Slot(int32_t index) const;
  // Moves the current slot along one axis and finishes it at the target.
  void MoveCurrent(bool alongX, bool adds, int32_t target);
};

}  // namespace Nuvero::Game
