#pragma once

#include "views/hud/UguiHudControlItem.h"
#include "views/hud/UguiHudIsland.h"

namespace Nuvero::Game {

// A control of a HUD panel painted by its own legacy painting into an island.
class UguiHudIslandItem : public UguiHudControlItem {
 public:
  UguiHudIslandItem(Node* parent, UiControl& control, ItemKind kind = ItemKind::Island);

  Node* Root() const override { return island.Root(); }
  void BeginFrame() override { island.BeginFrame(); }
  void EndFrame() override { island.EndFrame(); }
  // The island's frame is closed also when the control's painting throws; the
  // exception then goes on to the caller.
  void Draw(const UguiHudClipRect& clip) override;
  UguiHudIsland& Island() { return island; }

 private:
  UguiHudIsland island;
};

}  // namespace Nuvero::Game
