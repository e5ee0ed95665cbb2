/*
 * Draws the map loading bar through one shared view, called from the legacy painting instead of
 * being bound as a window. RenderInPlace creates the view on first use, then shows, binds, ticks
 * and renders it in one call. Refresh compares the bar's inputs with those last applied and lays
 * the pieces out only on a difference; RefreshPercent does the same for the text.
 */
#include "views/UguiLoadingProgressBarView.h"

#include <algorithm>

#include "core/TextUtils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/GameFlags.h"
#include "data/StartupState.h"
#include "game/GameScreen.h"
#include "render/GameImage.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "views/UguiDraw.h"
#include "views/UguiIcon.h"
#include "views/UguiLabel.h"
#include "views/UguiViews.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

std::shared_ptr<GameImage> LoadingScreenImage() {
  return GameScreen::loadingScreenImage;
}
UguiDraw::Vector2 ScreenCenter() {
  const auto& data = DataCenter::GetInstance();
  return {static_cast<float>(data.widthScreen / 2), static_cast<float>(data.heightScreen / 2)};
}
// The size is in surface pixels while ScreenCenter stays in legacy ones: a 320 by 240 screen at
// zoom 2 gives 640 by 480 here and 160, 120 there.
UguiDraw::Vector2 ZoomedScreenSize() {
  const auto& data = DataCenter::GetInstance();
  const int32_t zoom = data.zoomLevel();
  return {static_cast<float>(data.widthScreen * zoom), static_cast<float>(data.heightScreen * zoom)};
}

}  // namespace

bool UguiLoadingProgressBarView::RenderInPlace(LoadingProgressBar* progressBar, Graphics& g) {
  if (progressBar == nullptr || !UguiViews::Enabled() || GameFlags::IsRenderingDisabled()) {
    HideInPlace();
    return false;
  }
  if (!inPlaceView) inPlaceView = std::make_shared<UguiLoadingProgressBarView>();
  inPlaceView->Show();
  inPlaceView->BindController(progressBar);
  inPlaceView->Tick();
  // The view is already up to date at this point; g's layer is flushed before Render so that
  // earlier drawing through g goes out ahead of the view's.
  g.FlushLayer();
  inPlaceView->Render();
  return true;
}

// Unbinds before hiding and keeps the instance, so the next RenderInPlace reuses its nodes.
void UguiLoadingProgressBarView::HideInPlace() {
  if (!inPlaceView) return;
  inPlaceView->UnbindController();
  inPlaceView->Hide();
}

void UguiLoadingProgressBarView::BuildView() {
  Node* backdropGroup = UguiDraw::Group(Surface(), "backdrop", 0, 0);
  backdrop = UguiDraw::WholeImage(backdropGroup, "loadingScreen", LoadingScreenImage, 0, ScreenCenter,
                                  ZoomedScreenSize, UguiDraw::AnchorCenter);
  bar = UguiDraw::Group(Surface(), "bar", 0, 0);
  pieces = std::make_unique<UguiLoadingBarPieces>(bar);
  percentLabel =
      UguiDraw::Text(bar, "percent", RegularFont, u"", 0, PercentY, UguiDraw::AlignCenter, PercentColor);
  // The pieces and label above are new, so the remembered state is cleared to force the next
  // Refresh to place them.
  appliedFillImage.reset();
  appliedFrameImage.reset();
  appliedBar = {None, None, None, None};
  shownPercent = None;
  shownBarWidth = None;
  shownPrefix.clear();
}

void UguiLoadingProgressBarView::Refresh() {
  LoadingProgressBar* b = Controller();
  if (b == nullptr || bar == nullptr) return;
  const auto& fillImage = StartupState::GetInstance().loadingBarFill;
  const auto& frameImage = StartupState::GetInstance().loadingBarFrame;
  const bool pictures = fillImage != nullptr && frameImage != nullptr;
  UguiDraw::SetVisible(bar, pictures);
  // The percentage sits under the bar's node and disappears with it; the backdrop has its own
  // group and stays.
  if (!pictures) return;
  UguiDraw::MoveGroup(bar, b->cx, b->cy - StartupState::GetInstance().safeAreaInsetX / 2);
  const int32_t zoom = Zoom();
  const int32_t barWidth = b->width;
  // The share is worked out in legacy pixels and then zoomed: a half-full bar of width 200 gives
  // (200 - 76) / 2 = 62, or 124 surface pixels at zoom 2.
  const int32_t fillPixels = FillWidth(*b, barWidth - UguiLoadingBarPieces::BarFillInset) * zoom;
  // Place is not passed the zoom or the base zoom, yet a change in either must trigger a new
  // placement, so both belong to the compared values.
  const std::array<int32_t, 4> inputs{barWidth, fillPixels, zoom, Graphics::WideViewBaseZoom()};
  if (fillImage != appliedFillImage || frameImage != appliedFrameImage || inputs != appliedBar) {
    // Pictures are compared by pointer. Holding them here keeps the old ones alive, so a new
    // picture cannot turn up at the same address and pass for them.
    appliedFillImage = fillImage;
    appliedFrameImage = frameImage;
    appliedBar = inputs;
    pieces->Place(fillImage, frameImage, barWidth, fillPixels);
  }
  RefreshPercent(*b, barWidth);
}

void UguiLoadingProgressBarView::RefreshPercent(const LoadingProgressBar& b, int32_t barWidth) {
  const bool shown = b.maxProgress != 0;
  UguiDraw::SetVisible(percentLabel->Node(), shown);
  if (!shown) return;
  const int32_t p = b.GetPercent();
  // The prefix is compared too, so a changed caption rewrites the label even at the same
  // percentage.
  if (p == shownPercent && barWidth == shownBarWidth && Caption::completedPrefix == shownPrefix) return;
  shownPercent = p;
  shownBarWidth = barWidth;
  shownPrefix = Caption::completedPrefix;
  percentText = Caption::completedPrefix + TextUtils::FromUtf8(std::to_string(p)) + u"%";
  percentLabel->Configure(RegularFont, percentText, barWidth / 2, PercentY, UguiDraw::AlignCenter,
                          PercentColor);
}

}  // namespace Nuvero::Game
