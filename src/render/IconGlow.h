#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace Nuvero::Game {

class Graphics;

// An endless sprite effect of the game data's effect table painted over an item icon (the
// upgrade glow). The world's effects play it: the client installs their factory at load and
// at the process-wide reset; without it the glow keeps its template and paints nothing.
class IconGlow {
 public:
  using Factory = std::function<std::shared_ptr<IconGlow>()>;

  virtual ~IconGlow() = default;

  // One frame of the effect.
  virtual void Update() {}
  // The current frame shifted by the offsets.
  virtual void PaintAt(Graphics& g, int32_t offsetX, int32_t offsetY);

  // A new glow from the installed factory.
  static std::shared_ptr<IconGlow> Create();
  static void Install(Factory factory);

  // The effect's template id in the game data.
  int16_t templateId = 0;
};

}  // namespace Nuvero::Game
