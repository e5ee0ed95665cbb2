/*
 * Passes picture events to a shared list of raw subscriber pointers that it doesn't own. Most
 * events go to a copy of the list, in subscription order, and a subscriber added during an event
 * first hears the next one. The small map picture differs: one taker is chosen from the live list
 * and returned to the caller.
 */
#include "render/ImageArrivals.h"

#include <algorithm>

namespace Nuvero::Game {

namespace {
// Built on first use, so subscribing works even while other static objects are still being
// constructed.
std::vector<ImageArrivalSubscriber*>& List() {
  static std::vector<ImageArrivalSubscriber*> subscribers;
  return subscribers;
}
}  // namespace

void ImageArrivals::Subscribe(ImageArrivalSubscriber* subscriber) {
  // Null and repeated subscribers are ignored, so nobody is called twice for one event.
  auto& list = List();
  if (subscriber != nullptr && std::find(list.begin(), list.end(), subscriber) == list.end())
    list.push_back(subscriber);
}

void ImageArrivals::Unsubscribe(ImageArrivalSubscriber* subscriber) {
  // Erasing a pointer that isn't in the list does nothing.
  std::erase(List(), subscriber);
}

std::vector<ImageArrivalSubscriber*> ImageArrivals::Subscribers() {
  return List();
}

void ImageArrivals::MiniMapPictureStored() {
  for (auto* subscriber : Subscribers()) subscriber->OnMiniMapPictureStored();
}

ImageArrivalSubscriber* ImageArrivals::SmallMapPictureTaker() {
  // This walks the list itself, not a copy, so WantsSmallMapPicture must not subscribe or
  // unsubscribe anyone.
  for (auto* subscriber : List()) {
    if (subscriber->WantsSmallMapPicture()) return subscriber;
  }
  return nullptr;
}

void ImageArrivals::ImagePublished(const std::shared_ptr<GameImage>& image) {
  for (auto* subscriber : Subscribers()) subscriber->OnImagePublished(image);
}

void ImageArrivals::LoadingScreenPicture(const std::shared_ptr<GameImage>& picture) {
  for (auto* subscriber : Subscribers()) subscriber->OnLoadingScreenPicture(picture);
}

void ImageArrivals::LoadingBarPictures(const std::shared_ptr<GameImage>& fill,
                                       const std::shared_ptr<GameImage>& frame) {
  for (auto* subscriber : Subscribers()) subscriber->OnLoadingBarPictures(fill, frame);
}

void ImageArrivals::StartupBackgroundsReady() {
  for (auto* subscriber : Subscribers()) subscriber->OnStartupBackgroundsReady();
}

void ImageArrivals::FullImageDownloadFailed() {
  for (auto* subscriber : Subscribers()) subscriber->OnFullImageDownloadFailed();
}

void ImageArrivals::ResetForTests() {
  List().clear();
}

}  // namespace Nuvero::Game
