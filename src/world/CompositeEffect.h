#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/OverlayEffect.h"
#include "world/AnimEffect.h"
#include "world/CentredEntity.h"

namespace Nuvero::Game {

class CompositeEffectTemplate;
class Graphics;

// An effect of the composite table: timed sprite animations (parts) at offsets
// from its position. Played one of three ways: emitting (its parts handed to
// the world's animation list), attached (following an owner, its parts on the
// draw list) or self-contained (a window updates and paints it).
class CompositeEffect : public CentredEntity, public OverlayEffect {
 public:
  // A status-effect visual that no longer steps.
  static constexpr int8_t StoppedLoops = -2;

  CompositeEffect() = default;
  // One run.
  CompositeEffect(int32_t effectId, int32_t x, int32_t y) : CompositeEffect(effectId, x, y, 1) {}
  // loops -1: endless.
  CompositeEffect(int32_t effectId, int32_t x, int32_t y, int32_t loops) { Setup(effectId, x, y, loops); }

  void Setup(int32_t effectId, int32_t x, int32_t y, int32_t loops);
  // The stored template, or the shared empty one.
  std::shared_ptr<CompositeEffectTemplate> GetTemplate() const;

  // One step of a free-standing world effect.
  void UpdateEmitting();
  // One step of an effect that follows its owner.
  void UpdateAttached(const Entity& owner);
  // One step of an effect that keeps and paints its own parts.
  void Update() override;
  // Starts the time line again on the next step.
  void Reset();
  bool IsFinished() const override { return loopsLeft == 0; }
  bool KeepsOwnFacing() const;
  void PaintAt(Graphics& g, int32_t offsetX, int32_t offsetY) override;

  void PaintEntity(Graphics& g) override;
  int32_t GetLayer() const override { return 2; }

  int16_t templateId = 0;
  // Runs still to play: -1 endless, 0 finished, -2 a stopped status-effect visual.
  int8_t loopsLeft = 0;
  int8_t currentFrame = -1;
  std::vector<std::shared_ptr<AnimEffect>> activeParts;
  // One run's length, learned while stepping.
  int32_t totalFrames = 0;
  bool mirrored = false;
  int32_t pauseTicks = 0;

 private:
  void MakeParts(const CompositeEffectTemplate& effect);
  // Steps the running parts from the last to the first, moved by (dx, dy),
  // dropping the finished ones.
  void StepParts(int32_t dx, int32_t dy);
  void EndRunIfComplete();
};

}  // namespace Nuvero::Game
