#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "views/hud/UguiHudSprite.h"

namespace Nuvero::Game {

// A run of one client icon repeated along a row or a column, the last tile
// flush with the run's end, as the legacy tiled painting lays it. Tiles are
// pooled: created on demand, never removed, the unused ones hidden.
class UguiHudTiles : public UguiHudElement {
 public:
  UguiHudTiles(Node* parent, const std::string& name);

  void BeginFrame() override;
  void EndFrame() override;
  // Screen pixels; a non-zero width makes a row, else a column of pixelHeight.
  void Draw(int32_t iconId, int32_t transform, int32_t pixelX, int32_t pixelY, int32_t pixelWidth,
            int32_t pixelHeight);
  void Tile(int32_t iconId, int32_t transform, int32_t pixelX, int32_t pixelY);

  size_t Drawn() const { return drawn; }
  const std::vector<std::unique_ptr<UguiHudSprite>>& Tiles() const { return tiles; }

 private:
  std::vector<std::unique_ptr<UguiHudSprite>> tiles;
  size_t drawn = 0;
};

}  // namespace Nuvero::Game
