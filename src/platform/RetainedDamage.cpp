#include "platform/RetainedDamage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace Nuvero::Engine::Platform {

static_assert(sizeof(RetainedVertex) == 2 * sizeof(Vector2) + sizeof(Color32),
              "vertices are compared bit for bit");

PixelRect Union(const PixelRect& a, const PixelRect& b) {
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

namespace {

// SDL puts a copy's edges on its coordinates truncated and a triangle's pixels
// inside its vertices' box; a pixel of margin on each side holds both.
constexpr float Margin = 1;

bool Contains(const PixelRect& outer, const PixelRect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// The pixels of the box around `count` vertices (the whole target when one is
// not a finite number), within the target.
template <typename Vertex>
PixelRect BoxOf(Vertex vertexAt, uint32_t count, int width, int height) {
  const PixelRect target{0, 0, width, height};
  if (count == 0) return {};
  float x0 = std::numeric_limits<float>::infinity(), y0 = x0, x1 = -x0, y1 = -x0;
  for (uint32_t i = 0; i < count; ++i) {
    const Vector2 p = vertexAt(i).position;
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return target;
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  // Far outside the target a box is only clamped (no overflow on the way).
  auto pixel = [](float v) { return static_cast<int>(std::clamp(v, -1e8f, 1e8f)); };
  const int left = pixel(std::floor(x0) - Margin), top = pixel(std::floor(y0) - Margin);
  const int right = pixel(std::ceil(x1) + Margin), bottom = pixel(std::ceil(y1) + Margin);
  return Intersect({left, top, right - left, bottom - top}, target);
}

const RetainedVertex* VerticesOf(const RetainedDamage::Frame& frame, const RetainedDamage::Batch& batch) {
  return batch.vertices != nullptr ? batch.vertices : frame.vertices.data() + batch.firstVertex;
}

const int* IndicesOf(const RetainedDamage::Frame& frame, const RetainedDamage::Batch& batch) {
  return batch.indices != nullptr ? batch.indices : frame.indices.data() + batch.firstIndex;
}

PixelRect Within(const RetainedDamage::Batch& batch, PixelRect box) {
  return batch.clipped ? Intersect(box, batch.clip) : box;
}

// Whether the triangle's edges along the axes make it possibly half of a
// rectangle, which SDL draws as a copy.
bool AxisAligned(const RetainedVertex& a, const RetainedVertex& b, const RetainedVertex& c) {
  const bool sharedX =
      a.position.x == b.position.x || b.position.x == c.position.x || a.position.x == c.position.x;
  const bool sharedY =
      a.position.y == b.position.y || b.position.y == c.position.y || a.position.y == c.position.y;
  return sharedX || sharedY;
}

// Whether the triangle's texels span exactly its pixels along both axes, on
// whole pixels: a copy of it is not scaled.
bool Unscaled(const RetainedVertex& a, const RetainedVertex& b, const RetainedVertex& c, int textureWidth,
              int textureHeight) {
  constexpr float Tolerance = 1.0f / 1024;
  auto extent = [](float p, float q, float r) { return std::max({p, q, r}) - std::min({p, q, r}); };
  const float w = extent(a.position.x, b.position.x, c.position.x);
  const float h = extent(a.position.y, b.position.y, c.position.y);
  const float tw = extent(a.uv.x, b.uv.x, c.uv.x) * static_cast<float>(textureWidth);
  const float th = extent(a.uv.y, b.uv.y, c.uv.y) * static_cast<float>(textureHeight);
  return w == std::trunc(w) && h == std::trunc(h) && std::fabs(tw - w) <= Tolerance &&
         std::fabs(th - h) <= Tolerance;
}

// Whether the software renderer may draw the triangle of a textured batch as
// part of a scaled copy: a triangle proper is sampled per pixel, wherever the
// clip lies, and so is an unscaled copy.
bool MaybeScaledCopy(const RetainedVertex& a, const RetainedVertex& b, const RetainedVertex& c,
                     const RetainedDamage::Batch& batch) {
  return AxisAligned(a, b, c) && !Unscaled(a, b, c, batch.textureWidth, batch.textureHeight);
}

// Whether the triangle's box, a margin around its vertices, lies inside the
// rectangle from (inX0, inY0) to (inX1, inY1) or wholly beyond one side of the one
// from (outX0, outY0) to (outX1, outY1); false when a coordinate is not a number.
bool SidesOf(const RetainedVertex& a, const RetainedVertex& b, const RetainedVertex& c, float inX0,
             float inY0, float inX1, float inY1, float outX0, float outY0, float outX1, float outY1) {
  const Vector2 p = a.position, q = b.position, r = c.position;
  const float x0 = std::min({p.x, q.x, r.x}), x1 = std::max({p.x, q.x, r.x});
  const float y0 = std::min({p.y, q.y, r.y}), y1 = std::max({p.y, q.y, r.y});
  // min and max may pass over a coordinate that is not a number; this sum does not.
  const float notFinite = (p.x - p.x) + (p.y - p.y) + (q.x - q.x) + (q.y - q.y) + (r.x - r.x) + (r.y - r.y);
  if (notFinite != 0) return false;
  const bool inside = x0 >= inX0 && y0 >= inY0 && x1 <= inX1 && y1 <= inY1;
  return inside || x0 >= outX1 || y0 >= outY1 || x1 <= outX0 || y1 <= outY0;
}

}  // namespace

PixelRect RetainedDamage::Bounds(const Frame& frame, const Batch& batch) {
  const RetainedVertex* v = VerticesOf(frame, batch);
  return Within(batch, BoxOf([v](uint32_t i) { return v[i]; }, batch.vertexCount, frame.width, frame.height));
}

bool RetainedDamage::ClipsExactly(const Frame& frame, const Batch& batch, const PixelRect& region) {
  Summary summary{true, false, Bounds(frame, batch), Summary::Exact::NotEverywhere};
  return ClipsExactly(frame, batch, summary, region);
}

bool RetainedDamage::ClipsExactly(const Frame& frame, const Batch& batch, Summary& summary,
                                  const PixelRect& region) {
  // Fills and untextured triangles are clipped pixel by pixel.
  if (batch.texture == 0) return true;
  const PixelRect& all = summary.bounds;
  if (Contains(region, all) || Intersect(region, all).Empty()) return true;
  const RetainedVertex* v = VerticesOf(frame, batch);
  const int* t = IndicesOf(frame, batch);
  if (summary.exact == Summary::Exact::Unknown && summary.lasting) {
    // Whatever the region, when no triangle would be drawn as a scaled copy: worth
    // finding out for a batch that lasts (one just made is looked into where the
    // region crosses it).
    summary.exact = Summary::Exact::Anywhere;
    for (uint32_t i = 0; i + 2 < batch.indexCount; i += 3) {
      if (MaybeScaledCopy(v[t[i]], v[t[i + 1]], v[t[i + 2]], batch)) {
        summary.exact = Summary::Exact::NotEverywhere;
        break;
      }
    }
  }
  if (summary.exact == Summary::Exact::Anywhere) return true;
  // A triangle whose vertices lie a margin inside the region, or a margin outside
  // it, has its pixels inside or outside it whatever the clip and the target cut.
  const float inX0 = static_cast<float>(region.x) + Margin, inY0 = static_cast<float>(region.y) + Margin;
  const float inX1 = static_cast<float>(region.x + region.w) - Margin;
  const float inY1 = static_cast<float>(region.y + region.h) - Margin;
  const float outX0 = static_cast<float>(region.x) - Margin, outY0 = static_cast<float>(region.y) - Margin;
  const float outX1 = static_cast<float>(region.x + region.w) + Margin;
  const float outY1 = static_cast<float>(region.y + region.h) + Margin;
  for (uint32_t i = 0; i + 2 < batch.indexCount; i += 3) {
    const RetainedVertex& a = v[t[i]];
    const RetainedVertex& b = v[t[i + 1]];
    const RetainedVertex& c = v[t[i + 2]];
    if (SidesOf(a, b, c, inX0, inY0, inX1, inY1, outX0, outY0, outX1, outY1)) continue;
    if (!MaybeScaledCopy(a, b, c, batch)) continue;
    const auto at = [&a, &b, &c](uint32_t k) -> const RetainedVertex& { return k == 0 ? a : k == 1 ? b : c; };
    const PixelRect box = Within(batch, BoxOf(at, 3, frame.width, frame.height));
    if (!Contains(region, box) && !Intersect(region, box).Empty()) return false;
  }
  return true;
}

RetainedDamage::Frame RetainedDamage::Last() const {
  return Frame{target_, width_, height_, mode_, batches_, vertices_, indices_};
}

namespace {

bool SameBatch(const RetainedDamage::Frame& now, const RetainedDamage::Batch& a,
               const RetainedDamage::Frame& before, const RetainedDamage::Batch& b) {
  if (a.texture != b.texture || a.material != b.material || a.textureWidth != b.textureWidth ||
      a.textureHeight != b.textureHeight || a.clipped != b.clipped || (a.clipped && !(a.clip == b.clip)) ||
      a.vertexCount != b.vertexCount || a.indexCount != b.indexCount ||
      a.otherTriangles != b.otherTriangles) {
    return false;
  }
  // Arrays of their own that both frames hold are the same arrays, unchanged.
  const RetainedVertex* va = VerticesOf(now, a);
  const RetainedVertex* vb = VerticesOf(before, b);
  const int* ta = IndicesOf(now, a);
  const int* tb = IndicesOf(before, b);
  return (va == vb || std::memcmp(va, vb, a.vertexCount * sizeof(RetainedVertex)) == 0) &&
         (ta == tb || std::memcmp(ta, tb, a.indexCount * sizeof(int)) == 0);
}

bool AllWhite(const RetainedDamage::Frame& frame, const RetainedDamage::Batch& batch) {
  const RetainedVertex* v = VerticesOf(frame, batch);
  for (uint32_t i = 0; i < batch.vertexCount; ++i) {
    const Color32 c = v[i].color;
    if (c.r != 255 || c.g != 255 || c.b != 255 || c.a != 255) return false;
  }
  return true;
}

// Whether both are the same textured batch of upright quads (each quad a copy
// of its own, four vertices and six indices, the indices equal), whose vertices
// may differ: then each quad is drawn alone, and only the quads that changed
// count. Whether the copies blend is decided for the batch: it must not change.
bool SameQuadLayout(const RetainedDamage::Batch& a, const RetainedDamage::Batch& b,
                    const RetainedDamage::Frame& now, const RetainedDamage::Frame& before) {
  return a.texture != 0 && a.otherTriangles == 0 && b.otherTriangles == 0 && a.texture == b.texture &&
         a.material == b.material && a.textureWidth == b.textureWidth && a.textureHeight == b.textureHeight &&
         a.clipped == b.clipped && (!a.clipped || a.clip == b.clip) && a.vertexCount == b.vertexCount &&
         a.indexCount == b.indexCount && a.indexCount % 6 == 0 && a.vertexCount == a.indexCount / 6 * 4 &&
         std::memcmp(IndicesOf(now, a), IndicesOf(before, b), a.indexCount * sizeof(int)) == 0 &&
         AllWhite(now, a) == AllWhite(before, b);
}

// The pixels of the quads that differ between two batches of the same quad layout.
PixelRect ChangedQuads(const RetainedDamage::Frame& now, const RetainedDamage::Batch& a,
                       const RetainedDamage::Frame& before, const RetainedDamage::Batch& b) {
  const RetainedVertex* va = VerticesOf(now, a);
  const RetainedVertex* vb = VerticesOf(before, b);
  const int* t = IndicesOf(now, a);
  PixelRect changed;
  // A quad whose box of pixels lies inside the target and the clip is only
  // widened by the margin: the union of such boxes is the box of the union of
  // their vertices, which is gathered as numbers and turned into pixels once.
  // One whose box lies beyond them (a text running off the target) adds nothing.
  const PixelRect within =
      a.clipped ? Intersect(a.clip, {0, 0, now.width, now.height}) : PixelRect{0, 0, now.width, now.height};
  const float insideX0 = static_cast<float>(within.x) + Margin,
              insideY0 = static_cast<float>(within.y) + Margin;
  const float insideX1 = static_cast<float>(within.x + within.w) - Margin;
  const float insideY1 = static_cast<float>(within.y + within.h) - Margin;
  const float beyondX0 = static_cast<float>(within.x) - Margin,
              beyondY0 = static_cast<float>(within.y) - Margin;
  const float beyondX1 = static_cast<float>(within.x + within.w) + Margin;
  const float beyondY1 = static_cast<float>(within.y + within.h) + Margin;
  float x0 = std::numeric_limits<float>::infinity(), y0 = x0, x1 = -x0, y1 = -x0;
  for (uint32_t q = 0; q < a.indexCount; q += 6) {
    bool same = true;
    for (uint32_t k = 0; k < 6 && same; ++k) {
      same = std::memcmp(&va[t[q + k]], &vb[t[q + k]], sizeof(RetainedVertex)) == 0;
    }
    if (same) continue;
    const int* corners = t + q;
    for (const RetainedVertex* v : {va, vb}) {
      float qx0 = v[corners[0]].position.x, qy0 = v[corners[0]].position.y, qx1 = qx0, qy1 = qy0;
      // 0 when every coordinate is a finite number (min and max may pass over one that is not).
      float notFinite = 0;
      for (uint32_t k = 0; k < 6; ++k) {
        const Vector2 p = v[corners[k]].position;
        notFinite += (p.x - p.x) + (p.y - p.y);
        qx0 = std::min(qx0, p.x);
        qy0 = std::min(qy0, p.y);
        qx1 = std::max(qx1, p.x);
        qy1 = std::max(qy1, p.y);
      }
      // Not a number, or across an edge: the box as BoxOf makes it.
      if (notFinite == 0 && qx0 >= insideX0 && qy0 >= insideY0 && qx1 <= insideX1 && qy1 <= insideY1) {
        x0 = std::min(x0, qx0);
        y0 = std::min(y0, qy0);
        x1 = std::max(x1, qx1);
        y1 = std::max(y1, qy1);
        continue;
      }
      if (notFinite == 0 && (qx0 >= beyondX1 || qy0 >= beyondY1 || qx1 <= beyondX0 || qy1 <= beyondY0)) {
        continue;
      }
      const auto at = [v, corners](uint32_t k) -> const RetainedVertex& { return v[corners[k]]; };
      changed = Union(changed, Within(a, BoxOf(at, 6, now.width, now.height)));
    }
  }
  if (x0 <= x1) {
    const RetainedVertex box[2] = {{{x0, y0}, {}, {}}, {{x1, y1}, {}, {}}};
    changed = Union(changed, BoxOf([&box](uint32_t k) { return box[k]; }, 2, now.width, now.height));
  }
  return changed;
}

}  // namespace

RetainedDamage::Plan RetainedDamage::PlanFor(const Frame& frame, bool intact) {
  hasPlanned_ = false;
  if (!intact || !kept_ || frame.target != target_ || frame.width != width_ || frame.height != height_ ||
      frame.mode != mode_) {
    return {};
  }
  const Frame before = Last();
  const size_t n = frame.batches.size(), m = before.batches.size();
  // The summaries of the frame's batches: those the same as the last frame's
  // batches take theirs; the others are made as they are needed.
  planned_.assign(n, Summary{});
  const auto take = [&](size_t i, size_t j) {
    planned_[i] = summaries_[j];
    planned_[i].lasting = true;
  };
  const auto bound = [](const Frame& f, const Batch& batch, Summary& summary) -> const PixelRect& {
    if (!summary.bounded) {
      summary.bounds = Bounds(f, batch);
      summary.bounded = true;
    }
    return summary.bounds;
  };
  PixelRect damage;
  const auto addNew = [&](size_t i) { damage = Union(damage, bound(frame, frame.batches[i], planned_[i])); };
  const auto addOld = [&](size_t j) {
    damage = Union(damage, bound(before, before.batches[j], summaries_[j]));
  };
  if (n == m) {
    // Batch for batch: whatever lies outside the changed ones sees the same draws.
    for (size_t i = 0; i < n; ++i) {
      // Most batches of a frame are those of the last one: one comparison of
      // their arrays tells, before any quad is looked at.
      if (SameBatch(frame, frame.batches[i], before, before.batches[i])) {
        take(i, i);
        continue;
      }
      if ((frame.mode & QuadsDrawnAlone) != 0 &&
          SameQuadLayout(frame.batches[i], before.batches[i], frame, before)) {
        damage = Union(damage, ChangedQuads(frame, frame.batches[i], before, before.batches[i]));
        continue;
      }
      addNew(i);
      addOld(i);
    }
  } else {
    // Batches came or went: the same ones at both ends, the rest damaged.
    size_t head = 0, tail = 0;
    const size_t both = std::min(n, m);
    while (head < both && SameBatch(frame, frame.batches[head], before, before.batches[head])) {
      take(head, head);
      ++head;
    }
    while (tail < both - head &&
           SameBatch(frame, frame.batches[n - 1 - tail], before, before.batches[m - 1 - tail])) {
      take(n - 1 - tail, m - 1 - tail);
      ++tail;
    }
    for (size_t i = head; i < n - tail; ++i) addNew(i);
    for (size_t j = head; j < m - tail; ++j) addOld(j);
  }
  hasPlanned_ = true;
  plannedTarget_ = frame.target;
  plannedWidth_ = frame.width;
  plannedHeight_ = frame.height;
  plannedVertices_ = frame.vertices.size();
  plannedIndices_ = frame.indices.size();
  if (damage.Empty()) return {Redraw::Nothing, {}};
  const double area = static_cast<double>(damage.w) * damage.h;
  if (area > MaxRegionShare * static_cast<double>(frame.width) * frame.height) return {};
  for (size_t i = 0; i < n; ++i) {
    bound(frame, frame.batches[i], planned_[i]);
    if (!ClipsExactly(frame, frame.batches[i], planned_[i], damage)) return {};
  }
  return {Redraw::Region, damage};
}

bool RetainedDamage::PlannedBatchReaches(size_t index, const PixelRect& region) const {
  if (!hasPlanned_ || index >= planned_.size() || !planned_[index].bounded) return true;
  return !Intersect(planned_[index].bounds, region).Empty();
}

void RetainedDamage::Keep(SDL_Renderer* target, int width, int height, uint32_t mode,
                          std::vector<Batch>& batches, RetainedFrameVertices& vertices,
                          RetainedFrameIndices& indices, std::vector<std::shared_ptr<const void>>* held) {
  target_ = target;
  width_ = width;
  height_ = height;
  mode_ = mode;
  batches_.swap(batches);
  vertices_.swap(vertices);
  indices_.swap(indices);
  if (held != nullptr) {
    held_.swap(*held);
  } else {
    held_.clear();
  }
  kept_ = true;
  // What the plan of this frame found out, or, for a frame not planned, nothing.
  const bool planned = hasPlanned_ && plannedTarget_ == target && plannedWidth_ == width &&
                       plannedHeight_ == height && planned_.size() == batches_.size() &&
                       plannedVertices_ == vertices_.size() && plannedIndices_ == indices_.size();
  hasPlanned_ = false;
  if (planned) {
    summaries_.swap(planned_);
    return;
  }
  summaries_.assign(batches_.size(), Summary{});
}

}  // namespace Nuvero::Engine::Platform
