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
  // What decides the tiles of a run: the call's arguments and the image's size.
  struct Run {
    int32_t iconId = 0, transform = 0, pixelX = 0, pixelY = 0, pixelWidth = 0, pixelHeight = 0;
    int32_t imageWidth = 0, imageHeight = 0;
    bool operator==(const Run&) const = default;
  };
  // The same run as the last draw, of the same image: its tiles still hold their
  // placements, image and tint, and are only marked used. False when one of them
  // was hidden since.
  bool UseLastTiles();

  std::vector<std::unique_ptr<UguiHudSprite>> tiles;
  size_t drawn = 0;
  Run lastRun;
  std::shared_ptr<GameImage> lastImage;
};

}  // namespace Nuvero::Game
