/*
 * Fills and paints a loading bar that, once full, removes itself from the game screen. Update
 * moves progress by itself up to half, and faster once fastFinish is set; Advance adds the owner's
 * steps, and a time limit forces the bar full. The percentage text and the filled width both
 * derive from progress and maxProgress, so they agree.
 */
#include "ui/LoadingProgressBar.h"

#include <algorithm>

#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/StartupState.h"
#include "game/GameScreen.h"
#include "render/GameFont.h"
#include "render/GameImage.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "render/ResourceUtils.h"

namespace Nuvero::Game {

using Localization::Caption;

int32_t LoadingProgressBar::BarWidth(int32_t screenWidth) {
  // The integer division keeps whole steps only: a width of 480 gives 240 / 14 = 17, then 17 * 14
  // + 192 = 430.
  return ((screenWidth - 240) / 14) * 14 + 192;
}

LoadingProgressBar::LoadingProgressBar(MainScreen* ownerScreen)
    : UiWindow(ownerScreen), createdAtMillis(Utils::Time()) {
  const auto& data = DataCenter::GetInstance();
  const int32_t w = BarWidth(data.widthScreen);
  SizedEntity::SetSize(w, BarHeight);
  SetXY(data.widthScreen / 2 - w / 2, data.heightScreen - 35);
}

void LoadingProgressBar::Advance() {
  // With maxProgress at 120 the cap is 118, shown as 98 percent, so the owner's steps alone cannot
  // end the loading.
  progress = std::min(progress + 1, maxProgress * 99 / 100);
}

int32_t LoadingProgressBar::GetPercent() const {
  return maxProgress < 1 ? 0 : progress * 100 / maxProgress;
}

int32_t LoadingProgressBar::ScaleProgress(int32_t fullWidth) const {
  if (maxProgress < 1) return 0;
  // The product is widened to 64 bits so that it cannot overflow. Progress 60 of 120 over a width
  // of 354 gives 177.
  const int64_t scaled = static_cast<int64_t>(progress) * fullWidth / maxProgress;
  // The upper bound is raised to at least 0 because std::clamp requires it not to be below the
  // lower one.
  return static_cast<int32_t>(std::clamp<int64_t>(scaled, 0, std::max(fullWidth, 0)));
}

void LoadingProgressBar::Update() {
  const int32_t m = maxProgress;
  // Checked first, so a bar past its time is full within this same Update whatever its progress
  // was.
  if (Utils::Time() - createdAtMillis >= MaxLoadingDurationMillis) progress = m;
  // With maxProgress at 120 this stops at 60; beyond that only Advance, fastFinish or the time
  // limit moves the bar.
  if (progress < m / 2) ++progress;
  if (progress < m && fastFinish) progress = std::min(progress + m / 10, m);
  if (progress < m) return;
  if (auto* game = dynamic_cast<GameScreen*>(screen)) {
    // The game screen may hold the only reference to this bar.
    auto keepAlive = weak_from_this().lock();
    game->loadingBar.reset();
    if (GameScreen::onHideLoadingBarView) GameScreen::onHideLoadingBarView();
  }
}

void LoadingProgressBar::Paint(Graphics& g) {
  g.Clean();
  const auto& data = DataCenter::GetInstance();
  if (const auto& picture = GameScreen::loadingScreenImage) {
    // Target sizes are multiplied by the zoom but positions are not; PaintBar does the same for
    // the fill and the frame's middle.
    const int32_t zoom = data.zoomLevel();
    g.DrawRegionScaled(picture, 0, 0, picture->width, picture->height, 0, data.widthScreen / 2,
                       data.heightScreen / 2, data.widthScreen * zoom, data.heightScreen * zoom,
                       Graphics::AnchorHorizontalCenter | Graphics::AnchorVerticalCenter);
  }
  PaintBar(g, cx, cy);
}

void LoadingProgressBar::PaintBar(Graphics& g, int32_t x, int32_t y) {
  constexpr int32_t TopLeft = 20;
  constexpr int32_t TopRight = 24;
  constexpr int32_t Mirrored = -360;
  const int32_t zoom = DataCenter::GetInstance().zoomLevel();
  const int32_t w = width;
  const auto& fill = StartupState::GetInstance().loadingBarFill;
  const auto& frame = StartupState::GetInstance().loadingBarFrame;
  const int32_t fillWidth = IconManager::GetImageWidth(fill);
  const int32_t fillHeight = IconManager::GetImageHeight(fill);
  const int32_t frameWidth = IconManager::GetImageWidth(frame);

  g.Clean();
  g.Translate(x, y - StartupState::GetInstance().safeAreaInsetX / 2);
  g.SetColor(Graphics::OpaqueBlack);
  g.FillRect(38, 13, w - 76, fillHeight);
  // The fill is drawn before the frame so that the frame is painted over it.
  if (fill) {
    ResourceUtils::DrawImageRegion(g, fill, 0, 0, fillWidth, fillHeight, 0, 38, 13,
                                   ScaleProgress(w - 76) * zoom, fill->height, TopLeft);
  }
  if (frame) {
    // The middle repeats the frame's last pixel column; a one-pixel source is
    // addressed in pixels.
    g.DrawRegionScaled(frame, frame->width - 1, 0, 1, frame->height, 0, frameWidth, 0,
                       (w - 2 * frameWidth) * zoom, frame->height, TopLeft);
    g.DrawRegionScaled(frame, 0, 0, frame->width, frame->height, 0, 0, 0, frame->width, frame->height,
                       TopLeft);
    // Mirrored and anchored at its top right, the same image closes the bar at x = w.
    g.DrawRegionScaled(frame, 0, 0, frame->width, frame->height, Mirrored, w, 0, frame->width, frame->height,
                       TopRight);
  }
  const std::u16string text =
      Caption::completedPrefix + TextUtils::FromUtf8(std::to_string(GetPercent())) + u"%";
  GameFont::DrawString(GameFont::regular, g, text, w / 2, 19, Graphics::AlignCenter,
                       static_cast<int32_t>(0xFF00FFFFu));
}

}  // namespace Nuvero::Game
