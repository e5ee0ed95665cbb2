#include "platform/RetainedRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>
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
#include "platform/ScaledCopyCache.h"
#include "platform/SoftwareBlend.h"
#include "platform/SoftwareFill.h"
#include "platform/SoftwareTarget.h"
#include "platform/TargetSurface.h"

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

uint8_t ToByte(float v) {
  return static_cast<uint8_t>(v <= 0 ? 0 : v >= 1 ? 255 : v * 255.0f + 0.5f);
}

Color32 ToColor32(const Color& c) {
  return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

bool SameColor(Color32 a, Color32 b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool SameVertex(const RetainedVertex& a, const RetainedVertex& b) {
  return a.position.x == b.position.x && a.position.y == b.position.y && a.uv.x == b.uv.x &&
         a.uv.y == b.uv.y && SameColor(a.color, b.color);
}

// Whether the corners (top-left, top-right, bottom-left, bottom-right on the
// target) make an upright rectangle of one colour whose texture coordinates
// run with the axes: the shape SDL's software renderer draws as a plain copy
// or fill when its two triangles share the top-left to bottom-right diagonal.
bool IsUprightQuad(const RetainedVertex& tl, const RetainedVertex& tr, const RetainedVertex& bl,
                   const RetainedVertex& br) {
  return tl.position.y == tr.position.y && bl.position.y == br.position.y && tl.position.x == bl.position.x &&
         tr.position.x == br.position.x && tl.position.x < tr.position.x && tl.position.y < bl.position.y &&
         tl.uv.y == tr.uv.y && bl.uv.y == br.uv.y && tl.uv.x == bl.uv.x && tr.uv.x == br.uv.x &&
         tl.uv.x < tr.uv.x && tl.uv.y < bl.uv.y && SameColor(tl.color, tr.color) &&
         SameColor(tl.color, bl.color) && SameColor(tl.color, br.color);
}

// Whether the two triangles at `t` (six indices into `v`) are an upright quad in
// the order that takes the renderer's fast path: (top-left, top-right,
// bottom-right) then (top-left, bottom-right, bottom-left).
bool IsFastPathQuad(const RetainedVertex* v, const int* t) {
  return t[0] == t[3] && t[2] == t[4] && IsUprightQuad(v[t[0]], v[t[1]], v[t[5]], v[t[2]]);
}

// Whether the two triangles at `t` are an upright rectangle of one colour in
// the fast-path order, whatever their texture coordinates: a plain fill.
bool IsUprightFill(const RetainedVertex* v, const int* t) {
  const RetainedVertex &tl = v[t[0]], &tr = v[t[1]], &br = v[t[2]], &bl = v[t[5]];
  return t[0] == t[3] && t[2] == t[4] && tl.position.y == tr.position.y && bl.position.y == br.position.y &&
         tl.position.x == bl.position.x && tr.position.x == br.position.x && tl.position.x < tr.position.x &&
         tl.position.y < bl.position.y && SameColor(tl.color, tr.color) && SameColor(tl.color, bl.color) &&
         SameColor(tl.color, br.color);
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
// std::nearbyint in the default rounding mode (to nearest, ties to even) without
// the library call, which every copy of a frame would pay twice.
float NearestWhole(float v) {
  constexpr float Shift = 8388608.0f;  // 2^23: the sum has no fraction bits left
  if (!(v >= 0 && v < Shift)) return std::nearbyint(v);
  return (v + Shift) - Shift;
}

void SnapUnscaledCopy(const PlatformTexture& texture, RetainedVertex& tl, RetainedVertex& tr,
                      RetainedVertex& bl, RetainedVertex& br) {
  constexpr float Tolerance = 1.0f / 32;
  const float tw = (tr.uv.x - tl.uv.x) * static_cast<float>(texture.Width());
  const float th = (bl.uv.y - tl.uv.y) * static_cast<float>(texture.Height());
  const float w = NearestWhole(tw);
  const float h = NearestWhole(th);
  if (w < 1 || h < 1 || std::fabs(tw - w) > Tolerance || std::fabs(th - h) > Tolerance ||
      std::fabs(tr.position.x - tl.position.x - w) > Tolerance ||
      std::fabs(bl.position.y - tl.position.y - h) > Tolerance) {
    return;
  }
  const float x = WholePixel(tl.position.x);
  const float y = WholePixel(tl.position.y);
  tl.position = {x, y};
  tr.position = {x + w, y};
  bl.position = {x, y + h};
  br.position = {x + w, y + h};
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
  if (std::popcount(static_cast<unsigned>(first)) != 3 || std::popcount(static_cast<unsigned>(second)) != 3 ||
      (shared != 0b1001 && shared != 0b0110)) {
    return false;
  }
  for (int i = 0; i < 4; ++i) corners[i] = *at[i];
  return IsUprightQuad(corners[0], corners[1], corners[2], corners[3]);
}
}  // namespace

// GPU copies of textures, one per texture and material, for one SDL renderer.
struct RetainedRenderer::TextureCache {
  struct Entry {
    std::weak_ptr<PlatformTexture> texture;
    std::weak_ptr<RetainedMaterial> material;
    bool hasMaterial = false;
    // Every texel fully opaque: drawn without alpha at full vertex alpha the
    // picture is a straight copy, which needs no blending.
    bool opaque = false;
    SDL_Texture* gpu = nullptr;
    // The pixels as uploaded (ARGB8888), kept for a software renderer, whose
    // copies are then written straight into its target.
    std::vector<uint32_t> argb;
    PixelSource pixels;
  };
  SDL_Renderer* renderer = nullptr;
  std::map<std::pair<uint64_t, uint64_t>, Entry> entries;
  // Scratch room for the converted pixels of an upload.
  std::vector<uint8_t> converted;

  void Forget() {
    entries.clear();
    renderer = nullptr;
  }

  void Clear() {
    for (auto& [key, entry] : entries) {
      SDL_DestroyTexture(entry.gpu);
    }
    entries.clear();
  }

  // Drops the copies whose texture or material is gone.
  void Purge() {
    for (auto it = entries.begin(); it != entries.end();) {
      const Entry& e = it->second;
      bool stale = e.texture.expired();
      if (e.hasMaterial) {
        auto material = e.material.lock();
        stale = stale || material == nullptr || !material->IsAlive();
      }
      if (stale) {
        SDL_DestroyTexture(e.gpu);
        it = entries.erase(it);
      } else {
        ++it;
      }
    }
  }

  // The renderer's copy of `texture` (with `material` applied), made on first use.
  const Entry* Get(SDL_Renderer* target, const std::shared_ptr<PlatformTexture>& texture,
                   const std::shared_ptr<RetainedMaterial>& material) {
    if (target != renderer) {
      // Copies made for another renderer belong to it; it frees them itself.
      Forget();
      renderer = target;
    }
    const bool useMaterial = material != nullptr && material->IsAlive();
    const std::pair<uint64_t, uint64_t> key{texture->Id(), useMaterial ? material->Id() : 0};
    if (auto it = entries.find(key); it != entries.end()) {
      return &it->second;
    }
    // Kept as ARGB8888, the format of the software targets, whose blitters
    // copy (tinted, blended, scaled) between the two fastest; the pixels are
    // turned from RGBA byte order once, on upload.
    SDL_Texture* gpu = SDL_CreateTexture(target, TextureFormat, SDL_TEXTUREACCESS_STATIC, texture->Width(),
                                         texture->Height());
    if (gpu == nullptr) {
      Log::Warning(std::string("Could not create a texture: ") + SDL_GetError());
      return nullptr;
    }
    Entry entry;
    bool uploaded = false;
    if (useMaterial) {
      std::vector<uint8_t> variant = texture->Pixels();
      material->Apply(variant);
      uploaded = Upload(gpu, variant, texture->Width(), texture->Height());
      entry.opaque = AllOpaque(variant);
    } else {
      uploaded = Upload(gpu, texture->Pixels(), texture->Width(), texture->Height());
      entry.opaque = AllOpaque(texture->Pixels());
    }
    if (uploaded && IsSoftwareRenderer(target)) {
      entry.argb.resize(converted.size() / 4);
      std::memcpy(entry.argb.data(), converted.data(), converted.size());
      entry.pixels = {entry.argb.data(), static_cast<size_t>(texture->Width()), texture->Width(),
                      texture->Height()};
    }
    SDL_SetTextureBlendMode(gpu, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(gpu, SDL_ScaleModeLinear);
    entry.texture = texture;
    entry.hasMaterial = useMaterial;
    if (useMaterial) {
      entry.material = material;
    }
    entry.gpu = gpu;
    return &entries.emplace(key, std::move(entry)).first->second;
  }

  static constexpr Uint32 TextureFormat = SDL_PIXELFORMAT_ARGB8888;

  // Whether the pixels went up (and are in `converted`).
  bool Upload(SDL_Texture* gpu, const std::vector<uint8_t>& rgba, int width, int height) {
    if (rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
      Log::Warning("A texture's pixels do not fill its size; left blank");
      return false;
    }
    converted.resize(rgba.size());
    if (SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4, TextureFormat,
                          converted.data(), width * 4) != 0) {
      Log::Warning(std::string("Could not convert a texture: ") + SDL_GetError());
      return false;
    }
    return SDL_UpdateTexture(gpu, nullptr, converted.data(), width * 4) == 0;
  }

  static bool AllOpaque(const std::vector<uint8_t>& rgba) {
    for (size_t i = 3; i < rgba.size(); i += 4) {
      if (rgba[i] != 255) {
        return false;
      }
    }
    return !rgba.empty();
  }
};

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

  // Frames (BeginFrame calls) an entry outlasts its graphic's last capture.
  static constexpr uint64_t KeptFrames = 8;

  // Forgets the graphics that the last few frames did not draw.
  void NextFrame() {
    ++frame;
    std::erase_if(entries, [this](const auto& entry) { return entry.second.lastFrame + KeptFrames < frame; });
  }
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
  // What each added to its batch (counts only; where they start is the frame's).
  std::vector<Batch> segments;
  std::vector<RetainedVertex> vertices;
  // Each counted from its segment's first vertex.
  std::vector<int> indices;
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

std::vector<RetainedRenderer::PendingBatch> RetainedRenderer::PendingBatchData() const {
  std::vector<PendingBatch> out;
  for (const Batch& b : batches_) {
    out.push_back({b.texture.get(),
                   b.material.get(),
                   {b.clip.x, b.clip.y, b.clip.w, b.clip.h},
                   b.clip.active,
                   b.firstVertex,
                   b.vertexCount,
                   b.firstIndex,
                   b.indexCount,
                   b.otherTriangles});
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
}

namespace {

// What a node without a texture or a material reads in place: the node's graphic
// holds its own through the capture, so none of them is copied per node.
const std::shared_ptr<PlatformTexture> NoTexture;
const std::shared_ptr<RetainedMaterial> NoMaterial;

}  // namespace

// Inline: most nodes draw into the batch before theirs.
inline RetainedRenderer::Batch& RetainedRenderer::BatchFor(const std::shared_ptr<PlatformTexture>& texture,
                                                           const std::shared_ptr<RetainedMaterial>& material,
                                                           const ClipRect& clip) {
  if (!batches_.empty()) {
    Batch& last = batches_.back();
    if (last.texture == texture && last.material == material && last.clip == clip) {
      return last;
    }
  }
  return NewBatch(texture, material, clip);
}

RetainedRenderer::Batch& RetainedRenderer::NewBatch(const std::shared_ptr<PlatformTexture>& texture,
                                                    const std::shared_ptr<RetainedMaterial>& material,
                                                    const ClipRect& clip) {
  Batch batch;
  batch.texture = texture;
  batch.material = material;
  batch.clip = clip;
  batch.firstVertex = static_cast<uint32_t>(vertices_.size());
  batch.firstIndex = static_cast<uint32_t>(indices_.size());
  batches_.push_back(std::move(batch));
  return batches_.back();
}

void RetainedRenderer::AppendQuad(Batch& batch, RetainedVertex tl, RetainedVertex tr, RetainedVertex bl,
                                  RetainedVertex br) {
  AppendQuad(batch, tl, tr, bl, br, IsUprightQuad(tl, tr, bl, br));
}

void RetainedRenderer::AppendQuad(Batch& batch, RetainedVertex tl, RetainedVertex tr, RetainedVertex bl,
                                  RetainedVertex br, bool upright) {
  RetainedVertex* q = GrowVertices(4);
  q[0] = tl;
  q[1] = tr;
  q[2] = bl;
  q[3] = br;
  FinishQuad(batch, upright);
}

RetainedVertex* RetainedRenderer::GrowVertices(size_t count) {
  const size_t first = vertices_.size();
  vertices_.resize(first + count);
  return vertices_.data() + first;
}

void RetainedRenderer::FinishQuad(Batch& batch, bool upright) {
  RetainedVertex* q = vertices_.data() + vertices_.size() - 4;
  if (upright && batch.texture != nullptr) {
    SnapUnscaledCopy(*batch.texture, q[0], q[1], q[2], q[3]);
  }
  const int base = static_cast<int>(vertices_.size() - 4 - batch.firstVertex);
  const size_t firstIndex = indices_.size();
  indices_.resize(firstIndex + 6);
  int* t = indices_.data() + firstIndex;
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

void RetainedRenderer::AppendImage(const RetainedImage& image, const Affine& m, const RectF& local,
                                   const ClipRect& clip) {
  const auto& sprite = image.Sprite();
  const std::shared_ptr<PlatformTexture>& texture = sprite != nullptr ? sprite->Texture() : NoTexture;
  if (sprite != nullptr && texture == nullptr) return;
  const Color32 color = ToColor32(image.GetColor());
  if (color.a == 0) return;
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  if (texture != nullptr) {
    const RectF& r = sprite->Rect();
    const auto tw = static_cast<float>(texture->Width());
    const auto th = static_cast<float>(texture->Height());
    u0 = r.x / tw;
    u1 = (r.x + r.width) / tw;
    v0 = r.y / th;
    v1 = (r.y + r.height) / th;
  }
  Batch& batch = BatchFor(texture, texture != nullptr ? image.Material() : NoMaterial, clip);
  // The corners on the target (top-left, top-right, bottom-left, bottom-right),
  // computed where they are stored: corners built elsewhere and copied in cost
  // more than the rest of the quad (each is read back before it is written out).
  const float left = local.x, right = local.x + local.width;
  const float top = local.y + local.height, bottom = local.y;
  const Vector2 tl = m.Apply({left, top}), tr = m.Apply({right, top});
  const Vector2 bl = m.Apply({left, bottom}), br = m.Apply({right, bottom});
  RetainedVertex* q = GrowVertices(4);
  q[0] = {tl, color, {u0, v0}};
  q[1] = {tr, color, {u1, v0}};
  q[2] = {bl, color, {u0, v1}};
  q[3] = {br, color, {u1, v1}};
  // IsUprightQuad of the four, whose colour is one and whose texture
  // coordinates pair up by construction.
  const bool upright = tl.y == tr.y && bl.y == br.y && tl.x == bl.x && tr.x == br.x && tl.x < tr.x &&
                       tl.y < bl.y && u0 < u1 && v0 < v1;
  FinishQuad(batch, upright);
}

void RetainedRenderer::AppendMesh(Batch& batch, const std::vector<RetainedVertex>& mesh, const Affine& m) {
  size_t i = 0;
  RetainedVertex six[6];
  RetainedVertex corners[4];
  for (; i + 6 <= mesh.size(); i += 6) {
    for (int k = 0; k < 6; ++k) six[k] = {m.Apply(mesh[i + k].position), mesh[i + k].color, mesh[i + k].uv};
    if (FindUprightQuad(six, corners)) {
      AppendQuad(batch, corners[0], corners[1], corners[2], corners[3], true);
      continue;
    }
    int base = static_cast<int>(vertices_.size() - batch.firstVertex);
    for (const RetainedVertex& v : six) {
      vertices_.push_back(v);
      indices_.push_back(base++);
    }
    batch.vertexCount += 6;
    batch.indexCount += 6;
    batch.otherTriangles += 2;
  }
  int base = static_cast<int>(vertices_.size() - batch.firstVertex);
  for (; i < mesh.size(); ++i) {
    vertices_.push_back({m.Apply(mesh[i].position), mesh[i].color, mesh[i].uv});
    indices_.push_back(base++);
    ++batch.vertexCount;
    ++batch.indexCount;
  }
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
  if (entry.textured == textured && entry.textureWidth == textureWidth &&
      entry.textureHeight == textureHeight &&
      std::memcmp(entry.transform, transform, sizeof transform) == 0 && entry.source.size() == mesh.size() &&
      (!entry.rebuilt || mesh.empty() ||
       std::memcmp(entry.source.data(), mesh.data(), mesh.size() * sizeof(RetainedVertex)) == 0)) {
    entry.rebuilt = false;
    vertices_.insert(vertices_.end(), entry.vertices.begin(), entry.vertices.end());
    const size_t first = indices_.size();
    indices_.resize(first + entry.indices.size());
    int* out = indices_.data() + first;
    for (const int index : entry.indices) *out++ = base + index;
    batch.vertexCount += static_cast<uint32_t>(entry.vertices.size());
    batch.indexCount += static_cast<uint32_t>(entry.indices.size());
    batch.otherTriangles += entry.otherTriangles;
    return;
  }
  const size_t firstVertex = vertices_.size();
  const size_t firstIndex = indices_.size();
  const uint32_t otherTriangles = batch.otherTriangles;
  AppendMesh(batch, mesh, m);
  entry.rebuilt = false;
  entry.source = mesh;
  std::memcpy(entry.transform, transform, sizeof transform);
  entry.textured = textured;
  entry.textureWidth = textureWidth;
  entry.textureHeight = textureHeight;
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
  // kept, unless one around it is kept already. A single node costs no more to
  // walk than to replay.
  if (unchanged && !recording_ && !node.Children().empty()) {
    RecordNode(node, parent, parentRect, parentClip, mask);
    return;
  }
  WalkNode(node, parent, parentRect, parentClip, mask);
}

void RetainedRenderer::RecordNode(RetainedNode& node, const Affine& parent, RectF parentRect,
                                  const ClipRect& parentClip, uint32_t mask) {
  const size_t batchesBefore = batches_.size();
  const Batch before = batchesBefore != 0 ? batches_.back() : Batch{};
  const size_t firstVertex = vertices_.size();
  recording_ = true;
  recordedTextures_.clear();
  WalkNode(node, parent, parentRect, parentClip, mask);
  recording_ = false;

  if (node.capture_ == nullptr) node.capture_ = std::make_unique<SubtreeCapture>();
  auto& kept = static_cast<SubtreeCapture&>(*node.capture_);
  kept.segments.clear();
  kept.indices.clear();
  const auto keep = [&](const Batch& batch, const Batch& from) {
    Batch& segment = kept.segments.emplace_back();
    segment.texture = batch.texture;
    segment.material = batch.material;
    segment.clip = batch.clip;
    segment.vertexCount = batch.vertexCount - from.vertexCount;
    segment.indexCount = batch.indexCount - from.indexCount;
    segment.otherTriangles = batch.otherTriangles - from.otherTriangles;
    const size_t first = batch.firstIndex + from.indexCount;
    const int base = static_cast<int>(from.vertexCount);
    for (size_t i = first; i < batch.firstIndex + batch.indexCount; ++i)
      kept.indices.push_back(indices_[i] - base);
  };
  if (batchesBefore != 0) {
    const Batch& last = batches_[batchesBefore - 1];
    if (last.vertexCount != before.vertexCount || last.indexCount != before.indexCount) keep(last, before);
  }
  for (size_t i = batchesBefore; i < batches_.size(); ++i) keep(batches_[i], Batch{});
  kept.vertices.assign(vertices_.begin() + static_cast<std::ptrdiff_t>(firstVertex), vertices_.end());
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
  const RetainedVertex* v = kept.vertices.data();
  const int* t = kept.indices.data();
  for (const Batch& segment : kept.segments) {
    Batch& batch = BatchFor(segment.texture, segment.material, segment.clip);
    const int base = static_cast<int>(batch.vertexCount);
    const uint32_t vertexCount = segment.vertexCount;
    const uint32_t indexCount = segment.indexCount;
    if (vertexCount != 0) std::memcpy(GrowVertices(vertexCount), v, vertexCount * sizeof(RetainedVertex));
    const size_t first = indices_.size();
    indices_.resize(first + indexCount);
    int* out = indices_.data() + first;
    for (uint32_t i = 0; i < indexCount; ++i) out[i] = t[i] + base;
    v += vertexCount;
    t += indexCount;
    batch.vertexCount += vertexCount;
    batch.indexCount += indexCount;
    batch.otherTriangles += segment.otherTriangles;
  }
  return true;
}

void RetainedRenderer::ForgetChanges(RetainedNode& node) {
  node.changed_ = false;
  if (node.capture_ != nullptr) static_cast<SubtreeCapture&>(*node.capture_).Invalidate();
  for (const auto& child : node.Children()) {
    if (child->changed_) ForgetChanges(*child);
  }
}

void RetainedRenderer::WalkNode(RetainedNode& node, const Affine& parent, RectF parentRect,
                                const ClipRect& parentClip, uint32_t mask) {
  const Vector2 aMin = node.AnchorMin();
  const Vector2 aMax = node.AnchorMax();
  const Vector2 refMin{parentRect.x + aMin.x * parentRect.width, parentRect.y + aMin.y * parentRect.height};
  const Vector2 refMax{parentRect.x + aMax.x * parentRect.width, parentRect.y + aMax.y * parentRect.height};
  // node.LocalRect of the parent's size, without the call each node would pay.
  const Vector2 pivot = node.Pivot();
  const Vector2 size{(aMax.x - aMin.x) * parentRect.width + node.SizeDelta().x,
                     (aMax.y - aMin.y) * parentRect.height + node.SizeDelta().y};
  const RectF local{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
  const Vector2 at{refMin.x + (refMax.x - refMin.x) * pivot.x + node.AnchoredPosition().x,
                   refMin.y + (refMax.y - refMin.y) * pivot.y + node.AnchoredPosition().y};

  // parent * translate(at) * rotate(counter-clockwise) * scale
  Affine m = parent;
  m.tx = parent.a * at.x + parent.c * at.y + parent.tx;
  m.ty = parent.b * at.x + parent.d * at.y + parent.ty;
  if (node.Rotation() != 0) {
    const float r = node.Rotation() * std::numbers::pi_v<float> / 180.0f;
    const float cs = std::cos(r);
    const float sn = std::sin(r);
    const Affine p = m;
    m.a = p.a * cs + p.c * sn;
    m.b = p.b * cs + p.d * sn;
    m.c = -p.a * sn + p.c * cs;
    m.d = -p.b * sn + p.d * cs;
  }
  const Vector2 s = node.Scale();
  m.a *= s.x;
  m.b *= s.x;
  m.c *= s.y;
  m.d *= s.y;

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
      AppendImage(*image, m, local, clip);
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
  const RetainedVertex* v = vertices_.data() + batch.firstVertex;
  for (uint32_t i = 0; i < batch.vertexCount; ++i) {
    if (v[i].color.r != 255 || v[i].color.g != 255 || v[i].color.b != 255 || v[i].color.a != 255) {
      return false;
    }
  }
  return true;
}

bool RetainedRenderer::NeedsSplit(const Batch& batch) const {
  if (batch.otherTriangles == 0) return false;
  const RetainedVertex* v = vertices_.data() + batch.firstVertex;
  for (uint32_t i = 0; i + 2 < batch.indexCount; i += 3) {
    const int* t = indices_.data() + batch.firstIndex + i;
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
  const RetainedVertex* v = vertices_.data() + batch.firstVertex;
  // Depth-first: a triangle too large is replaced by its four halves-of-edges
  // triangles; colours and texture coordinates are interpolated linearly.
  std::vector<Triangle>& pending = splitPending_;
  pending.clear();
  for (uint32_t i = 0; i + 2 < batch.indexCount; i += 3) {
    const int* t = indices_.data() + batch.firstIndex + i;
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
  const RetainedVertex* v = vertices_.data() + batch.firstVertex;
  const int* t = indices_.data() + batch.firstIndex;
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
  const RetainedVertex* v = vertices_.data() + batch.firstVertex;
  const int* indices = indices_.data() + batch.firstIndex;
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
  const RetainedVertex* v = vertices_.data() + batch.firstVertex;
  const int* indices = indices_.data() + batch.firstIndex;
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
    out.firstVertex = batch.firstVertex;
    out.vertexCount = batch.vertexCount;
    out.firstIndex = batch.firstIndex;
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
    damage_.Keep(renderer, width, height, frame.mode, damageBatches_, vertices_, indices_);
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
    SDL_RenderGeometry(renderer, gpu,
                       reinterpret_cast<const SDL_Vertex*>(vertices_.data() + batch.firstVertex),
                       static_cast<int>(batch.vertexCount), indices_.data() + batch.firstIndex,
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
    one.firstIndex = batch.firstIndex + static_cast<uint32_t>(quad * 6);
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
  const int* indices = indices_.data() + batch.firstIndex;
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
  const RetainedVertex* v = vertices_.data() + batch.firstVertex;
  const int* indices = indices_.data() + batch.firstIndex;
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
