/*
 * Builds the groups, icons, fills and texts that views are made of, and converts legacy pixels to
 * screen pixels. Builders such as ClientIcon create a node and pass it to the matching Set
 * function, so a view can build once and call Set again on later changes. Groups and solid fills
 * use the zoom at the moment of the call and must be set again after it changes. Image icons
 * instead keep a placer that multiplies their position by the zoom the icon passes in.
 */
#include "views/UguiDraw.h"

#include "data/DataCenter.h"
#include "render/GameFont.h"
#include "render/GameImage.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "render/UguiGlyphText.h"
#include "render/UguiPanel.h"
#include "render/UguiStroke.h"
#include "views/UguiBadge.h"
#include "views/UguiClientIconSource.h"
#include "views/UguiIcon.h"
#include "views/UguiLabel.h"
#include "views/UguiMath.h"

namespace Nuvero::Game {

namespace {

using ImagePtr = std::shared_ptr<GameImage>;

// The placement of a region; the position in legacy pixels times the zoom the
// icon passes in.
UguiIcon::Placer RegionPlacer(int32_t srcX, int32_t srcY, int32_t srcWidth, int32_t srcHeight,
                              int32_t transform, int32_t x, int32_t y, int32_t destWidth, int32_t destHeight,
                              int32_t anchor, bool rotateAroundCenter, bool ignoreImageScale) {
  // Everything is captured by value because the placer outlives this call. Only the position is
  // multiplied by the zoom; the source region and the destination size go through as given.
  return [=](const ImagePtr& img, int32_t zoom, SpritePlacement& placement) {
    return Graphics::TryPlaceRegion(img, srcX, srcY, srcWidth, srcHeight, transform, x * zoom, y * zoom,
                                    destWidth, destHeight, anchor, zoom, rotateAroundCenter, ignoreImageScale,
                                    placement);
  };
}

}  // namespace

int32_t UguiDraw::Zoom() {
  return DataCenter::GetInstance().zoomLevel();
}

// The pivot is the point of the element that its position refers to, so groups pass the top-left
// corner and text passes (0, 0).
UguiDraw::Node* UguiDraw::Element(Node* parent, const std::string& name, Vector2 pivot) {
  Node* rect = UguiPanel::CreateRect(name, parent);
  rect->SetLayer(UguiPanel::UiLayer);
  UguiPanel::AnchorToTopLeft(rect, pivot);
  return rect;
}

// Legacy y grows downwards and the node's y grows upwards, hence the minus sign: (10, 20) at zoom
// 2 becomes (20, -40). The group has no size of its own and serves as an origin for its children.
UguiDraw::Node* UguiDraw::Group(Node* parent, const std::string& name, int32_t x, int32_t y) {
  Node* group = Element(parent, name, TopLeft);
  const int32_t z = Zoom();
  group->SetSizeDelta({0, 0});
  group->SetAnchoredPosition({static_cast<float>(x * z), static_cast<float>(-y * z)});
  return group;
}

UguiDraw::Node* UguiDraw::ClipGroup(Node* parent, const std::string& name, int32_t x, int32_t y,
                                    int32_t width, int32_t height) {
  Node* group = Group(parent, name, x, y);
  const int32_t z = Zoom();
  // Group leaves the size at zero, so the mask needs this real size to have an area to clip to.
  group->SetSizeDelta({static_cast<float>(width * z), static_cast<float>(height * z)});
  group->SetClipMask(true);
  return group;
}

// Uses the same conversion as Group, so a group moved to its original coordinates at the same zoom
// returns to its place. A null group is ignored.
void UguiDraw::MoveGroup(Node* group, int32_t x, int32_t y) {
  if (group == nullptr) return;
  const int32_t z = Zoom();
  UguiMath::SetPosition(*group, {static_cast<float>(x * z), static_cast<float>(-y * z)});
}

void UguiDraw::SetVisible(Node* element, bool visible) {
  // The state is compared first so that a refresh repeating the same visibility does not call
  // SetActive again.
  if (element != nullptr && element->ActiveSelf() != visible) element->SetActive(visible);
}

// The image is disabled before UguiIcon is attached, so a new icon starts with no picture enabled.
// Unlike a group, it is anchored with its pivot in the middle.
UguiIcon* UguiDraw::NewIcon(Node* parent, const std::string& name) {
  auto* image = UguiPanel::CreateImage(name, parent);
  Node* rect = image->Node();
  UguiPanel::AnchorToTopLeft(rect, Middle);
  image->SetEnabled(false);
  return rect->AddBehaviour<UguiIcon>();
}

UguiIcon* UguiDraw::ClientIcon(Node* parent, const std::string& name, int32_t iconId, int32_t transform,
                               int32_t x, int32_t y, int32_t anchor) {
  UguiIcon* icon = NewIcon(parent, name);
  SetClientIcon(icon, iconId, transform, x, y, anchor);
  return icon;
}

// Chooses between two kinds of icon by id. A colour id becomes a solid square, sized with the zoom
// of this call, and the transform plays no part; another id becomes an image placed when the icon
// runs the placer. Calling it again with a different id may switch an icon from one kind to the
// other.
void UguiDraw::SetClientIcon(UguiIcon* icon, int32_t iconId, int32_t transform, int32_t x, int32_t y,
                             int32_t anchor) {
  if (icon == nullptr) return;
  const int32_t z = Zoom();
  if (IconManager::IsColorIcon(iconId)) {
    // A colour box keeps its top-left corner at (x, y) whatever the anchor.
    SolidPixels(icon, Graphics::ColorIconArgb(iconId), static_cast<float>(x * z), static_cast<float>(y * z),
                static_cast<float>(ColorIconSize * z), static_cast<float>(ColorIconSize * z));
    return;
  }
  icon->Configure(
      UguiClientIconSource{iconId}, [=](const ImagePtr& img, int32_t zoom, SpritePlacement& placement) {
        return Graphics::TryPlaceRegion(img, 0, 0, img->width, img->height, transform, x * zoom, y * zoom,
                                        Graphics::ScaleNative(img->width), Graphics::ScaleNative(img->height),
                                        anchor, zoom, false, true, placement);
      });
}

UguiIcon* UguiDraw::ClientIconRegion(Node* parent, const std::string& name, int32_t iconId, int32_t transform,
                                     int32_t x, int32_t y, int32_t destWidth, int32_t destHeight,
                                     int32_t srcX, int32_t srcY, int32_t srcWidth, int32_t srcHeight,
                                     int32_t anchor) {
  UguiIcon* icon = NewIcon(parent, name);
  SetClientIconRegion(icon, iconId, transform, x, y, destWidth, destHeight, srcX, srcY, srcWidth, srcHeight,
                      anchor);
  return icon;
}

// The position is in legacy pixels but destWidth and destHeight are already screen pixels, so
// callers multiply them by the zoom first, as SetClientIconStretched does. The colour branch
// follows the same rule and leaves the size unscaled.
void UguiDraw::SetClientIconRegion(UguiIcon* icon, int32_t iconId, int32_t transform, int32_t x, int32_t y,
                                   int32_t destWidth, int32_t destHeight, int32_t srcX, int32_t srcY,
                                   int32_t srcWidth, int32_t srcHeight, int32_t anchor) {
  if (icon == nullptr) return;
  const int32_t z = Zoom();
  if (IconManager::IsColorIcon(iconId)) {
    SolidPixels(icon, Graphics::ColorIconArgb(iconId), static_cast<float>(x * z), static_cast<float>(y * z),
                static_cast<float>(destWidth), static_cast<float>(destHeight));
    return;
  }
  // Ids 101 and 102 keep their region as given; any other 0 means the whole icon.
  const bool keepRegion = iconId == 101 || iconId == 102;
  icon->Configure(
      UguiClientIconSource{iconId}, [=](const ImagePtr& img, int32_t zoom, SpritePlacement& placement) {
        // The region size grows with the zoom: srcWidth 20 at zoom 2 cuts 40 image pixels. Width
        // and height fall back separately, so srcWidth 0 with srcHeight 10 cuts a strip across the
        // full width, 20 pixels high.
        int32_t w = srcWidth * zoom;
        int32_t h = srcHeight * zoom;
        if (!keepRegion) {
          if (srcWidth == 0) w = img->width;
          if (srcHeight == 0) h = img->height;
        }
        return Graphics::TryPlaceRegion(img, srcX, srcY, w, h, transform, x * zoom, y * zoom, destWidth,
                                        destHeight, anchor, zoom, false, false, placement);
      });
}

UguiIcon* UguiDraw::ClientIconStretched(Node* parent, const std::string& name, int32_t iconId,
                                        int32_t transform, int32_t x, int32_t y, int32_t width,
                                        int32_t height) {
  UguiIcon* icon = NewIcon(parent, name);
  SetClientIconStretched(icon, iconId, transform, x, y, width, height);
  return icon;
}

// The size is turned into screen pixels here because SetClientIconRegion expects them: a width of
// 30 at zoom 2 is passed as 60. That fixes the size at the current zoom, while the position still
// follows the zoom given to the placer.
void UguiDraw::SetClientIconStretched(UguiIcon* icon, int32_t iconId, int32_t transform, int32_t x, int32_t y,
                                      int32_t width, int32_t height) {
  const int32_t z = Zoom();
  SetClientIconRegion(icon, iconId, transform, x, y, width * z, height * z, 0, 0, 0, 0, AnchorTopLeft);
}

UguiIcon* UguiDraw::ClientIconScaled(Node* parent, const std::string& name, int32_t iconId, int32_t transform,
                                     int32_t x, int32_t y, int32_t percent, int32_t anchor) {
  UguiIcon* icon = NewIcon(parent, name);
  SetClientIconScaled(icon, iconId, transform, x, y, percent, anchor);
  return icon;
}

// The result is a percentage of the image's own pixel size, not of a legacy size. It is also the
// one placement here that asks to rotate around the centre.
void UguiDraw::SetClientIconScaled(UguiIcon* icon, int32_t iconId, int32_t transform, int32_t x, int32_t y,
                                   int32_t percent, int32_t anchor) {
  if (icon == nullptr) return;
  icon->Configure(
      UguiClientIconSource{iconId}, [=](const ImagePtr& img, int32_t zoom, SpritePlacement& placement) {
        // The divisions below need a zoom of at least 1.
        const int32_t z = zoom > 0 ? zoom : 1;
        // Integer division trims the source to a multiple of the zoom: an image 45 wide at zoom 2
        // is read as 44. The destination still starts from the full width, so 50 percent of 45
        // gives 22.
        return Graphics::TryPlaceRegion(img, 0, 0, img->width / z * z, img->height / z * z, transform,
                                        x * zoom, y * zoom, percent * img->width / 100,
                                        percent * img->height / 100, anchor, zoom, true, false, placement);
      });
}

UguiIcon* UguiDraw::ImageRegion(Node* parent, const std::string& name, ImageSource image, int32_t srcX,
                                int32_t srcY, int32_t srcWidth, int32_t srcHeight, int32_t transform,
                                int32_t x, int32_t y, int32_t destWidth, int32_t destHeight, int32_t anchor) {
  UguiIcon* icon = NewIcon(parent, name);
  SetImageRegion(icon, std::move(image), srcX, srcY, srcWidth, srcHeight, transform, x, y, destWidth,
                 destHeight, anchor);
  return icon;
}

// The source region is in the image's own pixels and is not multiplied by the zoom; use
// SetResourceImageRegion for a region size in legacy pixels.
void UguiDraw::SetImageRegion(UguiIcon* icon, ImageSource image, int32_t srcX, int32_t srcY, int32_t srcWidth,
                              int32_t srcHeight, int32_t transform, int32_t x, int32_t y, int32_t destWidth,
                              int32_t destHeight, int32_t anchor) {
  if (icon == nullptr) return;
  icon->Configure(std::move(image), RegionPlacer(srcX, srcY, srcWidth, srcHeight, transform, x, y, destWidth,
                                                 destHeight, anchor, false, false));
}

UguiIcon* UguiDraw::ResourceImageRegion(Node* parent, const std::string& name, ImageSource image,
                                        int32_t srcX, int32_t srcY, int32_t srcWidth, int32_t srcHeight,
                                        int32_t transform, int32_t x, int32_t y, int32_t destWidth,
                                        int32_t destHeight, int32_t anchor) {
  UguiIcon* icon = NewIcon(parent, name);
  SetResourceImageRegion(icon, std::move(image), srcX, srcY, srcWidth, srcHeight, transform, x, y, destWidth,
                         destHeight, anchor);
  return icon;
}

// Multiplies only the region's size by the zoom: srcWidth 16 at zoom 3 takes 48 pixels, while srcX
// and srcY are passed on unscaled. The destination size is in screen pixels.
void UguiDraw::SetResourceImageRegion(UguiIcon* icon, ImageSource image, int32_t srcX, int32_t srcY,
                                      int32_t srcWidth, int32_t srcHeight, int32_t transform, int32_t x,
                                      int32_t y, int32_t destWidth, int32_t destHeight, int32_t anchor) {
  if (icon == nullptr) return;
  icon->Configure(std::move(image), [=](const ImagePtr& img, int32_t zoom, SpritePlacement& placement) {
    return Graphics::TryPlaceRegion(img, srcX, srcY, srcWidth * zoom, srcHeight * zoom, transform, x * zoom,
                                    y * zoom, destWidth, destHeight, anchor, zoom, false, false, placement);
  });
}

// Centre and size are callbacks, read again each time the placer runs, so anything they refer to
// must live as long as the icon may use them. An empty callback gives a default Vector2.
UguiIcon* UguiDraw::WholeImage(Node* parent, const std::string& name, ImageSource image, int32_t transform,
                               PointSource center, PointSource size, int32_t anchor) {
  UguiIcon* icon = NewIcon(parent, name);
  icon->Configure(std::move(image), [=](const ImagePtr& img, int32_t zoom, SpritePlacement& placement) {
    const Vector2 c = center ? center() : Vector2{};
    const Vector2 s = size ? size() : Vector2{};
    // The centre is scaled by the zoom but the size is not, and both lose their fraction: a centre
    // x of 10.3 at zoom 3 is 30.9 and is placed at 30.
    return Graphics::TryPlaceRegion(
        img, 0, 0, img->width, img->height, transform, static_cast<int32_t>(c.x * static_cast<float>(zoom)),
        static_cast<int32_t>(c.y * static_cast<float>(zoom)), static_cast<int32_t>(s.x),
        static_cast<int32_t>(s.y), anchor, zoom, false, false, placement);
  });
  return icon;
}

// Places an image from any source at its ScaleNative size, much as SetClientIcon does for an id,
// but passes false for ignoreImageScale where that one passes true.
UguiIcon* UguiDraw::Image(Node* parent, const std::string& name, ImageSource image, int32_t x, int32_t y,
                          int32_t anchor) {
  UguiIcon* icon = NewIcon(parent, name);
  icon->Configure(
      std::move(image), [=](const std::shared_ptr<GameImage>& img, int32_t zoom, SpritePlacement& placement) {
        return Graphics::TryPlaceRegion(img, 0, 0, img->width, img->height, 0, x * zoom, y * zoom,
                                        Graphics::ScaleNative(img->width), Graphics::ScaleNative(img->height),
                                        anchor, zoom, false, false, placement);
      });
  return icon;
}

// Takes screen pixels, so callers multiply by the zoom beforehand, as SetFill does for legacy
// values.
void UguiDraw::SolidPixels(UguiIcon* icon, int32_t argb, float left, float top, float width, float height) {
  if (icon != nullptr) icon->ConfigureSolid(argb, left, top, width, height);
}

UguiIcon* UguiDraw::Fill(Node* parent, const std::string& name, int32_t argb, int32_t x, int32_t y,
                         int32_t width, int32_t height) {
  UguiIcon* icon = NewIcon(parent, name);
  SetFill(icon, argb, x, y, width, height);
  return icon;
}

void UguiDraw::SetFill(UguiIcon* icon, int32_t argb, int32_t x, int32_t y, int32_t width, int32_t height) {
  const auto z = static_cast<float>(Zoom());
  SolidPixels(icon, argb, static_cast<float>(x) * z, static_cast<float>(y) * z, static_cast<float>(width) * z,
              static_cast<float>(height) * z);
}

UguiIcon* UguiDraw::FillRgb(Node* parent, const std::string& name, int32_t rgb, int32_t x, int32_t y,
                            int32_t width, int32_t height) {
  return Fill(parent, name, OpaqueRgb(rgb), x, y, width, height);
}

// Glyphs and stroke both start disabled, so a bare text element draws nothing. Raycasts are turned
// off so that the text does not catch pointer input meant for controls under it.
UguiDraw::Node* UguiDraw::NewTextElement(Node* parent, const std::string& name) {
  Node* rect = Element(parent, name, {0, 0});
  auto* glyphs = rect->AddGraphic<UguiGlyphText>();
  glyphs->SetRaycastTarget(false);
  glyphs->SetEnabled(false);
  rect->AddEffect<UguiStroke>()->SetEnabled(false);
  return rect;
}

// UguiLabel is attached after NewTextElement has put the glyph graphic and the stroke on the same
// node, so both are there when Configure runs.
UguiLabel* UguiDraw::Text(Node* parent, const std::string& name, int32_t fontType, const std::u16string& text,
                          int32_t x, int32_t y, int32_t align, int32_t argb) {
  Node* rect = NewTextElement(parent, name);
  auto* label = rect->AddBehaviour<UguiLabel>();
  label->Configure(fontType, text, x, y, align, argb);
  return label;
}

UguiLabel* UguiDraw::Text(Node* parent, const std::string& name, const GameFont& font,
                          const std::u16string& text, int32_t x, int32_t y, int32_t align, int32_t argb) {
  return Text(parent, name, font.fontType, text, x, y, align, argb);
}

UguiLabel* UguiDraw::PlainText(Node* parent, const std::string& name, const std::u16string& text, int32_t x,
                               int32_t y, int32_t align, int32_t argb) {
  return Text(parent, name, 0, text, x, y, align, argb);
}

// The badge behaviour shares the node of the icon it drives, so hiding or removing that node takes
// both along.
UguiBadge* UguiDraw::Badge(Node* parent, const std::string& name, int32_t x, int32_t y) {
  UguiIcon* icon = NewIcon(parent, name);
  auto* badge = icon->Node()->AddBehaviour<UguiBadge>();
  badge->Configure(icon, x, y);
  return badge;
}

// Lays out nine parts inside one group, so moving the group moves the whole frame. The parts are
// sized only here; another width or height means building the frame again.
UguiDraw::Node* UguiDraw::Frame(Node* parent, const std::string& name, int32_t x, int32_t y, int32_t width,
                                int32_t height, int32_t fillIconId, int32_t cornerIconId, int32_t edgeIconId,
                                int32_t insetX, int32_t insetY) {
  Node* group = Group(parent, name, x, y);
  // The fill is inset on both sides: width 100 with insetX 3 gives a fill from 3 to 97, 94 wide.
  ClientIconStretched(group, "fill", fillIconId, 0, insetX, insetY, width - 2 * insetX, height - 2 * insetY);
  // Edges leave 6 pixels free at both ends for the corners. At width 100 the top edge runs from 6
  // to 94, and the right edge starts at 80 because it is 20 thick.
  ClientIconStretched(group, "edgeTop", edgeIconId, 0, 6, 0, width - 12, 20);
  ClientIconStretched(group, "edgeBottom", edgeIconId, 180, 6, height - 20, width - 12, 20);
  ClientIconStretched(group, "edgeLeft", edgeIconId, -90, 0, 6, 20, height - 12);
  ClientIconStretched(group, "edgeRight", edgeIconId, 90, width - 20, 6, 20, height - 12);
  ClientIcon(group, "cornerTopLeft", cornerIconId, 0, 0, 0, 20);
  // The right corners use other transform values than the left ones, so -360 must not be shortened
  // to 0.
  ClientIcon(group, "cornerTopRight", cornerIconId, -360, width, 0, 24);
  ClientIcon(group, "cornerBottomLeft", cornerIconId, -180, 0, height, 36);
  ClientIcon(group, "cornerBottomRight", cornerIconId, 180, width, height, 40);
  return group;
}

UguiDraw::Node* UguiDraw::Frame(Node* parent, const std::string& name, int32_t x, int32_t y, int32_t width,
                                int32_t height, int32_t fillIconId, int32_t cornerIconId,
                                int32_t edgeIconId) {
  return Frame(parent, name, x, y, width, height, fillIconId, cornerIconId, edgeIconId, 3, 3);
}

// The group stays at (0, 0) and the parts carry x and y themselves, so moving the group shifts the
// bar relative to those coordinates.
UguiDraw::Node* UguiDraw::StretchBar(Node* parent, const std::string& name, int32_t capIconId,
                                     int32_t middleIconId, int32_t x, int32_t y, int32_t width,
                                     int32_t height) {
  Node* group = Group(parent, name, 0, 0);
  ClientIcon(group, "capLeft", capIconId, 0, x, y, 20);
  // Each cap takes 4 pixels. A bar at x 10 and 100 wide has its right cap at 106 and a middle from
  // 14, 92 wide; a width of 8 or less leaves no middle.
  ClientIcon(group, "capRight", capIconId, -360, x + width - 4, y, 20);
  ClientIconStretched(group, "middle", middleIconId, 0, x + 4, y, width - 8, height);
  return group;
}

}  // namespace Nuvero::Game
