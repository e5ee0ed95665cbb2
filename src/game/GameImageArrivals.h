#pragma once

#include "render/ImageArrivals.h"

namespace Nuvero::Game {

// The game map's share of image arrivals: its mini-map, the images it disposes with the map, and
// the loading-screen pictures.
class GameImageArrivals : public ImageArrivalSubscriber {
 public:
  // Subscribes the one instance (again after a reset of the subscribers).
  static void Install();

  void OnMiniMapPictureStored() override;
  void OnImagePublished(const std::shared_ptr<GameImage>& image) override;
  void OnLoadingScreenPicture(const std::shared_ptr<GameImage>& picture) override;
};

}  // namespace Nuvero::Game
