/*
 * Keeps one shared login picture for the whole process, loaded on first request.
 */
#include "render/LoginBackground.h"

#include "core/BundledResources.h"
#include "data/CacheStore.h"
#include "render/GameImage.h"

namespace Nuvero::Game {

namespace {
std::shared_ptr<GameImage>& Picture() {
  static std::shared_ptr<GameImage> picture;
  return picture;
}
}  // namespace

std::shared_ptr<GameImage> LoginBackground::Get() {
  // Must be a reference, so that the assignment below replaces the kept picture; a null result is
  // tried again on the next call.
  auto& picture = Picture();
  if (!picture || !picture->HasContent()) {
    auto bytes = BundledResources::TryReadBytes("login_background.png");
    picture = bytes ? CacheStore::CreateImage(*bytes) : nullptr;
  }
  return picture;
}

void LoginBackground::ResetForTests() {
  Picture().reset();
}

}  // namespace Nuvero::Game
