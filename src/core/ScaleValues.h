#pragma once

#include <cstdint>

#include "platform/Vector.h"

namespace Nuvero::Game {

// The sizes of the client's coordinate spaces, which every layer reads; the application's
// ScaleGUI sets them when the screen is fitted.
struct ScaleValues {
  static int32_t ScreenWidth, ScreenHeight;
  static int32_t LayoutWidth, LayoutHeight;
  static int32_t WorldWidth, WorldHeight;
  static Engine::Platform::Vector2Int ViewOrigin;
  static Engine::Platform::Vector2Int ViewSize;
  // Raised each time the surface is fitted to the screen.
  static int32_t LayoutVersion;

  // Every value back to 0.
  static void Reset();
};

}  // namespace Nuvero::Game
