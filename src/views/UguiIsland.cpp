/*
 * Frames legacy paint code between Begin and End on a retained target, and keeps a window's island
 * at the surface origin. Begin sizes the frame from the current layout and resets the long-lived
 * Graphics before handing it out, and End closes the frame.
 */
#include "views/UguiIsland.h"

#include "ui/UiComponent.h"
#include "views/UguiDraw.h"
#include "views/UguiLayout.h"
#include "views/UguiMath.h"

namespace Nuvero::Game {

UguiIsland::UguiIsland(Engine::Platform::RetainedNode* parent, const std::string& name)
    : target(parent, name), graphics(&target) {}

Graphics& UguiIsland::Begin() {
  const UguiLayout layout = UguiLayout::Current();
  target.BeginFrame({static_cast<float>(layout.worldWidth), static_cast<float>(layout.worldHeight)});
  graphics.Clean();
  graphics.ResetClip();
  return graphics;
}

void UguiIsland::End() {
  target.EndFrame();
}

UguiWindowIsland::UguiWindowIsland(Engine::Platform::RetainedNode* surfaceNode,
                                   Engine::Platform::RetainedNode* parent, const std::string& name)
    : surface(surfaceNode),
      anchor(UguiDraw::Group(parent, name, 0, 0)),
      island(std::make_unique<UguiIsland>(anchor, IslandName)) {}

void UguiWindowIsland::AlignToSurface() {
  Engine::Platform::Vector2 sum{0, 0};
  // Adds up the offsets of the ancestors below the surface, then moves the anchor back by that
  // sum. Parents at (10, 20) and (5, 5) give (-15, -25). Begin repeats this, so moved parents are
  // picked up.
  for (auto* n = anchor->Parent(); n != nullptr && n != surface; n = n->Parent()) {
    sum.x += n->AnchoredPosition().x;
    sum.y += n->AnchoredPosition().y;
  }
  UguiMath::SetPosition(*anchor, {-sum.x, -sum.y});
}

Graphics& UguiWindowIsland::Begin() {
  AlignToSurface();
  return island->Begin();
}

Graphics& UguiWindowIsland::Begin(const UiComponent& origin) {
  Graphics& g = Begin();
  g.Translate(origin.GetScreenX(), origin.GetScreenY());
  return g;
}

void UguiWindowIsland::SetVisible(bool visible) {
  UguiDraw::SetVisible(anchor, visible);
}

}  // namespace Nuvero::Game
