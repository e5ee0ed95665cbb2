#pragma once

#include <cstdint>
#include <memory>

namespace Nuvero::Game {

class AnimEffectTemplate;
class Graphics;

// Stand-in until the effects are built: a frame animation of an effect template
// that counts its frames and runs but paints nothing yet.
class AnimEffect {
 public:
  // loops -1: endless.
  AnimEffect(int32_t effectId, int32_t x, int32_t y, int32_t loops)
      : templateId(static_cast<int16_t>(effectId)), x(x), y(y), loops(loops) {}

  // The template of the game data, or none.
  std::shared_ptr<AnimEffectTemplate> GetTemplate() const;
  // One frame: after the last frame of the template a run ends (an endless one
  // goes on); without a template only the frame counter moves.
  void Update();
  bool IsFinished() const { return loops == 0; }
  void PaintAt(Graphics&, int32_t, int32_t) {}

  int16_t templateId = 0;
  int32_t x = 0;
  int32_t y = 0;
  int32_t loops = -1;
  int8_t currentFrame = -1;
};

}  // namespace Nuvero::Game
