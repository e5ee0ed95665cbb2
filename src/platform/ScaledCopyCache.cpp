/*
 * Keeps pictures already stretched to the size they are drawn at, so that drawing one again at
 * that size is a plain copy. BeginRender must come first in each render: it settles whether kept
 * copies can be used and trims the old ones. Draw then finds or stretches an entry and either
 * writes its pixels straight into the target surface or copies a texture made from them. Draw's
 * false hands the copy back to the caller. The pixel total shared by these steps is held against a
 * budget.
 */
#include "platform/ScaledCopyCache.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/KeptPictures.h"
#include "platform/Log.h"
#include "platform/PlatformTexture.h"
#include "platform/RetainedMaterial.h"
#include "platform/SoftwareBlend.h"

namespace Nuvero::Engine::Platform {

namespace {
constexpr Uint32 PictureFormat = SDL_PIXELFORMAT_ARGB8888;

// The shifted seed makes the order of the mixed values count, so the same numbers in other fields
// of a key give another hash.
size_t Mix(size_t seed, uint64_t v) {
  return seed ^ (static_cast<size_t>(v) + 0x9E3779B97F4A7C15ull + (seed << 6) + (seed >> 2));
}
}  // namespace

size_t ScaledCopyCache::KeyHash::operator()(const Key& k) const {
  size_t h = Mix(0, k.texture);
  // Two ints share one word: x 1 and y 2 give 0x0000000100000002. The cast through uint32_t keeps
  // a negative y from sign-extending over the x half.
  h = Mix(h,
          (static_cast<uint64_t>(static_cast<uint32_t>(k.sourceX)) << 32) | static_cast<uint32_t>(k.sourceY));
  h = Mix(h,
          (static_cast<uint64_t>(static_cast<uint32_t>(k.sourceW)) << 32) | static_cast<uint32_t>(k.sourceH));
  return Mix(h,
             (static_cast<uint64_t>(static_cast<uint32_t>(k.width)) << 32) | static_cast<uint32_t>(k.height));
}

// Only the surface is freed here, as no renderer owns it; the entries' textures go with their
// renderer.
ScaledCopyCache::~ScaledCopyCache() {
  FreeSource();
}

// Lets go of the textures without destroying them, as their renderer may already be gone and the
// handles dead with it. Draw declines until the next BeginRender.
void ScaledCopyCache::Forget() {
  entries_.clear();
  pixels_ = 0;
  renderer_ = nullptr;
  usable_ = false;
  FreeSource();
}

// Destroys the textures, so the renderer must still be alive. The renderer and the usable state
// stay, and Draw can fill the cache again in the same render.
void ScaledCopyCache::Clear() {
  for (auto& [key, entry] : entries_) {
    if (entry.picture != nullptr) SDL_DestroyTexture(entry.picture);
  }
  entries_.clear();
  pixels_ = 0;
  FreeSource();
}

void ScaledCopyCache::FreeSource() {
  SDL_FreeSurface(source_);
  source_ = nullptr;
}

// The entry's size is taken off the total before the erase, which invalidates the iterator.
void ScaledCopyCache::Drop(std::unordered_map<Key, Entry, KeyHash>::iterator it) {
  if (it->second.picture != nullptr) SDL_DestroyTexture(it->second.picture);
  pixels_ -= it->second.pixels;
  entries_.erase(it);
}

void ScaledCopyCache::BeginRender(SDL_Renderer* renderer) {
  if (renderer != renderer_) {
    // Entries made for another renderer belong to it.
    Forget();
    renderer_ = renderer;
  }
  ++render_;
  FreeSource();
  TrimKeptPictures(
      entries_, render_, KeptRenders, pixels_, budget_,
      [](const auto& element) -> const Entry& { return element.second; },
      [this](auto it) {
        // The next iterator is taken first because Drop erases this one; erasing from an
        // unordered_map leaves the others valid.
        auto next = std::next(it);
        Drop(it);
        return next;
      });
  // Copies land where their rectangles say only without a render scale and with
  // the viewport over the whole output.
  usable_ = false;
  // This return and the one on a failed size query leave the cache unusable for the render, so
  // Draw returns false throughout.
  if (renderer == nullptr) return;
  float scaleX = 0, scaleY = 0;
  SDL_RenderGetScale(renderer, &scaleX, &scaleY);
  SDL_Rect viewport{0, 0, 0, 0};
  SDL_RenderGetViewport(renderer, &viewport);
  if (SDL_GetRendererOutputSize(renderer, &targetW_, &targetH_) != 0) return;
  usable_ = scaleX == 1 && scaleY == 1 && viewport.x == 0 && viewport.y == 0 && viewport.w == targetW_ &&
            viewport.h == targetH_;
}

// Converts one texture at a time and keeps the result, so several sizes or parts of it stretched
// in a row share one conversion. The surface stays owned by the cache and lasts until another
// texture is asked for or FreeSource runs.
SDL_Surface* ScaledCopyCache::SourceOf(const PlatformTexture& texture) {
  if (source_ != nullptr && sourceTexture_ == texture.Id()) return source_;
  FreeSource();
  const int w = texture.Width(), h = texture.Height();
  // The conversion reads width * height * 4 bytes, so a pixel buffer of any other size is turned
  // down first.
  if (texture.Pixels().size() != static_cast<size_t>(w) * static_cast<size_t>(h) * 4) return nullptr;
  // Made as the software renderer makes a texture's surface, and converted as
  // the upload converts it.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, PictureFormat);
  if (surface == nullptr) return nullptr;
  if (SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, texture.Pixels().data(), w * 4, PictureFormat,
                        surface->pixels, surface->pitch) != 0) {
    SDL_FreeSurface(surface);
    return nullptr;
  }
  source_ = surface;
  sourceTexture_ = texture.Id();
  return source_;
}

// Fills the entry only on success; on failure it is left untouched and Draw adds nothing to the
// map.
bool ScaledCopyCache::Stretch(const PlatformTexture& texture, const Key& key, Entry& entry) {
  SDL_Surface* source = SourceOf(texture);
  if (source == nullptr) return false;
  // What SDL stretches into before it blits a scaled copy: a surface of the
  // copy's size in the texture's format (here over the entry's own pixels).
  std::vector<uint32_t> argb(static_cast<size_t>(key.width) * static_cast<size_t>(key.height));
  SDL_Surface* stretched = SDL_CreateRGBSurfaceWithFormatFrom(argb.data(), key.width, key.height, 32,
                                                              key.width * 4, PictureFormat);
  if (stretched == nullptr) return false;
  const SDL_Rect from{key.sourceX, key.sourceY, key.sourceW, key.sourceH};
  const bool made = SDL_SoftStretchLinear(source, &from, stretched, nullptr) == 0;
  // Frees the surface alone: it was made over argb's memory, which the vector still owns.
  SDL_FreeSurface(stretched);
  if (!made) {
    Log::Warning(std::string("Could not keep a scaled picture: ") + SDL_GetError());
    return false;
  }
  // Bounds of the texels with any alpha, starting inside out so that the first one found sets
  // them. With texels at (1,1) and (2,1) of a 4x3 copy they end as x 1 to 3 and y 1 to 2, a
  // visible part of 2x1. With none, x1 stays 0 and the visible part is not set.
  int x0 = key.width, y0 = key.height, x1 = 0, y1 = 0;
  for (int y = 0; y < key.height; ++y) {
    const uint32_t* row = argb.data() + static_cast<size_t>(y) * static_cast<size_t>(key.width);
    for (int x = 0; x < key.width; ++x) {
      if ((row[x] >> 24) == 0) continue;
      x0 = std::min(x0, x);
      x1 = std::max(x1, x + 1);
      y0 = std::min(y0, y);
      y1 = y + 1;
    }
  }
  entry.argb = std::move(argb);
  entry.width = key.width;
  entry.height = key.height;
  if (x1 > x0) {
    entry.visibleX = x0;
    entry.visibleY = y0;
    entry.visibleW = x1 - x0;
    entry.visibleH = y1 - y0;
  }
  return true;
}

// Made on first need, since drawing into a direct target reads the entry's argb and needs no
// texture.
SDL_Texture* ScaledCopyCache::PictureOf(SDL_Renderer* renderer, Entry& entry) {
  if (entry.picture != nullptr) return entry.picture;
  entry.picture =
      SDL_CreateTexture(renderer, PictureFormat, SDL_TEXTUREACCESS_STATIC, entry.width, entry.height);
  if (entry.picture == nullptr ||
      SDL_UpdateTexture(entry.picture, nullptr, entry.argb.data(), entry.width * 4) != 0) {
    Log::Warning(std::string("Could not keep a scaled picture: ") + SDL_GetError());
  }
  return entry.picture;
}

// True means the copy is settled, even when there was nothing to show; false means nothing was
// drawn and the caller must do it. A live material is declined because entries are stretched from
// the texture's own pixels and the key names no material.
bool ScaledCopyCache::Draw(SDL_Renderer* renderer, const std::shared_ptr<PlatformTexture>& texture,
                           const std::shared_ptr<RetainedMaterial>& material, SDL_Texture* gpu,
                           const SDL_Rect& source, const SDL_FRect& target, Color32 tint,
                           const SDL_Rect* clip, const DirectTarget& direct) {
  if (!usable_ || renderer != renderer_ || texture == nullptr ||
      (material != nullptr && material->IsAlive())) {
    return false;
  }
  // The software renderer takes each of the rectangle's numbers truncated.
  const int x = static_cast<int>(target.x), y = static_cast<int>(target.y);
  const int w = static_cast<int>(target.w), h = static_cast<int>(target.h);
  // A copy at its source's own size needs no stretching, and one truncated to nothing, such as a
  // width of 0.9, is declined too.
  if (w <= 0 || h <= 0 || (w == source.w && h == source.h)) return false;
  if (source.x < 0 || source.y < 0 || source.w <= 0 || source.h <= 0 ||
      source.x + source.w > texture->Width() || source.y + source.h > texture->Height()) {
    return false;
  }
  SDL_ScaleMode scaleMode = SDL_ScaleModeNearest;
  SDL_BlendMode blendMode = SDL_BLENDMODE_NONE;
  // Entries are stretched linearly, so a texture set to another scale mode would look different
  // from its kept copy.
  if (SDL_GetTextureScaleMode(gpu, &scaleMode) != 0 || scaleMode != SDL_ScaleModeLinear ||
      SDL_GetTextureBlendMode(gpu, &blendMode) != 0) {
    return false;
  }
  const SDL_FRect output{0, 0, static_cast<float>(targetW_), static_cast<float>(targetH_)};
  if (SDL_HasIntersectionF(&target, &output) == SDL_FALSE) return true;  // SDL leaves it out too
  const bool crossesEdge = x < 0 || y < 0 || x + w > targetW_ || y + h > targetH_;
  // A copy lying wholly in the output is declined if the clip cuts it: at x 90 and 20 wide it ends
  // at 110, past a clip ending at 100. One that crosses the output's edge skips this test.
  if (!crossesEdge && clip != nullptr) {
    const SDL_Rect whole{0, 0, targetW_, targetH_};
    SDL_Rect inside{0, 0, 0, 0};
    SDL_IntersectRect(clip, &whole, &inside);
    if (x < inside.x || y < inside.y || x + w > inside.x + inside.w || y + h > inside.y + inside.h)
      return false;
  }
  // The position is not part of the key, so a picture that moves without changing size keeps its
  // entry.
  const Key key{texture->Id(), source.x, source.y, source.w, source.h, w, h};
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    const size_t pixels = static_cast<size_t>(w) * static_cast<size_t>(h);
    // A full budget evicts nothing here; room comes back when BeginRender trims or the cache is
    // cleared.
    if (pixels_ + pixels > budget_) return false;
    Entry entry;
    if (!Stretch(*texture, key, entry)) return false;
    entry.texture = texture;
    entry.pixels = pixels;
    // Counted only once the stretch has succeeded, so the total matches the entries held.
    pixels_ += pixels;
    it = entries_.emplace(key, std::move(entry)).first;
  }
  Entry& entry = it->second;
  entry.lastUse = render_;
  const bool blended = blendMode == SDL_BLENDMODE_BLEND;
  // Fully transparent texels blend to the target's own pixels: only the rest is copied.
  if (blended && entry.visibleW == 0) return true;
  // Without blending, transparent texels overwrite the target as well, so the whole copy is
  // needed.
  const SDL_Rect part = blended ? SDL_Rect{entry.visibleX, entry.visibleY, entry.visibleW, entry.visibleH}
                                : SDL_Rect{0, 0, w, h};
  const bool white = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
  // Direct writing covers blended copies with any tint and unblended ones with a white tint; the
  // rest go through SDL.
  if (direct.surface != nullptr && (blended || (blendMode == SDL_BLENDMODE_NONE && white))) {
    const PixelSource picture{entry.argb.data(), static_cast<size_t>(entry.width), entry.width, entry.height};
    CopyPixels(picture, part.x, part.y, part.w, part.h, static_cast<uint32_t*>(direct.surface->pixels),
               static_cast<size_t>(direct.surface->pitch / 4), direct.surface->w, direct.surface->h,
               x + part.x, y + part.y, direct.Clip(), tint, blended, false, direct.Hidden());
    return true;
  }
  SDL_Texture* picture = PictureOf(renderer, entry);
  if (picture == nullptr) return false;
  // The texture is shared by draws with different tints and blend modes, so all three are set anew
  // each time.
  SDL_SetTextureBlendMode(picture, blendMode);
  SDL_SetTextureColorMod(picture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(picture, tint.a);
  // The visible part keeps its place within the copy: drawn at x 10 with a part starting at 3, it
  // lands at 13.
  const SDL_Rect at{x + part.x, y + part.y, part.w, part.h};
  SDL_RenderCopy(renderer, picture, &part, &at);
  return true;
}

}  // namespace Nuvero::Engine::Platform
