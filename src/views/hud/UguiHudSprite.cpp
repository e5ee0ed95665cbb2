/*
 * Turns repeated per-frame draw calls into as few icon configurations as possible. A drawing
 * method first marks the sprite as used, then compares its placement kind and arguments with the
 * stored ones, and configures the icon only on a difference, a re-show or a replaced image. Image
 * placements set their tint afterwards as a separate step, while solid fills mix it into the fill
 * colour. Fills, lines and colour icons all end in Solid, and the badge is a scaled client icon.
 */
#include "views/hud/UguiHudSprite.h"

#include "core/Utils.h"
#include "data/DataCenter.h"
#include "platform/RetainedButton.h"
#include "platform/RetainedNode.h"
#include "render/GameImage.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "render/SpritePlacement.h"
#include "views/UguiBadge.h"
#include "views/UguiClientIconSource.h"
#include "views/UguiDraw.h"
#include "views/UguiIcon.h"
#include "views/hud/UguiHudColors.h"

namespace Nuvero::Game {

namespace {

using ImagePtr = std::shared_ptr<GameImage>;

// Multiplies channel by channel, alpha included, so a half-transparent tint over an opaque colour
// gives alpha 0.5 and a white tint leaves the colour as it is.
Engine::Platform::Color Times(const Engine::Platform::Color& tint, int32_t argb) {
  const auto c = Utils::CreateColor(static_cast<uint32_t>(argb));
  return {tint.r * c.r, tint.g * c.g, tint.b * c.b, tint.a * c.a};
}

}  // namespace

UguiHudSprite::UguiHudSprite(Node* parent, const std::string& name)
    : UguiHudSprite(UguiDraw::NewIcon(parent, name)) {}

// The icon's own node serves as the element's root, so showing or hiding the element acts on the
// node that holds the image. The pointer is dereferenced here and must not be null.
UguiHudSprite::UguiHudSprite(UguiIcon* iconValue) : UguiHudElement(iconValue->Node()), icon(iconValue) {}

int32_t UguiHudSprite::Zoom() {
  return DataCenter::GetInstance().zoomLevel();
}

// Compares and stores in one step, so it must run once per draw and its result must be used: a
// second call with the same arguments would return false. The kind is compared too, since equal
// numbers mean different things in different placements. Callers with fewer than seven arguments
// leave the rest at 0, which keeps stale values of an earlier kind from lingering.
bool UguiHudSprite::Changed(bool force, Placement requested, int32_t a, int32_t b, int32_t c, int32_t d,
                            int32_t e, int32_t f, int32_t g) {
  if (!force && requested == placement && a == first && b == second && c == third && d == fourth &&
      e == fifth && f == sixth && g == seventh) {
    return false;
  }
  placement = requested;
  first = a;
  second = b;
  third = c;
  fourth = d;
  fifth = e;
  sixth = f;
  seventh = g;
  return true;
}

// Compares image identity, not content. Holding the shared pointer keeps the old image alive, so a
// new image cannot turn up at the same address and pass for the old one. If the lookup gives null
// first and an image later, the later call reports the replacement and the sprite is configured
// again.
bool UguiHudSprite::ImageReplaced(int32_t iconId) {
  ImagePtr image = IconManager::GetClientIcon(iconId);
  if (image == configuredImage) return false;
  configuredImage = std::move(image);
  return true;
}

bool UguiHudSprite::ImageForce(bool reactivated, int32_t iconId) {
  // Both run: the image seen is stored even when the sprite was re-shown.
  const bool replaced = ImageReplaced(iconId);
  return reactivated || replaced;
}

void UguiHudSprite::ApplyTint(const Color& tint, bool configured) {
  // The icon keeps the tint last applied while it is not configured again.
  if (!configured && UguiMath::SameColor(tint, appliedTint)) return;
  // The stored tint is the one requested, and it is set again after each configuration even when
  // it is equal.
  appliedTint = tint;
  icon->SetTint(tint);
}

void UguiHudSprite::Solid(int32_t argb, int32_t pixelLeft, int32_t pixelTop, int32_t pixelWidth,
                          int32_t pixelHeight, const Color& tint, bool reactivated) {
  // Changed runs before the tint is looked at, so the new arguments are stored in either case. A
  // tint change alone also needs a full configuration here, because the colour handed to the icon
  // is already the product of both.
  const bool changed =
      Changed(reactivated, Placement::Solid, argb, pixelLeft, pixelTop, pixelWidth, pixelHeight);
  if (!changed && UguiMath::SameColor(tint, appliedTint)) return;
  // Keeps the plain tint rather than the product. An image placement that follows differs in kind,
  // so it is configured and sets its own tint even if this one is equal.
  appliedTint = tint;
  icon->ConfigureSolid(Times(tint, argb), static_cast<float>(pixelLeft), static_cast<float>(pixelTop),
                       static_cast<float>(pixelWidth), static_cast<float>(pixelHeight));
}

void UguiHudSprite::ClientIcon(int32_t iconId, int32_t transform, int32_t x, int32_t y, int32_t anchor,
                               const Color& tint) {
  // Use comes before the comparison because a re-shown sprite must be configured even with
  // unchanged arguments.
  const bool reactivated = Use();
  if (IconManager::IsColorIcon(iconId)) {
    // A colour box keeps its top-left corner at (x, y) whatever the anchor.
    const int32_t z = Zoom();
    // At zoom 2 a colour icon at (10, 5) becomes a 40 by 40 pixel box at (20, 10). The zoom is
    // already multiplied in, so a zoom change alters the compared arguments.
    Solid(Graphics::ColorIconArgb(iconId), x * z, y * z, ColorIconSize * z, ColorIconSize * z, tint,
          reactivated);
    return;
  }
  const bool configured =
      Changed(ImageForce(reactivated, iconId), Placement::ClientIcon, iconId, transform, x, y, anchor);
  if (configured) {
    UguiDraw::SetClientIcon(icon, iconId, transform, x, y, anchor);
  }
  ApplyTint(tint, configured);
}

void UguiHudSprite::ClientIconStretched(int32_t iconId, int32_t transform, int32_t x, int32_t y,
                                        int32_t width, int32_t height, const Color& tint) {
  const bool reactivated = Use();
  if (IconManager::IsColorIcon(iconId)) {
    const int32_t z = Zoom();
    // The transform has no effect on a plain box. A width of 0 still paints one screen pixel.
    Solid(Graphics::ColorIconArgb(iconId), x * z, y * z, AtLeastOnePixel(width * z),
          AtLeastOnePixel(height * z), tint, reactivated);
    return;
  }
  const bool configured = Changed(ImageForce(reactivated, iconId), Placement::ClientIconStretched, iconId,
                                  transform, x, y, width, height);
  if (configured) {
    UguiDraw::SetClientIconStretched(icon, iconId, transform, x, y, width, height);
  }
  ApplyTint(tint, configured);
}

void UguiHudSprite::ClientIconScaled(int32_t iconId, int32_t transform, int32_t x, int32_t y, int32_t percent,
                                     int32_t anchor, const Color& tint) {
  const bool reactivated = Use();
  const bool configured = Changed(ImageForce(reactivated, iconId), Placement::ClientIconScaled, iconId,
                                  transform, x, y, percent, anchor);
  if (configured) {
    UguiDraw::SetClientIconScaled(icon, iconId, transform, x, y, percent, anchor);
  }
  ApplyTint(tint, configured);
}

void UguiHudSprite::ClientImage(int32_t iconId, int32_t x, int32_t y, const Color& tint) {
  const bool reactivated = Use();
  const bool configured = Changed(ImageForce(reactivated, iconId), Placement::ClientImage, iconId, x, y, 0);
  if (configured) {
    // The lambda captures legacy coordinates and multiplies them by the zoom it is handed, so at
    // zoom 2 x = 10 lands at pixel 20. The region is the whole image at its own size.
    icon->Configure(
        UguiClientIconSource{iconId}, [x, y](const ImagePtr& img, int32_t zoom, SpritePlacement& p) {
          return Graphics::TryPlaceRegion(img, 0, 0, img->width, img->height, 0, x * zoom, y * zoom,
                                          img->width, img->height, 0, zoom, false, false, p);
        });
  }
  ApplyTint(tint, configured);
}

void UguiHudSprite::Pixels(int32_t iconId, int32_t transform, int32_t pixelX, int32_t pixelY,
                           const Color& tint) {
  const bool reactivated = Use();
  const bool configured =
      Changed(ImageForce(reactivated, iconId), Placement::Pixels, iconId, transform, pixelX, pixelY);
  if (configured) {
    icon->Configure(UguiClientIconSource{iconId},
                    [transform, pixelX, pixelY](const ImagePtr& img, int32_t, SpritePlacement& p) {
                      return PlacePixels(img, transform, pixelX, pixelY, p);
                    });
  }
  ApplyTint(tint, configured);
}

void UguiHudSprite::ScaledPixels(int32_t iconId, int32_t sourceWidth, int32_t sourceHeight, int32_t pixelX,
                                 int32_t pixelY, int32_t pixelWidth, int32_t pixelHeight, const Color& tint) {
  const bool reactivated = Use();
  // Takes up all seven argument slots; another input to this placement would need a slot of its
  // own in Changed, or its changes would go unnoticed.
  const bool configured = Changed(ImageForce(reactivated, iconId), Placement::ScaledPixels, iconId,
                                  sourceWidth, sourceHeight, pixelX, pixelY, pixelWidth, pixelHeight);
  if (configured) {
    icon->Configure(UguiClientIconSource{iconId}, [=](const ImagePtr& img, int32_t, SpritePlacement& p) {
      // WholeImage is resolved here, where the image is at hand, so the size follows the image
      // actually placed.
      const int32_t sw = sourceWidth == WholeImage ? img->width : sourceWidth;
      const int32_t sh = sourceHeight == WholeImage ? img->height : sourceHeight;
      return Graphics::TryPlaceTexture(img, static_cast<float>(pixelX), static_cast<float>(pixelY), 0, 0,
                                       static_cast<float>(pixelWidth), static_cast<float>(pixelHeight), 0, 0,
                                       0, static_cast<float>(sw), static_cast<float>(sh), false, true, p);
    });
  }
  ApplyTint(tint, configured);
}

void UguiHudSprite::UnitStrip(int32_t iconId, int32_t pixelX, int32_t pixelY, int32_t unitCount,
                              const Color& tint) {
  const bool reactivated = Use();
  const bool configured =
      Changed(ImageForce(reactivated, iconId), Placement::UnitStrip, iconId, pixelX, pixelY, unitCount);
  if (configured) {
    icon->Configure(UguiClientIconSource{iconId},
                    [pixelX, pixelY, unitCount](const ImagePtr& img, int32_t zoom, SpritePlacement& p) {
                      return PlaceUnitStrip(img, pixelX, pixelY, unitCount, zoom, p);
                    });
  }
  ApplyTint(tint, configured);
}

void UguiHudSprite::FillRectPixels(int32_t argb, int32_t pixelX, int32_t pixelY, int32_t pixelWidth,
                                   int32_t pixelHeight) {
  // Leaves before Use, so an empty rectangle does not count as drawn this frame.
  if (pixelWidth == 0 || pixelHeight == 0) return;
  const bool reactivated = Use();
  Solid(argb, pixelX, pixelY, pixelWidth, pixelHeight, UguiHudColors::Untinted, reactivated);
}

void UguiHudSprite::FillSolid(int32_t argb, int32_t x, int32_t y, int32_t pixelWidth, int32_t pixelHeight) {
  const bool reactivated = Use();
  const int32_t z = Zoom();
  // Only the position is scaled by the zoom; callers that think in legacy pixels, such as Line,
  // multiply the size themselves.
  Solid(argb, x * z, y * z, AtLeastOnePixel(pixelWidth), AtLeastOnePixel(pixelHeight),
        UguiHudColors::Untinted, reactivated);
}

void UguiHudSprite::Line(int32_t rgb, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  const int32_t argb = UguiDraw::OpaqueRgb(rgb);
  const int32_t z = Zoom();
  // At zoom 2 a line from (10, 4) to (10, 9) becomes a box at pixel (20, 8), 2 wide and 10 high.
  // The end point is not covered. Equal x values always take this branch, even for a line meant to
  // be horizontal.
  if (x1 == x2) {
    FillSolid(argb, x1, y1, z, z * (y2 - y1));
  } else {
    // One legacy pixel high at y1, whatever y2 is.
    FillSolid(argb, x1, y1, z * (x2 - x1), z);
  }
}

void UguiHudSprite::Badge(int32_t x, int32_t y, const Color& pressedTint) {
  const int32_t p = UguiBadge::CurrentPulse();
  Color tint = pressedTint;
  // A pulse of 20 gives alpha (100 - 10) / 100 = 0.9 and a scale of 80 percent, so the dot fades
  // half as fast as it shrinks. The centre anchor keeps it in place while its size changes.
  if (UguiHudColors::IsUntinted(pressedTint)) tint = {1, 1, 1, static_cast<float>(100 - p / 2) / 100.0f};
  ClientIconScaled(BadgeIconId, 0, x + UguiBadge::CenterOffset, y + UguiBadge::CenterOffset, 100 - p,
                   UguiDraw::AnchorCenter, tint);
}

void UguiHudSprite::EnableButton(std::function<void()> onClick) {
  auto* image = icon->GetImage();
  if (image != nullptr) image->SetRaycastTarget(true);
  auto* button = Root()->GetBehaviour<Engine::Platform::RetainedButton>();
  // The button is added once and reused, so calling this again does not stack components.
  if (button == nullptr) button = Root()->AddBehaviour<Engine::Platform::RetainedButton>();
  button->transition = Engine::Platform::RetainedButton::Transition::None;
  button->targetGraphic = image;
  // Clearing first keeps a repeated call from firing several listeners on one click; an empty
  // function leaves the button with none.
  button->onClick.RemoveAllListeners();
  if (onClick) button->onClick.AddListener(std::move(onClick));
}

// Shifts the drawing point so that the turned image stays right and below it. An image 30 wide and
// 10 high at (100, 50) turned by 90 is drawn from (110, 50) and covers x 100 to 110 and y 50 to
// 80. For 270 the point is (100, 80) and the covered area is the same.
bool UguiHudSprite::PlacePixels(const ImagePtr& image, int32_t transform, int32_t pixelX, int32_t pixelY,
                                SpritePlacement& placement) {
  if (!image) return false;
  auto x = static_cast<float>(pixelX);
  auto y = static_cast<float>(pixelY);
  const auto w = static_cast<float>(image->width);
  const auto h = static_cast<float>(image->height);
  // The turned image still covers the rectangle that starts at the point.
  if (transform == 90 || transform == -270) {
    x += h;
  } else if (transform == 180 || transform == -180) {
    x += w;
    y += h;
  } else if (transform == 270 || transform == -90) {
    y += w;
  }
  return Graphics::TryPlaceTexture(image, x, y, 0, 0, w, h, static_cast<float>(transform), 0, 0, w, h,
                                   transform < 0, true, placement);
}

bool UguiHudSprite::PlaceUnitStrip(const ImagePtr& image, int32_t pixelX, int32_t pixelY, int32_t unitCount,
                                   int32_t zoom, SpritePlacement& placement) {
  if (!image || unitCount < 1) return false;
  const auto w = static_cast<float>(image->width);
  const auto h = static_cast<float>(image->height);
  // One sprite over the span of unitCount copies laid one legacy pixel apart.
  return Graphics::TryPlaceTexture(image, static_cast<float>(pixelX), static_cast<float>(pixelY), 0, 0,
                                   w + static_cast<float>(zoom * (unitCount - 1)), h, 0, 0, 0, w, h, false,
                                   true, placement);
}

}  // namespace Nuvero::Game
