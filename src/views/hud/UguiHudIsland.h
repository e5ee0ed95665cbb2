#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "views/hud/UguiHudClip.h"
#include "views/hud/UguiHudElement.h"

namespace Nuvero::Game {

class Graphics;
class UguiIsland;

// Legacy painting inside the retained HUD: a drawing surface whose frame's
// drawing becomes its content.
class UguiHudIsland : public UguiHudElement {
 public:
  UguiHudIsland(Node* parent, const std::string& name);
  explicit UguiHudIsland(std::unique_ptr<UguiIsland> island);
  ~UguiHudIsland() override;

  // Marks the island drawn and opens its frame: translation and clip reset.
  Graphics& Begin();
  void End();

  // The translation of g becomes exactly (x, y).
  static void TranslateTo(Graphics& g, int32_t x, int32_t y);
  // Nothing for an inactive clip; else the origin at the clip's corner and the
  // clip cut to its size.
  static void ApplyPanelClip(Graphics& g, const UguiHudClipRect& clip);

  UguiIsland& Island() const { return *island; }

 private:
  std::unique_ptr<UguiIsland> island;
};

}  // namespace Nuvero::Game
