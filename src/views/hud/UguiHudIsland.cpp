/*
 * Wraps an immediate drawing surface as a HUD element; each Begin needs a matching End, and the
 * static helpers set origin and clip in between.
 */
#include "views/hud/UguiHudIsland.h"

#include <algorithm>

#include "render/Graphics.h"
#include "views/UguiIsland.h"

namespace Nuvero::Game {

UguiHudIsland::UguiHudIsland(Node* parent, const std::string& name)
    : UguiHudIsland(std::make_unique<UguiIsland>(parent, name)) {}

// The base class is initialised first, so Root() is read before the pointer is moved away.
UguiHudIsland::UguiHudIsland(std::unique_ptr<UguiIsland> value)
    : UguiHudElement(value->Root()), island(std::move(value)) {}

UguiHudIsland::~UguiHudIsland() = default;

Graphics& UguiHudIsland::Begin() {
  Use();
  return island->Begin();
}

void UguiHudIsland::End() {
  island->End();
}

void UguiHudIsland::TranslateTo(Graphics& g, int32_t x, int32_t y) {
  // Translate adds to the current offset, so the old one is cancelled first.
  g.Translate(-g.translateX, -g.translateY);
  g.Translate(x, y);
}

void UguiHudIsland::ApplyPanelClip(Graphics& g, const UguiHudClipRect& clip) {
  if (!clip.Active) return;
  TranslateTo(g, clip.X, clip.Y);
  g.SetClip(0, 0, std::min(g.clipWidth, clip.Width), std::min(g.clipHeight, clip.Height));
}

}  // namespace Nuvero::Game
