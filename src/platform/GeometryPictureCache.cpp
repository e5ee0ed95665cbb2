/*
 * Blends batches of textured triangles onto a software target from pictures rasterised once, and
 * returns false where it has no usable picture. Draw looks for an entry with the same key; without
 * one, SDL rasterises each piece into the scratch surface, and Make reads the pixels back and
 * tests how SDL blends them. The pictures are then copied in piece order, as a later piece may lie
 * over an earlier one. BeginRender counts the renders and trims entries, and pixels_ must stay the
 * sum of the entries' pixels.
 */
#include "platform/GeometryPictureCache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "platform/KeptPictures.h"
#include "platform/Log.h"
#include "platform/PlatformTexture.h"
#include "platform/SoftwareBlend.h"
#include "platform/TargetSurface.h"

namespace Nuvero::Engine::Platform {

// What one piece drew: its place on the target and its pixels (w a row).
struct GeometryPictureCache::Picture {
  int x = 0, y = 0, w = 0, h = 0;
  std::vector<uint32_t> argb;
  // Whether SDL blended it by the tinted rule (its triangles) rather than the
  // plain one (the parts it drew as copies).
  bool modulated = false;
};

// One kept batch: the key that Holds compares, the pictures in drawing order, and the figures
// trimming needs.
struct GeometryPictureCache::Entry {
  std::weak_ptr<PlatformTexture> texture;
  uint64_t textureId = 0;
  uint64_t materialId = 0;
  std::vector<RetainedVertex> vertices;
  std::vector<int> indices;
  int targetW = 0, targetH = 0;
  std::vector<Picture> pictures;
  size_t pixels = 0;
  uint64_t lastUse = 0;

  bool Holds(uint64_t id, uint64_t material, const RetainedVertex* v, size_t vertexCount, const int* t,
             size_t indexCount, int width, int height) const {
    // The counts are compared before the arrays, because memcmp reads vertexCount and indexCount
    // elements from both sides.
    return textureId == id && materialId == material && targetW == width && targetH == height &&
           vertices.size() == vertexCount && indices.size() == indexCount &&
           std::memcmp(vertices.data(), v, vertexCount * sizeof(RetainedVertex)) == 0 &&
           std::memcmp(indices.data(), t, indexCount * sizeof(int)) == 0;
  }
};

// Defined here, where Entry is complete: the vector of entries cannot be destroyed in the header,
// which only declares the type.
GeometryPictureCache::GeometryPictureCache() = default;

GeometryPictureCache::~GeometryPictureCache() {
  Clear();
}

size_t GeometryPictureCache::EntryCount() const {
  return entries_.size();
}

void GeometryPictureCache::Clear() {
  entries_.clear();
  pixels_ = 0;
  // The renderer draws into the surface, so it goes first. Both pointers are nulled so that a
  // later PrepareScratch builds a new pair.
  if (scratchRenderer_ != nullptr) SDL_DestroyRenderer(scratchRenderer_);
  FreeTargetSurface(scratch_);
  scratchRenderer_ = nullptr;
  scratch_ = nullptr;
}

void GeometryPictureCache::BeginRender() {
  ++render_;
  TrimKeptPictures(
      entries_, render_, KeptRenders, pixels_, budget_,
      [](const Entry& entry) -> const Entry& { return entry; },
      [this](auto it) {
        // The count is taken off before erase, which invalidates the iterator; the returned one
        // lets the trimming go on.
        pixels_ -= it->pixels;
        return entries_.erase(it);
      });
}

bool GeometryPictureCache::PrepareScratch(int targetW, int targetH) {
  // The scratch has the target's size so that a piece's vertices need no shifting. A surface left
  // without a renderer is rebuilt.
  if (scratch_ != nullptr && scratch_->w == targetW && scratch_->h == targetH &&
      scratchRenderer_ != nullptr) {
    return true;
  }
  if (scratchRenderer_ != nullptr) SDL_DestroyRenderer(scratchRenderer_);
  FreeTargetSurface(scratch_);
  scratchRenderer_ = nullptr;
  scratch_ = CreateTargetSurface(targetW, targetH);
  if (scratch_ == nullptr) return false;
  scratchRenderer_ = SDL_CreateSoftwareRenderer(scratch_);
  return scratchRenderer_ != nullptr;
}

bool GeometryPictureCache::Make(const Piece& piece, SDL_Texture* texture, int targetW, int targetH,
                                Picture& picture) {
  if (piece.vertices.empty() || piece.indices.empty()) return true;
  // The pixels the triangles can touch: their bounds, on the target.
  float x0 = piece.vertices[0].position.x, y0 = piece.vertices[0].position.y, x1 = x0, y1 = y0;
  for (const RetainedVertex& v : piece.vertices) {
    x0 = std::min(x0, v.position.x);
    y0 = std::min(y0, v.position.y);
    x1 = std::max(x1, v.position.x);
    y1 = std::max(y1, v.position.y);
  }
  // An infinite or NaN bound has no int value, so the casts below would be undefined.
  if (!(std::isfinite(x0) && std::isfinite(y0) && std::isfinite(x1) && std::isfinite(y1))) return false;
  // One pixel of margin is added on each side before clamping to the target: x from 10.2 to 19.5
  // gives left 9 and right 21, a width of 12.
  const int left = std::clamp(static_cast<int>(std::floor(x0)) - 1, 0, targetW);
  const int top = std::clamp(static_cast<int>(std::floor(y0)) - 1, 0, targetH);
  const int right = std::clamp(static_cast<int>(std::ceil(x1)) + 1, 0, targetW);
  const int bottom = std::clamp(static_cast<int>(std::ceil(y1)) + 1, 0, targetH);
  picture.x = left;
  picture.y = top;
  picture.w = right - left;
  picture.h = bottom - top;
  if (picture.w <= 0 || picture.h <= 0) return true;
  const SDL_Rect area{picture.x, picture.y, picture.w, picture.h};
  const auto draw = [&](SDL_BlendMode mode) {
    SDL_SetTextureBlendMode(texture, mode);
    const int failed = SDL_RenderGeometry(scratchRenderer_, texture,
                                          reinterpret_cast<const SDL_Vertex*>(piece.vertices.data()),
                                          static_cast<int>(piece.vertices.size()), piece.indices.data(),
                                          static_cast<int>(piece.indices.size()));
    // SDL may queue the draw; flushing runs it before the scratch's pixels are read or overwritten
    // directly.
    SDL_RenderFlush(scratchRenderer_);
    return failed == 0;
  };
  const auto row = [&](int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(scratch_->pixels) +
                                       static_cast<ptrdiff_t>(y) * scratch_->pitch) +
           picture.x;
  };
  const size_t w = static_cast<size_t>(picture.w);
  // The texels the piece writes, over a transparent scratch.
  SDL_FillRect(scratch_, &area, 0);
  if (!draw(SDL_BLENDMODE_NONE)) return false;
  picture.argb.resize(w * static_cast<size_t>(picture.h));
  for (int y = 0; y < picture.h; ++y) std::memcpy(picture.argb.data() + y * w, row(picture.y + y), w * 4);
  // Which rule SDL blends them by: the piece drawn blended over a background of
  // every kind of pixel, against both rules over the same background. Neither
  // matching, SDL keeps drawing the batch itself.
  std::vector<uint32_t> background(picture.argb.size());
  // The product is cut to 32 bits, and its odd factor gives each index below 2^32 a different
  // word: pixel 0 is 0x5a3c96e1 and pixel 1 is 0xc40bef50.
  for (size_t i = 0; i < background.size(); ++i)
    background[i] = static_cast<uint32_t>(i * 2654435761u) ^ 0x5a3c96e1u;
  for (int y = 0; y < picture.h; ++y) std::memcpy(row(picture.y + y), background.data() + y * w, w * 4);
  if (!draw(SDL_BLENDMODE_BLEND)) return false;
  const PixelSource texels{picture.argb.data(), w, picture.w, picture.h};
  bool matched = false;
  // The plain rule is tried first and wins when both give the same bytes. Draw then refuses a clip
  // that cuts the picture, the stricter of the two cases.
  for (const bool modulated : {false, true}) {
    std::vector<uint32_t> expected = background;
    CopyPixels(texels, 0, 0, picture.w, picture.h, expected.data(), w, picture.w, picture.h, 0, 0, nullptr,
               Color32{255, 255, 255, 255}, true, modulated);
    bool same = true;
    for (int y = 0; same && y < picture.h; ++y) {
      same = std::memcmp(expected.data() + y * w, row(picture.y + y), w * 4) == 0;
    }
    if (same) {
      picture.modulated = modulated;
      matched = true;
      break;
    }
  }
  return matched;
}

bool GeometryPictureCache::Draw(SDL_Surface* target, const int* clip,
                                const std::shared_ptr<PlatformTexture>& texture, uint64_t materialId,
                                const PixelSource& pixels, const RetainedVertex* vertices, size_t vertexCount,
                                const int* indices, size_t indexCount, const PieceSource& pieces,
                                const int* hidden) {
  if (target == nullptr || texture == nullptr || vertexCount == 0 || indexCount == 0) return false;
  auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
    return e.Holds(texture->Id(), materialId, vertices, vertexCount, indices, indexCount, target->w,
                   target->h);
  });
  if (it == entries_.end()) {
    if (!PrepareScratch(target->w, target->h)) return false;
    SDL_Texture* gpu = SDL_CreateTexture(scratchRenderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                         pixels.width, pixels.height);
    if (gpu == nullptr) {
      Log::Warning(std::string("Could not make a picture of triangles: ") + SDL_GetError());
      return false;
    }
    SDL_UpdateTexture(gpu, nullptr, pixels.pixels, static_cast<int>(pixels.pitch * 4));
    SDL_SetTextureScaleMode(gpu, SDL_ScaleModeLinear);
    // Pictures are made uncut because the clip is not part of the key; it is applied when they are
    // copied.
    SDL_RenderSetClipRect(scratchRenderer_, nullptr);
    // Kept before the pieces are made: making them may reuse what `vertices` and
    // `indices` point into.
    Entry entry;
    entry.vertices.assign(vertices, vertices + vertexCount);
    entry.indices.assign(indices, indices + indexCount);
    bool made = true;
    Piece piece;
    // Stops at the first piece that fails or takes the entry over the budget. With the default of
    // 4,194,304 pixels, two pictures of 1920 by 1080 fit (4,147,200) and a third does not.
    for (size_t index = 0; made && pieces(index, piece); ++index) {
      Picture picture;
      made = Make(piece, gpu, target->w, target->h, picture);
      entry.pixels += picture.argb.size();
      made = made && entry.pixels <= budget_;
      if (!picture.argb.empty()) entry.pictures.push_back(std::move(picture));
    }
    SDL_DestroyTexture(gpu);
    // The scratch texture is gone by now on both outcomes, and a failed batch has touched neither
    // entries_ nor pixels_.
    if (!made) return false;
    entry.texture = texture;
    entry.textureId = texture->Id();
    entry.materialId = materialId;
    entry.targetW = target->w;
    entry.targetH = target->h;
    pixels_ += entry.pixels;
    entries_.push_back(std::move(entry));
    it = entries_.end() - 1;
  }
  // Stamped before the clip is checked, so a batch refused for its clip still counts as used.
  it->lastUse = render_;
  // SDL draws the parts it takes for copies with their source rectangle moved
  // where a clip cuts them, to other pixels: such a batch is left to SDL.
  if (clip != nullptr) {
    // The pictures are checked before the first is copied, so that false still means an untouched
    // target. A plain picture at x 10 and 20 wide, under a clip from 0 to 25, is neither outside
    // (10 < 25) nor inside (30 > 25), so the batch is refused.
    for (const Picture& picture : it->pictures) {
      const bool outside = picture.x >= clip[0] + clip[2] || picture.y >= clip[1] + clip[3] ||
                           picture.x + picture.w <= clip[0] || picture.y + picture.h <= clip[1];
      const bool inside = picture.x >= clip[0] && picture.y >= clip[1] &&
                          picture.x + picture.w <= clip[0] + clip[2] &&
                          picture.y + picture.h <= clip[1] + clip[3];
      if (!picture.modulated && !outside && !inside) return false;
    }
  }
  for (const Picture& picture : it->pictures) {
    const PixelSource source{picture.argb.data(), static_cast<size_t>(picture.w), picture.w, picture.h};
    CopyPixels(source, 0, 0, picture.w, picture.h, static_cast<uint32_t*>(target->pixels),
               static_cast<size_t>(target->pitch / 4), target->w, target->h, picture.x, picture.y, clip,
               Color32{255, 255, 255, 255}, true, picture.modulated, hidden);
  }
  return true;
}

}  // namespace Nuvero::Engine::Platform
