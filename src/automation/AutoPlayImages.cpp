#include "automation/AutoPlay.h"
#include "core/BundledResources.h"
#include "data/CacheStore.h"
#include "render/GameImage.h"

namespace Nuvero::Game {

std::shared_ptr<GameImage> AutoPlay::iconTool3;

std::shared_ptr<GameImage> AutoPlay::GetIconTool3() {
  if (!iconTool3 || !iconTool3->HasContent()) {
    // A missing file gives no image; the screens then paint without it.
    auto bytes = BundledResources::TryReadBytes("login_background.png");
    iconTool3 = bytes ? CacheStore::CreateImage(*bytes) : nullptr;
  }
  return iconTool3;
}

std::shared_ptr<GameImage> AutoPlay::GetIconTool() {
  return GameImage::CreateImage(1, 1);
}

std::shared_ptr<GameImage> AutoPlay::GetIconTool2() {
  return GameImage::CreateImage(1, 1);
}

}  // namespace Nuvero::Game
