#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "render/Graphics.h"

namespace Nuvero::Game {

class GameScreen;

// The retained mirror of a HUD panel. Its static part, which works whether or not the
// retained layer is active, holds the HUD zoom (the world-view zoom the three round
// buttons at the HUD's left edge set, kept in the stored preferences) and the guard that
// lets a HUD menu action be dispatched at most once per rendered frame (a tap can reach
// both a clickable retained icon and the legacy button under it). Main thread only.
class UguiHudPanel {
 public:
  static constexpr std::string_view ZoomPercentPrefsKey = "Nuvero.HudZoomPercent";
  static constexpr int32_t DefaultZoomPercent = 100;
  static constexpr int32_t MinZoomPercent = 70;
  static constexpr int32_t MaxZoomPercent = 130;
  static constexpr int32_t ZoomStepPercent = 5;
  static constexpr int32_t ZoomInActionId = 1043;
  static constexpr int32_t ZoomResetActionId = 1042;
  static constexpr int32_t ZoomOutActionId = 1041;
  static constexpr float BaseCameraOrthographicSize = 5.0f;

  // The zoom in percent, 70..130 on steps of 5. The first read takes the stored
  // preference (default 100), corrected by ClampZoomPercent; later reads use the cache.
  static int32_t ZoomPercent();
  static float ZoomScale() { return static_cast<float>(ZoomPercent()) / 100.0f; }
  // Clamped to 70..130, then to the nearest step of 5 (halves to even).
  static int32_t ClampZoomPercent(int32_t percent);
  // Caches the clamped value, stores and saves it at once, then applies it to the game
  // screen (which may not exist yet).
  static void SetZoomPercent(int32_t percent);
  static void StepZoom(int32_t deltaPercent);
  static void IncreaseZoom() { StepZoom(ZoomStepPercent); }
  static void DecreaseZoom() { StepZoom(-ZoomStepPercent); }
  static void ResetZoom() { SetZoomPercent(DefaultZoomPercent); }
  // The camera size and the immediate-mode world zoom; with a screen also the middle zoom
  // button's label (mini-map button slot 3) and the camera's place.
  static void ApplyZoomToGameScreen(GameScreen* screen);
  // 1041 zooms out, 1042 resets, 1043 zooms in; false for any other id.
  static bool TryHandleAction(int32_t actionId, GameScreen* screen);

  // The once-per-frame guard of the HUD's menu actions, counted in rendered frames.
  static void NotifyMenuActionDispatched(int32_t actionId);
  static bool IsMenuActionDispatchedThisFrame(int32_t actionId);

  static void ResetForTests();

  // The cached percent (none until first read); it lives on Graphics, where the drawing reads it.
  inline static std::optional<int32_t>& cachedZoomPercent = Graphics::hudZoomPercent;
  // The zoom has been pushed to the game screen once in this process.
  inline static bool zoomAppliedOnce = false;
  inline static int64_t lastMenuActionFrame = -1;
  inline static int32_t lastMenuActionId = -1;
};

}  // namespace Nuvero::Game
