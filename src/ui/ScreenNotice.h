#pragma once

#include <memory>

namespace Nuvero::Game {

class Graphics;

// The shape of the screen notices: one singleton each, stepped once per tick and
// painted once per frame by the canvas.
template <typename Notice>
class ScreenNotice {
 public:
  virtual ~ScreenNotice() = default;
  static Notice& GetInstance() {
    static Notice instance;
    return instance;
  }
  // Advances the queue of messages by one tick.
  virtual void Update() {}
  // Paints the current message, if any.
  virtual void Paint(Graphics&) {}
};

}  // namespace Nuvero::Game
