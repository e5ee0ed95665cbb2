#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/RetainedNode.h"

namespace Nuvero::Game {

class UguiIcon;

// The crafting arrow between a source and a result slot: client icon 95 in a group of its own,
// one pixel further left every 3 game ticks and back at rest every 9.
class UguiCraftingAArrow {
 public:
  using Node = Engine::Platform::RetainedNode;
  static constexpr int32_t ArrowIconId = 95;
  static constexpr int32_t MirroredTransform = -360;
  static constexpr int32_t TicksPerStep = 3;
  static constexpr int32_t StepCount = 3;

  static std::unique_ptr<UguiCraftingAArrow> Create(Node* parent, const std::string& name, int32_t transform);
  UguiCraftingAArrow(Node* parent, const std::string& name, int32_t transform);

  // Where the arrow resting at restX stands at a game tick.
  static constexpr int32_t XAt(int32_t restX, int32_t tick) {
    return restX - (tick / TicksPerStep) % StepCount;
  }
  // Moves the arrow to its place for the current game tick.
  void Place(int32_t restX, int32_t y);

  Node* Root() const { return root; }
  UguiIcon* Icon() const { return icon; }

 private:
  Node* root;
  UguiIcon* icon;
};

}  // namespace Nuvero::Game
