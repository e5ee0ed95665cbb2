#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace Nuvero::Game {

class Graphics;

// A frame animation of an effect template that a screen shows by itself (the
// flash of a character stepping onto its pedestal). The world's effects
// implement it through the factory installed at start-up; without one a
// screen's animations are none.
class ScreenAnimation {
 public:
  // loops -1: endless.
  using Factory =
      std::function<std::unique_ptr<ScreenAnimation>(int32_t effectId, int32_t x, int32_t y, int32_t loops)>;

  virtual ~ScreenAnimation() = default;
  // One frame step.
  virtual void Update() = 0;
  // Paints the frame on show at the animation's place.
  virtual void Paint(Graphics& g) = 0;
  // True once its last run has played (also when it has nothing to play).
  virtual bool IsFinished() const = 0;

  static void InstallFactory(Factory factory);
  static std::unique_ptr<ScreenAnimation> Create(int32_t effectId, int32_t x, int32_t y, int32_t loops);
};

}  // namespace Nuvero::Game
