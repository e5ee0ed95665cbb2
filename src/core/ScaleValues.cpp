#include "core/ScaleValues.h"

namespace Nuvero::Game {

int32_t ScaleValues::ScreenWidth = 0;
int32_t ScaleValues::ScreenHeight = 0;
int32_t ScaleValues::LayoutWidth = 0;
int32_t ScaleValues::LayoutHeight = 0;
int32_t ScaleValues::WorldWidth = 0;
int32_t ScaleValues::WorldHeight = 0;
Engine::Platform::Vector2Int ScaleValues::ViewOrigin;
Engine::Platform::Vector2Int ScaleValues::ViewSize;
int32_t ScaleValues::LayoutVersion = 0;

void ScaleValues::Reset() {
  ScreenWidth = ScreenHeight = LayoutWidth = LayoutHeight = WorldWidth = WorldHeight = 0;
  ViewOrigin = ViewSize = Engine::Platform::Vector2Int{};
  LayoutVersion = 0;
}

}  // namespace Nuvero::Game
