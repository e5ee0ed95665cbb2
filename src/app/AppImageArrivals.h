#pragma once

#include "render/ImageArrivals.h"

namespace Nuvero::Game {

// The application's share of image arrivals: the start-up loading bar and backgrounds, and the
// version check shown again when the icon set could not be downloaded.
class AppImageArrivals : public ImageArrivalSubscriber {
 public:
  // Subscribes the one instance (again after a reset of the subscribers).
  static void Install();

  void OnLoadingBarPictures(const std::shared_ptr<GameImage>& fill,
                            const std::shared_ptr<GameImage>& frame) override;
  void OnStartupBackgroundsReady() override;
  void OnFullImageDownloadFailed() override;
};

}  // namespace Nuvero::Game
