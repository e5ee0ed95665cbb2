#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "features/items/CharacterWindow.h"
#include "views/UguiIsland.h"

namespace Nuvero::Game {

// The live body of the shown character over the pages' pedestal: the window's own body painter
// replayed on an island each frame (the pose animates with the game tick). A failure of the
// painter is logged and the island is closed all the same, so the next frame starts clean.
class UguiCharacterBodyPreview {
 public:
  explicit UguiCharacterBodyPreview(std::unique_ptr<UguiWindowIsland> island);

  // The body wearing `set` at (x, body row) with the nameplate above it; nothing without a
  // shown character.
  void Paint(CharacterWindow& window, const CharacterWindow::ItemArray& set, int32_t x);

  UguiWindowIsland* Island() const { return island.get(); }
  // The pose frame of the last paint.
  int32_t PoseFrame() const { return poseFrame; }
  // The set the last paint wore, null when none was painted.
  const CharacterWindow::ItemArray* PaintedSet() const { return paintedSet; }

 private:
  std::unique_ptr<UguiWindowIsland> island;
  CharacterWindow::BodyLayers layers;
  const CharacterWindow::ItemArray* paintedSet = nullptr;
  int32_t poseFrame = 0;
};

}  // namespace Nuvero::Game
