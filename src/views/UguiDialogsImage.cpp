/*
 * Fits an image into a box and gives its icon the placement. The icon gets the image source and a
 * placer that calls back into Place, which reads the position and box stored by SetBox.
 */
#include "views/UguiDialogsImage.h"

#include <algorithm>
#include <cmath>

#include "render/GameImage.h"
#include "render/Graphics.h"
#include "views/UguiIcon.h"
#include "views/UguiPanelDraw.h"

namespace Nuvero::Game {

UguiDialogsImage::UguiDialogsImage(Node* parent, const std::string& name, Source image, int32_t imageAnchor)
    : icon(UguiPanelDraw::NewIcon(parent, name)), source(std::move(image)), anchor(imageAnchor) {
  Configure();
  icon->SetTint(-1);
}

// The placer captures this, so the object must stay at its address for as long as the icon may
// call it.
void UguiDialogsImage::Configure() {
  icon->Configure(source, [this](const Image& image, int32_t zoom, SpritePlacement& placement) {
    return Place(image, zoom, placement);
  });
}

// Unchanged values return early, so calling this on each refresh does not configure the icon
// again.
void UguiDialogsImage::SetBox(int32_t imageX, int32_t imageY, int32_t maxWidth, int32_t maxHeight) {
  if (imageX == x && imageY == y && maxWidth == boxWidth && maxHeight == boxHeight) return;
  x = imageX;
  y = imageY;
  boxWidth = maxWidth;
  boxHeight = maxHeight;
  Configure();
}

// The smaller of the two ratios wins, which keeps the proportions. A 200 by 100 image in a 50 by
// 50 box at zoom 2 has ratios 0.5 and 1, so it becomes 100 by 50.
void UguiDialogsImage::FittedSize(int32_t imageWidth, int32_t imageHeight, int32_t boxW, int32_t boxH,
                                  int32_t zoom, int32_t& width, int32_t& height) {
  width = imageWidth;
  height = imageHeight;
  if (boxW < 1 || boxH < 1 || imageWidth < 1 || imageHeight < 1) return;
  const double scale =
      std::min(static_cast<double>(boxW) * zoom / imageWidth, static_cast<double>(boxH) * zoom / imageHeight);
  // A very thin image could round to 0 on one side; the floor of 1 keeps it drawable.
  width = std::max(1, static_cast<int32_t>(std::nearbyint(scale * imageWidth)));
  height = std::max(1, static_cast<int32_t>(std::nearbyint(scale * imageHeight)));
}

bool UguiDialogsImage::Place(const Image& image, int32_t zoom, SpritePlacement& placement) const {
  if (!image) return false;
  int32_t width = 0;
  int32_t height = 0;
  FittedSize(Graphics::ScaleNative(image->width), Graphics::ScaleNative(image->height), boxWidth, boxHeight,
             zoom, width, height);
  return Graphics::TryPlaceRegion(image, 0, 0, image->width, image->height, 0, x * zoom, y * zoom, width,
                                  height, anchor, zoom, false, true, placement);
}

}  // namespace Nuvero::Game
