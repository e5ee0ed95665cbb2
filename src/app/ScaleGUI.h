#pragma once

#include <cstdint>

#include "core/ScaleValues.h"
#include "platform/Vector.h"

namespace Nuvero::Game {

// The coordinate spaces of the client. The layout is 540 canvas pixels high with
// a width from the screen's aspect (960 for 16:9, at most 2.4:1); game units are
// half the canvas pixels; each frame is drawn on a surface of twice the canvas
// pixels, stretched over the whole screen.
class ScaleGUI : public ScaleValues {
 public:
  using Vector2 = Engine::Platform::Vector2;
  using Vector2Int = Engine::Platform::Vector2Int;

  static constexpr int32_t MaximumZoomLevel = 4;

  static Vector2 ViewScale();

  static void SetLayoutSize(int32_t width, int32_t height);
  // The zoom levels are fixed (4 and 2); the size is not used.
  static void SelectZoomLevels(int32_t width, int32_t height);
  static void ConfigureWorld();
  static void FitWorldToScreen();
  // True when the screen size was new.
  static bool UpdateScreenSize(int32_t width, int32_t height);

  static Vector2 ScreenToWorld(float screenX, float screenY);
  static Vector2Int ScreenToCanvasPixels(float screenX, float screenY);
  static Vector2 WorldToScreen(float worldX, float worldY);

  // Every value back to 0 (tests).
  static void ResetForTests();
};

}  // namespace Nuvero::Game
