/*
 * Shows a dimmed screen with a centred spinner, driven by the dialog's frame count. BuildContent
 * creates the nodes hidden, and RefreshContent then picks the hidden, still or turning stage. The
 * dim rectangle and the spinner's placement are each remembered, so they are set up again only
 * when their inputs change.
 */
#include "views/UguiLoadingDialogView.h"

#include "data/DataCenter.h"
#include "render/GameImage.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "views/UguiDraw.h"
#include "views/UguiIcon.h"
#include "views/UguiPanelDraw.h"

namespace Nuvero::Game {

namespace {
std::shared_ptr<GameImage> SpinnerImage() {
  return IconManager::GetClientIcon(UguiLoadingDialogView::SpinnerIconId);
}
}  // namespace

void UguiLoadingDialogView::BuildContent(Node* content) {
  overlay = UguiDraw::Group(content, "overlay", 0, 0);
  dim = UguiPanelDraw::NewIcon(overlay, "dim");
  spinner = UguiPanelDraw::NewIcon(overlay, "spinner");
  // New nodes have nothing applied yet, so the remembered values become ones no real screen has.
  // Without this a rebuilt view could match its old state and skip the set-up.
  appliedDim = {std::numeric_limits<int32_t>::min(), 0, 0};
  spinnerX = std::numeric_limits<int32_t>::min();
  PlaceSpinner(0, 0, 0, false);
  spinner->SetTint(-1);
  UguiDraw::SetVisible(overlay, false);
}

void UguiLoadingDialogView::PlaceSpinner(int32_t x, int32_t y, int32_t angle, bool aroundCenter) {
  if (x == spinnerX && y == spinnerY && angle == spinnerAngle && aroundCenter == spinnerAroundCenter) return;
  spinnerX = x;
  spinnerY = y;
  spinnerAngle = angle;
  spinnerAroundCenter = aroundCenter;
  // The callback multiplies by the zoom it receives, so zoom need not be among the values compared
  // above.
  spinner->Configure(SpinnerImage, [x, y, angle, aroundCenter](const std::shared_ptr<GameImage>& image,
                                                               int32_t zoom, SpritePlacement& placement) {
    return Graphics::TryPlaceRegion(image, 0, 0, image->width, image->height, angle, x * zoom, y * zoom,
                                    Graphics::ScaleNative(image->width), Graphics::ScaleNative(image->height),
                                    UguiDraw::AnchorCenter, zoom, aroundCenter, true, placement);
  });
}

void UguiLoadingDialogView::RefreshContent(LoadingDialog& dialog) {
  const int32_t f = dialog.frameCount;
  const bool shown = f >= HiddenFrameCount;
  UguiDraw::SetVisible(overlay, shown);
  if (!shown) return;
  const auto& data = DataCenter::GetInstance();
  const int32_t w = data.widthScreen;
  const int32_t h = data.heightScreen;
  const int32_t zoom = UguiDraw::Zoom();
  if (appliedDim != std::array<int32_t, 3>{w, h, zoom}) {
    appliedDim = {w, h, zoom};
    UguiPanelDraw::SetSolid(dim, DimColor, 0, 0, w * zoom, h * zoom);
  }
  const bool turning = f >= StillFrameCount;
  // Frames 10 to 14 pass angle 0 and the same centre, so the spinner is configured once for them;
  // from 15 on it is configured again whenever spinAngle changes.
  PlaceSpinner(w / 2, h / 2, turning ? dialog.spinAngle : 0, turning);
  if (turning) {
    spinner->SetTint(-1);
  } else {
    spinner->SetTint(StillSpinnerTint);
  }
}

}  // namespace Nuvero::Game
