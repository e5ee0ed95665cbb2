/*
 * Passes arriving pictures on to the game screen: the mini-map, images to dispose later and the
 * rotating loading picture.
 */
#include "game/GameImageArrivals.h"

#include "game/GameScreen.h"
#include "game/MiniMap.h"
#include "render/ImageTasks.h"
#include "ui/MainScreen.h"

namespace Nuvero::Game {

void GameImageArrivals::Install() {
  // Static, because the subscriber list is given its address.
  static GameImageArrivals arrivals;
  ImageArrivals::Subscribe(&arrivals);
}

void GameImageArrivals::OnMiniMapPictureStored() {
  auto game = GameScreen::GetInstance();
  MiniMap::SetMap(game->miniMap, game->mapID);
}

void GameImageArrivals::OnImagePublished(const std::shared_ptr<GameImage>& image) {
  GameScreen::GetInstance()->pendingDisposeImages.push_back(image);
}

void GameImageArrivals::OnLoadingScreenPicture(const std::shared_ptr<GameImage>& picture) {
  // The old picture is queued before the assignment below drops this reference to it.
  if (GameScreen::loadingScreenImage) MainScreen::imagesToDispose.push_back(GameScreen::loadingScreenImage);
  GameScreen::loadingScreenImage = picture;
  auto screen = GameScreen::GetInstanceOrNull();
  if (!screen) return;
  screen->IncrementLoadingImageIndex();
  // With 4 names the valid indexes are 0 to 3, so reaching 4 triggers the reset.
  if (screen->loadingImageIndex >= static_cast<int32_t>(LoadingImageTask::LoadingImageNames.size())) {
    screen->ResetLoadingImageIndex();
  }
}

}  // namespace Nuvero::Game
