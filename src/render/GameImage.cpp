/*
 * Joins an image's own pixel size to a rectangle of texels in a shared texture, and turns source
 * rectangles into sprites over that texture. An image with a source holds one counted reference on
 * it and gives it back once, in Dispose or in the destructor, whichever comes first. A request
 * that the inline check in the header can't answer reaches MakeSprite, which has TexelSprite map
 * the rectangle to texels and then keeps the result with the inputs that made it.
 */
#include "render/GameImage.h"

#include <algorithm>
#include <cmath>

#include "render/IconManager.h"

namespace Nuvero::Game {

namespace {
// What an image without a sprite answers: made before any draw, without a guard to check.
const EncodedTexture::Sprite NoSprite;
}  // namespace

// Does not count a reference itself: CreateRegion and ScaledTo call AddReference before they
// construct, to match the one release at the end.
GameImage::GameImage(int32_t width, int32_t height, std::shared_ptr<EncodedTexture> source, RectF texelRegion)
    : width(width), height(height), source(std::move(source)), texelRegion(texelRegion) {}

GameImage::~GameImage() {
  // An image dropped without Dispose still gives its reference back.
  if (disposed.exchange(1) == 0 && source) {
    source->ReleaseReference();
  }
}

std::shared_ptr<GameImage> GameImage::CreateImage(const ImageBytes& data, int32_t, int32_t) {
  auto texture = EncodedTexture::FromEncodedImage(data);
  if (!texture) {
    return nullptr;
  }
  const int32_t w = texture->Width();
  const int32_t h = texture->Height();
  return std::make_shared<GameImage>(w, h, std::move(texture),
                                     RectF{0, 0, static_cast<float>(w), static_cast<float>(h)});
}

std::shared_ptr<GameImage> GameImage::CreateImage(int32_t imageWidth, int32_t imageHeight) {
  return std::make_shared<GameImage>(imageWidth, imageHeight, nullptr, RectF{});
}

std::shared_ptr<GameImage> GameImage::CreateRegion(const std::shared_ptr<GameImage>& sheet, int32_t x,
                                                   int32_t y, int32_t regionWidth, int32_t regionHeight) {
  if (!sheet || !sheet->source || sheet->IsDisposed() || sheet->width <= 0 || sheet->height <= 0) {
    return nullptr;
  }
  sheet->source->AddReference();
  // Texels per sheet pixel. A sheet 100 wide over 200 texels has sx 2, so a region at x 10, 20
  // wide, covers 40 texels from texel 20 of the sheet's rectangle.
  const float sx = sheet->texelRegion.width / static_cast<float>(sheet->width);
  const float sy = sheet->texelRegion.height / static_cast<float>(sheet->height);
  return std::make_shared<GameImage>(
      regionWidth, regionHeight, sheet->source,
      RectF{sheet->texelRegion.x + sx * static_cast<float>(x),
            sheet->texelRegion.y + sy * static_cast<float>(y), static_cast<float>(regionWidth) * sx,
            static_cast<float>(regionHeight) * sy});
}

std::shared_ptr<GameImage> GameImage::ScaledTo(int32_t scaledWidth, int32_t scaledHeight) const {
  if (source) {
    source->AddReference();
  }
  return std::make_shared<GameImage>(scaledWidth, scaledHeight, source, texelRegion);
}

bool GameImage::HasContent() const {
  return source != nullptr && !IsDisposed();
}

EncodedTexture::Texture GameImage::GetTexture() const {
  return HasContent() ? source->Acquire() : nullptr;
}

float GameImage::SnapToTexel(float value) {
  const float r = std::nearbyint(value);
  return std::fabs(value - r) < TexelSnapTolerance ? r : value;
}

const EncodedTexture::Sprite& GameImage::MakeSprite(float srcX, float srcY, float srcWidth,
                                                    float srcHeight) const {
  // TexelSprite divides by the size and reads the source, so both are checked first.
  if (!HasContent() || width <= 0 || height <= 0) {
    return NoSprite;
  }
  lastSprite = TexelSprite(srcX, srcY, srcWidth, srcHeight);
  // Read after the call: making the sprite may have dropped the cache.
  lastSpriteKey = {
      srcX, srcY, srcWidth, srcHeight, width, height, texelRegion, source.get(), source->SpriteGeneration()};
  return lastSprite;
}

EncodedTexture::Sprite GameImage::TexelSprite(float srcX, float srcY, float srcWidth, float srcHeight) const {
  const float kx = texelRegion.width / static_cast<float>(width);
  const float ky = texelRegion.height / static_cast<float>(height);
  const auto sw = static_cast<float>(source->Width());
  const auto sh = static_cast<float>(source->Height());
  // Both edges are snapped, not an edge and a width, so rounding noise such as 12.996 becomes 13
  // while a real fraction such as 12.98 stays.
  const float x0 = std::clamp(SnapToTexel(texelRegion.x + kx * srcX), 0.0f, sw);
  const float x1 = std::clamp(SnapToTexel(texelRegion.x + kx * (srcX + srcWidth)), 0.0f, sw);
  const float y0 = std::clamp(SnapToTexel(texelRegion.y + ky * srcY), 0.0f, sh);
  const float y1 = std::clamp(SnapToTexel(texelRegion.y + ky * (srcY + srcHeight)), 0.0f, sh);
  if (!(x1 - x0 > 0) || !(y1 - y0 > 0)) {
    return nullptr;
  }
  // The rectangle is measured from the bottom here: in a texture 64 high, rows 0 to 16 from the
  // top start at 64 - 16 = 48.
  return source->GetSprite({x0, sh - y1, x1 - x0, y1 - y0});
}

const EncodedTexture::Sprite& GameImage::GetSprite() const {
  return GetSprite(0, 0, static_cast<float>(width), static_cast<float>(height));
}

void GameImage::ReleaseSourceBytes() {
  if (HasContent()) {
    source->KeepTextureOnly();
  }
}

void GameImage::Dispose() {
  // The shared empty image stays usable whoever disposes it.
  if (this == IconManager::emptyImage.get()) {
    return;
  }
  // The exchange lets one caller through, so a repeated or concurrent Dispose can't release the
  // reference twice.
  if (disposed.exchange(1, std::memory_order_acq_rel) == 1) {
    return;
  }
  if (source) {
    source->ReleaseReference();
  }
}

}  // namespace Nuvero::Game
