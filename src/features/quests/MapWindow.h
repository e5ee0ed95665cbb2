#pragma once

#include "ui/UiWindow.h"

namespace Nuvero::Game {

// Stand-in until the map window is built: what the image loader calls of it.
class MapWindow : public UiWindow {
 public:
  // The map picture is in the cache now: the next frame builds the view again.
  virtual void OnMapImageLoaded() { mapImagePending = false; }
  bool mapImagePending = true;
};

}  // namespace Nuvero::Game
