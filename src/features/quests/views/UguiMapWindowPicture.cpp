/*
 * Shows a cut-out of the map picture at a scroll view's place, with a border around it. Each
 * Refresh asks MapWindow for the crop, then touches the viewport and the image region only if
 * their numbers differ from those last applied. It also leaves the visible source rectangle behind
 * for the page to read, so the page has to refresh the picture first.
 */
#include "features/quests/views/UguiMapWindowPicture.h"

#include <algorithm>
#include <array>

#include "features/quests/MapWindow.h"
#include "render/GameImage.h"
#include "ui/ScrollView.h"
#include "views/UguiDraw.h"
#include "views/UguiIcon.h"
#include "views/UguiPanelFrame.h"

namespace Nuvero::Game {

// The members are initialised in the order of their declaration, which matters here: the image
// group needs the viewport and the image needs the group.
UguiMapWindowPicture::UguiMapWindowPicture(Node* parent)
    : viewport(UguiDraw::ClipGroup(parent, "mapPicture", 0, 0, 0, 0)),
      imageGroup(UguiDraw::Group(viewport, "image", 0, 0)),
      image(UguiDraw::Image(
          imageGroup, "map", []() -> std::shared_ptr<GameImage> { return MapWindow::MapImage(); }, 0, 0, 0)),
      border(UguiPanelFrame::Create(parent, "mapBorder")) {
  // The cut region is exactly the part shown; a clip edge would round apart from it.
  viewport->SetClipMask(false);
}

UguiMapWindowPicture::~UguiMapWindowPicture() = default;

void UguiMapWindowPicture::Refresh(const ScrollView2D* view) {
  // Cleared before the early return, so that a missing view or picture leaves an empty rectangle
  // and not the last one.
  sourceLeft = sourceTop = sourceRight = sourceBottom = 0;
  const auto& picture = MapWindow::MapImage();
  const bool shown = view != nullptr && picture != nullptr;
  UguiDraw::SetVisible(viewport, shown);
  border->SetVisible(shown);
  if (!shown) return;
  // Keeps the factor at 1 or more, since it scales all sizes below.
  const int32_t z = std::max(1, UguiDraw::Zoom());
  const auto crop = MapWindow::CropPicture(picture->width, picture->height, z, view->width, view->height,
                                           view->scrollOffset, view->scrollOffsetY);
  // A picture smaller than the zoomed view is shown whole on that axis. At zoom 2 a view 200 wide
  // needs 400 pixels; a picture 300 wide is narrow, so its left edge is 0 and its shown width 300.
  const bool narrow = picture->width < z * view->width;
  const bool low = picture->height < z * view->height;
  sourceRight = crop.right;
  sourceBottom = crop.bottom;
  sourceLeft = narrow ? 0 : crop.left;
  sourceTop = low ? 0 : crop.top;
  const int32_t shownWidth = narrow ? picture->width : z * (crop.right - crop.left);
  const int32_t shownHeight = low ? picture->height : z * view->height;
  const std::tuple<int32_t, int32_t, int32_t, int32_t, int32_t> placed{view->cx, view->cy, shownWidth,
                                                                       shownHeight, z};
  // The stored tuple starts with INT_MIN, so the first refresh with a picture differs and places
  // the viewport.
  if (placed != appliedViewport) {
    appliedViewport = placed;
    // The y axis is flipped for the node: at zoom 2 a view at y 30 is placed at -60.
    viewport->SetAnchoredPosition({static_cast<float>(z * view->cx), static_cast<float>(-z * view->cy)});
    viewport->SetSizeDelta(
        {static_cast<float>(std::max(0, shownWidth)), static_cast<float>(std::max(0, shownHeight))});
  }
  // The visible part is cut from the picture as the window's own painting cuts it, so that both
  // sample the picture alike.
  const std::array<int32_t, 4> region{crop.srcX, crop.srcY, crop.srcWidth, crop.srcHeight};
  // Only the region is compared. The image itself comes through the callback, which asks for the
  // current map picture whenever it is called.
  if (region != appliedRegion) {
    appliedRegion = region;
    UguiDraw::SetImageRegion(
        image, []() -> std::shared_ptr<GameImage> { return MapWindow::MapImage(); }, crop.srcX, crop.srcY,
        crop.srcWidth, crop.srcHeight, 0, 0, 0, crop.srcWidth, crop.srcHeight, 0);
  }
  // Grows the frame by 3 on each side: a view at 10 with width 100 gets a border at 7 with width
  // 106.
  border->Set(view->cx - BorderInset, view->cy - BorderInset, view->width + 2 * BorderInset,
              view->height + 2 * BorderInset, BorderFillIconId, BorderCornerIconId, BorderEdgeIconId);
}

}  // namespace Nuvero::Game
