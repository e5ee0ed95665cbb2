#include "screens/PreGameScreen.h"

#include "app/AppListener.h"
#include "automation/AutoPlay.h"
#include "core/Utils.h"
#include "data/DataCenter.h"
#include "render/GameImage.h"
#include "render/Graphics.h"

namespace Nuvero::Game {

// Effect 2 as a row of five tiles drifting left by one pixel a tick.
PreGameScreen::PreGameScreen()
    : sceneryLayers(2, 1, 0, 1, DataCenter::GetInstance().widthScreen,
                    DataCenter::GetInstance().heightScreen) {}

bool PreGameScreen::RunFrameLogic() {
  return TickLogoutCountdown();
}

bool PreGameScreen::TickLogoutCountdown() {
  auto& app = AppListener::GetInstance();
  if (app.logoutCountdown <= 0) return true;
  if (--app.logoutCountdown != 0) return true;
  DataCenter::GetInstance().Logout();
  return false;
}

std::shared_ptr<GameImage> PreGameScreen::LoginBackground() {
  if (!AppListener::loginBackground || !AppListener::loginBackground->HasContent()) {
    AppListener::loginBackground = AutoPlay::GetIconTool3();
  }
  return AppListener::loginBackground;
}

void PreGameScreen::PaintCover(Graphics& g, const std::shared_ptr<GameImage>& picture) {
  if (!picture) return;
  // The picture keeps its aspect and covers the drawing surface, centred.
  const auto& data = DataCenter::GetInstance();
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
  if (region.actionId == ExitActionId) AppListener::Exit();
}

}  // namespace Nuvero::Game
