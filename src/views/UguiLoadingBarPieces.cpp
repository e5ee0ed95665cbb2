/*
 * Creates the icons of a loading bar under one node and lays them out on request. A caller gets
 * the filled part from FillWidth, scales it to surface pixels and hands it to Place with the bar's
 * width. Place measures the pictures it is given, while the icons fetch theirs from StartupState,
 * so both must be the same pictures.
 */
#include "views/UguiLoadingBarPieces.h"

#include <algorithm>

#include "data/DataCenter.h"
#include "data/StartupState.h"
#include "render/GameImage.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "ui/LoadingProgressBar.h"
#include "views/UguiDraw.h"
#include "views/UguiIcon.h"

namespace Nuvero::Game {

namespace {
std::shared_ptr<GameImage> FillSource() {
  return StartupState::GetInstance().loadingBarFill;
}
std::shared_ptr<GameImage> FrameSource() {
  return StartupState::GetInstance().loadingBarFrame;
}
}  // namespace

UguiLoadingBarPieces::UguiLoadingBarPieces(Node* bar)
    : track(UguiDraw::NewIcon(bar, "track")),
      fill(UguiDraw::NewIcon(bar, "fill")),
      edge(UguiDraw::NewIcon(bar, "edge")),
      capLeft(UguiDraw::NewIcon(bar, "capLeft")),
      capRight(UguiDraw::NewIcon(bar, "capRight")) {}

int32_t UguiLoadingBarPieces::FillWidth(const LoadingProgressBar& bar, int32_t fullWidth) {
  if (bar.maxProgress == 0) return 0;
  // The product is taken in 64 bits because width times progress can exceed 32. With fullWidth
  // 124, progress 30 and maximum 40 this gives 3720 / 40 = 93.
  const int64_t scaled = static_cast<int64_t>(fullWidth) * bar.progress / bar.maxProgress;
  // A negative fullWidth would put clamp's upper bound below its lower one, which is undefined, so
  // the bound is raised to 0.
  return static_cast<int32_t>(std::clamp<int64_t>(scaled, 0, std::max(fullWidth, 0)));
}

void UguiLoadingBarPieces::Place(const std::shared_ptr<GameImage>& fillImage,
                                 const std::shared_ptr<GameImage>& frameImage, int32_t barWidth,
                                 int32_t fillPixels) {
  const int32_t zoom = DataCenter::GetInstance().zoomLevel();
  const int32_t fw = IconManager::GetImageWidth(fillImage);
  const int32_t fh = IconManager::GetImageHeight(fillImage);
  // The middle starts at rw and spans zoom * (barWidth - 2 * rw): for width 200, rw 40 and zoom 2
  // that is 240 surface pixels.
  const int32_t rw = IconManager::GetImageWidth(frameImage);
  const int32_t fillHeight = fillImage ? fillImage->height : 0;
  const int32_t framePixelWidth = frameImage ? frameImage->width : 0;
  const int32_t framePixelHeight = frameImage ? frameImage->height : 0;
  const int32_t capW = Graphics::ScaleNative(framePixelWidth);
  const int32_t capH = Graphics::ScaleNative(framePixelHeight);

  const bool showTrack = fh != 0 && barWidth != BarFillInset;
  UguiDraw::SetVisible(track->Node(), showTrack);
  if (showTrack) UguiDraw::SetFill(track, TrackColor, BarFillX, BarFillY, barWidth - BarFillInset, fh);
  UguiDraw::SetVisible(fill->Node(), fillPixels > 0);
  UguiDraw::SetResourceImageRegion(fill, FillSource, 0, 0, fw, fh, 0, BarFillX, BarFillY, fillPixels,
                                   fillHeight, UguiDraw::AnchorTopLeft);
  // The middle repeats the frame's last column, addressed in the picture's own
  // pixels as the legacy bar does.
  UguiDraw::SetImageRegion(edge, FrameSource, framePixelWidth - 1, 0, 1, framePixelHeight, 0, rw, 0,
                           zoom * (barWidth - 2 * rw), framePixelHeight, UguiDraw::AnchorTopLeft);
  UguiDraw::SetImageRegion(capLeft, FrameSource, 0, 0, framePixelWidth, framePixelHeight, 0, 0, 0, capW, capH,
                           UguiDraw::AnchorTopLeft);
  // Anchored by its top right corner at barWidth, so the mirrored cap ends at the bar's right edge
  // whatever its own width.
  UguiDraw::SetImageRegion(capRight, FrameSource, 0, 0, framePixelWidth, framePixelHeight, MirrorTransform,
                           barWidth, 0, capW, capH, AnchorTopRight);
}

}  // namespace Nuvero::Game
