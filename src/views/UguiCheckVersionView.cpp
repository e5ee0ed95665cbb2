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
  barTrack = UguiDraw::NewIcon(loadingBar, "track");
  barFill = UguiDraw::NewIcon(loadingBar, "fill");
  barEdge = UguiDraw::NewIcon(loadingBar, "edge");
  barCapLeft = UguiDraw::NewIcon(loadingBar, "capLeft");
  barCapRight = UguiDraw::NewIcon(loadingBar, "capRight");
  percentLabel = std::make_unique<UguiScreenLabel>(loadingBar, "percent", GameFont::regular,
                                                   UguiDraw::AlignCenter, PercentColor);
  percentLabel->Hide();

  MirrorControls("controls");

  blankSize = {0, 0};
  appliedFillImage.reset();
  appliedFrameImage.reset();
  appliedBarWidth = -1;
  appliedFillPixels = -1;
  appliedBaseZoom = -1;
}

void UguiCheckVersionView::Refresh() {
  if (CheckVersionScreen* screen = Controller()) Sync(*screen);
}

void UguiCheckVersionView::PaintIslands() {
  CheckVersionScreen* screen = Controller();
  if (screen != nullptr && screen->RunFrameLogic()) Sync(*screen);
}

int32_t UguiCheckVersionView::ProgressWidth(const LoadingProgressBar& bar, int32_t fullWidth) {
  if (bar.maxProgress == 0) return 0;
  const int64_t scaled = static_cast<int64_t>(fullWidth) * bar.progress / bar.maxProgress;
  return static_cast<int32_t>(std::clamp<int64_t>(scaled, 0, std::max(fullWidth, 0)));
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
  versionLabel->Show(screen.VersionText(), screen.width - inset - EdgeMargin, EdgeMargin);

  const bool visible = screen.HasLoadingBar() && (!DataCenter::isReviewMode || !BuildFlags::IsIOS());
  UguiDraw::SetVisible(loadingBar, visible);
  if (!visible) return;
  const StartupLoadingBar& bar = *screen.loadingBar;
  const LoadingProgressBar& progress = *bar.progressBar;
  UguiDraw::MoveGroup(loadingBar, bar.cx, bar.cy - inset / 2);
  const auto& fill = StartupState::GetInstance().loadingBarFill;
  const auto& frame = StartupState::GetInstance().loadingBarFrame;
  const int32_t barWidth = progress.width;
  const int32_t fillPixels = ProgressWidth(progress, barWidth - BarFillInset) * data.zoomLevel();
  const int32_t baseZoom = Graphics::WideViewBaseZoom();
  if (fill != appliedFillImage || frame != appliedFrameImage || barWidth != appliedBarWidth ||
      fillPixels != appliedFillPixels || baseZoom != appliedBaseZoom) {
    appliedFillImage = fill;
    appliedFrameImage = frame;
    appliedBarWidth = barWidth;
    appliedFillPixels = fillPixels;
    appliedBaseZoom = baseZoom;
    PlaceBar(fill, frame, barWidth, fillPixels);
  }
  if (progress.maxProgress != 0) {
    percentLabel->Show(
        Caption::completedPrefix + TextUtils::FromUtf8(std::to_string(progress.GetPercent())) + u"%",
        barWidth / 2, PercentY);
  } else {
    percentLabel->Hide();
  }
}

void UguiCheckVersionView::PlaceBar(const std::shared_ptr<GameImage>& fill,
                                    const std::shared_ptr<GameImage>& frame, int32_t barWidth,
                                    int32_t fillPixels) {
  const int32_t zoom = DataCenter::GetInstance().zoomLevel();
  const int32_t fw = IconManager::GetImageWidth(fill);
  const int32_t fh = IconManager::GetImageHeight(fill);
  const int32_t rw = IconManager::GetImageWidth(frame);
  const int32_t fillHeight = fill ? fill->height : 0;
  const int32_t framePixelWidth = frame ? frame->width : 0;
  const int32_t framePixelHeight = frame ? frame->height : 0;
  const int32_t capW = Graphics::ScaleNative(framePixelWidth);
  const int32_t capH = Graphics::ScaleNative(framePixelHeight);

  UguiDraw::SetVisible(barTrack->Node(), fh != 0);
  UguiDraw::SetFill(barTrack, BarTrackColor, BarFillX, BarFillY, barWidth - BarFillInset, fh);
  auto fillSource = [] { return StartupState::GetInstance().loadingBarFill; };
  auto frameSource = [] { return StartupState::GetInstance().loadingBarFrame; };
  UguiDraw::SetResourceImageRegion(barFill, fillSource, 0, 0, fw, fh, 0, BarFillX, BarFillY, fillPixels,
                                   fillHeight, UguiDraw::AnchorTopLeft);
  // The middle repeats the frame's last pixel column.
  UguiDraw::SetImageRegion(barEdge, frameSource, framePixelWidth - 1, 0, 1, framePixelHeight, 0, rw, 0,
                           zoom * (barWidth - 2 * rw), framePixelHeight, UguiDraw::AnchorTopLeft);
  UguiDraw::SetImageRegion(barCapLeft, frameSource, 0, 0, framePixelWidth, framePixelHeight, 0, 0, 0, capW,
                           capH, UguiDraw::AnchorTopLeft);
  UguiDraw::SetImageRegion(barCapRight, frameSource, 0, 0, framePixelWidth, framePixelHeight, MirrorTransform,
                           barWidth, 0, capW, capH, AnchorTopRight);
}

}  // namespace Nuvero::Game
