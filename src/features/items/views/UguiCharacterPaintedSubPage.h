#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "features/items/CharacterWindow.h"
#include "features/items/views/UguiCharacterSubPage.h"
#include "render/Graphics.h"

namespace Nuvero::Game {

// A section of the character view whose retained elements are still to come: it replays the
// window's own painting of its side tab on an island, so the player sees the same sheet.
class UguiCharacterPaintedSubPage : public UguiCharacterSubPage<CharacterWindow> {
 public:
  using Painter = std::function<void(CharacterWindow& window, Graphics& g)>;

  UguiCharacterPaintedSubPage(std::string name, int32_t index, Painter painter)
      : UguiCharacterSubPage(std::move(name), index), paint(std::move(painter)) {}

  void Build(Node* root) override { island = Island(root, "painted"); }
  void PaintIslands(CharacterWindow& window) override {
    if (!island) return;
    Graphics& g = island->Begin(window);
    paint(window, g);
    island->End();
  }

 private:
  Painter paint;
  std::unique_ptr<UguiWindowIsland> island;
};

}  // namespace Nuvero::Game
