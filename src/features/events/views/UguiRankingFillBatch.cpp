/*
 * Gathers solid rectangles into one mesh and pushes it to the renderer only when the set changes.
 * Begin empties the pending list, the fill and outline calls append zoomed quads to it, and End
 * compares it with the applied list. On a difference End copies the list, resizes the element to
 * the quads' union and marks the vertices dirty. OnPopulateMesh later reads only the applied list
 * and the stored bounds, so adding quads never disturbs a mesh already shown.
 */
#include "features/events/views/UguiRankingFillBatch.h"

#include <algorithm>
#include <cmath>

#include "views/UguiDraw.h"
#include "views/UguiMath.h"

namespace Nuvero::Game {

namespace {

using Engine::Platform::Color32;
using Engine::Platform::RetainedVertex;
using Engine::Platform::Vector2;

// A fraction of a target pixel that keeps grid edges off the pixel boundaries.
constexpr float EdgeInset = 1.0f / 64;

// Splits 0xAARRGGBB into red, green, blue, alpha: 0xFFC8722A gives C8, 72, 2A, FF.
Color32 BytesOf(uint32_t argb) {
  return Color32{static_cast<uint8_t>((argb >> 16) & 0xFFu), static_cast<uint8_t>((argb >> 8) & 0xFFu),
                 static_cast<uint8_t>(argb & 0xFFu), static_cast<uint8_t>((argb >> 24) & 0xFFu)};
}

}  // namespace

// The batch starts disabled and takes no raycasts; End enables it once there is something to draw.
UguiRankingFillBatch* UguiRankingFillBatch::Create(Engine::Platform::RetainedNode* parent,
                                                   const std::string& name) {
  Engine::Platform::RetainedNode* element = UguiDraw::Element(parent, name, UguiDraw::TopLeft);
  element->SetAnchoredPosition({0, 0});
  element->SetSizeDelta({0, 0});
  auto* batch = element->AddGraphic<UguiRankingFillBatch>();
  batch->SetRaycastTarget(false);
  batch->SetEnabled(false);
  return batch;
}

// A zero size adds nothing, while a negative one passes through and is normalised in AddPixels.
// The alpha byte is forced to FF, so fills are opaque whatever the top byte of rgb holds.
void UguiRankingFillBatch::FillRgb(int32_t rgb, int32_t x, int32_t y, int32_t width, int32_t height) {
  if (width == 0 || height == 0) return;
  const int32_t z = UguiDraw::Zoom();
  AddPixels(static_cast<uint32_t>(rgb) | OpaqueAlpha, x * z, y * z, width * z, height * z);
}

// Four strips, each one legacy pixel (z screen pixels) thick. With zoom 2, a 20 x 8 outline at
// (10, 5) puts its right strip at 60 and its bottom strip at 26; these two are z longer so that
// they meet in the corner, and the frame spans 42 x 18 screen pixels.
void UguiRankingFillBatch::OutlineRgb(int32_t rgb, int32_t x, int32_t y, int32_t width, int32_t height) {
  if (width == 0 || height == 0) return;
  const int32_t z = UguiDraw::Zoom();
  const uint32_t argb = static_cast<uint32_t>(rgb) | OpaqueAlpha;
  AddPixels(argb, x * z, y * z, width * z, z);
  AddPixels(argb, x * z, y * z, z, height * z);
  AddPixels(argb, x * z, (y + height) * z, width * z + z, z);
  AddPixels(argb, (x + width) * z, y * z, z, height * z + z);
}

// Turns a negative size into the same area with a positive one: left 10 and width -5 become left 5
// and width 5. ApplyBounds relies on this when it takes Left + Width as the right edge.
void UguiRankingFillBatch::AddPixels(uint32_t argb, int32_t left, int32_t top, int32_t width,
                                     int32_t height) {
  if (width < 0) {
    left += width;
    width = -width;
  }
  if (height < 0) {
    top += height;
    height = -height;
  }
  pending.push_back(Quad{left, top, width, height, BytesOf(argb)});
}

void UguiRankingFillBatch::End() {
  // Order counts in the comparison, since later quads cover earlier ones. hasApplied lets the
  // first End through even when both lists are empty.
  if (hasApplied && std::equal(pending.begin(), pending.end(), applied.begin(), applied.end(),
                               [](const Quad& a, const Quad& b) { return a.SameAs(b); }))
    return;
  applied = pending;
  hasApplied = true;
  ++applies;
  // Must follow the copy into applied, because the bounds are computed from it.
  ApplyBounds();
  SetEnabled(!applied.empty());
  SetVerticesDirty();
}

// Fits the element to the union of the applied quads; an empty list gives a zero rectangle at the
// origin.
void UguiRankingFillBatch::ApplyBounds() {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  for (size_t i = 0; i < applied.size(); ++i) {
    const Quad& q = applied[i];
    // The first quad seeds the bounds. Starting from zero instead would stretch them to the
    // parent's corner: quads at 10 and 30 must give left 10, not 0.
    if (i == 0) {
      left = q.Left, top = q.Top, right = q.Left + q.Width, bottom = q.Top + q.Height;
      continue;
    }
    left = std::min(left, q.Left);
    top = std::min(top, q.Top);
    right = std::max(right, q.Left + q.Width);
    bottom = std::max(bottom, q.Top + q.Height);
  }
  boundsLeft = left;
  boundsTop = top;
  Engine::Platform::RetainedNode* element = Node();
  if (element == nullptr) return;
  // Quads count y downwards and the element upwards, hence the negated top.
  UguiMath::SetPosition(*element, Vector2{static_cast<float>(left), static_cast<float>(-top)});
  const Vector2 size{static_cast<float>(right - left), static_cast<float>(bottom - top)};
  UguiMath::SetSize(*element, size);
}

void UguiRankingFillBatch::SetVisible(bool visible) {
  UguiDraw::SetVisible(Node(), visible);
}

void UguiRankingFillBatch::OnPopulateMesh(Engine::Platform::RetainedMeshData& mesh,
                                          const Engine::Platform::RectF&) {
  mesh.Clear();
  mesh.vertices.reserve(applied.size() * 6);
  const Vector2 scale = PixelScale();
  const Vector2 origin = PixelOrigin();
  const bool onGrid = scale.x > 0 && scale.y > 0;
  for (const Quad& q : applied) {
    // Vertices are relative to the element, which already sits at the bounds' corner; t is zero or
    // negative as y points up here.
    auto l = static_cast<float>(q.Left - boundsLeft);
    auto t = static_cast<float>(boundsTop - q.Top);
    auto w = static_cast<float>(q.Width);
    auto h = static_cast<float>(q.Height);
    if (onGrid) {
      // The immediate painter's fills take their corner and size on the target each truncated
      // to whole pixels; the edges are kept a little inside those pixels so that neither the
      // fill nor the triangle path of the renderer loses or gains one.
      const float x0 = std::trunc(origin.x + l * scale.x);
      const float y0 = std::trunc(origin.y - t * scale.y);
      const float pw = std::trunc(w * scale.x);
      const float ph = std::trunc(h * scale.y);
      // Converts the snapped pixels back to local units. With origin 0, scale 1.5, l = 3 and w =
      // 5, the corner 4.5 becomes 4 and the width 7.5 becomes 7, so the edges land at about 4.016
      // and 11.031 and cover the centres of pixels 4 to 10.
      l = (x0 + EdgeInset - origin.x) / scale.x;
      t = (origin.y - y0 - EdgeInset) / scale.y;
      w = (pw + EdgeInset) / scale.x;
      h = (ph + EdgeInset) / scale.y;
    }
    const RetainedVertex a{{l, t - h}, q.Color, {0, 0}};
    const RetainedVertex b{{l, t}, q.Color, {0, 1}};
    const RetainedVertex c{{l + w, t}, q.Color, {1, 1}};
    const RetainedVertex d{{l + w, t - h}, q.Color, {1, 0}};
    // Two triangles, a-b-c and c-d-a, with no shared vertices, which is why six per quad are
    // reserved.
    mesh.vertices.insert(mesh.vertices.end(), {a, b, c, c, d, a});
  }
}

}  // namespace Nuvero::Game
