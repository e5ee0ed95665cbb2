#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/RetainedQuadList.h"
#include "render/SpritePlacement.h"
#include "views/hud/UguiHudElement.h"

namespace Nuvero::Game {

class GameImage;

// A run of one client icon repeated along a row or a column, the last tile
// flush with the run's end, as the legacy tiled painting lays it. The tiles are
// the images of one list on the run's node, each placed as a sprite drawn by
// pixels (UguiHudSprite::Pixels) would place its own node: a run drawn again
// as it was checks its one image and sprite, not each tile.
class UguiHudTiles : public UguiHudElement {
 public:
  using TileList = Engine::Platform::RetainedQuadList;

  UguiHudTiles(Node* parent, const std::string& name);

  // Screen pixels; a non-zero width makes a row, else a column of pixelHeight.
  void Draw(int32_t iconId, int32_t transform, int32_t pixelX, int32_t pixelY, int32_t pixelWidth,
            int32_t pixelHeight);

  // The tiles drawn, in order.
  size_t Drawn() const { return list->Count(); }
  const TileList& Tiles() const { return *list; }

 private:
  // What decides the tiles of a run: the call's arguments and the image's size.
  struct Run {
    int32_t iconId = 0, transform = 0, pixelX = 0, pixelY = 0, pixelWidth = 0, pixelHeight = 0;
    int32_t imageWidth = 0, imageHeight = 0;
    bool operator==(const Run&) const = default;
  };
  // The tiles laid last still show: the same run of the same image, its sprites alive.
  bool LaidAsBefore(const std::shared_ptr<GameImage>& image, const Run& run) const;
  void Lay(const std::shared_ptr<GameImage>& image, const Run& run);
  // One tile at screen pixels (x, y), unless the image cannot be placed there.
  void Tile(const std::shared_ptr<GameImage>& image, int32_t transform, int32_t pixelX, int32_t pixelY,
            size_t& count);

  TileList* list;
  Run lastRun;
  std::shared_ptr<GameImage> lastImage;
  SpritePlacement placement;
};

}  // namespace Nuvero::Game
