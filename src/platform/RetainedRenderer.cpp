#include "platform/RetainedRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <map>
#include <numbers>
#include <optional>
#include <unordered_map>
#include <utility>

#include "platform/GeometryPictureCache.h"
#include "platform/Log.h"
#include "platform/RetainedCapture.h"
#include "platform/RetainedMeshRebuilds.h"
#include "platform/RetainedQuadImage.h"
#include "platform/RetainedQuadList.h"
#include "platform/RetainedQuadShapes.h"
#include "platform/RetainedTextureCache.h"
#include "platform/ScaledCopyCache.h"
#include "platform/SoftwareBlend.h"
#include "platform/SoftwareFill.h"
#include "platform/SoftwareTarget.h"
#include "platform/TargetSurface.h"
#include "platform/TexelSize.h"

namespace Nuvero::Engine::Platform {

static_assert(sizeof(RetainedVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(RetainedVertex, position) == offsetof(SDL_Vertex, position));
static_assert(offsetof(RetainedVertex, color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(RetainedVertex, uv) == offsetof(SDL_Vertex, tex_coord));

namespace {
std::unique_ptr<RetainedRenderer>& RendererSlot() {
  static std::unique_ptr<RetainedRenderer> renderer;
  return renderer;
}

bool SameVertex(const RetainedVertex& a, const RetainedVertex& b) {
  return a.position.x == b.position.x && a.position.y == b.position.y && a.uv.x == b.uv.x &&
         a.uv.y == b.uv.y && SameColor(a.color, b.color);
}

// Where the software renderer puts a copy's edge: the coordinate truncated,
// with rounding noise of the transforms taken as the whole pixel it misses.
float WholePixel(float v) {
  constexpr float Noise = 1.0f / 256;
  return std::trunc(v < 0 ? v - Noise : v + Noise);
}

// An upright copy within a small fraction of a pixel of its texels' own size
// is the plain copy it is meant to be (a glyph rasterised at its drawn size): it
// is put on whole pixels at exactly that size, where the software renderer
// would scale it by that fraction.
void SnapUnscaledCopy(const PlatformTexture& texture, RetainedVertex& tl, RetainedVertex& tr,
                      RetainedVertex& bl, RetainedVertex& br) {
  const TexelSize texels(texture, tr.uv.x - tl.uv.x, bl.uv.y - tl.uv.y);
  if (!texels.Unscaled(tr.position.x - tl.position.x, bl.position.y - tl.position.y)) {
    return;
  }
  const float x = WholePixel(tl.position.x);
  const float y = WholePixel(tl.position.y);
  tl.position = {x, y};
  tr.position = {x + texels.w, y};
  bl.position = {x, y + texels.h};
  br.position = {x + texels.w, y + texels.h};
}

// The corners of an upright rectangle (top-left, top-right, bottom-left,
// bottom-right) when the six vertices are two triangles that tile it, each
// corner with one colour and texture coordinate.
bool FindUprightQuad(const RetainedVertex* six, RetainedVertex corners[4]) {
  const float x0 = std::min({six[0].position.x, six[1].position.x, six[2].position.x});
  const float y0 = std::min({six[0].position.y, six[1].position.y, six[2].position.y});
  const float x1 = std::max({six[0].position.x, six[1].position.x, six[2].position.x});
  const float y1 = std::max({six[0].position.y, six[1].position.y, six[2].position.y});
  const RetainedVertex* at[4] = {nullptr, nullptr, nullptr, nullptr};
  int corner[6];
  for (int i = 0; i < 6; ++i) {
    const Vector2 p = six[i].position;
    const bool left = p.x == x0, right = p.x == x1, top = p.y == y0, bottom = p.y == y1;
    if ((!left && !right) || (!top && !bottom) || x0 == x1 || y0 == y1) return false;
    corner[i] = (bottom ? 2 : 0) + (right ? 1 : 0);
    if (at[corner[i]] == nullptr) {
      at[corner[i]] = &six[i];
    } else if (!SameVertex(*at[corner[i]], six[i])) {
      return false;
    }
  }
  // Each triangle holds three different corners and the two share a diagonal.
  const int first = (1 << corner[0]) | (1 << corner[1]) | (1 << corner[2]);
  const int second = (1 << corner[3]) | (1 << corner[4]) | (1 << corner[5]);
  const int shared = first & second;
  // Three corners of four: one bit of the four clear.
  const auto three = [](int mask) {
    return mask == 0b0111 || mask == 0b1011 || mask == 0b1101 || mask == 0b1110;
  };
  if (!three(first) || !three(second) || (shared != 0b1001 && shared != 0b0110)) {
    return false;
  }
  for (int i = 0; i < 4; ++i) corners[i] = *at[i];
  return IsUprightQuad(corners[0], corners[1], corners[2], corners[3]);
}
}  // namespace

// What the last captures made of each graphic's mesh. An entry is looked up by
// the graphic and used only when everything its vertices came from is the same
// bit for bit, so a graphic destroyed and another made at its address is harmless.
// The mesh itself is compared only when it was rebuilt since the entry last
// matched it (RetainedMeshRebuilds).
struct RetainedRenderer::MeshCache {
  struct Entry {
    // Whether the graphic's mesh may differ from `source`.
    bool rebuilt = true;
    std::vector<RetainedVertex> source;
    float transform[6] = {};
    bool textured = false;
    int textureWidth = 0;
    int textureHeight = 0;
    std::vector<RetainedVertex> vertices;
    // Counted from the first of `vertices`.
    std::vector<int> indices;
    // Whether `vertices` and `indices` are what `source` and `transform` make.
    bool holdsVertices = false;
    uint32_t otherTriangles = 0;
    uint64_t lastFrame = 0;
  };
  std::unordered_map<const RetainedGraphic*, Entry> entries;
  uint64_t frame = 0;
  // The rebuilds already marked in the entries.
  uint64_t rebuildsSeen = RetainedMeshRebuilds::Count();

  // Marks the entries whose graphics rebuilt their meshes since the last call;
  // all of them when more rebuilds came than are kept.
  void MarkRebuilt() {
    const uint64_t now = RetainedMeshRebuilds::Count();
    if (now - rebuildsSeen > RetainedMeshRebuilds::Kept) {
      for (auto& [graphic, entry] : entries) entry.rebuilt = true;
    } else {
      for (uint64_t n = rebuildsSeen + 1; n <= now; ++n) {
        if (auto it = entries.find(RetainedMeshRebuilds::At(n)); it != entries.end())
          it->second.rebuilt = true;
      }
    }
    rebuildsSeen = now;
  }

  // Frames (BeginFrame calls) an entry outlasts its graphic's last capture, at
  // least. A subtree replayed from its capture draws none of its graphics: their
  // entries wait for the frame in which something beside them changes and the
  // subtree is walked again, as a steady animation next to them makes it every
  // few frames.
  static constexpr uint64_t KeptFrames = 64;
  // The entries are looked over once in this many frames.
  static constexpr uint64_t SweepFrames = 16;

  // Forgets the graphics that the last frames did not draw.
  void NextFrame() {
    ++frame;
    if (frame % SweepFrames != 0) return;
    std::erase_if(entries, [this](const auto& entry) { return entry.second.lastFrame + KeptFrames < frame; });
  }
};

// The vertices and indices of a capture. Frames draw from them in place, holding
// them until they are drawn: they never change while anything else holds them.
struct RetainedRenderer::KeptGeometry {
  RetainedFrameVertices vertices;
  // Each counted from its segment's first vertex.
  RetainedFrameIndices indices;
};

// What the capture of one subtree put in the frame: the batches it drew into, in
// order (the first may be the batch before the subtree's, which it added to), with
// their vertices and indices, and everything outside the subtree they came from.
struct RetainedRenderer::SubtreeCapture : RetainedCapture {
  bool valid = false;
  float parent[6] = {};
  RectF parentRect;
  ClipRect parentClip;
  uint32_t mask = 0;
  uint64_t epoch = 0;
  // What each added to its batch, its vertices and indices from firstVertex and
  // firstIndex of the geometry's.
  std::vector<Batch> segments;
  std::shared_ptr<KeptGeometry> geometry;
  // Whether nearly all that the subtree's last walk drew was replayed from the
  // captures of a few large parts: kept again, it would only copy those once more.
  bool partsKept = false;
  // The graphics drawn from their meshes and their textures: asked again on
  // every replay, as a walk would ask them.
  std::vector<std::pair<RetainedGraphic*, const PlatformTexture*>> textures;

  // Not to be used again; lets go of the textures and materials at once.
  void Invalidate() {
    valid = false;
    segments.clear();
    textures.clear();
  }
  static void Pack(const Affine& m, float (&out)[6]) {
    out[0] = m.a;
    out[1] = m.b;
    out[2] = m.c;
    out[3] = m.d;
    out[4] = m.tx;
    out[5] = m.ty;
  }
  // Whether the subtree, unchanged, would be captured the same way under these.
  bool Holds(const Affine& m, const RectF& rect, const ClipRect& clip, uint32_t cullingMask) const {
    float packed[6];
    Pack(m, packed);
    return valid && epoch == RetainedCapture::Epoch() && mask == cullingMask && parentClip == clip &&
           std::memcmp(packed, parent, sizeof packed) == 0 &&
           std::memcmp(&rect, &parentRect, sizeof rect) == 0;
  }
};

RetainedRenderer& RetainedRenderer::GetInstance() {
  auto& slot = RendererSlot();
  if (!slot) {
    slot = std::make_unique<RetainedRenderer>();
  }
  return *slot;
}

void RetainedRenderer::ResetForTests() {
  auto& slot = RendererSlot();
  if (slot) {
    slot->cache_->Forget();
    slot->scaledCopies_->Forget();
  }
  slot.reset();
}

RetainedRenderer::RetainedRenderer()
    : cache_(std::make_unique<TextureCache>()),
      meshCache_(std::make_unique<MeshCache>()),
      scaledCopies_(std::make_unique<ScaledCopyCache>()),
      geometryPictures_(std::make_unique<GeometryPictureCache>()) {}

RetainedRenderer::~RetainedRenderer() = default;

void RetainedRenderer::SetTargetSize(int width, int height) {
  targetSize_ = {width, height};
}

template <class Part>
void RetainedRenderer::ForEachPart(const Batch& batch, Part&& part) const {
  uint32_t vertexCount = batch.vertexCount, indexCount = batch.indexCount;
  uint32_t firstVertex = batch.firstVertex, firstIndex = batch.firstIndex;
  if (batch.keptVertices != nullptr) {
    part(batch.keptVertices, batch.keptVertexCount, batch.keptIndices, batch.keptIndexCount);
    vertexCount -= batch.keptVertexCount;
    indexCount -= batch.keptIndexCount;
    firstVertex += batch.keptVertexCount;
    firstIndex += batch.keptIndexCount;
  }
  if (vertexCount != 0 || indexCount != 0) {
    part(vertices_.data() + firstVertex, vertexCount, indices_.data() + firstIndex, indexCount);
  }
}

size_t RetainedRenderer::PendingVertices() const {
  size_t count = 0;
  for (const Batch& b : batches_) count += b.vertexCount;
  return count;
}

std::vector<RetainedVertex> RetainedRenderer::PendingVertexData() const {
  std::vector<RetainedVertex> out;
  for (const Batch& b : batches_) {
    ForEachPart(b, [&out](const RetainedVertex* v, uint32_t count, const int*, uint32_t) {
      out.insert(out.end(), v, v + count);
    });
  }
  return out;
}

std::vector<int> RetainedRenderer::PendingIndexData() const {
  std::vector<int> out;
  for (const Batch& b : batches_) {
    ForEachPart(b, [&out](const RetainedVertex*, uint32_t, const int* t, uint32_t count) {
      out.insert(out.end(), t, t + count);
    });
  }
  return out;
}

std::vector<RetainedRenderer::PendingBatch> RetainedRenderer::PendingBatchData() const {
  std::vector<PendingBatch> out;
  uint32_t firstVertex = 0, firstIndex = 0;
  for (const Batch& b : batches_) {
    out.push_back({b.texture.get(),
                   b.material.get(),
                   {b.clip.x, b.clip.y, b.clip.w, b.clip.h},
                   b.clip.active,
                   firstVertex,
                   b.vertexCount,
                   firstIndex,
                   b.indexCount,
                   b.otherTriangles});
    firstVertex += b.vertexCount;
    firstIndex += b.indexCount;
  }
  return out;
}

size_t RetainedRenderer::CachedTextureCount() const {
  return cache_->entries.size();
}

size_t RetainedRenderer::CachedScaledCopies() const {
  return scaledCopies_->EntryCount();
}

size_t RetainedRenderer::CachedScaledPixels() const {
  return scaledCopies_->CachedPixels();
}

void RetainedRenderer::ForgetRenderer(SDL_Renderer* renderer) {
  if (cache_->renderer == renderer) {
    cache_->Forget();
  }
  if (scaledCopies_->Renderer() == renderer) {
    scaledCopies_->Forget();
  }
  // Another renderer may be made at its address.
  damage_.Forget();
  planned_.reset();
}

void RetainedRenderer::BeginFrame() {
  meshCache_->NextFrame();
  vertices_.clear();
  indices_.clear();
  batches_.clear();
  keptHeld_.clear();
  extended_ = false;
}

void RetainedRenderer::ExtendKept(Batch& batch, size_t vertexEnd, size_t indexEnd) {
  if (Extended(batch)) return;
  batch.firstVertex = static_cast<uint32_t>(vertexEnd) - batch.vertexCount;
  batch.firstIndex = static_cast<uint32_t>(indexEnd) - batch.indexCount;
  extended_ = true;
}

void RetainedRenderer::Settle() {
  if (!extended_) return;
  extended_ = false;
  const auto moveToEnd = [this](Batch& batch) {
    const size_t firstVertex = vertices_.size(), firstIndex = indices_.size();
    // Room first: the parts in the frame's arrays are read from where the room leaves them.
    vertices_.resize(firstVertex + batch.vertexCount);
    indices_.resize(firstIndex + batch.indexCount);
    RetainedVertex* v = vertices_.data() + firstVertex;
    int* t = indices_.data() + firstIndex;
    ForEachPart(batch, [&v, &t](const RetainedVertex* from, uint32_t vertexCount, const int* indices,
                                uint32_t indexCount) {
      if (vertexCount != 0) std::memcpy(v, from, vertexCount * sizeof(RetainedVertex));
      if (indexCount != 0) std::memcpy(t, indices, indexCount * sizeof(int));
      v += vertexCount;
      t += indexCount;
    });
    batch.firstVertex = static_cast<uint32_t>(firstVertex);
    batch.firstIndex = static_cast<uint32_t>(firstIndex);
    batch.keptVertices = nullptr;
    batch.keptIndices = nullptr;
    batch.keptVertexCount = batch.keptIndexCount = 0;
  };
  bool moved = false;
  for (Batch& batch : batches_) {
    if (!Extended(batch)) continue;
    moveToEnd(batch);
    moved = true;
  }
  if (!moved || batches_.empty()) return;
  Batch& last = batches_.back();
  if (last.keptVertices == nullptr && (last.firstVertex + last.vertexCount != vertices_.size() ||
                                       last.firstIndex + last.indexCount != indices_.size()))
    moveToEnd(last);
}

void RetainedRenderer::RenderCamera(const RetainedCamera& camera) {
  const auto width = static_cast<float>(targetSize_.x);
  const auto height = static_cast<float>(targetSize_.y);
  for (RetainedCanvas* canvas : RetainedScene::GetInstance().CanvasesOf(&camera)) {
    float f = canvas->ScaleFactorFor(targetSize_.x, targetSize_.y);
    if (!(f > 0)) {
      f = 1;
    }
    // Canvas space has y growing upwards from the bottom-left corner of the target.
    const Affine root{f, 0, 0, -f, 0, height};
    RetainedNode& node = canvas->Root();
    if (!node.ActiveSelf()) {
      continue;
    }
    const RectF rect{0, 0, width / f, height / f};
    ClipRect clip{0, 0, targetSize_.x, targetSize_.y, false};
    const uint32_t mask = camera.cullingMask;
    for (const auto& child : node.Children()) {
      CaptureNode(*child, root, rect, clip, mask);
    }
  }
  Settle();
}

namespace {

// What a node without a texture or a material reads in place: the node's graphic
// holds its own through the capture, so none of them is copied per node.
const std::shared_ptr<PlatformTexture> NoTexture;
const std::shared_ptr<RetainedMaterial> NoMaterial;

// Appends `count` indices, each `base` more than at `from`, written once where
// they are stored (the growth leaves them unwritten).
void AppendShifted(RetainedFrameIndices& to, const int* from, size_t count, int base) {
  const size_t first = to.size();
  to.resize(first + count);
  int* out = to.data() + first;
  // Kept indices that start a batch of their own are copied as they are.
  if (base == 0) {
    if (count != 0) std::memcpy(out, from, count * sizeof(int));
    return;
  }
  for (size_t i = 0; i < count; ++i) out[i] = from[i] + base;
}

// m * rotate(counter-clockwise, by the angle of cosine cs and sine sn): Place's turn, which a list's
// images that turn alike take with the cosine and sine worked out once.
template <typename Affine>
inline void Turn(Affine& m, float cs, float sn) {
  const Affine p = m;
  m.a = p.a * cs + p.c * sn;
  m.b = p.b * cs + p.d * sn;
  m.c = -p.a * sn + p.c * cs;
  m.d = -p.b * sn + p.d * cs;
}

// m * scale, Place's last step.
template <typename Affine>
inline void ScaleBy(Affine& m, Vector2 scale) {
  m.a *= scale.x;
  m.b *= scale.x;
  m.c *= scale.y;
  m.d *= scale.y;
}

// What Place works out alike for every image of a list (both anchors at one point), and the list's
// transform, whose b and c are zero where the images are written as upright copies.
struct ListPlacement {
  // The pivot negated, what an image's size grows by, and the point its position is counted from.
  Vector2 pivotBack, grown, pivotAt;
  // The transform's terms (b and c, zero or not, which the position still goes through).
  float a, b, c, d, tx, ty;
};

// An unturned image's quad as Place and WriteSpriteQuad make it, each coordinate Affine::Apply's
// without its zero term, written at v and t when it is an upright copy with every coordinate
// finite; false, with nothing written, for the placed path.
inline bool WriteUprightListQuad(const ListPlacement& p, const RetainedQuadList::Quad& q, Color32 color,
                                 float u0, float v0, float u1, float v1, const TexelSize* texels,
                                 RetainedVertex* v, int* t, int base) {
  constexpr float Infinity = std::numeric_limits<float>::infinity();
  const Vector2 size{p.grown.x + q.Size.x, p.grown.y + q.Size.y};
  const float left = p.pivotBack.x * size.x, bottom = p.pivotBack.y * size.y;
  const float right = left + size.x, top = bottom + size.y;
  const Vector2 at{p.pivotAt.x + q.Position.x, p.pivotAt.y + q.Position.y};
  const float tx = p.a * at.x + p.c * at.y + p.tx;
  const float ty = p.b * at.x + p.d * at.y + p.ty;
  const float a = p.a * q.Scale.x, d = p.d * q.Scale.y;
  const float x0 = a * left + tx, x1 = a * right + tx;
  const float y0 = d * top + ty, y1 = d * bottom + ty;
  if (!(x0 < x1 && y0 < y1 && x1 - x0 < Infinity && y1 - y0 < Infinity && u0 < u1 && v0 < v1)) {
    return false;
  }
  Vector2 tl{x0, y0}, br{x1, y1};
  if (texels != nullptr && texels->Unscaled(x1 - x0, y1 - y0)) {
    tl = {WholePixel(x0), WholePixel(y0)};
    br = {tl.x + texels->w, tl.y + texels->h};
  }
  v[0] = {tl, color, {u0, v0}};
  v[1] = {{br.x, tl.y}, color, {u1, v0}};
  v[2] = {{tl.x, br.y}, color, {u0, v1}};
  v[3] = {br, color, {u1, v1}};
  t[0] = base;
  t[1] = base + 1;
  t[2] = base + 3;
  t[3] = base;
  t[4] = base + 3;
  t[5] = base + 2;
  return true;
}

}  // namespace

// Inline: most nodes draw into the batch before theirs.
inline RetainedRenderer::Batch& RetainedRenderer::BatchFor(const std::shared_ptr<PlatformTexture>& texture,
                                                           const std::shared_ptr<RetainedMaterial>& material,
                                                           const ClipRect& clip) {
  return BatchFor(texture, material, clip, vertices_.size(), indices_.size());
}

inline RetainedRenderer::Batch& RetainedRenderer::BatchFor(const std::shared_ptr<PlatformTexture>& texture,
                                                           const std::shared_ptr<RetainedMaterial>& material,
                                                           const ClipRect& clip, size_t vertexEnd,
                                                           size_t indexEnd) {
  if (!batches_.empty()) {
    Batch& last = batches_.back();
    if (last.texture == texture && last.material == material && last.clip == clip) {
      ExtendAt(last, vertexEnd, indexEnd);
      return last;
    }
  }
  return NewBatch(texture, material, clip, vertexEnd, indexEnd);
}

RetainedRenderer::Batch& RetainedRenderer::NewBatch(const std::shared_ptr<PlatformTexture>& texture,
                                                    const std::shared_ptr<RetainedMaterial>& material,
                                                    const ClipRect& clip, size_t vertexEnd, size_t indexEnd) {
  Batch& batch = batches_.emplace_back();
  batch.texture = texture;
  batch.material = material;
  batch.clip = clip;
  batch.firstVertex = static_cast<uint32_t>(vertexEnd);
  batch.firstIndex = static_cast<uint32_t>(indexEnd);
  return batch;
}

RetainedVertex* RetainedRenderer::GrowVertices(size_t count) {
  const size_t first = vertices_.size();
  vertices_.resize(first + count);
  return vertices_.data() + first;
}

void RetainedRenderer::AppendCopy(Batch& batch, const RetainedVertex* vertices, uint32_t vertexCount,
                                  const int* indices, uint32_t indexCount, uint32_t otherTriangles) {
  // One copy: a range insert copies them one by one.
  if (vertexCount != 0)
    std::memcpy(GrowVertices(vertexCount), vertices, vertexCount * sizeof(RetainedVertex));
  AppendShifted(indices_, indices, indexCount, static_cast<int>(batch.vertexCount));
  batch.vertexCount += vertexCount;
  batch.indexCount += indexCount;
  batch.otherTriangles += otherTriangles;
}

// Inline: every quad of a frame ends here.
inline void RetainedRenderer::FinishQuadAt(Batch& batch, RetainedVertex* q, int* t, int base, bool upright) {
  if (upright && batch.texture != nullptr) {
    SnapUnscaledCopy(*batch.texture, q[0], q[1], q[2], q[3]);
  }
  t[0] = base;
  t[1] = base + 1;
  if (upright) {
    t[2] = base + 3;
    t[3] = base;
    t[4] = base + 3;
    t[5] = base + 2;
  } else {
    t[2] = base + 2;
    t[3] = base + 2;
    t[4] = base + 1;
    t[5] = base + 3;
    batch.otherTriangles += 2;
  }
  batch.vertexCount += 4;
  batch.indexCount += 6;
}

void RetainedRenderer::AppendImage(const std::shared_ptr<RetainedSprite>& sprite,
                                   const std::shared_ptr<RetainedMaterial>& material, const Color& tint,
                                   const Affine& m, const RectF& local, const ClipRect& clip) {
  const std::shared_ptr<PlatformTexture>& texture = sprite != nullptr ? sprite->Texture() : NoTexture;
  if (sprite != nullptr && texture == nullptr) return;
  const Color32 color = ToColor32(tint);
  if (color.a == 0) return;
  const SpriteCoordinates uv = texture != nullptr ? SpriteCoordinates(*sprite) : SpriteCoordinates();
  AppendSpriteQuad(BatchFor(texture, texture != nullptr ? material : NoMaterial, clip), m, local, color, uv);
}

inline RetainedRenderer::SpriteCoordinates::SpriteCoordinates(const RetainedSprite& sprite) {
  const RetainedSprite::TextureArea& area = sprite.Area();
  u0 = area.u0;
  v0 = area.v0;
  u1 = area.u1;
  v1 = area.v1;
}

void RetainedRenderer::AppendSpriteQuad(Batch& batch, const Affine& m, const RectF& local, Color32 color,
                                        const SpriteCoordinates& uv) {
  RetainedVertex* q = GrowVertices(4);
  const size_t first = indices_.size();
  indices_.resize(first + 6);
  WriteSpriteQuad(batch, q, indices_.data() + first,
                  static_cast<int>(vertices_.size() - 4 - batch.firstVertex), m, local, color, uv);
}

inline void RetainedRenderer::WriteSpriteQuad(Batch& batch, RetainedVertex* q, int* t, int base,
                                              const Affine& m, const RectF& local, Color32 color,
                                              const SpriteCoordinates& uv) {
  const float u0 = uv.u0, v0 = uv.v0, u1 = uv.u1, v1 = uv.v1;
  // The corners on the target (top-left, top-right, bottom-left, bottom-right),
  // computed where they are stored: corners built elsewhere and copied in cost
  // more than the rest of the quad (each is read back before it is written out).
  const float left = local.x, right = local.x + local.width;
  const float top = local.y + local.height, bottom = local.y;
  const Vector2 tl = m.Apply({left, top}), tr = m.Apply({right, top});
  const Vector2 bl = m.Apply({left, bottom}), br = m.Apply({right, bottom});
  q[0] = {tl, color, {u0, v0}};
  q[1] = {tr, color, {u1, v0}};
  q[2] = {bl, color, {u0, v1}};
  q[3] = {br, color, {u1, v1}};
  // IsUprightQuad of the four, whose colour is one and whose texture
  // coordinates pair up by construction.
  const bool upright = tl.y == tr.y && bl.y == br.y && tl.x == bl.x && tr.x == br.x && tl.x < tr.x &&
                       tl.y < bl.y && u0 < u1 && v0 < v1;
  FinishQuadAt(batch, q, t, base, upright);
}

void RetainedRenderer::AppendMesh(Batch& batch, const std::vector<RetainedVertex>& mesh, const Affine& m) {
  // Room for the most the mesh can make taken at once (as many indices as it has
  // vertices, no more vertices), written through cursors; the vertices that
  // quads left unused are given back at the end.
  const size_t firstVertex = vertices_.size();
  vertices_.resize(firstVertex + mesh.size());
  const size_t firstIndex = indices_.size();
  indices_.resize(firstIndex + mesh.size());
  RetainedVertex* out = vertices_.data() + firstVertex;
  int* t = indices_.data() + firstIndex;
  int base = static_cast<int>(firstVertex - batch.firstVertex);
  size_t i = 0;
  RetainedVertex six[6];
  RetainedVertex corners[4];
  for (; i + 6 <= mesh.size(); i += 6) {
    for (int k = 0; k < 6; ++k) six[k] = {m.Apply(mesh[i + k].position), mesh[i + k].color, mesh[i + k].uv};
    if (FindUprightQuad(six, corners)) {
      for (int k = 0; k < 4; ++k) out[k] = corners[k];
      FinishQuadAt(batch, out, t, base, true);
      out += 4;
      t += 6;
      base += 4;
      continue;
    }
    for (const RetainedVertex& v : six) {
      *out++ = v;
      *t++ = base++;
    }
    batch.vertexCount += 6;
    batch.indexCount += 6;
    batch.otherTriangles += 2;
  }
  for (; i < mesh.size(); ++i) {
    *out++ = {m.Apply(mesh[i].position), mesh[i].color, mesh[i].uv};
    *t++ = base++;
    ++batch.vertexCount;
    ++batch.indexCount;
  }
  vertices_.resize(static_cast<size_t>(out - vertices_.data()));
  // A last incomplete triangle is never drawn; a whole one is not a quad.
  batch.otherTriangles += static_cast<uint32_t>(mesh.size() - mesh.size() / 6 * 6) / 3;
}

static_assert(sizeof(RetainedVertex) == 2 * sizeof(Vector2) + sizeof(Color32),
              "vertices are compared bit for bit");

void RetainedRenderer::AppendGraphicMesh(Batch& batch, const RetainedGraphic& graphic,
                                         const std::vector<RetainedVertex>& mesh, const Affine& m) {
  meshCache_->MarkRebuilt();
  MeshCache::Entry& entry = meshCache_->entries[&graphic];
  entry.lastFrame = meshCache_->frame;
  const PlatformTexture* texture = batch.texture.get();
  const bool textured = texture != nullptr;
  const int textureWidth = textured ? texture->Width() : 0;
  const int textureHeight = textured ? texture->Height() : 0;
  const float transform[6] = {m.a, m.b, m.c, m.d, m.tx, m.ty};
  const int base = static_cast<int>(vertices_.size() - batch.firstVertex);
  const bool sameSource =
      entry.textured == textured && entry.textureWidth == textureWidth &&
      entry.textureHeight == textureHeight && entry.source.size() == mesh.size() &&
      (!entry.rebuilt || mesh.empty() ||
       std::memcmp(entry.source.data(), mesh.data(), mesh.size() * sizeof(RetainedVertex)) == 0);
  const bool sameTransform = std::memcmp(entry.transform, transform, sizeof transform) == 0;
  if (sameSource && sameTransform && entry.holdsVertices) {
    entry.rebuilt = false;
    AppendCopy(batch, entry.vertices.data(), static_cast<uint32_t>(entry.vertices.size()),
               entry.indices.data(), static_cast<uint32_t>(entry.indices.size()), entry.otherTriangles);
    return;
  }
  const size_t firstVertex = vertices_.size();
  const size_t firstIndex = indices_.size();
  const uint32_t otherTriangles = batch.otherTriangles;
  ++meshesTransformed_;
  AppendMesh(batch, mesh, m);
  // The same mesh placed elsewhere: a graphic that moves, whose vertices of this
  // frame would not serve the next one. They are kept once it stays where it is.
  const bool moved = sameSource && !sameTransform;
  if (!sameSource) entry.source = mesh;
  entry.rebuilt = false;
  std::memcpy(entry.transform, transform, sizeof transform);
  entry.textured = textured;
  entry.textureWidth = textureWidth;
  entry.textureHeight = textureHeight;
  entry.holdsVertices = !moved;
  if (moved) return;
  entry.vertices.assign(vertices_.begin() + static_cast<std::ptrdiff_t>(firstVertex), vertices_.end());
  entry.indices.resize(indices_.size() - firstIndex);
  for (size_t i = 0; i < entry.indices.size(); ++i) entry.indices[i] = indices_[firstIndex + i] - base;
  entry.otherTriangles = batch.otherTriangles - otherTriangles;
}

void RetainedRenderer::CaptureNode(RetainedNode& node, const Affine& parent, RectF parentRect,
                                   const ClipRect& parentClip, uint32_t mask) {
  if (!node.ActiveSelf()) {
    return;
  }
  if (!subtreeReplay_) {
    WalkNode(node, parent, parentRect, parentClip, mask);
    return;
  }
  // Cleared before the walk: whatever changes in the subtree meanwhile marks it
  // again, for the next capture to walk.
  const bool unchanged = !node.changed_;
  node.changed_ = false;
  auto* kept = static_cast<SubtreeCapture*>(node.capture_.get());
  if (unchanged && kept != nullptr && kept->Holds(parent, parentRect, parentClip, mask) && Replay(*kept)) {
    return;
  }
  if (kept != nullptr) kept->Invalidate();
  // A subtree that did not change since the last frame is likely to stay so:
  // kept, unless one around it is kept already or its parts are. A single node
  // costs no more to walk than to replay.
  if (unchanged && !recording_ && !node.Children().empty() && (kept == nullptr || !kept->partsKept)) {
    RecordNode(node, parent, parentRect, parentClip, mask);
    return;
  }
  if (kept == nullptr) {
    WalkNode(node, parent, parentRect, parentClip, mask);
    return;
  }
  // A part that changes every few frames (a cooldown, a blinking mark) walks its
  // parent again each time: the parent keeps nothing of its own while its other
  // parts are kept, rather than copying all of them on every quiet frame between.
  const size_t verticesBefore = vertices_.size();
  const uint64_t keptBefore = keptVerticesDrawn_;
  const uint64_t replayedBefore = replayedVertices_;
  const uint64_t replaysBefore = replays_;
  WalkNode(node, parent, parentRect, parentClip, mask);
  const uint64_t drawn = vertices_.size() - verticesBefore + (keptVerticesDrawn_ - keptBefore);
  const uint64_t replayed = replayedVertices_ - replayedBefore;
  const uint64_t parts = replays_ - replaysBefore;
  kept->partsKept = drawn != 0 && replayed * 8 >= drawn * 7 && parts * MinKeptPart <= replayed;
}

void RetainedRenderer::RecordNode(RetainedNode& node, const Affine& parent, RectF parentRect,
                                  const ClipRect& parentClip, uint32_t mask) {
  const size_t batchesBefore = batches_.size();
  const Batch before = batchesBefore != 0 ? batches_.back() : Batch{};
  recording_ = true;
  recordedTextures_.clear();
  WalkNode(node, parent, parentRect, parentClip, mask);
  recording_ = false;

  if (node.capture_ == nullptr) node.capture_ = std::make_unique<SubtreeCapture>();
  auto& kept = static_cast<SubtreeCapture&>(*node.capture_);
  // A frame that draws from the last recording keeps it as it is.
  if (kept.geometry == nullptr || kept.geometry.use_count() != 1)
    kept.geometry = std::make_shared<KeptGeometry>();
  KeptGeometry& geometry = *kept.geometry;
  kept.segments.clear();
  geometry.vertices.clear();
  geometry.indices.clear();
  // What the walk added to the batch after `from`, its counts before the walk, whether
  // in the frame's arrays or replayed from the parts' captures.
  const auto keep = [&](const Batch& batch, const Batch& from) {
    Batch& segment = kept.segments.emplace_back();
    segment.texture = batch.texture;
    segment.material = batch.material;
    segment.clip = batch.clip;
    segment.firstVertex = static_cast<uint32_t>(geometry.vertices.size());
    segment.firstIndex = static_cast<uint32_t>(geometry.indices.size());
    segment.vertexCount = batch.vertexCount - from.vertexCount;
    segment.indexCount = batch.indexCount - from.indexCount;
    segment.otherTriangles = batch.otherTriangles - from.otherTriangles;
    const int base = static_cast<int>(from.vertexCount);
    uint32_t skipVertices = from.vertexCount, skipIndices = from.indexCount;
    ForEachPart(batch, [&](const RetainedVertex* v, uint32_t vertexCount, const int* t, uint32_t indexCount) {
      const uint32_t vs = std::min(skipVertices, vertexCount), is = std::min(skipIndices, indexCount);
      skipVertices -= vs;
      skipIndices -= is;
      const size_t vertexAt = geometry.vertices.size(), indexAt = geometry.indices.size();
      geometry.vertices.resize(vertexAt + (vertexCount - vs));
      geometry.indices.resize(indexAt + (indexCount - is));
      if (vertexCount != vs) {
        std::memcpy(geometry.vertices.data() + vertexAt, v + vs, (vertexCount - vs) * sizeof(RetainedVertex));
      }
      int* out = geometry.indices.data() + indexAt;
      for (uint32_t i = is; i < indexCount; ++i) *out++ = t[i] - base;
    });
  };
  if (batchesBefore != 0) {
    const Batch& last = batches_[batchesBefore - 1];
    if (last.vertexCount != before.vertexCount || last.indexCount != before.indexCount) keep(last, before);
  }
  for (size_t i = batchesBefore; i < batches_.size(); ++i) keep(batches_[i], Batch{});
  kept.textures = recordedTextures_;
  SubtreeCapture::Pack(parent, kept.parent);
  kept.parentRect = parentRect;
  kept.parentClip = parentClip;
  kept.mask = mask;
  kept.epoch = RetainedCapture::Epoch();
  // Something in the subtree changed while it was walked: what was kept may
  // already be out of date, and the next capture walks it anyway.
  kept.valid = true;
  if (node.changed_) kept.Invalidate();
}

bool RetainedRenderer::Replay(const SubtreeCapture& kept) {
  for (const auto& [graphic, texture] : kept.textures) {
    if (graphic->MainTexture().get() != texture) return false;
  }
  if (recording_)
    recordedTextures_.insert(recordedTextures_.end(), kept.textures.begin(), kept.textures.end());
  const KeptGeometry& geometry = *kept.geometry;
  const Batch* segment = kept.segments.data();
  const Batch* const end = segment + kept.segments.size();
  // Only the first segment may add to the frame's last batch: it is copied there
  // (its indices shifted past that batch's vertices). Each later one began a batch
  // of its own, which draws from the capture's arrays as they are.
  if (segment != end && !batches_.empty()) {
    Batch& last = batches_.back();
    if (last.texture == segment->texture && last.material == segment->material &&
        last.clip == segment->clip) {
      ExtendAt(last, vertices_.size(), indices_.size());
      AppendCopy(last, geometry.vertices.data() + segment->firstVertex, segment->vertexCount,
                 geometry.indices.data() + segment->firstIndex, segment->indexCount, segment->otherTriangles);
      ++segment;
    }
  }
  if (segment != end) keptHeld_.push_back(kept.geometry);
  for (; segment != end; ++segment) {
    Batch& batch = batches_.emplace_back(*segment);
    if (segment->vertexCount == 0 && segment->indexCount == 0) {
      // Nothing to draw from: an empty batch of the frame's arrays, as the walk made it.
      batch.firstVertex = static_cast<uint32_t>(vertices_.size());
      batch.firstIndex = static_cast<uint32_t>(indices_.size());
      continue;
    }
    batch.keptVertices = geometry.vertices.data() + segment->firstVertex;
    batch.keptIndices = geometry.indices.data() + segment->firstIndex;
    batch.keptVertexCount = segment->vertexCount;
    batch.keptIndexCount = segment->indexCount;
    keptVerticesDrawn_ += segment->vertexCount;
  }
  replayedVertices_ += geometry.vertices.size();
  ++replays_;
  return true;
}

void RetainedRenderer::ForgetChanges(RetainedNode& node) {
  node.changed_ = false;
  if (node.capture_ != nullptr) static_cast<SubtreeCapture&>(*node.capture_).Invalidate();
  for (const auto& child : node.Children()) {
    if (child->changed_) ForgetChanges(*child);
  }
}

// Inline: every node of a frame and every image of a list is placed by it.
inline void RetainedRenderer::Place(const Affine& parent, const RectF& parentRect, Vector2 aMin, Vector2 aMax,
                                    Vector2 pivot, Vector2 position, Vector2 sizeDelta, float rotation,
                                    Vector2 scale, Affine& m, RectF& local) {
  const Vector2 refMin{parentRect.x + aMin.x * parentRect.width, parentRect.y + aMin.y * parentRect.height};
  const Vector2 refMax{parentRect.x + aMax.x * parentRect.width, parentRect.y + aMax.y * parentRect.height};
  // The node's LocalRect of the parent's size, without the call each node would pay.
  const Vector2 size{(aMax.x - aMin.x) * parentRect.width + sizeDelta.x,
                     (aMax.y - aMin.y) * parentRect.height + sizeDelta.y};
  local = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
  const Vector2 at{refMin.x + (refMax.x - refMin.x) * pivot.x + position.x,
                   refMin.y + (refMax.y - refMin.y) * pivot.y + position.y};

  // parent * translate(at) * rotate(counter-clockwise) * scale
  m = parent;
  m.tx = parent.a * at.x + parent.c * at.y + parent.tx;
  m.ty = parent.b * at.x + parent.d * at.y + parent.ty;
  if (rotation != 0) {
    const float r = rotation * std::numbers::pi_v<float> / 180.0f;
    Turn(m, std::cos(r), std::sin(r));
  }
  ScaleBy(m, scale);
}

void RetainedRenderer::AppendQuadList(const RetainedQuadList& list, const Affine& m, const RectF& local,
                                      const ClipRect& clip) {
  const Vector2 anchor = list.Anchor();
  const Vector2 pivot = list.QuadPivot();
  // What AppendImage works out from an image's sprite, material and colour, kept from the last
  // image: runs of images share them.
  const RetainedSprite* sprite = nullptr;
  const std::shared_ptr<PlatformTexture>* texture = &NoTexture;
  SpriteCoordinates uv;
  TexelSize texels;
  bool spriteSeen = false;
  // The batch of the last image drawn, the frame's last.
  Batch* batch = nullptr;
  const RetainedMaterial* batchMaterial = nullptr;
  const PlatformTexture* batchTexture = nullptr;
  // The run of images with the last one's sprite and material: whether its sprite lost its texture,
  // the material it is drawn with, and whether `batch` is the run's.
  bool runSeen = false;
  const RetainedMaterial* runMaterial = nullptr;
  bool runHidden = false;
  const std::shared_ptr<RetainedMaterial>* material = &NoMaterial;
  bool runBatched = false;
  const RetainedQuadList::Quad* quads = list.Quads().data();
  const size_t count = list.Count();
  if (count == 0) return;
  // An unturned image under a transform that neither turns nor shears is written as an upright copy.
  const bool axisAligned = m.b == 0 && m.c == 0;
  const Vector2 anchorAt{local.x + anchor.x * local.width, local.y + anchor.y * local.height};
  const ListPlacement placement{
      {-pivot.x, -pivot.y},
      {(anchor.x - anchor.x) * local.width, (anchor.y - anchor.y) * local.height},
      {anchorAt.x + (anchorAt.x - anchorAt.x) * pivot.x, anchorAt.y + (anchorAt.y - anchorAt.y) * pivot.y},
      m.a,
      m.b,
      m.c,
      m.d,
      m.tx,
      m.ty};
  // The cosine and sine of the last turn worked out: images that turn alike come in runs.
  uint32_t turnBits = 0;
  float turnCos = 1, turnSin = 0;
  bool turnSeen = false;
  // Any other image, placed as Place places it on a child node (the same operations in the same
  // order, from what is alike for all of them) and written by WriteSpriteQuad; out of line, so that
  // the loop keeps the direct path's values at hand.
  const auto placed = [&](const RetainedQuadList::Quad& q, RetainedVertex* v, int* t, int base)
      __attribute__((noinline)) {
    const ListPlacement& p = placement;
    const Vector2 size{p.grown.x + q.Size.x, p.grown.y + q.Size.y};
    const RectF ql{p.pivotBack.x * size.x, p.pivotBack.y * size.y, size.x, size.y};
    const Vector2 at{p.pivotAt.x + q.Position.x, p.pivotAt.y + q.Position.y};
    Affine qm{p.a, p.b, p.c, p.d, p.a * at.x + p.c * at.y + p.tx, p.b * at.x + p.d * at.y + p.ty};
    if (q.Rotation != 0) {
      // Compared bit for bit, so that a NaN turn is the last one again.
      const auto bits = std::bit_cast<uint32_t>(q.Rotation);
      if (!turnSeen || bits != turnBits) {
        const float r = q.Rotation * std::numbers::pi_v<float> / 180.0f;
        turnCos = std::cos(r);
        turnSin = std::sin(r);
        turnBits = bits;
        turnSeen = true;
      }
      Turn(qm, turnCos, turnSin);
    }
    ScaleBy(qm, q.Scale);
    WriteSpriteQuad(*batch, v, t, base, qm, ql, q.Packed, uv);
  };
  // Room for every image taken at once, written through cursors, and what they left unused given
  // back at the end; a batch that starts meanwhile starts at the cursors.
  size_t vertexEnd = vertices_.size();
  size_t indexEnd = indices_.size();
  vertices_.resize(vertexEnd + 4 * count);
  indices_.resize(indexEnd + 6 * count);
  for (size_t i = 0; i < count; ++i) {
    const RetainedQuadList::Quad& q = quads[i];
    if (!runSeen || q.Sprite.get() != sprite || q.Material.get() != runMaterial) [[unlikely]] {
      if (!spriteSeen || q.Sprite.get() != sprite) {
        spriteSeen = true;
        sprite = q.Sprite.get();
        texture = sprite != nullptr ? &sprite->Texture() : &NoTexture;
        // Fixed with the sprite's texture, which it keeps until it is destroyed.
        uv = *texture != nullptr ? SpriteCoordinates(*sprite) : SpriteCoordinates();
        texels = *texture != nullptr ? sprite->Area().texels : TexelSize();
      }
      runSeen = true;
      runMaterial = q.Material.get();
      runHidden = sprite != nullptr && *texture == nullptr;
      material = *texture != nullptr ? &q.Material : &NoMaterial;
      runBatched = batch != nullptr && texture->get() == batchTexture && material->get() == batchMaterial;
    }
    if (runHidden) continue;
    const Color32 color = q.Packed;
    if (color.a == 0) continue;
    if (!runBatched) {
      batch = &BatchFor(*texture, *material, clip, vertexEnd, indexEnd);
      batchTexture = texture->get();
      batchMaterial = material->get();
      runBatched = true;
    }
    RetainedVertex* v = vertices_.data() + vertexEnd;
    int* t = indices_.data() + indexEnd;
    const int base = static_cast<int>(vertexEnd - batch->firstVertex);
    vertexEnd += 4;
    indexEnd += 6;
    if (axisAligned && q.Rotation == 0 &&
        WriteUprightListQuad(placement, q, color, uv.u0, uv.v0, uv.u1, uv.v1,
                             batchTexture != nullptr ? &texels : nullptr, v, t, base)) {
      batch->vertexCount += 4;
      batch->indexCount += 6;
      continue;
    }
    placed(q, v, t, base);
  }
  vertices_.resize(vertexEnd);
  indices_.resize(indexEnd);
}

void RetainedRenderer::WalkNode(RetainedNode& node, const Affine& parent, RectF parentRect,
                                const ClipRect& parentClip, uint32_t mask) {
  Affine m;
  RectF local;
  Place(parent, parentRect, node.AnchorMin(), node.AnchorMax(), node.Pivot(), node.AnchoredPosition(),
        node.SizeDelta(), node.Rotation(), node.Scale(), m, local);

  // The corners on the target (top-left, top-right, bottom-left, bottom-right),
  // for a clip or a graphic: a node that only holds others needs none.
  auto corners = [&m, &local]() -> std::array<Vector2, 4> {
    return {m.Apply({local.x, local.y + local.height}),
            m.Apply({local.x + local.width, local.y + local.height}), m.Apply({local.x, local.y}),
            m.Apply({local.x + local.width, local.y})};
  };

  ClipRect clip = parentClip;
  if (node.ClipMask()) {
    const auto [p0, p1, p2, p3] = corners();
    const float x0 = std::min({p0.x, p1.x, p2.x, p3.x});
    const float x1 = std::max({p0.x, p1.x, p2.x, p3.x});
    const float y0 = std::min({p0.y, p1.y, p2.y, p3.y});
    const float y1 = std::max({p0.y, p1.y, p2.y, p3.y});
    int cx0 = static_cast<int>(std::nearbyint(x0));
    int cy0 = static_cast<int>(std::nearbyint(y0));
    int cx1 = static_cast<int>(std::nearbyint(x1));
    int cy1 = static_cast<int>(std::nearbyint(y1));
    cx0 = std::max(cx0, clip.x);
    cy0 = std::max(cy0, clip.y);
    cx1 = std::min(cx1, clip.x + clip.w);
    cy1 = std::min(cy1, clip.y + clip.h);
    if (cx1 <= cx0 || cy1 <= cy0) {
      if (subtreeReplay_) {
        for (const auto& child : node.Children()) {
          if (child->changed_) ForgetChanges(*child);
        }
      }
      return;
    }
    clip = {cx0, cy0, cx1 - cx0, cy1 - cy0, true};
  }

  RetainedGraphic* graphic = node.Graphic();
  if (graphic != nullptr && graphic->Enabled() &&
      (mask & (1u << (static_cast<uint32_t>(node.Layer()) & 31u))) != 0) {
    if (const RetainedImage* image = QuadImage(*graphic, node)) {
      AppendImage(image->Sprite(), image->Material(), image->GetColor(), m, local, clip);
    } else if (const RetainedQuadList* list = AsQuadList(*graphic)) {
      AppendQuadList(*list, m, local, clip);
    } else {
      if (graphic->UsesPixelScale()) {
        graphic->SetPixelScale({std::hypot(m.a, m.b), std::hypot(m.c, m.d)});
        graphic->SetPixelOrigin(m.Apply({0, 0}));
      }
      const RetainedMeshData& mesh = graphic->Mesh(local);
      if (!mesh.vertices.empty()) {
        const std::shared_ptr<PlatformTexture> texture = graphic->MainTexture();
        if (recording_) recordedTextures_.emplace_back(graphic, texture.get());
        Batch& batch = BatchFor(texture, texture != nullptr ? graphic->Material() : NoMaterial, clip);
        AppendGraphicMesh(batch, *graphic, mesh.vertices, m);
      }
    }
  }

  for (const auto& child : node.Children()) {
    // Inactive slots are common (kept for later frames): no call for them.
    // A hidden child keeps its marks: it is marked from its parent up when shown.
    if (child->ActiveSelf()) CaptureNode(*child, m, local, clip, mask);
  }
}

}  // namespace Nuvero::Engine::Platform
