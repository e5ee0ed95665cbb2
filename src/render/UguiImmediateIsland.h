#pragma once

#include <string>

#include "render/ImmediateDrawTarget.h"
#include "render/UguiImmediateLayer.h"

namespace Nuvero::Game {

// A small immediate target rooted under a rectangle of a retained view; its nodes
// appear when that view renders (the island never renders by itself).
class UguiImmediateIsland : public ImmediateDrawTarget {
 public:
  static constexpr Vector2 TopLeft{0, 1};

  UguiImmediateIsland(Engine::Platform::RetainedNode* parent, const std::string& name);
  // The target keeps the address of its own layer.
  UguiImmediateIsland(const UguiImmediateIsland&) = delete;
  UguiImmediateIsland& operator=(const UguiImmediateIsland&) = delete;

  Engine::Platform::RetainedNode* Root() const { return root; }
  UguiImmediateLayer* CurrentLayer() override { return &layer; }
  void BeginFrame(Vector2 size) { BeginFrame(size, {0, 0}, {1, 1}); }
  void BeginFrame(Vector2 size, Vector2 origin, Vector2 scale) override;
  void EndFrame() override;

 private:
  Engine::Platform::RetainedNode* root;
  UguiImmediateLayer layer;
};

}  // namespace Nuvero::Game
