#pragma once

#include "render/Graphics.h"
#include "render/ImmediateDrawTarget.h"

namespace Nuvero::Game {

class Item;

// Runs legacy paint code for its side effects only: a Graphics over a drawing
// target without a layer, so every drawing call is dropped.
class UguiHeadlessPaint {
 public:
  class DiscardingTarget : public ImmediateDrawTarget {
   public:
    UguiImmediateLayer* CurrentLayer() override { return nullptr; }
    void BeginFrame(Vector2, Vector2, Vector2) override {}
    void EndFrame() override {}
  };

  // Created on first use, kept for the whole process (main thread only).
  static Graphics& Instance();
  // The item's icon painting without drawing: it advances the item's own
  // animation state (display level, border frame, shake, glow). False, with
  // the error logged, when that code threw.
  static bool RunItemIconLogic(Item& item);
};

}  // namespace Nuvero::Game
