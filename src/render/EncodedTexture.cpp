/*
 * Keeps a picture as encoded bytes, decodes it when first drawn and lets the decoded texture go
 * again after a spell without use. Acquire and GetSprite stamp the time of use, and Acquire enters
 * each newly decoded picture in Uploaded. ReleaseIdleTextures walks that list, and a picture it
 * unloads is decoded afresh by the next Acquire. stateLock guards each picture's texture, bytes
 * and sprites. Platform objects let go on other threads wait in a shared queue until
 * ReleaseIdleTextures runs it, so that method belongs on the main thread.
 */
#include "render/EncodedTexture.h"

#include "core/MainThread.h"

#include <chrono>
#include <ctime>
#include <deque>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/Log.h"

namespace Nuvero::Game {

namespace {

std::function<double()>& ClockSlot() {
  static std::function<double()> clock;
  return clock;
}

bool IsMainThread() {
  return Engine::Platform::MainThread::IsMainThread();
}

// Pictures are still released while the process exits, by statics destroyed after this
// file's own: the queue is never destroyed, so a late release never writes into a dead one.
std::mutex& destroyLock = *new std::mutex;
std::deque<std::function<void()>>& objectsToDestroy = *new std::deque<std::function<void()>>;

// The clock itself: the test clock where one is set.
double ReadClock() {
  if (auto& clock = ClockSlot()) {
    return clock();
  }
#ifdef CLOCK_MONOTONIC_COARSE
  // The coarse clock (a few milliseconds apart, against idle times of seconds)
  // costs a fraction of the precise one.
  const auto read = [] {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
  };
  // Times count from the first reading, so only differences between them carry meaning.
  static const double start = read();
  return read() - start;
#else
  static const auto start = std::chrono::steady_clock::now();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
#endif
}

}  // namespace

void EncodedTexture::StartNewStamp() {
  releases.fetch_add(1, std::memory_order_acq_rel);
}

double EncodedTexture::StampNow(uint64_t current) {
  frameStamp.store(ReadClock(), std::memory_order_relaxed);
  // Stored after the time and with release order, so a thread that reads this number with acquire
  // order also sees the time belonging to it.
  stampedRelease.store(current, std::memory_order_release);
  return frameStamp.load(std::memory_order_relaxed);
}

void EncodedTexture::SetClock(std::function<double()> clock) {
  ClockSlot() = std::move(clock);
  // Moves the count on, so that a stamp taken from the former clock no longer matches it.
  StartNewStamp();
}

// Reads only the header, so an image can pass here and still fail to decode later in Acquire. A
// side of exactly MaxImageSide is accepted.
std::shared_ptr<EncodedTexture> EncodedTexture::FromEncodedImage(const ImageBytes& data) {
  const ImageBytes plain = ImageHeader::UnlockIfNeeded(data);
  int32_t w = 0;
  int32_t h = 0;
  if (!ImageHeader::TryReadSize(plain, w, h)) {
    return nullptr;
  }
  if (w > MaxImageSide || h > MaxImageSide) {
    Engine::Platform::Log::Warning("Refused an image of " + std::to_string(w) + " x " + std::to_string(h) +
                                   " pixels (larger than " + std::to_string(MaxImageSide) + ")");
    return nullptr;
  }
  return std::make_shared<EncodedTexture>(plain, w, h);
}

EncodedTexture::EncodedTexture(ImageBytes plain, int32_t width, int32_t height)
    : encodedData(std::move(plain)), width(width), height(height) {}

EncodedTexture::Texture EncodedTexture::Acquire() {
  lastUsedTime = Now();
  ImageBytes bytes;
  {
    std::lock_guard lock(stateLock);
    if (texture) {
      return texture;
    }
    if (disposed || !encodedData) {
      return nullptr;
    }
    // Decoding runs without the lock, so it works from a local handle; Destroy may reset
    // encodedData in the meantime.
    bytes = encodedData;
  }
  Texture decoded = Engine::Platform::PlatformTexture::Decode(bytes->data(), bytes->size(), MaxImageSide);
  if (!decoded) {
    // Never tried again.
    std::lock_guard lock(stateLock);
    encodedData.reset();
    return nullptr;
  }
  {
    std::lock_guard lock(stateLock);
    // Destroy may have run during the decoding; storing the texture now would revive a disposed
    // picture.
    if (disposed) {
      return nullptr;
    }
    texture = decoded;
    if (keepTextureOnly) {
      encodedData.reset();
    }
  }
  // The list shares ownership, so a decoded picture stays alive at least until its entry is
  // removed.
  Uploaded.push_back(shared_from_this());
  return decoded;
}

EncodedTexture::Sprite EncodedTexture::GetSprite(const RectF& r) {
  lastUsedTime = Now();
  {
    // The usual draw: decoded already, and a picture draws the same few rectangles
    // (a sheet's frames) again and again, so the last ones answer without a search.
    std::lock_guard lock(stateLock);
    if (texture) {
      for (const auto& [rect, sprite] : recentSprites) {
        if (sprite && rect == r && sprite->IsAlive()) {
          return sprite;
        }
      }
      return SpriteFor(texture, r);
    }
  }
  // Called with the lock released, because Acquire takes stateLock itself.
  const Texture t = Acquire();
  if (!t) {
    return nullptr;
  }
  std::lock_guard lock(stateLock);
  return SpriteFor(t, r);
}

// The caller must hold stateLock. A cached sprite that is no longer alive is replaced under the
// same key.
EncodedTexture::Sprite EncodedTexture::SpriteFor(const Texture& t, const RectF& r) {
  const auto key = std::make_tuple(r.x, r.y, r.width, r.height);
  Sprite found;
  if (auto it = sprites.find(key); it != sprites.end() && it->second->IsAlive()) {
    found = it->second;
  } else {
    // A full cache is emptied as a whole rather than entry by entry, which also destroys sprites
    // handed out earlier.
    if (sprites.size() > SpriteCacheLimit - 1) {
      DestroySprites();
    }
    // Texel rectangles count from the bottom; the platform's from the top.
    found = std::make_shared<Engine::Platform::RetainedSprite>(
        t, RectF{r.x, static_cast<float>(height) - r.y - r.height, r.width, r.height});
    sprites[key] = found;
  }
  // The array works as a ring: each sprite found or made here overwrites the oldest slot.
  recentSprites[nextRecentSprite] = {r, found};
  nextRecentSprite = (nextRecentSprite + 1) % recentSprites.size();
  return found;
}

// The caller must hold stateLock. Each action carries its own reference to the sprite, which
// therefore outlives the clearing of the map until the action has run.
void EncodedTexture::DestroySprites() {
  for (auto& [key, sprite] : sprites) {
    DestroyOnMainThread([s = sprite] { s->Destroy(); });
  }
  sprites.clear();
  recentSprites = {};
  spriteGeneration.fetch_add(1, std::memory_order_acq_rel);
}

void EncodedTexture::KeepTextureOnly() {
  std::lock_guard lock(stateLock);
  keepTextureOnly = true;
  // A picture not yet decoded keeps its bytes for now; Acquire drops them after decoding.
  if (texture) {
    encodedData.reset();
  }
}

void EncodedTexture::AddReference() {
  references.fetch_add(1);
}

void EncodedTexture::ReleaseReference() {
  // fetch_sub returns the count before the subtraction, so 1 means that the last reference has
  // just gone.
  if (references.fetch_sub(1) == 1) {
    Destroy();
  }
}

// Final, unlike an idle release: the bytes go too, and later Acquire calls return null. The
// texture is moved out under the lock and let go after it; a second call finds nothing left to
// take.
void EncodedTexture::Destroy() {
  Texture taken;
  {
    std::lock_guard lock(stateLock);
    encodedData.reset();
    disposed = true;
    taken = std::move(texture);
    texture.reset();
    DestroySprites();
  }
  if (taken) {
    DestroyOnMainThread([t = std::move(taken)]() mutable { t.reset(); });
  }
}

void EncodedTexture::DestroyOnMainThread(std::function<void()> destroy) {
  if (IsMainThread()) {
    destroy();
    return;
  }
  std::lock_guard lock(destroyLock);
  objectsToDestroy.push_back(std::move(destroy));
}

void EncodedTexture::ReleaseIdleTextures(float idleSeconds) {
  // Runs every frame: an empty hand-over allocates nothing.
  std::vector<std::function<void()>> pending;
  {
    std::lock_guard lock(destroyLock);
    pending.assign(std::make_move_iterator(objectsToDestroy.begin()),
                   std::make_move_iterator(objectsToDestroy.end()));
    objectsToDestroy.clear();
  }
  // Run after destroyLock is released, so other threads can queue more actions meanwhile.
  for (auto& destroy : pending) {
    destroy();
  }
  const double now = ReadClock();
  StartNewStamp();
  // Walks backwards, so that erasing an entry does not shift those still to be visited.
  for (size_t i = Uploaded.size(); i-- > 0;) {
    EncodedTexture& entry = *Uploaded[i];
    Texture taken;
    bool remove = false;
    {
      std::lock_guard lock(entry.stateLock);
      if (!entry.texture) {
        // A picture whose texture was already taken by Destroy only needs to leave the list.
        remove = true;
      } else if (entry.encodedData && now - entry.lastUsedTime > idleSeconds) {
        // Only a picture that still has its bytes can be decoded again. With idleSeconds 30 and a
        // last use at 100, it is kept at 130 and unloaded at 131.
        taken = std::move(entry.texture);
        entry.texture.reset();
        entry.DestroySprites();
      }
    }
    if (remove || taken) {
      // Done after the entry's lock is released, since dropping the last owner destroys the
      // picture together with its mutex.
      Uploaded.erase(Uploaded.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

bool EncodedTexture::HasTexture() {
  std::lock_guard lock(stateLock);
  return texture != nullptr;
}

bool EncodedTexture::HasEncodedData() {
  std::lock_guard lock(stateLock);
  return encodedData != nullptr;
}

bool EncodedTexture::IsDisposed() {
  std::lock_guard lock(stateLock);
  return disposed;
}

size_t EncodedTexture::SpriteCount() {
  std::lock_guard lock(stateLock);
  return sprites.size();
}

}  // namespace Nuvero::Game
