/*
 * Runs the shared part of the screens before the game world: a painted frame first ticks the
 * log-out countdown, then draws the cached login picture and the drifting scenery over it. The
 * countdown and the picture live in StartupState, so they outlast a single screen. Update moves
 * the scenery only; the countdown advances with painting, not with game ticks.
 */
#include "screens/PreGameScreen.h"

#include "core/ClientFlow.h"
#include "core/Utils.h"
#include "data/DataCenter.h"
#include "data/StartupState.h"
#include "render/GameImage.h"
#include "render/Graphics.h"
#include "render/LoginBackground.h"

namespace Nuvero::Game {

// Effect 2 as a row of five tiles drifting left by one pixel a tick.
PreGameScreen::PreGameScreen()
    : sceneryLayers(2, 1, 0, 1, DataCenter::GetInstance().widthScreen,
                    DataCenter::GetInstance().heightScreen) {}

bool PreGameScreen::RunFrameLogic() {
  return TickLogoutCountdown();
}

// Zero or less means no countdown is running. From 3, two frames return true and the third reaches
// 0, logs out and returns false.
bool PreGameScreen::TickLogoutCountdown() {
  auto& app = StartupState::GetInstance();
  if (app.logoutCountdown <= 0) return true;
  if (--app.logoutCountdown != 0) return true;
  DataCenter::GetInstance().Logout();
  return false;
}

std::shared_ptr<GameImage> PreGameScreen::LoginBackground() {
  // A picture that failed to load is tried again on the next call, so callers must still accept
  // null.
  if (!StartupState::GetInstance().loginBackground ||
      !StartupState::GetInstance().loginBackground->HasContent()) {
    StartupState::GetInstance().loginBackground = LoginBackground::Get();
  }
  return StartupState::GetInstance().loginBackground;
}

void PreGameScreen::PaintCover(Graphics& g, const std::shared_ptr<GameImage>& picture) {
  if (!picture) return;
  // The picture keeps its aspect and covers the drawing surface, centred.
  const auto& data = DataCenter::GetInstance();
  // Sizes are in zoomed pixels: 400 wide at zoom 2 gives 800, and a cover 1000 wide starts at
  // -100, losing 100 on both sides.
  const int32_t surfaceWidth = data.widthScreen * data.zoomLevel();
  const int32_t surfaceHeight = data.heightScreen * data.zoomLevel();
  const float x = static_cast<float>((surfaceWidth - data.coverWidth) / 2);
  const float y = static_cast<float>((surfaceHeight - data.coverHeight) / 2);
  g.DrawTextureRegion(picture, x, y, 0, 0, static_cast<float>(data.coverWidth),
                      static_cast<float>(data.coverHeight), 0, 0, 0, static_cast<float>(picture->width),
                      static_cast<float>(picture->height), false, true);
}

void PreGameScreen::Paint(Graphics& g) {
  try {
    if (RunFrameLogic()) PaintBackdrop(g);
  } catch (const std::exception&) {
    // Painting never stops the frame.
  }
}

void PreGameScreen::PaintBackdrop(Graphics& g) {
  // Catching here lets a subclass go on painting its form when the backdrop fails.
  try {
    PaintCover(g, LoginBackground());
    PaintScenery(g);
  } catch (const std::exception&) {
  }
}

void PreGameScreen::PaintScenery(Graphics& g) {
  sceneryLayers.Paint(g);
}

void PreGameScreen::Update() {
  sceneryLayers.Update();
}

void PreGameScreen::OnClick(const TouchRegion& region, int32_t, int32_t) {
  if (region.actionId != ExitActionId) return;
  if (auto* flow = ClientFlow::Installed()) flow->Exit();
}

}  // namespace Nuvero::Game
