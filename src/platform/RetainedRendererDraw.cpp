// The retained renderer's drawing: a captured frame's batches into an SDL
// renderer, with the copies and fills of a software target written straight
// into its pixels. The capture is in RetainedRenderer.cpp.
#include "platform/RetainedRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/GeometryPictureCache.h"
#include "platform/Log.h"
#include "platform/RetainedQuadShapes.h"
#include "platform/RetainedTextureCache.h"
#include "platform/ScaledCopyCache.h"
#include "platform/SoftwareBlend.h"
#include "platform/SoftwareFill.h"
#include "platform/SoftwareTarget.h"
#include "platform/TargetSurface.h"

namespace Nuvero::Engine::Platform {

namespace {

float LongestSide(const RetainedVertex& a, const RetainedVertex& b, const RetainedVertex& c) {
  const float w = std::max({a.position.x, b.position.x, c.position.x}) -
                  std::min({a.position.x, b.position.x, c.position.x});
  const float h = std::max({a.position.y, b.position.y, c.position.y}) -
                  std::min({a.position.y, b.position.y, c.position.y});
  return std::max(w, h);
}

// Whether every pixel the software renderer may draw of the triangle lies within
// `hidden` (x, y, w, h): its bounds, a pixel wider each way, do.
bool TriangleHidden(const RetainedVertex& a, const RetainedVertex& b, const RetainedVertex& c,
                    const int* hidden) {
  const float x0 = std::min({a.position.x, b.position.x, c.position.x});
  const float y0 = std::min({a.position.y, b.position.y, c.position.y});
  const float x1 = std::max({a.position.x, b.position.x, c.position.x});
  const float y1 = std::max({a.position.y, b.position.y, c.position.y});
  return x0 - 1 >= static_cast<float>(hidden[0]) && y0 - 1 >= static_cast<float>(hidden[1]) &&
         x1 + 1 <= static_cast<float>(hidden[0] + hidden[2]) &&
         y1 + 1 <= static_cast<float>(hidden[1] + hidden[3]);
}

// Hands SDL the triangles of `count` indices at `indices` (into `vertexCount`
// vertices at `v`), leaving out those within `hidden` (x, y, w, h, or null);
// whether it handed any.
bool RenderTrianglesNotHidden(SDL_Renderer* renderer, SDL_Texture* texture, const RetainedVertex* v,
                              uint32_t vertexCount, const int* indices, uint32_t count, const int* hidden) {
  const auto draw = [&](uint32_t from, uint32_t to) {
    SDL_RenderGeometry(renderer, texture, reinterpret_cast<const SDL_Vertex*>(v),
                       static_cast<int>(vertexCount), indices + from, static_cast<int>(to - from));
  };
  uint32_t from = 0;  // first index of the triangles not handed yet
  bool drew = false;
  if (hidden != nullptr && count % 3 == 0) {
    for (uint32_t i = 0; i < count; i += 3) {
      const int* t = indices + i;
      if (!TriangleHidden(v[t[0]], v[t[1]], v[t[2]], hidden)) continue;
      if (i > from) {
        draw(from, i);
        drew = true;
      }
      from = i + 3;
    }
  }
  if (count > from) {
    draw(from, count);
    drew = true;
  }
  return drew;
}

RetainedVertex Midpoint(const RetainedVertex& a, const RetainedVertex& b) {
  auto mid8 = [](uint8_t x, uint8_t y) { return static_cast<uint8_t>((x + y + 1) / 2); };
  return {{(a.position.x + b.position.x) / 2, (a.position.y + b.position.y) / 2},
          {mid8(a.color.r, b.color.r), mid8(a.color.g, b.color.g), mid8(a.color.b, b.color.b),
           mid8(a.color.a, b.color.a)},
          {(a.uv.x + b.uv.x) / 2, (a.uv.y + b.uv.y) / 2}};
}

}  // namespace

bool RetainedRenderer::FullyOpaque(const Batch& batch) const {
  const RetainedVertex* v = VerticesOf(batch);
  for (uint32_t i = 0; i < batch.vertexCount; ++i) {
    if (v[i].color.r != 255 || v[i].color.g != 255 || v[i].color.b != 255 || v[i].color.a != 255) {
      return false;
    }
  }
  return true;
}

bool RetainedRenderer::NeedsSplit(const Batch& batch) const {
  if (batch.otherTriangles == 0) return false;
  const RetainedVertex* v = VerticesOf(batch);
  const int* indices = IndicesOf(batch);
  for (uint32_t i = 0; i + 2 < batch.indexCount; i += 3) {
    const int* t = indices + i;
    if (i + 5 < batch.indexCount && IsFastPathQuad(v, t)) {
      i += 3;
      continue;
    }
    if (LongestSide(v[t[0]], v[t[1]], v[t[2]]) > MaxTriangleSide) return true;
  }
  return false;
}

void RetainedRenderer::SplitBatch(const Batch& batch) {
  splitVertices_.clear();
  splitIndices_.clear();
  const RetainedVertex* v = VerticesOf(batch);
  // Depth-first: a triangle too large is replaced by its four halves-of-edges
  // triangles; colours and texture coordinates are interpolated linearly.
  std::vector<Triangle>& pending = splitPending_;
  pending.clear();
  const int* indices = IndicesOf(batch);
  for (uint32_t i = 0; i + 2 < batch.indexCount; i += 3) {
    const int* t = indices + i;
    if (i + 5 < batch.indexCount && IsFastPathQuad(v, t)) {
      // Drawn as a plain copy: kept whole, in the order that is recognised.
      const int first = static_cast<int>(splitVertices_.size());
      splitVertices_.insert(splitVertices_.end(), {v[t[0]], v[t[1]], v[t[2]], v[t[5]]});
      splitIndices_.insert(splitIndices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
      i += 3;
      continue;
    }
    pending.push_back({v[t[0]], v[t[1]], v[t[2]]});
    while (!pending.empty()) {
      const Triangle tri = pending.back();
      pending.pop_back();
      if (LongestSide(tri.a, tri.b, tri.c) <= MaxTriangleSide) {
        const int first = static_cast<int>(splitVertices_.size());
        splitVertices_.insert(splitVertices_.end(), {tri.a, tri.b, tri.c});
        splitIndices_.insert(splitIndices_.end(), {first, first + 1, first + 2});
        continue;
      }
      const RetainedVertex ab = Midpoint(tri.a, tri.b);
      const RetainedVertex bc = Midpoint(tri.b, tri.c);
      const RetainedVertex ca = Midpoint(tri.c, tri.a);
      pending.push_back({tri.a, ab, ca});
      pending.push_back({ab, tri.b, bc});
      pending.push_back({ca, bc, tri.c});
      pending.push_back({ab, bc, ca});
    }
  }
}

std::optional<RetainedRenderer::ClipRect> RetainedRenderer::OpaqueCover(SDL_Renderer* renderer,
                                                                        size_t index) {
  if (index >= batches_.size()) return std::nullopt;
  const Batch& batch = batches_[index];
  if (batch.texture == nullptr || batch.indexCount < 6) return std::nullopt;
  const RetainedVertex* v = VerticesOf(batch);
  const int* t = IndicesOf(batch);
  if (!IsFastPathQuad(v, t) || !FullyOpaque(batch)) return std::nullopt;
  const TextureCache::Entry* entry = cache_->Get(renderer, batch.texture, batch.material);
  if (entry == nullptr || !entry->opaque) return std::nullopt;
  // The software renderer's copy rectangle: each coordinate truncated.
  const RetainedVertex& tl = v[t[0]];
  const RetainedVertex& br = v[t[2]];
  SDL_Rect cover{static_cast<int>(tl.position.x), static_cast<int>(tl.position.y),
                 static_cast<int>(br.position.x - tl.position.x),
                 static_cast<int>(br.position.y - tl.position.y)};
  if (batch.clip.active) {
    const SDL_Rect clip{batch.clip.x, batch.clip.y, batch.clip.w, batch.clip.h};
    SDL_Rect both;
    if (SDL_IntersectRect(&cover, &clip, &both) == SDL_FALSE) return std::nullopt;
    cover = both;
  }
  return ClipRect{cover.x, cover.y, cover.w, cover.h, true};
}

size_t RetainedRenderer::LastFullCover(SDL_Renderer* renderer, int width, int height) {
  size_t found = batches_.size();
  for (size_t index = 0; index < std::min(batches_.size(), CoverSearchBatches); ++index) {
    const auto cover = OpaqueCover(renderer, index);
    if (cover && cover->x <= 0 && cover->y <= 0 && cover->x + cover->w >= width &&
        cover->y + cover->h >= height) {
      found = index;
    }
  }
  return found;
}

bool RetainedRenderer::CoversTarget(SDL_Renderer* renderer, int width, int height) {
  if (!drawing_) return true;
  return renderer != nullptr && LastFullCover(renderer, width, height) < batches_.size();
}

template <class Fill>
void RetainedRenderer::ForEachSeparateFill(const Batch& batch, Fill&& fill) const {
  const RetainedVertex* v = VerticesOf(batch);
  const int* indices = IndicesOf(batch);
  for (uint32_t i = 0; i + 5 < batch.indexCount; i += 3) {
    const int* t = indices + i;
    if (!IsUprightFill(v, t)) continue;
    const RetainedVertex& tl = v[t[0]];
    const RetainedVertex& br = v[t[2]];
    const SDL_FRect rect{tl.position.x, tl.position.y, br.position.x - tl.position.x,
                         br.position.y - tl.position.y};
    if (rect.w * rect.h < MinSeparateFillArea) continue;
    if (!fill(i, rect, tl.color)) return;
    i += 3;
  }
}

bool RetainedRenderer::Covers(const ClipRect& cover, const SDL_FRect& fill) {
  const int x = static_cast<int>(fill.x), y = static_cast<int>(fill.y);
  const int w = static_cast<int>(fill.w), h = static_cast<int>(fill.h);
  return w > 0 && h > 0 && x >= cover.x && y >= cover.y && x + w <= cover.x + cover.w &&
         y + h <= cover.y + cover.h;
}

std::optional<RetainedRenderer::ClipRect> RetainedRenderer::DrawnClip(const Batch& batch,
                                                                      const std::optional<ClipRect>& region) {
  if (!region) return batch.clip;
  // Only the damaged pixels are drawn again.
  const PixelRect limit{region->x, region->y, region->w, region->h};
  const ClipRect& clip = batch.clip;
  const PixelRect limited = Intersect(clip.active ? PixelRect{clip.x, clip.y, clip.w, clip.h} : limit, limit);
  if (limited.Empty()) return std::nullopt;
  return ClipRect{limited.x, limited.y, limited.w, limited.h, true};
}

void RetainedRenderer::FindHiddenPixels(SDL_Renderer* renderer, size_t first,
                                        const std::optional<ClipRect>& region) {
  // The fills below are then written into the target as BlendFillRect writes them.
  const DirectTarget direct = CurrentDirectTarget(renderer);
  if (direct.surface == nullptr || direct.surface->format->format != SDL_PIXELFORMAT_ARGB8888) return;
  const SDL_Rect whole{0, 0, direct.surface->w, direct.surface->h};
  ClipRect largest;
  int64_t largestArea = 0;
  for (size_t index = batches_.size(); index-- > first;) {
    hiddenUnder_[index] = largest;
    const Batch& batch = batches_[index];
    if (batch.texture != nullptr) continue;
    const std::optional<ClipRect> clip = DrawnClip(batch, region);
    if (!clip) continue;
    ForEachSeparateFill(batch, [&](uint32_t i, const SDL_FRect& rect, Color32 color) {
      if (color.a != 255) return true;
      // A last fill that the next batch's opaque copy covers is left out (see DrawUntextured).
      if (i + 6 == batch.indexCount) {
        const std::optional<ClipRect> next = OpaqueCover(renderer, index + 1);
        if (next && Covers(*next, rect)) return true;
      }
      // The pixels BlendFillRect writes: the rectangle truncated, at least a pixel each way, cut by the clip.
      const SDL_Rect fill{static_cast<int>(rect.x), static_cast<int>(rect.y),
                          std::max(static_cast<int>(rect.w), 1), std::max(static_cast<int>(rect.h), 1)};
      SDL_Rect bounds = whole, area;
      if (clip->active) {
        const SDL_Rect cut{clip->x, clip->y, clip->w, clip->h};
        if (SDL_IntersectRect(&cut, &whole, &bounds) == SDL_FALSE) return true;
      }
      if (SDL_IntersectRect(&fill, &bounds, &area) == SDL_FALSE) return true;
      const int64_t size = int64_t{area.w} * area.h;
      if (size > largestArea) {
        largestArea = size;
        largest = {area.x, area.y, area.w, area.h, true};
      }
      return true;
    });
  }
}

void RetainedRenderer::DrawUntextured(SDL_Renderer* renderer, const Batch& batch,
                                      const std::optional<ClipRect>& coveredBy, const int* hidden) {
  // SDL's software renderer turns upright textured quads into copies but draws
  // every untextured triangle through its rasteriser, several times the cost
  // of the same fill; an opaque fill needs no blending either. Large upright
  // quads of one colour are therefore drawn as fills, the rest as triangles in
  // order (every draw has a fixed cost that small fills do not win back).
  const RetainedVertex* v = VerticesOf(batch);
  const int* indices = IndicesOf(batch);
  SDL_BlendMode drawBlend = SDL_BLENDMODE_BLEND;
  SDL_GetRenderDrawBlendMode(renderer, &drawBlend);
  uint8_t r = 0, g = 0, b = 0, a = 0;
  SDL_GetRenderDrawColor(renderer, &r, &g, &b, &a);
  uint32_t pending = 0;  // first index of the triangles not drawn yet
  auto drawPending = [&](uint32_t end) {
    if (end > pending) {
      RenderTrianglesNotHidden(renderer, nullptr, v, batch.vertexCount, indices + pending, end - pending,
                               hidden);
    }
  };
  ForEachSeparateFill(batch, [&](uint32_t i, const SDL_FRect& rect, Color32 color) {
    drawPending(i);
    if (i + 6 == batch.indexCount && coveredBy && Covers(*coveredBy, rect)) {
      // The opaque copy drawn next writes every pixel of this fill.
      pending = batch.indexCount;
      return false;
    }
    // SDL blends a fill one pixel at a time; the same pixels are written
    // straight into a software target many at a time.
    if (!BlendFillRect(renderer, rect, color, hidden)) {
      SDL_SetRenderDrawBlendMode(renderer, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
      SDL_RenderFillRectF(renderer, &rect);
      SDL_SetRenderDrawBlendMode(renderer, drawBlend);
    }
    pending = i + 6;
    return true;
  });
  drawPending(batch.indexCount);
  SDL_SetRenderDrawColor(renderer, r, g, b, a);
}

RetainedDamage::Frame RetainedRenderer::DamageFrame(SDL_Renderer* renderer, int width, int height) {
  damageBatches_.resize(batches_.size());
  for (size_t i = 0; i < batches_.size(); ++i) {
    const Batch& batch = batches_[i];
    RetainedDamage::Batch& out = damageBatches_[i];
    const PlatformTexture* texture = batch.texture.get();
    const RetainedMaterial* material = texture != nullptr ? batch.material.get() : nullptr;
    out.texture = texture != nullptr ? texture->Id() : 0;
    out.material = material != nullptr && material->IsAlive() ? material->Id() : 0;
    out.textureWidth = texture != nullptr ? texture->Width() : 0;
    out.textureHeight = texture != nullptr ? texture->Height() : 0;
    out.clip = {batch.clip.x, batch.clip.y, batch.clip.w, batch.clip.h};
    out.clipped = batch.clip.active;
    out.vertices = VerticesOf(batch);
    out.vertexCount = batch.vertexCount;
    out.indices = IndicesOf(batch);
    out.indexCount = batch.indexCount;
    out.otherTriangles = batch.otherTriangles;
  }
  const bool software = IsSoftwareRenderer(renderer);
  const uint32_t mode = (directCopies_ && software ? RetainedDamage::QuadsDrawnAlone : 0u) |
                        (directCopies_ ? 2u : 0u) | (software ? 4u : 0u);
  return {renderer, width, height, mode, damageBatches_, vertices_, indices_};
}

RetainedDamage::Plan RetainedRenderer::PlanRedraw(SDL_Renderer* renderer, int width, int height,
                                                  bool intact) {
  planned_.reset();
  // A frame whose copies are logged draws them all.
  if (renderer == nullptr || !drawing_ || copyLog_ != nullptr) return {};
  const RetainedDamage::Plan plan = damage_.PlanFor(DamageFrame(renderer, width, height), intact);
  planned_ = PlannedRedraw{renderer, width, height, plan};
  return plan;
}

void RetainedRenderer::Render(SDL_Renderer* renderer, int width, int height) {
  targetSize_ = {width, height};
  if (renderer == nullptr || !drawing_) {
    damage_.Forget();
    planned_.reset();
    lastRedraw_ = {};
    BeginFrame();
    return;
  }
  RetainedDamage::Plan plan;
  if (planned_ && planned_->renderer == renderer && planned_->width == width && planned_->height == height) {
    plan = planned_->plan;
  }
  planned_.reset();
  lastRedraw_ = plan;
  // What the target holds once this frame is drawn, for the next one's plan.
  auto keepFrame = [&] {
    const RetainedDamage::Frame frame = DamageFrame(renderer, width, height);
    damage_.Keep(renderer, width, height, frame.mode, damageBatches_, vertices_, indices_, &keptHeld_);
    BeginFrame();
  };
  if (plan.redraw == RetainedDamage::Redraw::Nothing) {
    keepFrame();
    return;
  }
  std::optional<ClipRect> region;
  if (plan.redraw == RetainedDamage::Redraw::Region) {
    region = ClipRect{plan.region.x, plan.region.y, plan.region.w, plan.region.h, true};
  }
  if (cache_->renderer == renderer) {
    cache_->Purge();
  }
  scaledCopies_->BeginRender(renderer);
  geometryPictures_->BeginRender();
  ClipRect applied{0, 0, 0, 0, false};
  SDL_RenderSetClipRect(renderer, nullptr);
  const bool copies = directCopies_ && IsSoftwareRenderer(renderer);
  // An opaque picture over the whole target hides everything drawn before it.
  const size_t cover = LastFullCover(renderer, width, height);
  const size_t first = cover < batches_.size() ? cover : 0;
  hiddenUnder_.assign(batches_.size(), ClipRect{});
  if (copies) FindHiddenPixels(renderer, first, region);
  for (size_t index = first; index < batches_.size(); ++index) {
    // A batch whose pixels all lie outside the region drawn again has nothing to draw.
    if (region && !damage_.PlannedBatchReaches(index, plan.region)) continue;
    const Batch& batch = batches_[index];
    const std::optional<ClipRect> drawnClip = DrawnClip(batch, region);
    if (!drawnClip) continue;
    const ClipRect clip = *drawnClip;
    const ClipRect& under = hiddenUnder_[index];
    const int hiddenRect[4] = {under.x, under.y, under.w, under.h};
    const int* hidden = under.active ? hiddenRect : nullptr;
    SDL_Texture* gpu = nullptr;
    const PixelSource* pixels = nullptr;
    bool blended = true;
    if (batch.texture != nullptr) {
      const TextureCache::Entry* entry = cache_->Get(renderer, batch.texture, batch.material);
      if (entry == nullptr) {
        continue;
      }
      gpu = entry->gpu;
      pixels = entry->pixels.pixels != nullptr ? &entry->pixels : nullptr;
      // Blending an opaque picture at full alpha gives back its own texels, but
      // the software renderer's per-texel alpha blit costs as much as the rest
      // of a frame; the straight copy gives the same pixels.
      blended = !(entry->opaque && FullyOpaque(batch));
      SDL_SetTextureBlendMode(gpu, blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    }
    if (!(clip == applied)) {
      applied = clip;
      if (applied.active) {
        const SDL_Rect r{applied.x, applied.y, applied.w, applied.h};
        SDL_RenderSetClipRect(renderer, &r);
      } else {
        SDL_RenderSetClipRect(renderer, nullptr);
      }
    }
    if (gpu != nullptr && NeedsSplit(batch)) {
      SplitBatch(batch);
      if (!DrawTiledFromPicture(renderer, batch, pixels, blended, hidden)) {
        SDL_RenderGeometry(renderer, gpu, reinterpret_cast<const SDL_Vertex*>(splitVertices_.data()),
                           static_cast<int>(splitVertices_.size()), splitIndices_.data(),
                           static_cast<int>(splitIndices_.size()));
      }
      continue;
    }
    if (gpu == nullptr) {
      DrawUntextured(renderer, batch, OpaqueCover(renderer, index + 1), hidden);
      continue;
    }
    if (copies) {
      DrawTexturedCopies(renderer, gpu, batch, pixels, blended, hidden);
      continue;
    }
    SDL_RenderGeometry(renderer, gpu, reinterpret_cast<const SDL_Vertex*>(VerticesOf(batch)),
                       static_cast<int>(batch.vertexCount), IndicesOf(batch),
                       static_cast<int>(batch.indexCount));
  }
  SDL_RenderSetClipRect(renderer, nullptr);
  keepFrame();
}

bool RetainedRenderer::DrawTiledFromPicture(SDL_Renderer* renderer, const Batch& batch,
                                            const PixelSource* pixels, bool blended, const int* hidden) {
  // Untinted, blended and made of quads: drawn quad by quad into pictures, they
  // give what SDL draws one triangle at a time.
  if (!geometryPictureCache_ || pixels == nullptr || !blended || !FullyOpaque(batch) || !MadeOfQuads(batch)) {
    return false;
  }
  const DirectTarget direct = CurrentDirectTarget(renderer);
  if (direct.surface == nullptr) return false;
  const bool useMaterial = batch.material != nullptr && batch.material->IsAlive();
  // Each quad split on its own, as the batch's split splits it (on a miss only).
  bool resplit = false;
  const auto pieces = [&](size_t quad, GeometryPictureCache::Piece& piece) {
    if (quad * 6 >= batch.indexCount) return false;
    Batch one = batch;
    const auto skipped = static_cast<uint32_t>(quad * 6);
    if (one.keptIndices != nullptr) {
      one.keptIndices += skipped;
      one.keptIndexCount = 6;
    } else {
      one.firstIndex += skipped;
    }
    one.indexCount = 6;
    SplitBatch(one);
    resplit = true;
    piece.vertices = splitVertices_;
    piece.indices = splitIndices_;
    return true;
  };
  if (geometryPictures_->Draw(direct.surface, direct.Clip(), batch.texture,
                              useMaterial ? batch.material->Id() : 0, *pixels, splitVertices_.data(),
                              splitVertices_.size(), splitIndices_.data(), splitIndices_.size(), pieces,
                              hidden)) {
    return true;
  }
  // The pieces' splits replaced the batch's: SDL draws the whole batch.
  if (resplit) SplitBatch(batch);
  return false;
}

bool RetainedRenderer::MadeOfQuads(const Batch& batch) const {
  // Each six indices two triangles over four corners.
  if (batch.indexCount == 0 || batch.indexCount % 6 != 0) return false;
  const int* indices = IndicesOf(batch);
  for (uint32_t q = 0; q < batch.indexCount; q += 6) {
    const int* t = indices + q;
    int corners[4];
    int distinct = 0;
    for (int k = 0; k < 6; ++k) {
      if (t[k] < 0 || static_cast<uint32_t>(t[k]) >= batch.vertexCount) return false;
      if (std::find(corners, corners + distinct, t[k]) == corners + distinct) {
        if (distinct == 4) return false;
        corners[distinct++] = t[k];
      }
    }
    if (distinct != 4) return false;
  }
  return true;
}

void RetainedRenderer::DrawTexturedCopies(SDL_Renderer* renderer, SDL_Texture* gpu, const Batch& batch,
                                          const PixelSource* pixels, bool blended, const int* hidden) {
  // What the software renderer makes of an upright quad's two triangles, a
  // copy from the texels its texture coordinates truncate to, tinted by the
  // quad's colour, issued straight: the same pixels without the renderer's
  // per-quad search and its two colour saves and restores.
  const RetainedVertex* v = VerticesOf(batch);
  const int* indices = IndicesOf(batch);
  int texW = 0, texH = 0;
  SDL_QueryTexture(gpu, nullptr, nullptr, &texW, &texH);
  // The texture's own tint applies to the other triangles and is given back.
  Color32 own{255, 255, 255, 255};
  SDL_GetTextureColorMod(gpu, &own.r, &own.g, &own.b);
  SDL_GetTextureAlphaMod(gpu, &own.a);
  Color32 tint = own;
  auto setTint = [&](Color32 c) {
    if (SameColor(c, tint)) return;
    tint = c;
    SDL_SetTextureColorMod(gpu, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(gpu, c.a);
  };
  // The target's pixels, when the copies can be written into them: SDL's own
  // blits re-derive the blitter whenever a tint changes and blend one pixel at
  // a time; the same pixels come out of SoftwareBlend several times faster.
  // The clip rectangle is the renderer's now (the batch's, or less of it when
  // only part of the target is drawn again).
  DirectTarget direct = CurrentDirectTarget(renderer, pixels != nullptr);
  if (hidden != nullptr) {
    direct.hiding = true;
    std::copy(hidden, hidden + 4, direct.hidden);
  }
  SDL_Surface* surface = direct.surface;
  const SDL_Rect clipRect{direct.clip[0], direct.clip[1], direct.clip[2], direct.clip[3]};
  bool sdlDrew = false;  // whether SDL drew since the target was last flushed
  uint32_t pending = 0;  // first index of the triangles not drawn yet
  auto drawPending = [&](uint32_t end) {
    if (end <= pending) return;
    setTint(own);
    if (RenderTrianglesNotHidden(renderer, gpu, v, batch.vertexCount, indices + pending, end - pending,
                                 hidden))
      sdlDrew = true;
  };
  for (uint32_t i = 0; i + 5 < batch.indexCount; i += 3) {
    const int* t = indices + i;
    if (batch.otherTriangles != 0 && !IsFastPathQuad(v, t)) continue;
    drawPending(i);
    const RetainedVertex& tl = v[t[0]];
    const RetainedVertex& br = v[t[2]];
    SDL_Rect source;
    source.x = static_cast<int>(tl.uv.x * static_cast<float>(texW));
    source.y = static_cast<int>(tl.uv.y * static_cast<float>(texH));
    source.w = static_cast<int>(br.uv.x * static_cast<float>(texW) - static_cast<float>(source.x));
    source.h = static_cast<int>(br.uv.y * static_cast<float>(texH) - static_cast<float>(source.y));
    const SDL_FRect target{tl.position.x, tl.position.y, br.position.x - tl.position.x,
                           br.position.y - tl.position.y};
    // Where the software renderer puts the copy: each coordinate truncated.
    const int toW = static_cast<int>(target.w), toH = static_cast<int>(target.h);
    // (SDL cuts a source rectangle to its texture and stretches what is left.)
    const bool insideTexture =
        source.x >= 0 && source.y >= 0 && source.x + source.w <= texW && source.y + source.h <= texH;
    if (source.w > 0 && source.h > 0 && surface != nullptr && toW == source.w && toH == source.h &&
        insideTexture && (blended || SameColor(tl.color, Color32{255, 255, 255, 255}))) {
      if (sdlDrew) {
        SDL_RenderFlush(renderer);
        sdlDrew = false;
      }
      CopyPixels(*pixels, source.x, source.y, source.w, source.h, static_cast<uint32_t*>(surface->pixels),
                 static_cast<size_t>(surface->pitch / 4), surface->w, surface->h, static_cast<int>(target.x),
                 static_cast<int>(target.y), direct.Clip(), tl.color, blended, false, direct.Hidden());
      if (copyLog_ != nullptr) {
        copyLog_->push_back(CopyCall{gpu, source.x, source.y, source.w, source.h, target.x, target.y,
                                     target.w, target.h, tl.color, blended});
      }
    } else if (source.w != 0 && source.h != 0) {
      if (surface != nullptr && sdlDrew) {
        SDL_RenderFlush(renderer);
        sdlDrew = false;
      }
      bool drawn = false;
      if (scaledCopyCache_) {
        // Its pictures drawn with the texture's tint, which is set for SDL's copies only.
        if (surface == nullptr) setTint(tl.color);
        drawn = scaledCopies_->Draw(renderer, batch.texture, batch.material, gpu, source, target, tl.color,
                                    direct.clipped ? &clipRect : nullptr, direct);
      }
      if (!drawn) {
        setTint(tl.color);
        SDL_RenderCopyF(renderer, gpu, &source, &target);
      }
      sdlDrew = sdlDrew || surface == nullptr || !drawn;
      if (copyLog_ != nullptr) {
        SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
        SDL_GetTextureBlendMode(gpu, &mode);
        copyLog_->push_back(CopyCall{gpu, source.x, source.y, source.w, source.h, target.x, target.y,
                                     target.w, target.h, tl.color, mode != SDL_BLENDMODE_NONE});
      }
    }
    i += 3;
    pending = i + 3;
  }
  drawPending(batch.indexCount);
  setTint(own);
}
}  // namespace Nuvero::Engine::Platform
