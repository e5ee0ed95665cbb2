#pragma once

#include <cstdint>
#include <memory>

#include "render/IconManager.h"

namespace Nuvero::Game {

class GameImage;

// The source of an icon that shows a client icon: asked at every refresh, so the
// icon shows once its image has loaded. An icon tells it from other sources and
// then reads the icon map in place, without a copy of the image each frame.
struct UguiClientIconSource {
  int32_t iconId = 0;
  std::shared_ptr<GameImage> operator()() const { return IconManager::GetClientIcon(iconId); }
};

}  // namespace Nuvero::Game
