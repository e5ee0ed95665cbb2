#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "world/CentredEntity.h"

namespace Nuvero::Game {

class AnimEffectTemplate;
class Graphics;

// One sprite animation of the game data's effect table, played a number of
// times (or endlessly) at a map point, optionally mirrored and tinted.
class AnimEffect final : public CentredEntity {
 public:
  // The image that spins by `spinAngle` instead of taking its frame's transform.
  static constexpr int16_t SpinningImage = 5672;

  // loops -1: endless.
  AnimEffect(int32_t effectId, int32_t x, int32_t y, int32_t loops);
  // One run.
  AnimEffect(int32_t effectId, int32_t x, int32_t y) : AnimEffect(effectId, x, y, 1) {}

  // The template of the game data, or none.
  std::shared_ptr<AnimEffectTemplate> GetTemplate() const;
  // One frame: spin, frame counter; after the last frame of the template a run
  // ends (an endless one goes on); without a template only the counters move.
  void Update();
  bool IsFinished() const { return loopsLeft == 0; }
  // The current frame shifted by the offsets; nothing before the first step or
  // once finished.
  void PaintAt(Graphics& g, int32_t offsetX, int32_t offsetY);

  void PaintEntity(Graphics& g) override { PaintAt(g, 0, 0); }
  bool IsSpriteEffect() const override { return true; }
  // The template's layer; an animation without template has none (an error).
  int32_t GetLayer() const override;
  // Counts a draw of this animation without its template (FallbackDraws).
  void NoteMissingTemplate() const;

  // The ARGB tint of a tint type 1 to 5; 0 for no tint.
  static int32_t TintColor(int32_t tintType);

  int16_t templateId = 0;
  // Runs still to play: -1 endless, 0 finished.
  int8_t loopsLeft = -1;
  int8_t currentFrame = -1;
  int8_t spinAngle = 0;
  int8_t tintType = 0;
  bool mirrored = false;
};

}  // namespace Nuvero::Game
