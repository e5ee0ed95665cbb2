#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>
#include <utility>
#include <vector>

#include "core/ImageHeader.h"
#include "platform/PlatformTexture.h"
#include "platform/RetainedElements.h"
#include "platform/RetainedTypes.h"

namespace Nuvero::Game {

// The encoded bytes of one picture, decoded into a texture only when something
// is drawn and freed again after a while without use. Reference counted by the
// images that show it.
class EncodedTexture : public std::enable_shared_from_this<EncodedTexture> {
 public:
  using Texture = std::shared_ptr<Engine::Platform::PlatformTexture>;
  using Sprite = std::shared_ptr<Engine::Platform::RetainedSprite>;
  using RectF = Engine::Platform::RectF;

  static constexpr size_t SpriteCacheLimit = 512;
  static constexpr float SpritePixelsPerUnit = 100;
  static constexpr Engine::Platform::Vector2 CenterPivot{0.5f, 0.5f};
  // Pictures announcing a larger side are refused before decoding.
  static constexpr int32_t MaxImageSide = 8192;

  // Header only (any thread): none when the bytes are no readable PNG or JPEG.
  static std::shared_ptr<EncodedTexture> FromEncodedImage(const ImageBytes& data);

  EncodedTexture(ImageBytes plain, int32_t width, int32_t height);

  // The decoded texture, decoding on first use (main thread).
  Texture Acquire();
  // A sprite over a texel rectangle (texture pixels, origin bottom-left).
  Sprite GetSprite(const RectF& texelRect);
  // Counts the drops of the sprite cache: a sprite handed out while it read n is
  // the one GetSprite would give again as long as it still reads n and the sprite
  // is alive. Notes the use as GetSprite does.
  uint32_t SpriteGeneration() const { return spriteGeneration.load(std::memory_order_acquire); }
  void MarkUsed() { lastUsedTime = Now(); }
  // Drops the bytes once decoded: the texture then stays until disposal.
  void KeepTextureOnly();
  void AddReference();
  void ReleaseReference();

  // Frees the textures not asked for during more than idleSeconds (main thread).
  static void ReleaseIdleTextures(float idleSeconds);

  int32_t Width() const { return width; }
  int32_t Height() const { return height; }
  int References() const { return references.load(); }
  bool HasTexture();
  bool HasEncodedData();
  bool IsDisposed();
  size_t SpriteCount();

  // Seconds of real time since start-up; tests replace the clock. Uses are timed once a frame:
  // the first one after an idle release (which ends every frame) reads the clock, and the
  // frame's later uses take that reading (inline: every drawn picture notes its use).
  static double Now() {
    const uint64_t current = releases.load(std::memory_order_acquire);
    if (stampedRelease.load(std::memory_order_acquire) == current) [[likely]] {
      return frameStamp.load(std::memory_order_relaxed);
    }
    return StampNow(current);
  }
  static void SetClock(std::function<double()> clock);

  inline static std::vector<std::shared_ptr<EncodedTexture>> Uploaded;

 private:
  void Destroy();
  void DestroySprites();
  // The cached sprite over r, made from t when missing (stateLock held).
  Sprite SpriteFor(const Texture& t, const RectF& r);
  static void DestroyOnMainThread(std::function<void()> destroy);
  // Starts a new frame of uses: the next one reads the clock.
  static void StartNewStamp();
  // Now's first call of a frame (after the idle release numbered `current`): reads the clock.
  static double StampNow(uint64_t current);

  // The idle releases so far, the one frameStamp was read after, and the reading.
  inline static std::atomic<uint64_t> releases{0};
  inline static std::atomic<uint64_t> stampedRelease{~uint64_t{0}};
  inline static std::atomic<double> frameStamp{0};

  std::mutex stateLock;
  std::map<std::tuple<float, float, float, float>, Sprite> sprites;
  // The sprites handed out last from the cache, with their rectangles.
  std::array<std::pair<RectF, Sprite>, 8> recentSprites;
  size_t nextRecentSprite = 0;
  ImageBytes encodedData;
  Texture texture;
  bool keepTextureOnly = false;
  bool disposed = false;
  std::atomic<int> references{1};
  std::atomic<uint32_t> spriteGeneration{0};
  double lastUsedTime = 0;
  int32_t width;
  int32_t height;
};

}  // namespace Nuvero::Game
