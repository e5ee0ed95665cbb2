#pragma once

#include <memory>

#include "render/Graphics.h"
#include "render/ImmediateDrawTarget.h"

namespace Nuvero::Game {

class Item;

// Legacy painting run only for its side effects: a Graphics whose drawing
// reaches a target without a layer and is dropped.
class UguiHeadlessPaint {
 public:
  class DiscardingTarget : public ImmediateDrawTarget {
   public:
    UguiImmediateLayer* CurrentLayer() override { return nullptr; }
    void BeginFrame(Vector2, Vector2, Vector2) override {}
    void EndFrame() override {}
  };

  static Graphics& Instance();
  // Runs the item's icon painting so that it updates the item's display level
  // and border animation; false (and logged) when that painting failed.
  static bool RunItemIconLogic(Item& item);

 private:
  static void ResetState(Graphics& g);
};

}  // namespace Nuvero::Game
