#pragma once

#include <memory>

namespace Nuvero::Game {

class GameImage;

// The icon store (declaration only: what the image code reads of it).
class IconManager {
 public:
  // The shared 1 x 1 image returned for missing icons; never disposed.
  inline static std::shared_ptr<GameImage> emptyImage;
};

}  // namespace Nuvero::Game
