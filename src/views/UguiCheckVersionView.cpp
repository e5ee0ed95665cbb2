/*
 * Shows the version check screen: a white fill and background image, the download size and version
 * in the header, and a loading bar with its percentage. BuildView creates the pieces and resets
 * the remembered values, and Sync then copies the screen's state into them. Sync runs from Refresh
 * and again from PaintIslands when the frame logic asks for it. The bar pieces are placed again
 * only when one of their inputs has changed.
 */
#include "views/UguiCheckVersionView.h"

#include <algorithm>

#include "core/BuildFlags.h"
#include "core/TextUtils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/StartupState.h"
#include "render/GameFont.h"
#include "render/GameImage.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "ui/LoadingProgressBar.h"
#include "ui/StartupLoadingBar.h"
#include "views/UguiDraw.h"
#include "views/UguiIcon.h"

namespace Nuvero::Game {

using Localization::Caption;

void UguiCheckVersionView::BuildView() {
  Node* backdrop = Layer("backdrop");
  blank = UguiDraw::Fill(backdrop, "blank", WhiteColor, 0, 0, 0, 0);
  UguiDraw::WholeImage(
      backdrop, "background",
      [this]() -> std::shared_ptr<GameImage> {
        // The image is looked up through the controller when the callback runs, so a missing
        // controller gives no image.
        return Controller() ? Controller()->backgroundImage : nullptr;
      },
      0, &UguiScreenGeometry::ScreenCenter, &UguiScreenGeometry::ZoomedScreenSize, UguiDraw::AnchorCenter);

  Node* header = Layer("header");
  downloadLabel = std::make_unique<UguiScreenLabel>(header, "download", GameFont::regular,
                                                    UguiDraw::AlignLeft, WhiteColor);
  versionLabel = std::make_unique<UguiScreenLabel>(header, "version", GameFont::regular, UguiDraw::AlignRight,
                                                   WhiteColor);

  Node* loading = Layer("loading");
  loadingBar = UguiDraw::Group(loading, "loadingBar", 0, 0);
  barPieces = std::make_unique<UguiLoadingBarPieces>(loadingBar);
  percentLabel = std::make_unique<UguiScreenLabel>(loadingBar, "percent", GameFont::regular,
                                                   UguiDraw::AlignCenter, PercentColor);
  percentLabel->Hide();

  MirrorControls("controls");

  // Matches the zero-sized fill created above, so the first Sync with a real screen size resizes
  // it.
  blankSize = {0, 0};
  appliedFillImage.reset();
  appliedFrameImage.reset();
  // The new pieces have not been placed yet. Without this reset, values remembered from an earlier
  // build could match and Place would be skipped.
  appliedBarWidth = -1;
  appliedFillPixels = -1;
  appliedBaseZoom = -1;
}

void UguiCheckVersionView::Refresh() {
  if (CheckVersionScreen* screen = Controller()) Sync(*screen);
}

void UguiCheckVersionView::PaintIslands() {
  CheckVersionScreen* screen = Controller();
  // The logic runs before the copy, so changes it makes show in the same frame.
  if (screen != nullptr && screen->RunFrameLogic()) Sync(*screen);
}

void UguiCheckVersionView::Sync(CheckVersionScreen& screen) {
  const auto& data = DataCenter::GetInstance();
  const std::pair<int32_t, int32_t> size{data.widthScreen, data.heightScreen};
  if (size != blankSize) {
    blankSize = size;
    UguiDraw::SetFill(blank, WhiteColor, 0, 0, size.first, size.second);
  }
  const int32_t inset = StartupState::GetInstance().safeAreaInsetX;
  if (screen.ShowsDownloadSize()) {
    downloadLabel->Show(screen.DownloadSizeText(), inset + EdgeMargin, EdgeMargin);
  } else {
    downloadLabel->Hide();
  }
  // The label is right-aligned, so this x is its right edge, kept clear of the safe area and the
  // margin.
  versionLabel->Show(screen.VersionText(), screen.width - inset - EdgeMargin, EdgeMargin);

  // In review mode on iOS the bar stays hidden even when the screen has one.
  const bool visible = screen.HasLoadingBar() && (!DataCenter::isReviewMode || !BuildFlags::IsIOS());
  UguiDraw::SetVisible(loadingBar, visible);
  // Must come before the bar is dereferenced, since the screen may have none.
  if (!visible) return;
  const StartupLoadingBar& bar = *screen.loadingBar;
  const LoadingProgressBar& progress = *bar.progressBar;
  UguiDraw::MoveGroup(loadingBar, bar.cx, bar.cy - inset / 2);
  const auto& fill = StartupState::GetInstance().loadingBarFill;
  const auto& frame = StartupState::GetInstance().loadingBarFrame;
  const int32_t barWidth = progress.width;
  // The fill width is multiplied by the zoom level while barWidth is passed on without it. With a
  // zoom of 2, a fill of 50 becomes 100.
  const int32_t fillPixels =
      UguiLoadingBarPieces::FillWidth(progress, barWidth - UguiLoadingBarPieces::BarFillInset) *
      data.zoomLevel();
  const int32_t baseZoom = Graphics::WideViewBaseZoom();
  // The images are compared by pointer, so a newly loaded image places the pieces again even at
  // the same size.
  if (fill != appliedFillImage || frame != appliedFrameImage || barWidth != appliedBarWidth ||
      fillPixels != appliedFillPixels || baseZoom != appliedBaseZoom) {
    appliedFillImage = fill;
    appliedFrameImage = frame;
    appliedBarWidth = barWidth;
    appliedFillPixels = fillPixels;
    appliedBaseZoom = baseZoom;
    barPieces->Place(fill, frame, barWidth, fillPixels);
  }
  // A maximum of 0 means there is no percentage to show, so the label is hidden while the bar
  // stays.
  if (progress.maxProgress != 0) {
    percentLabel->Show(
        Caption::completedPrefix + TextUtils::FromUtf8(std::to_string(progress.GetPercent())) + u"%",
        barWidth / 2, PercentY);
  } else {
    percentLabel->Hide();
  }
}

}  // namespace Nuvero::Game
