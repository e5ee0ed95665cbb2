#pragma once

#include "render/ImageArrivals.h"
#include "ui/UiWindow.h"

namespace Nuvero::Game {

// Stand-in until the map window is built: what the image loader delivers to it. While it is the
// game map's top window it takes the small map picture as it arrives.
class MapWindow : public UiWindow, public ImageArrivalSubscriber {
 public:
  MapWindow();
  ~MapWindow() override;
  MapWindow(const MapWindow&) = delete;
  MapWindow& operator=(const MapWindow&) = delete;

  bool WantsSmallMapPicture() const override;
  void OnSmallMapPictureStored() override { OnMapImageLoaded(); }

  // The map picture is in the cache now: the next frame builds the view again.
  virtual void OnMapImageLoaded() { mapImagePending = false; }
  bool mapImagePending = true;
};

}  // namespace Nuvero::Game
