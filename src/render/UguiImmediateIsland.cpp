/*
 * Sets up a draw target with a single layer under a given parent node; a frame opens that layer
 * and closes it again, with the size and scale used as passed.
 */
#include "render/UguiImmediateIsland.h"

#include "render/UguiPanel.h"

namespace Nuvero::Game {

namespace {
Engine::Platform::RetainedNode* CreateRoot(Engine::Platform::RetainedNode* parent, const std::string& name) {
  auto* node = UguiPanel::CreateRect(name, parent);
  UguiPanel::AnchorToTopLeft(node, UguiImmediateIsland::TopLeft);
  return node;
}
}  // namespace

// root is declared before layer and so is initialised first, which the layer needs as it receives
// root.
UguiImmediateIsland::UguiImmediateIsland(Engine::Platform::RetainedNode* parent, const std::string& name)
    : root(CreateRoot(parent, name)), layer(nullptr, root) {
  directLayer = &layer;
}

void UguiImmediateIsland::BeginFrame(Vector2 size, Vector2 origin, Vector2 scale) {
  worldSize = size;
  layer.Begin(size, origin, scale);
  ResetClip();
  isFrameOpen = true;
}

void UguiImmediateIsland::EndFrame() {
  if (isFrameOpen) {
    layer.Finish();
    isFrameOpen = false;
  }
}

}  // namespace Nuvero::Game
