/*
 * Keeps the HUD zoom and the per-frame record of menu actions. A zoom action runs through StepZoom
 * or ResetZoom into SetZoomPercent, which caches, stores and then applies the value; applying
 * reads it back through the cache.
 */
#include "views/UguiHudPanel.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "core/StoredPreferences.h"
#include "core/TextUtils.h"
#include "core/Utils.h"
#include "game/GameScreen.h"
#include "render/UguiImmediate.h"
#include "ui/Button.h"
#include "views/UguiViews.h"

namespace Nuvero::Game {

using Engine::Platform::StoredPreferences;

int32_t UguiHudPanel::ZoomPercent() {
  if (!cachedZoomPercent) {
    int32_t stored = DefaultZoomPercent;
    try {
      stored = StoredPreferences::GetInstance().GetInt(ZoomPercentPrefsKey, DefaultZoomPercent);
    } catch (const std::exception& error) {
      Utils::Println(error, "UguiHudPanel.ZoomPercent");
    }
    // After a failed read the default is cached as well, so the preference is not tried again on
    // the next call.
    cachedZoomPercent = ClampZoomPercent(stored);
  }
  return *cachedZoomPercent;
}

// For example, 83 gives 16.6 steps, rounds to 17 and returns 85; 82 gives 16.4 and returns 80; 200
// is first cut to 130.
int32_t UguiHudPanel::ClampZoomPercent(int32_t percent) {
  const int32_t clamped = std::clamp(percent, MinZoomPercent, MaxZoomPercent);
  const float steps = static_cast<float>(clamped) / static_cast<float>(ZoomStepPercent);
  const auto rounded = static_cast<int32_t>(std::nearbyint(steps));
  return std::clamp(rounded * ZoomStepPercent, MinZoomPercent, MaxZoomPercent);
}

void UguiHudPanel::SetZoomPercent(int32_t percent) {
  const int32_t value = ClampZoomPercent(percent);
  // Cached before the write, so the new zoom holds for this run even if storing it fails.
  cachedZoomPercent = value;
  try {
    auto& prefs = StoredPreferences::GetInstance();
    prefs.SetInt(ZoomPercentPrefsKey, value);
    prefs.Save();
  } catch (const std::exception& error) {
    Utils::Println(error, "UguiHudPanel.SetZoomPercent");
  }
  ApplyZoomToGameScreen(GameScreen::GetInstanceOrNull().get());
}

void UguiHudPanel::StepZoom(int32_t deltaPercent) {
  SetZoomPercent(ZoomPercent() + deltaPercent);
}

void UguiHudPanel::ApplyZoomToGameScreen(GameScreen* screen) {
  const float scale = ZoomScale();
  // A larger zoom means a smaller camera size: 125 percent gives 5 / 1.25 = 4, and 80 percent
  // gives 6.25.
  const float size = BaseCameraOrthographicSize / std::max(scale, 0.1f);
  // The immediate layer's camera is the world camera of this host.
  UguiImmediate::Instance().SetWorldZoomScale(scale, size);
  zoomAppliedOnce = true;
  // The camera scale is already set by now, so a zoom chosen without a game screen still takes
  // effect.
  if (screen == nullptr) return;
  auto& buttons = screen->miniMapButtons;
  if (buttons.size() > 3 && buttons[3]) buttons[3]->text = TextUtils::FromUtf8(std::to_string(ZoomPercent()));
  screen->SnapCameraToPlayer();
  screen->UpdateCamera();
}

bool UguiHudPanel::TryHandleAction(int32_t actionId, GameScreen* /*screen*/) {
  switch (actionId) {
    case ZoomOutActionId:
      DecreaseZoom();
      return true;
    case ZoomResetActionId:
      ResetZoom();
      return true;
    case ZoomInActionId:
      IncreaseZoom();
      return true;
    default:
      return false;
  }
}

void UguiHudPanel::NotifyMenuActionDispatched(int32_t actionId) {
  lastMenuActionFrame = UguiViews::FrameNumber();
  lastMenuActionId = actionId;
}

// Only the latest action is remembered, so both its frame and its id must match.
bool UguiHudPanel::IsMenuActionDispatchedThisFrame(int32_t actionId) {
  return lastMenuActionFrame == UguiViews::FrameNumber() && lastMenuActionId == actionId;
}

void UguiHudPanel::ResetForTests() {
  cachedZoomPercent.reset();
  zoomAppliedOnce = false;
  lastMenuActionFrame = -1;
  lastMenuActionId = -1;
}

}  // namespace Nuvero::Game
