/*
 * Turns drawing requests in legacy pixels into settings of an existing icon element. The setters
 * leave a null icon alone, and the two for client icons divert ids that stand for a plain colour
 * to SetSolid. Apart from the callback in SetCharIcon, the zoom is read at the moment of the call
 * and not remembered, so a caller that skips repeated calls has to include the zoom in its own
 * comparison.
 */
#include "views/UguiPanelDraw.h"

#include <cstdlib>

#include "core/Utils.h"
#include "data/DataCenter.h"
#include "data/IconImageInfo.h"
#include "render/GameImage.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "views/UguiIcon.h"
#include "views/UguiMath.h"

namespace Nuvero::Game {

namespace {
constexpr int32_t White = -1;
}  // namespace

int32_t UguiPanelDraw::Zoom() {
  return DataCenter::GetInstance().zoomLevel();
}

UguiPanelDraw::Color UguiPanelDraw::ColorOf(int32_t argb) {
  // The cast keeps the bit pattern, so -1 arrives as 0xFFFFFFFF.
  const auto c = Utils::CreateColor(static_cast<uint32_t>(argb));
  return {c.r, c.g, c.b, c.a};
}

UguiIcon* UguiPanelDraw::NewIcon(Node* parent, const std::string& name) {
  return UguiDraw::Fill(parent, name, 0, 0, 0, 0, 0);
}

void UguiPanelDraw::SetSolid(UguiIcon* icon, int32_t argb, int32_t x, int32_t y, int32_t pixelWidth,
                             int32_t pixelHeight) {
  SetSolid(icon, ColorOf(argb), x, y, pixelWidth, pixelHeight);
}

void UguiPanelDraw::SetSolid(UguiIcon* icon, const Color& color, int32_t x, int32_t y, int32_t pixelWidth,
                             int32_t pixelHeight) {
  if (icon == nullptr) return;
  const int32_t z = Zoom();
  if (pixelWidth == 0) pixelWidth = 1;
  if (pixelHeight == 0) pixelHeight = 1;
  // Only the position is multiplied by the zoom. At zoom 2, x 10 with pixelWidth -4 gives left 20
  // - 4 = 16 and a drawn width of 4, so the fill ends at the given point.
  const int32_t left = pixelWidth < 0 ? x * z + pixelWidth : x * z;
  const int32_t top = pixelHeight < 0 ? y * z + pixelHeight : y * z;
  icon->ConfigureSolid(color, static_cast<float>(left), static_cast<float>(top),
                       static_cast<float>(std::abs(pixelWidth)), static_cast<float>(std::abs(pixelHeight)));
}

void UguiPanelDraw::SetStretched(UguiIcon* icon, int32_t iconId, int32_t transform, int32_t x, int32_t y,
                                 int32_t width, int32_t height) {
  if (icon == nullptr) return;
  const int32_t z = Zoom();
  if (IconManager::IsColorIcon(iconId)) {
    // SetSolid expects surface pixels, so the size is scaled here: width 30 at zoom 2 is passed as
    // 60, while SetClientIconStretched below gets the unscaled 30.
    SetSolid(icon, Graphics::ColorIconArgb(iconId), x, y, width * z, height * z);
    return;
  }
  UguiDraw::SetClientIconStretched(icon, iconId, transform, x, y, width, height);
  // A reused icon may still carry another tint, which would colour the new picture.
  icon->SetTint(White);
}

void UguiPanelDraw::SetIcon(UguiIcon* icon, int32_t iconId, int32_t transform, int32_t x, int32_t y,
                            int32_t anchor) {
  if (icon == nullptr) return;
  const int32_t z = Zoom();
  if (IconManager::IsColorIcon(iconId)) {
    // A colour icon has no picture to measure, so it becomes a square of 20 legacy pixels, 40
    // surface pixels at zoom 2, with its top-left corner at (x, y).
    SetSolid(icon, Graphics::ColorIconArgb(iconId), x, y, ColorIconSize * z, ColorIconSize * z);
    return;
  }
  UguiDraw::SetClientIcon(icon, iconId, transform, x, y, anchor);
  icon->SetTint(White);
}

void UguiPanelDraw::SetImageRegion(UguiIcon* icon, UguiDraw::ImageSource image, int32_t srcX, int32_t srcY,
                                   int32_t srcWidth, int32_t srcHeight, int32_t transform, int32_t x,
                                   int32_t y, int32_t destPixelWidth, int32_t destPixelHeight,
                                   int32_t anchor) {
  if (icon == nullptr) return;
  UguiDraw::SetResourceImageRegion(icon, std::move(image), srcX, srcY, srcWidth, srcHeight, transform, x, y,
                                   destPixelWidth, destPixelHeight, anchor);
  icon->SetTint(White);
}

void UguiPanelDraw::SetCharIcon(UguiIcon* icon, int32_t iconId, int32_t transform, int32_t x, int32_t y,
                                int32_t anchor) {
  if (icon == nullptr) return;
  const auto key = static_cast<int16_t>(iconId);
  // The callbacks capture copies, so they do not depend on this call's arguments if they run
  // later.
  icon->Configure([iconId] { return IconManager::ReqestIconChar(iconId); },
                  [=](const std::shared_ptr<GameImage>& img, int32_t zoom, SpritePlacement& placement) {
                    // Looked up inside the callback so that the size tables are read when the
                    // placement is worked out; without an entry it reports false and fills in no
                    // placement.
                    const IconImageInfo* info = CharIconInfo(key);
                    if (info == nullptr) return false;
                    return Graphics::TryPlaceRegion(img, 0, 0, img->width, img->height, transform, zoom * x,
                                                    zoom * y, zoom * info->width, zoom * info->height, anchor,
                                                    zoom, false, false, placement);
                  });
  icon->SetTint(White);
}

void UguiPanelDraw::Resize(Node* group, int32_t x, int32_t y, int32_t width, int32_t height) {
  if (group == nullptr) return;
  const int32_t z = Zoom();
  // Legacy y grows downwards and the node's y upwards, hence the sign: y 10 at zoom 2 becomes -20.
  UguiMath::SetPosition(*group, {static_cast<float>(x * z), static_cast<float>(-y * z)});
  UguiMath::SetSize(*group, {static_cast<float>(width * z), static_cast<float>(height * z)});
}

// Prefers charImageIndex and falls back to charImageSizes when the key is missing there or holds a
// null pointer. The result is null if neither has it, and is otherwise still owned by the
// DataCenter entry, so it must not be deleted or kept beyond that entry.
const IconImageInfo* UguiPanelDraw::CharIconInfo(int16_t key) {
  const DataCenter& data = DataCenter::GetInstance();
  if (!data.charImageIndex.empty()) {
    const auto it = data.charImageIndex.find(key);
    if (it != data.charImageIndex.end() && it->second) return it->second.get();
  }
  const auto it = data.charImageSizes.find(key);
  return it != data.charImageSizes.end() ? it->second.get() : nullptr;
}

}  // namespace Nuvero::Game
