#pragma once

#include <memory>
#include <vector>

namespace Nuvero::Game {

class GameImage;

// Receives, on the main thread, what the image loader and the picture threads deliver. The
// screens and windows that show those pictures subscribe; every call has a do-nothing default.
class ImageArrivalSubscriber {
 public:
  virtual ~ImageArrivalSubscriber() = default;

  // A mini-map picture is in the cache (or the whole icon set arrived): the mini-map is prepared again.
  virtual void OnMiniMapPictureStored() {}
  // True when this subscriber takes the small map picture that just reached the cache.
  virtual bool WantsSmallMapPicture() const { return false; }
  // The small map picture is in the cache; called on the subscriber that took it.
  virtual void OnSmallMapPictureStored() {}
  // An image went into its cache; the subscriber keeps it until it is disposed.
  virtual void OnImagePublished(const std::shared_ptr<GameImage>& /*image*/) {}
  // The next loading-screen picture.
  virtual void OnLoadingScreenPicture(const std::shared_ptr<GameImage>& /*picture*/) {}
  // The start-up loading bar's fill and frame.
  virtual void OnLoadingBarPictures(const std::shared_ptr<GameImage>& /*fill*/,
                                    const std::shared_ptr<GameImage>& /*frame*/) {}
  // The version check is done: the start-up backgrounds can load.
  virtual void OnStartupBackgroundsReady() {}
  // The full icon set could not be downloaded.
  virtual void OnFullImageDownloadFailed() {}
};

// The subscribers of image arrivals (main thread only).
class ImageArrivals {
 public:
  // Adds a subscriber once; a subscriber unsubscribes before it goes away.
  static void Subscribe(ImageArrivalSubscriber* subscriber);
  static void Unsubscribe(ImageArrivalSubscriber* subscriber);

  static void MiniMapPictureStored();
  // The first subscriber that wants the small map picture, or null.
  static ImageArrivalSubscriber* SmallMapPictureTaker();
  static void ImagePublished(const std::shared_ptr<GameImage>& image);
  static void LoadingScreenPicture(const std::shared_ptr<GameImage>& picture);
  static void LoadingBarPictures(const std::shared_ptr<GameImage>& fill,
                                 const std::shared_ptr<GameImage>& frame);
  static void StartupBackgroundsReady();
  static void FullImageDownloadFailed();

  // No subscribers (tests).
  static void ResetForTests();

 private:
  // A copy, so that a subscriber may unsubscribe while it is called.
  static std::vector<ImageArrivalSubscriber*> Subscribers();
};

}  // namespace Nuvero::Game
