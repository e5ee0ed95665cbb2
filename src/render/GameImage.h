#pragma once

#include <atomic>
#include <bit>
#include <cstdint>
#include <memory>

#include "platform/RetainedTypes.h"
#include "render/EncodedTexture.h"

namespace Nuvero::Game {

// A drawable image: a pixel size plus a rectangle of a shared texture, so that
// the sub-images of a sheet share one texture and one decode.
class GameImage {
 public:
  using RectF = Engine::Platform::RectF;

  static constexpr float IdleTextureLifetimeSeconds = 10;
  static constexpr float TexelSnapTolerance = 0.01f;

  // A whole encoded picture; offset and length are not used (the whole array is taken).
  static std::shared_ptr<GameImage> CreateImage(const ImageBytes& data, int32_t offset, int32_t length);
  static std::shared_ptr<GameImage> CreateImage(const ImageBytes& data) { return CreateImage(data, 0, 0); }
  // A size-only image without source: draws nothing.
  static std::shared_ptr<GameImage> CreateImage(int32_t imageWidth, int32_t imageHeight);
  static std::shared_ptr<GameImage> CreateRegion(const std::shared_ptr<GameImage>& sheet, int32_t x,
                                                 int32_t y, int32_t regionWidth, int32_t regionHeight);

  GameImage(int32_t width, int32_t height, std::shared_ptr<EncodedTexture> source, RectF texelRegion);
  ~GameImage();
  GameImage(const GameImage&) = delete;
  GameImage& operator=(const GameImage&) = delete;

  std::shared_ptr<GameImage> ScaledTo(int32_t scaledWidth, int32_t scaledHeight) const;

  bool HasContent() const;
  EncodedTexture::Texture GetTexture() const;
  // A source rectangle in the image's own pixels (top-left origin). The image keeps the
  // sprite until its next call: a caller that draws at once takes no hold of its own.
  // An image drawn every frame asks for its last sprite again: that answer is found inline.
  const EncodedTexture::Sprite& GetSprite(float srcX, float srcY, float srcWidth, float srcHeight) const {
    if (IsLastSprite(srcX, srcY, srcWidth, srcHeight)) [[likely]] {
      source->MarkUsed();
      return lastSprite;
    }
    return MakeSprite(srcX, srcY, srcWidth, srcHeight);
  }
  const EncodedTexture::Sprite& GetSprite() const;
  static float SnapToTexel(float value);
  void ReleaseSourceBytes();
  void Dispose();

  // After every painted frame.
  static void ReleaseIdleTextures() { EncodedTexture::ReleaseIdleTextures(IdleTextureLifetimeSeconds); }

  int32_t width;
  int32_t height;
  std::shared_ptr<EncodedTexture> source;
  RectF texelRegion;

 private:
  // What the last sprite was made from: the same inputs give the same sprite
  // while the texture's sprite cache was not dropped and the sprite is alive.
  // Inputs compare by their bits: equal bits are equal inputs, and inputs that
  // are equal only as numbers (0 and -0) merely make the sprite again.
  struct SpriteKey {
    float srcX, srcY, srcWidth, srcHeight;
    int32_t width, height;
    RectF texelRegion;
    const EncodedTexture* source;
    uint32_t generation;
  };

  static bool SameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }
  // Whether the last sprite answers these inputs: a key is kept only for an image with content
  // and a size, so a match also says that the source is there.
  bool IsLastSprite(float srcX, float srcY, float srcWidth, float srcHeight) const {
    const SpriteKey& k = lastSpriteKey;
    return lastSprite && SameBits(k.srcX, srcX) && SameBits(k.srcY, srcY) && SameBits(k.srcWidth, srcWidth) &&
           SameBits(k.srcHeight, srcHeight) && k.width == width && k.height == height &&
           SameBits(k.texelRegion.x, texelRegion.x) && SameBits(k.texelRegion.y, texelRegion.y) &&
           SameBits(k.texelRegion.width, texelRegion.width) &&
           SameBits(k.texelRegion.height, texelRegion.height) && k.source == source.get() &&
           k.generation == source->SpriteGeneration() && !IsDisposed() && lastSprite->IsAlive();
  }
  // GetSprite when the last sprite does not answer: no sprite, or a new one that is kept.
  const EncodedTexture::Sprite& MakeSprite(float srcX, float srcY, float srcWidth, float srcHeight) const;

  // The sprite over the source rectangle, from the texture's own cache.
  EncodedTexture::Sprite TexelSprite(float srcX, float srcY, float srcWidth, float srcHeight) const;
  bool IsDisposed() const { return disposed.load(std::memory_order_acquire) != 0; }
  std::atomic<int> disposed{0};
  // Drawing is the main thread's: an image drawn every frame finds its sprite here.
  mutable SpriteKey lastSpriteKey{};
  mutable EncodedTexture::Sprite lastSprite;
};

}  // namespace Nuvero::Game
