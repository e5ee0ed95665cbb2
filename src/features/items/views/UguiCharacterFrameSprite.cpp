/*
 * Draws one character-part image through a retained icon that calls back for its image and
 * placement. Show stores the frame and centre, which CurrentImage and Place read whenever the icon
 * calls them.
 */
#include "features/items/views/UguiCharacterFrameSprite.h"

#include "render/GameImage.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "views/UguiDraw.h"
#include "views/UguiIcon.h"
#include "views/UguiPanelDraw.h"

namespace Nuvero::Game {

namespace {

constexpr int32_t OpaqueWhite = -1;

}  // namespace

UguiCharacterFrameSprite::UguiCharacterFrameSprite(Node* parent, const std::string& name)
    : icon(UguiPanelDraw::NewIcon(parent, name)) {}

void UguiCharacterFrameSprite::SetVisible(bool visible) {
  UguiDraw::SetVisible(icon->Node(), visible);
}

void UguiCharacterFrameSprite::Show(int32_t charIconFrame, int32_t x, int32_t y) {
  SetVisible(true);
  const bool changed = charIconFrame != frame || x != centerX || y != centerY;
  frame = charIconFrame;
  centerX = x;
  centerY = y;
  // The callbacks are registered once, on the first Show. They capture this, so the sprite must
  // stay at its address while the icon can still call them. Later calls only invalidate, and only
  // when a value changed.
  if (!configured) {
    configured = true;
    icon->Configure([this] { return CurrentImage(); },
                    [this](const std::shared_ptr<GameImage>& image, int32_t zoom,
                           SpritePlacement& placement) { return Place(image, zoom, placement); });
    icon->SetTint(OpaqueWhite);
  } else if (changed) {
    icon->Invalidate();
  }
}

std::shared_ptr<GameImage> UguiCharacterFrameSprite::CurrentImage() const {
  return IconManager::ReqestIconChar(frame);
}

bool UguiCharacterFrameSprite::Place(const std::shared_ptr<GameImage>& image, int32_t zoom,
                                     SpritePlacement& placement) const {
  if (!image) return false;
  // The centre is multiplied by zoom here, so centre (208, 123) at zoom 2 lands on (416, 246).
  return Graphics::TryPlaceRegion(image, 0, 0, image->width, image->height, 0, zoom * centerX, zoom * centerY,
                                  image->width, image->height, UguiDraw::AnchorCenter, zoom, false, false,
                                  placement);
}

}  // namespace Nuvero::Game
