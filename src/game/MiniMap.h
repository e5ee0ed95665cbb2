#pragma once

#include <cstdint>
#include <memory>

#include "ui/UiControl.h"

namespace Nuvero::Game {

// The mini-map of the HUD's mini-map panel: an 84 x 50 control at the screen's left edge until
// the panel places it. It shows the map's picture once that is cached.
class MiniMap : public UiControl {
 public:
  static constexpr int32_t Width = 84;
  static constexpr int32_t Height = 50;

  // Only y is taken: the control stands at (0, y), 84 x 50.
  MiniMap(int32_t unusedX, int32_t y, int32_t unusedWidth, int32_t unusedHeight, UiContainer* owner)
      : UiControl(0, y, Width, Height, owner) {
    (void)unusedX;
    (void)unusedWidth;
    (void)unusedHeight;
  }

  // Prepares the mini-map of the map; it reads its picture from the cache.
  static void SetMap(const std::shared_ptr<MiniMap>& miniMap, int32_t mapId) {
    if (miniMap) miniMap->SetMap(mapId);
  }
  void SetMap(int32_t mapId) { pendingMapId = mapId; }

  int32_t pendingMapId = -1;
};

}  // namespace Nuvero::Game
