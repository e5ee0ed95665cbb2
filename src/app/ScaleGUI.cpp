/*
 * Keeps the screen size, the layout size and the zoomed world size in step, and converts points
 * between them. UpdateScreenSize handles a size change: it chooses the layout, derives the world,
 * fits the view, then passes a changed layout on to DataCenter, the canvas and the current screen.
 * The conversions rely on the world and view sizes set by that path.
 */
#include "app/ScaleGUI.h"

#include <algorithm>
#include <cmath>

#include "app/AppListener.h"
#include "app/GameCanvas.h"
#include "data/DataCenter.h"
#include "game/GameScreen.h"
#include "ui/MainScreen.h"

namespace Nuvero::Game {

void ScaleGUI::ResetForTests() {
  ScaleValues::Reset();
}

ScaleGUI::Vector2 ScaleGUI::ViewScale() {
  return Vector2{static_cast<float>(ViewSize.x) / static_cast<float>(std::max(1, WorldWidth)),
                 static_cast<float>(ViewSize.y) / static_cast<float>(std::max(1, WorldHeight))};
}

void ScaleGUI::SetLayoutSize(int32_t width, int32_t height) {
  // The height stays 540 and only the width follows the aspect ratio. A 2400x1080 screen gives
  // 2.222 * 270 = 600, so the layout is 1200 wide. Ratios below 16:9 and invalid sizes give 960;
  // the cap of 2.4 gives 1296.
  float a = 480.0f;
  if (width >= 1 && height >= 1) {
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    if (aspect >= 1.7777778f) a = std::min(aspect, 2.4f) * 270.0f;
  }
  const auto r = static_cast<int32_t>(std::nearbyint(a));
  LayoutWidth = 2 * std::max(480, r);
  LayoutHeight = 540;
}

void ScaleGUI::SelectZoomLevels(int32_t, int32_t) {
  auto& data = DataCenter::GetInstance();
  data.zoomLevel(4);
  data.zoomLevelScreen(2);
}

void ScaleGUI::ConfigureWorld() {
  if (LayoutWidth < 1 || LayoutHeight < 1) SetLayoutSize(ScreenWidth, ScreenHeight);
  auto& data = DataCenter::GetInstance();
  const int32_t z = std::max(1, data.zoomLevel());
  const int32_t s = std::max(1, data.zoomLevelScreen());
  // With zoom levels 4 and 2, a 1200x540 layout becomes a 2400x1080 world. Multiplying before
  // dividing avoids losing a fraction of z / s.
  WorldWidth = (LayoutWidth * z) / s - (LayoutWidth % s);
  WorldHeight = (LayoutHeight * z) / s - (LayoutHeight % s);
  FitWorldToScreen();
}

void ScaleGUI::FitWorldToScreen() {
  if (WorldWidth < 1 || WorldHeight < 1 || ScreenWidth < 1 || ScreenHeight < 1) return;
  // The view fills the whole screen, so the two axes may scale by different factors.
  ViewSize = Vector2Int{ScreenWidth, ScreenHeight};
  ViewOrigin = Vector2Int{0, 0};
  ++LayoutVersion;
}

bool ScaleGUI::UpdateScreenSize(int32_t width, int32_t height) {
  if (width <= 0 || height <= 0) return false;
  if (width == ScreenWidth && height == ScreenHeight) return false;
  ScreenWidth = width;
  ScreenHeight = height;
  const int32_t oldWidth = LayoutWidth, oldHeight = LayoutHeight;
  SetLayoutSize(width, height);
  ConfigureWorld();
  // Screens of the same shape share a layout: going from 1280x720 to 1920x1080 keeps 960x540, so
  // only the view needed refitting. The result is still true because the screen size changed.
  if (LayoutWidth == oldWidth && LayoutHeight == oldHeight) return true;

  auto& data = DataCenter::GetInstance();
  const int32_t s = std::max(1, data.zoomLevelScreen());
  data.widthScreen = data.coverWidth = LayoutWidth / s;
  data.heightScreen = data.coverHeight = LayoutHeight / s;
  if (auto& canvas = AppListener::GetInstance().canvas) {
    canvas->width = LayoutWidth;
    canvas->height = LayoutHeight;
  }
  if (auto screen = data.currentScreen) {
    // The game screen resizes itself with its HUD (now, or on its next ready tick): sized here
    // first, it would find nothing changed and keep the chat log of the old width.
    if (auto game = std::dynamic_pointer_cast<GameScreen>(screen)) {
      if (game->IsMapReady()) game->EnsureHudInitialized();
    } else {
      screen->SetSize(data.widthScreen, data.heightScreen);
    }
  }
  return true;
}

ScaleGUI::Vector2 ScaleGUI::ScreenToWorld(float screenX, float screenY) {
  // Before the first fit there is no view to divide by, so the point passes through unchanged.
  if (ViewSize.x < 1 || ViewSize.y < 1) return Vector2{screenX, screenY};
  return Vector2{(screenX - static_cast<float>(ViewOrigin.x)) * static_cast<float>(WorldWidth) /
                     static_cast<float>(ViewSize.x),
                 (screenY - static_cast<float>(ViewOrigin.y)) * static_cast<float>(WorldHeight) /
                     static_cast<float>(ViewSize.y)};
}

ScaleGUI::Vector2Int ScaleGUI::ScreenToCanvasPixels(float screenX, float screenY) {
  const Vector2 w = ScreenToWorld(screenX, screenY);
  auto& data = DataCenter::GetInstance();
  const float ratio =
      static_cast<float>(data.zoomLevelScreen()) / static_cast<float>(std::max(1, data.zoomLevel()));
  // Floor rather than a plain cast, so a point just left of the view, say -0.25, becomes -1 and
  // not pixel 0.
  return Vector2Int{static_cast<int32_t>(std::floor(w.x * ratio)),
                    static_cast<int32_t>(std::floor(w.y * ratio))};
}

ScaleGUI::Vector2 ScaleGUI::WorldToScreen(float worldX, float worldY) {
  const Vector2 scale = ViewScale();
  return Vector2{scale.x * worldX + static_cast<float>(ViewOrigin.x),
                 scale.y * worldY + static_cast<float>(ViewOrigin.y)};
}

}  // namespace Nuvero::Game
