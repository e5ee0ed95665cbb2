/*
 * Places a single icon element by one of several methods, each of which shows the element, asks
 * Changes whether the request differs from the stored key, and goes on only if it does. Changes
 * also stores the new key, so it must be called once per placement. Rotated icons go further:
 * their callbacks read the stored key, so a new angle needs no new configuration.
 */
#include "features/events/views/UguiWelfareIcon.h"

#include "data/DataCenter.h"
#include "data/IconImageInfo.h"
#include "render/GameImage.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "render/SpritePlacement.h"
#include "views/UguiDraw.h"
#include "views/UguiIcon.h"
#include "views/UguiPanelDraw.h"

namespace Nuvero::Game {

namespace {

constexpr int32_t White = -1;

}  // namespace

UguiWelfareIcon::UguiWelfareIcon(Node* parent, const std::string& name)
    : icon(UguiPanelDraw::NewIcon(parent, name)) {
  SetVisible(false);
}

void UguiWelfareIcon::SetVisible(bool visible) {
  UguiDraw::SetVisible(icon->Node(), visible);
}

void UguiWelfareIcon::SetTint(const Color& color) {
  icon->SetTint(color);
}

// The value serves the change tests alone; it is not passed to the drawing calls.
int32_t UguiWelfareIcon::Zoom() {
  return zoomForTests != nullptr ? zoomForTests() : UguiPanelDraw::Zoom();
}

bool UguiWelfareIcon::Changes(Placement kind, int32_t iconId, int32_t transform, int32_t x, int32_t y,
                              int32_t width, int32_t height, int32_t anchor) {
  return applied.Changes(static_cast<int32_t>(kind), iconId, transform, x, y, width, height, anchor, Zoom());
}

void UguiWelfareIcon::Natural(int32_t iconId, int32_t transform, int32_t x, int32_t y, int32_t anchor) {
  SetVisible(true);
  if (!Changes(Placement::Natural, iconId, transform, x, y, 0, 0, anchor)) return;
  ++configurations;
  UguiPanelDraw::SetIcon(icon, iconId, transform, x, y, anchor);
}

void UguiWelfareIcon::Stretched(int32_t iconId, int32_t transform, int32_t x, int32_t y, int32_t width,
                                int32_t height) {
  SetVisible(true);
  if (!Changes(Placement::Stretched, iconId, transform, x, y, width, height, 0)) return;
  ++configurations;
  UguiPanelDraw::SetStretched(icon, iconId, transform, x, y, width, height);
}

void UguiWelfareIcon::Scaled(int32_t iconId, int32_t transform, int32_t x, int32_t y, int32_t percent,
                             int32_t anchor) {
  SetVisible(true);
  // The percentage takes the key's width slot, so a new percentage alone is enough to configure
  // the element again.
  if (!Changes(Placement::Scaled, iconId, transform, x, y, percent, 0, anchor)) return;
  ++configurations;
  UguiDraw::SetClientIconScaled(icon, iconId, transform, x, y, percent, anchor);
  // This runs only after a configuration, so a tint set later through SetTint lasts until the
  // placement changes.
  icon->SetTint(White);
}

void UguiWelfareIcon::Character(int32_t iconId, int32_t x, int32_t y, int32_t anchor) {
  SetVisible(true);
  if (!Changes(Placement::Character, iconId, 0, x, y, 0, 0, anchor)) return;
  ++configurations;
  icon->Configure(
      [iconId] { return IconManager::ReqestIconChar(iconId); },
      [iconId, x, y, anchor](const std::shared_ptr<GameImage>& image, int32_t zoom,
                             SpritePlacement& placement) {
        // Without a size of its own in the sheet's index the icon stands at its
        // picture's size, as the window's painter draws it.
        const IconImageInfo* info = UguiPanelDraw::CharIconInfo(static_cast<int16_t>(iconId));
        const int32_t imageZoom = DataCenter::GetInstance().zoomLevel();
        // Multiplying before dividing leaves the rounding to the last step: with imageZoom 2, an
        // image 33 pixels wide comes out at 33 * 1 / 2 = 16 at zoom 1.
        const int32_t width = info != nullptr ? zoom * info->width : image->width * zoom / imageZoom;
        const int32_t height = info != nullptr ? zoom * info->height : image->height * zoom / imageZoom;
        return Graphics::TryPlaceRegion(image, 0, 0, image->width, image->height, 0, zoom * x, zoom * y,
                                        width, height, anchor, zoom, false, false, placement);
      });
  icon->SetTint(White);
}

void UguiWelfareIcon::Rotated(int32_t iconId, int32_t angle, int32_t x, int32_t y) {
  SetVisible(true);
  // The kind has to be read before Changes, which overwrites it with Rotated.
  const Placement previous = Kind();
  if (!Changes(Placement::Rotated, iconId, angle, x, y, 0, 0, AnchorCenter)) return;
  if (previous == Placement::Rotated) {
    ++invalidations;
    // The callbacks are already in place and find the new angle in the key, so configuring again
    // would gain nothing.
    icon->Invalidate();
    return;
  }
  ++configurations;
  // Both callbacks hold this object's address, so it must outlive their use by the element. They
  // read the key when they run, not when they are made.
  icon->Configure([this] { return RotatedImage(); },
                  [this](const std::shared_ptr<GameImage>& image, int32_t zoom, SpritePlacement& out) {
                    return PlaceRotated(image, zoom, out);
                  });
  icon->SetTint(White);
}

std::shared_ptr<GameImage> UguiWelfareIcon::RotatedImage() const {
  return IconManager::GetClientIcon(applied.Id());
}

bool UguiWelfareIcon::PlaceRotated(const std::shared_ptr<GameImage>& image, int32_t zoom,
                                   SpritePlacement& out) const {
  if (!image) return false;
  // Rotated stored the angle in the key's transform slot, and it is read back here as the region's
  // transform.
  return Graphics::TryPlaceRegion(image, 0, 0, image->width, image->height, applied.Transform(),
                                  applied.X() * zoom, applied.Y() * zoom, Graphics::ScaleNative(image->width),
                                  Graphics::ScaleNative(image->height), applied.Anchor(), zoom, true, true,
                                  out);
}

}  // namespace Nuvero::Game
