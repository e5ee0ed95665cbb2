/*
 * Turns painting calls in logical units into rectangles, lines and sprites in pixels for an
 * immediate draw target. A position is moved by the translation and multiplied by the zoom; a
 * region draw is then planned as a texture rectangle, given its sprite by the image and coloured
 * by the tint or alpha. Translation, clip, fill colour, tint, alpha and image shading are state of
 * the context and hold until changed. Drawing needs a frame opened by BeginFrame, and SetClip uses
 * the translation of the moment it is called.
 */
#include "render/Graphics.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <numbers>

#include "core/ScaleValues.h"
#include "data/DataCenter.h"
#include "data/GameSettings.h"
#include "render/ColorConvert.h"
#include "render/GameImage.h"
#include "render/ImmediateDrawTarget.h"
#include "render/UguiImmediate.h"
#include "render/UguiMaterials.h"

namespace Nuvero::Game {

// Shared by all contexts, and read through ShouldSkipDrawing by the draws that ask CanDraw.
bool Graphics::renderingDisabled = false;

namespace {
constexpr Engine::Platform::Color OpaqueWhite{1, 1, 1, 1};
// What ShadingMaterial gives for textured drawing.
const Graphics::Material NoMaterial;

// Compares exact values, so a transform that may be off by a few degrees has to be rounded to
// fives first.
bool IsQuarterTurn(int32_t t) {
  return t == 90 || t == 270 || t == -90 || t == -270;
}

bool IsWhiteSpace(char16_t c) {
  return c == u' ' || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}
}  // namespace

Graphics::Graphics() : immediate(&UguiImmediate::Instance()) {}

Graphics::Graphics(ImmediateDrawTarget* target) : immediate(target) {}

int32_t Graphics::Zoom() {
  return DataCenter::GetInstance().zoomLevel();
}

int32_t Graphics::GetDisplayWidth() {
  return ScaleValues::WorldWidth > 0 ? ScaleValues::WorldWidth : ScaleValues::ScreenWidth;
}

int32_t Graphics::GetDisplayHeight() {
  return ScaleValues::WorldHeight >= 1 ? ScaleValues::WorldHeight : ScaleValues::ScreenHeight;
}

namespace {
// A logical coordinate moved by the translation, in pixels.
float ToPixels(int32_t v, int32_t translate, int32_t zoom) {
  // Sum and product are made in 64 bits so that large coordinates can't overflow. With zoom 4 and
  // translation 5, a coordinate of 10 becomes 60.
  return static_cast<float>(static_cast<int64_t>(zoom) * (static_cast<int64_t>(v) + translate));
}
}  // namespace

float Graphics::PixelX(int32_t x) const {
  return ToPixels(x, translateX, Zoom());
}

float Graphics::PixelY(int32_t y) const {
  return ToPixels(y, translateY, Zoom());
}

void Graphics::BeginFrame(Vector2 worldSize, Vector2 viewOrigin, Vector2 viewScale) {
  // Read once for the frame: a change of the setting takes effect at the next BeginFrame.
  drawingSuppressed = GameSettings::GetInstance().ReadByte(18) > 1;
  immediate->BeginFrame(worldSize, viewOrigin, viewScale);
}

void Graphics::EndFrame() {
  immediate->EndFrame();
}

void Graphics::FlushLayer() {
  immediate->Flush();
}

bool Graphics::CanDraw() const {
  return immediate->IsFrameOpen() && !drawingSuppressed && !ShouldSkipDrawing();
}

bool Graphics::ShouldSkipDrawing() const {
  return renderingDisabled || clipWidth == 0 || clipHeight == 0;
}

// Moves what is drawn from now on. The clip already sent to the target stays where it is until the
// next SetClip.
void Graphics::Translate(int32_t dx, int32_t dy) {
  clipRelX = -dx;
  clipRelY = -dy;
  translateX += dx;
  translateY += dy;
}

// Resets the translation alone; clip, colour, tint and shading stay.
void Graphics::Clean() {
  translateX = 0;
  translateY = 0;
}

// The position is relative to the translation, the size is not: x 10 with translation 5 and zoom 2
// starts at pixel 30. A width or height of 0 makes ShouldSkipDrawing true until another clip is
// set.
void Graphics::SetClip(int32_t x, int32_t y, int32_t width, int32_t height) {
  clipRelX = x;
  clipRelY = y;
  clipWidth = width;
  clipHeight = height;
  clipAbsX = x + translateX;
  clipAbsY = y + translateY;
  const auto z = static_cast<float>(Zoom());
  immediate->SetClip({z * static_cast<float>(clipAbsX), z * static_cast<float>(clipAbsY),
                      z * static_cast<float>(width), z * static_cast<float>(height)});
}

void Graphics::ResetClip() {
  const DataCenter& data = DataCenter::GetInstance();
  const int32_t z = Zoom();
  // Multiplies before dividing to lose less to integer division. A widthScreen of 480 at zoom 2
  // gives 960 units, and a HUD zoom of 80 percent widens that to 1200.
  int32_t w = data.widthScreen * 4 / z;
  int32_t h = data.heightScreen * 4 / z;
  const int32_t p = HudZoomPercent();
  if (p >= 1 && p <= 99) {
    // The shrunken painting covers more units; the clip still covers it all.
    w = w * 100 / p;
    h = h * 100 / p;
  }
  // Goes through SetClip, so the rectangle still starts at the current translation, not at the
  // corner of the screen.
  SetClip(0, 0, w, h);
}

void Graphics::SetColor(int32_t rgb) {
  fillColor = rgb | OpaqueBlack;
}

// While a tint is set it stands in for the alpha of SetAlpha, which counts again after ClearTint.
void Graphics::SetTint(int32_t argb) {
  tintColor = ColorConvert::FromArgb8888(argb);
}

void Graphics::ClearTint() {
  tintColor = {0, 0, 0, 0};
}

void Graphics::SetAlpha(int32_t percent) {
  alpha = percent > 100 ? 1.0f : static_cast<float>(percent) / 100.0f;
}

// Darkening borrows the one tint of the context: it replaces a tint set before, and EndDarken
// clears it instead of bringing the old one back.
void Graphics::BeginDarken(int32_t) {
  if (DataCenter::GetInstance().UsesStandardBatch()) {
    SetTint(DarkenTint);
  }
}

void Graphics::EndDarken() {
  if (DataCenter::GetInstance().UsesStandardBatch()) {
    ClearTint();
  }
}

// Holds for the images drawn until ResetShader, and replaces a hue shift, as only one shading is
// active at a time. Solid fills don't use it.
void Graphics::BeginContrastBrightness(float contrastValue, float brightnessValue) {
  contrast = contrastValue;
  brightness = brightnessValue;
  imageShading = ImageShading::ContrastBrightness;
}

void Graphics::BeginHueShift(float hueValue) {
  hue = hueValue;
  imageShading = ImageShading::HueShift;
}

void Graphics::ResetShader() {
  imageShading = ImageShading::Textured;
}

namespace {
// Whether the tint leaves colours as they are. The usual tint is none at all, all of its bits
// zero: that answers without the sum.
bool IsNoTint(const Engine::Platform::Color& t) {
  // The cast needs a colour of exactly 16 bytes. Values that are not all zero bits, such as -0 or
  // tiny remainders, are left to the sum, while opaque black (0, 0, 0, 1) has the sum 1 and is a
  // real tint.
  const auto bits = std::bit_cast<std::array<uint64_t, 2>>(t);
  return (bits[0] | bits[1]) == 0 || t.r * t.r + t.g * t.g + t.b * t.b + t.a * t.a < 1e-10f;
}

// Graphics::Modulate, inlined into the draws of this file: the colour times the tint, or times
// (1, 1, 1, alpha) without one. One product of the four channels either way (a channel times 1 is
// itself).
[[gnu::always_inline]] inline Engine::Platform::Color Modulated(const Engine::Platform::Color& c,
                                                                const Engine::Platform::Color& t,
                                                                float alpha) {
  const Engine::Platform::Color m = IsNoTint(t) ? Engine::Platform::Color{1, 1, 1, alpha} : t;
  return {c.r * m.r, c.g * m.g, c.b * m.b, c.a * m.a};
}
}  // namespace

Graphics::Color Graphics::Modulate(const Color& c) const {
  return Modulated(c, tintColor, alpha);
}

// Built from the values in force at the time of the draw. Null stands for plain textured drawing.
Graphics::Material Graphics::ShadingMaterial() const {
  switch (imageShading) {
    case ImageShading::ContrastBrightness:
      return UguiMaterials::ContrastBrightness(contrast, brightness);
    case ImageShading::HueShift:
      return UguiMaterials::HueShift(hue);
    case ImageShading::Textured:
      break;
  }
  return nullptr;
}

// The position is in logical units but the size is already in pixels, so callers that have units
// multiply by the zoom first. A size of 0 is drawn one pixel wide or high.
void Graphics::FillSolid(int32_t argb, int32_t x, int32_t y, int32_t destWidth, int32_t destHeight) {
  if (!CanDraw()) {
    return;
  }
  const int32_t zoom = Zoom();
  immediate->FillRect(ToPixels(x, translateX, zoom), ToPixels(y, translateY, zoom),
                      static_cast<float>(destWidth == 0 ? 1 : destWidth),
                      static_cast<float>(destHeight == 0 ? 1 : destHeight),
                      Modulated(ColorConvert::FromArgb8888(argb), tintColor, alpha));
}

void Graphics::FillRect(int32_t x, int32_t y, int32_t width, int32_t height) {
  // An empty rectangle has to stop here, since FillSolid would widen it to one pixel.
  if (width == 0 || height == 0) {
    return;
  }
  const int32_t z = Zoom();
  FillSolid(fillColor, x, y, width * z, height * z);
}

void Graphics::DrawRect(int32_t x, int32_t y, int32_t width, int32_t height) {
  if (width == 0 || height == 0) {
    return;
  }
  // Four strokes, each one unit thick. The right and bottom ones lie outside the given size: width
  // 10 at zoom 2 puts the right stroke at pixels 20 to 22, and the bottom stroke is 2 + 20 = 22
  // pixels long to close the corner.
  const int32_t z = Zoom();
  FillSolid(fillColor, x, y, width * z, z);
  FillSolid(fillColor, x, y, z, height * z);
  FillSolid(fillColor, x, y + height, z + width * z, z);
  FillSolid(fillColor, x + width, y, z, z + height * z);
}

void Graphics::DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  const int32_t z = Zoom();
  // The line is a box one unit thick along an axis: vertical for equal x, otherwise horizontal at
  // y1. Two equal points give a height of 0, which FillSolid turns into one pixel.
  if (x1 == x2) {
    FillSolid(fillColor, x1, y1, z, z * (y2 - y1));
  } else {
    FillSolid(fillColor, x1, y1, z * (x2 - x1), z);
  }
}

// Position and size are pixels, counted from the translated origin: with translation 5 and zoom 2,
// pixelX 3 lands on 13.
void Graphics::FillRectPixels(int32_t argb, int32_t pixelX, int32_t pixelY, int32_t pixelWidth,
                              int32_t pixelHeight) {
  if (pixelWidth == 0 || pixelHeight == 0 || !CanDraw()) {
    return;
  }
  immediate->FillRect(PixelX(0) + static_cast<float>(pixelX), PixelY(0) + static_cast<float>(pixelY),
                      static_cast<float>(pixelWidth), static_cast<float>(pixelHeight),
                      Modulated(ColorConvert::FromArgb8888(argb), tintColor, alpha));
}

// The end points are target pixels: neither translation nor tint is applied, and the zoom sets
// only the thickness. An empty clip does not stop the call here.
void Graphics::DrawLinePixels(int32_t color, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  if (!immediate->IsFrameOpen() || drawingSuppressed) {
    return;
  }
  immediate->DrawLine({static_cast<float>(x1), static_cast<float>(y1)},
                      {static_cast<float>(x2), static_cast<float>(y2)}, static_cast<float>(Zoom()),
                      ColorConvert::FromArgb8888(color));
}

void Graphics::DrawImage(const Image& img, int32_t x, int32_t y) {
  if (img) {
    DrawRegion(img, 0, 0, img->width, img->height, 0, x, y, 0);
  }
}

void Graphics::DrawRegion(const Image& img, int32_t srcX, int32_t srcY, int32_t srcWidth, int32_t srcHeight,
                          int32_t transform, int32_t x, int32_t y, int32_t anchor) {
  // The source size serves as the destination size too, so the piece is drawn one image pixel to
  // one screen pixel.
  DrawRegionScaled(img, srcX, srcY, srcWidth, srcHeight, transform, x, y, srcWidth, srcHeight, anchor);
}

namespace {
// The texture rectangle a region draw comes to: where, about which origin, how big, turned and
// flipped, and which part of the image.
struct TextureRegion {
  // All in pixels, with the rotation in degrees. x, y is the corner before the turn, and originX,
  // originY is the turning point measured from that corner.
  float x, y, originX, originY, width, height, rotation, srcX, srcY, srcWidth, srcHeight;
  bool flipX;
};

// The anchor moves the point by the box (destination size, turned for quarter turns).
[[gnu::always_inline]] inline void ApplyAnchor(int32_t anchor, int32_t bw, int32_t bh, int32_t& x,
                                               int32_t& y) {
  // With no bits set the point is the top left corner. Where both bits of an axis are set, the
  // centre wins vertically and the right edge wins horizontally. Halves are whole pixels: a box 15
  // high moves up by 7.
  if ((anchor & Graphics::AnchorVerticalCenter) != 0) {
    y -= bh / 2;
  } else if ((anchor & Graphics::AnchorBottom) != 0) {
    y -= bh;
  }
  if ((anchor & Graphics::AnchorRight) != 0) {
    x -= bw;
  } else if ((anchor & Graphics::AnchorHorizontalCenter) != 0) {
    x -= bw / 2;
  }
}

// The transforms that round to no turn (-4..4): no quarter box, no shift, no flip.
bool IsUnturned(int32_t transform) {
  return transform > -5 && transform < 5;
}

// The turns (rounded to fives) that move the box's corner, and whose quarter turns may swap its
// sides, when the context does not turn about centres.
bool IsShiftingTurn(int32_t t) {
  return t == 90 || t == -270 || t == 180 || t == -180 || t == 270 || t == -90;
}

// PlanRegion for a box that no turn moves or swaps: IsUnturned(transform) (turn 0), or a turn t that
// IsShiftingTurn leaves alone or that goes about the centre. Placed by the anchor alone, turned by t
// and mirrored for a negative t.
[[gnu::always_inline]] inline bool PlanUnturned(const Graphics::Image& img, int32_t srcX, int32_t srcY,
                                                int32_t srcWidth, int32_t srcHeight, int32_t x, int32_t y,
                                                int32_t destWidth, int32_t destHeight, int32_t anchor,
                                                int32_t zoom, bool rotateAroundCenter, int32_t t,
                                                TextureRegion& region) {
  // Callers dereference the image after a true result, so the null test belongs here.
  if (!img || (img->width == 1 && img->height == 1)) {
    return false;
  }
  // The source corner comes in logical units and the source size in pixels: at zoom 2, srcX 10
  // with srcWidth 32 reads 32 pixels from pixel 20. A piece less than 2 wide or high keeps its
  // corner unscaled.
  const int32_t e = srcWidth >= 2 && srcHeight >= 2 ? zoom : 1;
  ApplyAnchor(anchor, destWidth, destHeight, x, y);
  // A destination size of 0 stands for the source size, but only after the anchor has been
  // applied, so such a box is not moved by the anchor.
  const int32_t w = destWidth != 0 ? destWidth : srcWidth;
  const int32_t h = destHeight != 0 ? destHeight : srcHeight;
  const int32_t ox = rotateAroundCenter ? w / 2 : 0;
  const int32_t oy = rotateAroundCenter ? h / 2 : 0;
  // A negative turn also mirrors, so -360 is the upright picture with left and right exchanged.
  region = {static_cast<float>(x),        static_cast<float>(y),         static_cast<float>(ox),
            static_cast<float>(oy),       static_cast<float>(w),         static_cast<float>(h),
            static_cast<float>(t),        static_cast<float>(srcX * e),  static_cast<float>(srcY * e),
            static_cast<float>(srcWidth), static_cast<float>(srcHeight), t < 0};
  return true;
}

// TryPlaceRegion's rectangle; false for no image or a 1 x 1 placeholder. Inlined into both of its
// callers: the painters' region draw runs it for nearly every picture.
[[gnu::always_inline]] inline bool PlanRegion(const Graphics::Image& img, int32_t srcX, int32_t srcY,
                                              int32_t srcWidth, int32_t srcHeight, int32_t transform,
                                              int32_t x, int32_t y, int32_t destWidth, int32_t destHeight,
                                              int32_t anchor, int32_t zoom, bool rotateAroundCenter,
                                              bool ignoreImageScale, TextureRegion& region) {
  if (IsUnturned(transform)) {
    return PlanUnturned(img, srcX, srcY, srcWidth, srcHeight, x, y, destWidth, destHeight, anchor, zoom,
                        rotateAroundCenter, 0, region);
  }
  // Integer division rounds towards zero, so 93 becomes 90 and -92 becomes -90, and the exact
  // comparisons below can find them.
  const int32_t t = (transform / 5) * 5;
  // A turn that moves and swaps nothing (the mirrored pictures' negative full turn, the usual turned
  // draw, among them) places the box as no turn does.
  if (rotateAroundCenter || !IsShiftingTurn(t)) {
    return PlanUnturned(img, srcX, srcY, srcWidth, srcHeight, x, y, destWidth, destHeight, anchor, zoom,
                        rotateAroundCenter, t, region);
  }
  if (!img || (img->width == 1 && img->height == 1)) {
    return false;
  }
  // The half and quarter turns about the corner.
  const int32_t e = srcWidth >= 2 && srcHeight >= 2 ? zoom : 1;
  const bool quarter = IsQuarterTurn(t);
  // A quarter turn exchanges the sides on screen, so the anchor measures the turned box.
  ApplyAnchor(anchor, quarter ? destHeight : destWidth, quarter ? destWidth : destHeight, x, y);
  const int32_t w = destWidth != 0 ? destWidth : srcWidth;
  const int32_t h = destHeight != 0 ? destHeight : srcHeight;
  int32_t dw = w;
  int32_t dh = h;
  // Whether the box is not the image's own size: only the quarter turns that swap it ask.
  const auto swapped = [&] {
    return !(img->width == Graphics::ToSourceSize(w, ignoreImageScale) &&
             img->height == Graphics::ToSourceSize(h, ignoreImageScale));
  };
  // The box swings to the left of its corner, so the corner moves right by the height drawn. A 40
  // x 20 image at its own size moves by 20 and covers 20 x 40. For another image size the sides
  // are exchanged first, the corner moves by 40, and the turned box covers 40 x 20.
  if (t == 90 || t == -270) {
    const bool swap = swapped();
    x += swap ? w : h;
    if (swap) {
      dw = h;
      dh = w;
    }
  } else if (t == 180 || t == -180) {
    // A half turn swings the box up and to the left, so the opposite corner becomes the turning
    // point.
    x += w;
    y += h;
  } else if (t == 270) {
    // The box swings upwards by its width, so moving the corner down by w keeps its top at y.
    y += w;
  } else if (t == -90) {
    // Swings upwards as 270 does, but may exchange the sides: the shift is the width actually
    // drawn, which is h after an exchange.
    const bool swap = swapped();
    y += swap ? h : w;
    if (swap) {
      dw = h;
      dh = w;
    }
  }
  // Origin 0, 0 makes the box turn about the corner that was moved above.
  region = {static_cast<float>(x),
            static_cast<float>(y),
            0,
            0,
            static_cast<float>(dw),
            static_cast<float>(dh),
            static_cast<float>(t),
            static_cast<float>(srcX * e),
            static_cast<float>(srcY * e),
            static_cast<float>(srcWidth),
            static_cast<float>(srcHeight),
            t < 0};
  return true;
}

// The centre of a box drawn with its corner at (x, y), turned about the origin (from the corner).
[[gnu::always_inline]] inline Engine::Platform::Vector2 TurnedCentre(float x, float y, float originX,
                                                                     float originY, float width, float height,
                                                                     float rotation) {
  // Turns the vector from the origin to the centre, then adds the origin back. Corner (20, 0),
  // size 40 x 20 and a turn of 90 start from (20, 10), which becomes (-10, 20), so the centre is
  // (10, 20).
  float bx = width / 2 - originX;
  float by = height / 2 - originY;
  if (rotation != 0) {
    // The turns of a frame's pictures repeat: the last one's cosine and sine are kept.
    struct Turn {
      float rotation = 0;
      float c = 1;
      float s = 0;
    };
    // Kept per thread, so it needs no lock. The starting values already fit a rotation of 0.
    thread_local Turn last;
    if (last.rotation != rotation) {
      const double r = static_cast<double>(rotation) * std::numbers::pi / 180.0;
      last = {rotation, static_cast<float>(std::cos(r)), static_cast<float>(std::sin(r))};
    }
    const float c = last.c;
    const float s = last.s;
    const float rx = bx * c - by * s;
    const float ry = bx * s + by * c;
    bx = rx;
    by = ry;
  }
  return {x + originX + bx, y + originY + by};
}

// The rectangle drawn from the image's own sprite, without a placement that holds it.
[[gnu::always_inline]] inline void DrawFromSprite(const Graphics& g, ImmediateDrawTarget& target,
                                                  const GameImage& img, const TextureRegion& r, bool flipY) {
  // Refers to the sprite stored in the image, which the next request for another rectangle
  // replaces, so it is used up within this call.
  const auto& sprite = img.GetSprite(r.srcX, r.srcY, r.srcWidth, r.srcHeight);
  if (!sprite) {
    return;
  }
  const Engine::Platform::Vector2 centre =
      TurnedCentre(r.x, r.y, r.originX, r.originY, r.width, r.height, r.rotation);
  // White as the base leaves the tint itself, or white with the context's alpha when there is no
  // tint.
  const Engine::Platform::Color color = Modulated(OpaqueWhite, g.tintColor, g.alpha);
  if (g.imageShading == Graphics::ImageShading::Textured) [[likely]] {
    // Plain pictures, nearly all of them: no material to make and drop.
    target.DrawSprite(sprite, NoMaterial, color, centre, {r.width, r.height}, r.rotation, r.flipX, !flipY);
  } else {
    target.DrawSprite(sprite, g.ShadingMaterial(), color, centre, {r.width, r.height}, r.rotation, r.flipX,
                      !flipY);
  }
}
}  // namespace

void Graphics::DrawRegionScaled(const Image& img, int32_t srcX, int32_t srcY, int32_t srcWidth,
                                int32_t srcHeight, int32_t transform, int32_t x, int32_t y, int32_t destWidth,
                                int32_t destHeight, int32_t anchor) {
  if (!CanDraw()) {
    return;
  }
  const int32_t zoom = Zoom();
  // Back to whole pixels, because the anchor and the corner shifts work in integers. Only the
  // position is scaled by the zoom; the destination size is taken as pixels.
  const auto px = static_cast<int32_t>(ToPixels(x, translateX, zoom));
  const auto py = static_cast<int32_t>(ToPixels(y, translateY, zoom));
  TextureRegion r;
  if (IsUnturned(transform)) [[likely]] {
    // Nearly every picture of a frame: the turn's zero is known here, all the way to the centre.
    if (PlanUnturned(img, srcX, srcY, srcWidth, srcHeight, px, py, destWidth, destHeight, anchor, zoom,
                     rotateAroundCenter, 0, r)) {
      DrawFromSprite(*this, *immediate, *img, r, true);
    }
    return;
  }
  if (PlanRegion(img, srcX, srcY, srcWidth, srcHeight, transform, px, py, destWidth, destHeight, anchor, zoom,
                 rotateAroundCenter, ignoreImageScale, r)) {
    DrawFromSprite(*this, *immediate, *img, r, true);
  }
}

// Plans as DrawRegionScaled does but draws nothing: position, zoom and turning mode come from the
// arguments, with x and y already in pixels. Tint and alpha are not part of the placement, and a
// false result leaves it empty.
bool Graphics::TryPlaceRegion(const Image& img, int32_t srcX, int32_t srcY, int32_t srcWidth,
                              int32_t srcHeight, int32_t transform, int32_t x, int32_t y, int32_t destWidth,
                              int32_t destHeight, int32_t anchor, int32_t zoom, bool rotateAroundCenter,
                              bool ignoreImageScale, SpritePlacement& placement) {
  placement = SpritePlacement();
  TextureRegion r;
  if (!PlanRegion(img, srcX, srcY, srcWidth, srcHeight, transform, x, y, destWidth, destHeight, anchor, zoom,
                  rotateAroundCenter, ignoreImageScale, r)) {
    return false;
  }
  return TryPlaceTexture(img, r.x, r.y, r.originX, r.originY, r.width, r.height, r.rotation, r.srcX, r.srcY,
                         r.srcWidth, r.srcHeight, r.flipX, true, placement);
}

bool Graphics::TryPlaceTexture(const Image& img, float x, float y, float originX, float originY, float width,
                               float height, float rotation, float srcX, float srcY, float srcWidth,
                               float srcHeight, bool flipX, bool flipY, SpritePlacement& placement) {
  // The image must not be null here; TryPlaceRegion has that from PlanRegion.
  const auto& sprite = img->GetSprite(srcX, srcY, srcWidth, srcHeight);
  if (!sprite) {
    placement = SpritePlacement();
    return false;
  }
  placement = SpritePlacement(sprite, TurnedCentre(x, y, originX, originY, width, height, rotation),
                              {width, height}, rotation, flipX, !flipY);
  return true;
}

int32_t Graphics::ToSourceSize(int32_t size, bool ignoreScale) {
  if (ignoreScale) {
    return size;
  }
  // Truncates: 41 at an image scale of 2 is 20, which then equals an image side of 20.
  return static_cast<int32_t>(static_cast<float>(size) / DataCenter::GetInstance().imageScale);
}

void Graphics::DrawRegionMirrored(const Image& img, int32_t srcX, int32_t srcY, int32_t srcWidth,
                                  int32_t srcHeight, int32_t transform, int32_t x, int32_t y,
                                  int32_t destWidth, int32_t destHeight, int32_t anchor) {
  (void)srcX;  // every caller passes 0: the source starts at x 0
  if (!img || !CanDraw()) {
    return;
  }
  const int32_t t = (transform / 5) * 5;
  // Matters to the anchor only. The drawing below turns about the centre in either mode, so no
  // corner has to be shifted.
  const bool quarter = IsQuarterTurn(t) && !rotateAroundCenter;
  auto px = static_cast<int32_t>(PixelX(x));
  auto py = static_cast<int32_t>(PixelY(y));
  ApplyAnchor(anchor, quarter ? destHeight : destWidth, quarter ? destWidth : destHeight, px, py);
  const int32_t w = destWidth != 0 ? destWidth : srcWidth;
  const int32_t h = destHeight != 0 ? destHeight : srcHeight;
  const int32_t e = srcWidth < 2 || srcHeight < 2 ? 1 : Zoom();
  // A half turn plus a vertical flip about the centre mirrors horizontally.
  DrawTextureRegion(img, static_cast<float>(px), static_cast<float>(py), static_cast<float>(w / 2),
                    static_cast<float>(h / 2), static_cast<float>(w), static_cast<float>(h),
                    static_cast<float>(t + 180), 0, static_cast<float>(srcY * e),
                    static_cast<float>(srcWidth), static_cast<float>(srcHeight), false, false);
}

void Graphics::DrawImagePixels(const Image& img, int32_t transform, int32_t pixelX, int32_t pixelY) {
  DrawImagePixelsRun(img, transform, pixelX, pixelY, 0, 0, 1);
}

void Graphics::DrawImageScaledPixels(const Image& img, int32_t sourceWidth, int32_t sourceHeight,
                                     int32_t pixelX, int32_t pixelY, int32_t pixelWidth,
                                     int32_t pixelHeight) {
  // Skips an image only when both sides are at most 1, so a strip 1 wide and 20 high is still
  // drawn.
  if (!img || (img->width <= 1 && img->height <= 1) || !CanDraw()) {
    return;
  }
  DrawTextureRegion(img, PixelX(0) + static_cast<float>(pixelX), PixelY(0) + static_cast<float>(pixelY), 0, 0,
                    static_cast<float>(pixelWidth), static_cast<float>(pixelHeight), 0, 0, 0,
                    static_cast<float>(sourceWidth), static_cast<float>(sourceHeight), false, true);
}

void Graphics::DrawImageCentered(const Image& img, int32_t x, int32_t y, int32_t drawWidth,
                                 int32_t drawHeight) {
  // Unlike CanDraw, this does not look at the clip size or at renderingDisabled.
  if (!img || !immediate->IsFrameOpen() || drawingSuppressed) {
    return;
  }
  // The point is in logical units and the drawn size in pixels, and half of the size is cut to a
  // whole pixel. The source is the whole image.
  DrawTextureRegion(img, PixelX(x) - static_cast<float>(drawWidth / 2),
                    PixelY(y) - static_cast<float>(drawHeight / 2), 0, 0, static_cast<float>(drawWidth),
                    static_cast<float>(drawHeight), 0, 0, 0, static_cast<float>(img->width),
                    static_cast<float>(img->height), false, true);
}

void Graphics::TileImagePixels(const Image& img, int32_t transform, int32_t pixelX, int32_t pixelY,
                               int32_t pixelWidth, int32_t pixelHeight) {
  if (!img) {
    return;
  }
  // A quarter turn exchanges the sides of a tile, so the step is taken from the side that runs
  // along the row on screen.
  const bool turned = IsQuarterTurn(transform);
  const int32_t tw = turned ? img->height : img->width;
  const int32_t th = turned ? img->width : img->height;
  // A width other than 0 tiles to the right and ignores the height; a width of 0 tiles downwards.
  if (pixelWidth != 0) {
    if (tw < 1 || pixelWidth <= 0) {
      return;
    }
    const int64_t end = static_cast<int64_t>(pixelX) + pixelWidth;
    // Whole copies from the left while one ends before the end, then one that ends there.
    const auto whole = static_cast<int32_t>(std::max<int64_t>(0, (end - pixelX - 1) / tw));
    DrawImagePixelsRun(img, transform, pixelX, pixelY, tw, 0, whole);
    DrawImagePixels(img, transform, static_cast<int32_t>(end - tw), pixelY);
  } else {
    if (th < 1 || pixelHeight <= 0) {
      return;
    }
    // The same division as for a row, along y and with the tile's height.
    const int64_t end = static_cast<int64_t>(pixelY) + pixelHeight;
    const auto whole = static_cast<int32_t>(std::max<int64_t>(0, (end - pixelY - 1) / th));
    DrawImagePixelsRun(img, transform, pixelX, pixelY, 0, th, whole);
    DrawImagePixels(img, transform, pixelX, static_cast<int32_t>(end - th));
  }
}

// Takes target pixels: neither translation nor zoom is applied, and callers check beforehand
// whether drawing is allowed. flipY true is the upright picture, as the target is given its
// opposite.
void Graphics::DrawTextureRegion(const Image& img, float x, float y, float originX, float originY,
                                 float width, float height, float rotation, float srcX, float srcY,
                                 float srcWidth, float srcHeight, bool flipX, bool flipY) {
  if (!img) {
    return;
  }
  DrawFromSprite(*this, *immediate, *img,
                 {x, y, originX, originY, width, height, rotation, srcX, srcY, srcWidth, srcHeight, flipX},
                 flipY);
}

std::u16string Graphics::CleanDrawText(const std::u16string& text) {
  std::u16string result;
  CleanDrawText(text, result);
  return result;
}

// Newlines are dropped, not replaced, so "a\nb" becomes "ab"; the ends are trimmed afterwards, and
// text of blanks alone gives an empty string. out is cleared first, so it must not be the same
// string as text.
void Graphics::CleanDrawText(const std::u16string& text, std::u16string& out) {
  out.clear();
  for (char16_t c : text) {
    if (c != u'\n') out.push_back(c);
  }
  size_t end = out.size();
  while (end > 0 && IsWhiteSpace(out[end - 1])) --end;
  out.resize(end);
  size_t start = 0;
  while (start < out.size() && IsWhiteSpace(out[start])) ++start;
  out.erase(0, start);
}

Graphics::Vector2 Graphics::TextRunOrigin(const ScaledFont& font, const std::u16string& text, float pixelX,
                                          float pixelY, int32_t align, float pixelOffsetX) {
  return TextRunOrigin(font, font.MeasureWidth(text), pixelX, pixelY, align, pixelOffsetX);
}

// Spares the measuring when the caller already knows the width of the run.
Graphics::Vector2 Graphics::TextRunOrigin(const ScaledFont& font, float measuredWidth, float pixelX,
                                          float pixelY, int32_t align, float pixelOffsetX) {
  // Cut to whole pixels before aligning: a width of 33.7 moves right-aligned text by 33 and
  // centred text by 16.
  const auto w = static_cast<int32_t>(measuredWidth);
  const float c = font.CapHeight();
  if (align == AlignRight) {
    pixelX -= static_cast<float>(w);
  } else if (align == AlignCenter) {
    pixelX -= static_cast<float>(w / 2);
  }
  // Puts the origin about half a capital's height below pixelY: a cap height of 11 gives 11 - 5 =
  // 6.
  return {pixelX + pixelOffsetX, pixelY + c - static_cast<float>(static_cast<int32_t>(c) / 2)};
}

void Graphics::TextRunColors(const ScaledFont& font, int32_t argb, Color& fill, Material& material,
                             bool& outlined, Color& outline) {
  // An exact match: a black with another alpha takes the path of the ordinary colours.
  const bool black = argb == OpaqueBlack;
  if (font.UsesAlphaMask()) {
    fill = black ? Color{0, 0, 0, 1} : ColorConvert::FromArgb8888(argb);
    material = nullptr;
    outlined = font.OutlineWidth() > 0;
    // Coloured text gets a shade of its own fill with the same alpha, while black has a fixed
    // outline colour, since a shade of black would still be black.
    outline =
        black ? BlackTextOutline
              : Color{fill.r * TtfOutlineShade, fill.g * TtfOutlineShade, fill.b * TtfOutlineShade, fill.a};
  } else {
    // Without an alpha mask, black comes from a material over a white fill, and there is no
    // outline; the outline outputs are still set, so no old values remain in them.
    if (black) {
      fill = OpaqueWhite;
      material = UguiMaterials::BlackText();
    } else {
      fill = ColorConvert::FromArgb8888(argb);
      material = nullptr;
    }
    outlined = false;
    outline = {0, 0, 0, 0};
  }
}

}  // namespace Nuvero::Game

namespace Nuvero::Game {

void Graphics::DrawColorIcon(Graphics& g, int32_t iconIdOrColor, int32_t, int32_t x, int32_t y, int32_t width,
                             int32_t height) {
  // x and y are logical units, while width and height go on as pixels, and a size of 0 still
  // paints one pixel.
  g.FillSolid(ColorIconArgb(iconIdOrColor), x, y, width, height);
}

int32_t Graphics::ColorIconArgb(int32_t iconId) {
  // Stays for an id that has no case below, so an unknown icon is opaque white.
  uint32_t argb = 0xFFFFFFFFu;
  switch (iconId) {
    case 3:
      argb = 0xFFE7CB99u;
      break;
    case 4:
    case 80:
    case -11:
    case -15:
      argb = 0xFF864219u;
      break;
    case 24:
      argb = 0xCC431400u;
      break;
    // Alpha 0 on top of black: nothing of the colour shows, unlike the white that an unknown id
    // gets.
    case -1:
      argb = 0x00000000u;
      break;
    case -2:
      argb = 0xB31A454Du;
      break;
    case -3:
      argb = 0xC84F0C22u;
      break;
    case -4:
      argb = 0xCC356277u;
      break;
    case -5:
    case -7:
      // The top byte is the alpha: 0x64 is 100 of 255, so black at about 39 percent.
      argb = 0x64000000u;
      break;
    case -6:
      argb = 0xB3191705u;
      break;
    case -8:
      argb = 0xFF16302Cu;
      break;
    case -9:
      argb = 0xFF003838u;
      break;
    case -10:
      argb = 0xE1184C4Cu;
      break;
    case -13:
      // The colour of id 3 with a lower alpha; id -23 uses it again at 0xAA.
      argb = 0x5AE7CB99u;
      break;
    case -14:
      argb = 0xFFB66123u;
      break;
    case -16:
      argb = 0xFF663E1Bu;
      break;
    case -17:
      argb = 0xFFC8722Au;
      break;
    case -18:
      argb = 0xE6663E1Bu;
      break;
    case -19:
      argb = 0xFFA16228u;
      break;
    case -20:
      argb = 0xFF513115u;
      break;
    case -21:
      argb = 0xFFF30025u;
      break;
    case -22:
      argb = 0xB3CC742Bu;
      break;
    case -23:
      argb = 0xAAE7CB99u;
      break;
    default:
      break;
  }
  // Keeps the bits, so colours with an alpha of 0x80 or more come out negative: opaque white is
  // returned as -1.
  return static_cast<int32_t>(argb);
}

}  // namespace Nuvero::Game
