#pragma once

#include <memory>
#include <string>

#include "render/Graphics.h"
#include "render/UguiImmediateIsland.h"

namespace Nuvero::Game {

// A pocket of immediate drawing inside a view: legacy paint code replayed with
// an ordinary Graphics whose output becomes retained meshes under the island.
class UguiIsland {
 public:
  UguiIsland(Engine::Platform::RetainedNode* parent, const std::string& name);

  Graphics& GetGraphics() { return graphics; }
  Engine::Platform::RetainedNode* Root() const { return target.Root(); }
  // Opens a frame the size of the legacy screen (surface pixels).
  Graphics& Begin();
  // What was painted since Begin replaces the previous content.
  void End();

 private:
  UguiImmediateIsland target;
  Graphics graphics;
};

// An island whose origin stays at the surface's origin however deeply it is
// nested, so a window's own paint code can be replayed in place.
class UguiWindowIsland {
 public:
  static constexpr const char* IslandName = "island";

  UguiWindowIsland(Engine::Platform::RetainedNode* surface, Engine::Platform::RetainedNode* parent,
                   const std::string& name);

  Engine::Platform::RetainedNode* Root() const { return anchor; }
  Graphics& Begin();
  // Translated by the component's screen position.
  Graphics& Begin(const class UiComponent& origin);
  void End() { island->End(); }
  void SetVisible(bool visible);
  void AlignToSurface();

 private:
  Engine::Platform::RetainedNode* surface;
  Engine::Platform::RetainedNode* anchor;
  std::unique_ptr<UguiIsland> island;
};

}  // namespace Nuvero::Game
