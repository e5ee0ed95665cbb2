/*
 * Stores what the drawable elements are given and builds their triangle meshes on demand. A change
 * that the vertices carry, such as a colour, sets the dirty flag and reaches the node through
 * MarkMeshPending, while a new material or texture marks the node alone. Mesh() does the rebuild
 * later: the concrete element fills the list through OnPopulateMesh, then the node's enabled
 * effects alter it. Graphics and effects not yet on a node accept the same calls; there is then no
 * node to mark.
 */
#include "platform/RetainedElements.h"

#include "platform/RetainedCapture.h"
#include "platform/RetainedMeshRebuilds.h"
#include "platform/RetainedNode.h"
#include "platform/RetainedQuadImage.h"

namespace Nuvero::Engine::Platform {

RetainedSprite::RetainedSprite(std::shared_ptr<PlatformTexture> texture, RectF rect)
    : texture_(std::move(texture)), rect_(rect) {
  // The parameter has been moved from, so the member is tested. Without a texture the area keeps
  // its defaults and nothing is divided.
  if (texture_ == nullptr) return;
  const auto tw = static_cast<float>(texture_->Width());
  const auto th = static_cast<float>(texture_->Height());
  // Pixels become fractions of the texture: x 16 and width 32 in a texture 64 wide give u0 = 0.25
  // and u1 = 0.75.
  area_.u0 = rect_.x / tw;
  area_.u1 = (rect_.x + rect_.width) / tw;
  area_.v0 = rect_.y / th;
  area_.v1 = (rect_.y + rect_.height) / th;
  area_.texels = TexelSize(*texture_, area_.u1 - area_.u0, area_.v1 - area_.v0);
}

void RetainedSprite::Destroy() {
  texture_.reset();
  // Every image of the sprite draws nothing from now on, unseen by their nodes.
  RetainedCapture::NewEpoch();
}

namespace {

void MarkChanged(RetainedNode* node) {
  if (node != nullptr) node->MarkChanged();
}

// The graphic's vertices are to be built again: by the mesh pass, unless it is
// an image drawn as one quad, whose mesh that pass never builds.
void MarkMeshPending(RetainedGraphic& graphic) {
  // A graphic without a node only keeps its dirty flag; SetGraphic marks the node when it takes
  // the graphic.
  if (RetainedNode* node = graphic.Node()) {
    node->MarkChanged();
    if (QuadImage(graphic, *node) == nullptr) node->MarkMeshesPending();
  }
}

}  // namespace

void RetainedMeshEffect::SetEnabled(bool enabled) {
  RetainedNode::CountWrite();
  enabled_ = enabled;
  if (RetainedGraphic* graphic = Graphic()) {
    // Effects run only inside a rebuild, so switching one on or off shows only once the whole mesh
    // is filled again.
    graphic->SetVerticesDirty();
  }
}

RetainedGraphic* RetainedMeshEffect::Graphic() const {
  return node_ != nullptr ? node_->Graphic() : nullptr;
}

void RetainedGraphic::SetColor(const Color& color) {
  RetainedNode::CountWrite();
  color_ = color;
  // The image's vertices carry the colour, so a new one cannot be applied to a finished mesh.
  verticesDirty_ = true;
  MarkMeshPending(*this);
}

void RetainedGraphic::SetEnabled(bool enabled) {
  RetainedNode::CountWrite();
  MarkChanged(node_);
  enabled_ = enabled;
}

void RetainedGraphic::SetMaterial(std::shared_ptr<RetainedMaterial> material) {
  RetainedNode::CountWrite();
  MarkChanged(node_);
  material_ = std::move(material);
}

void RetainedGraphic::SetVerticesDirty() {
  RetainedNode::CountWrite();
  verticesDirty_ = true;
  MarkMeshPending(*this);
}

void RetainedGraphic::SetMaterialDirty() {
  RetainedNode::CountWrite();
}

void RetainedGraphic::SetPixelScale(Vector2 scale) {
  // An unchanged scale leaves the mesh alone, so this can be called repeatedly without forcing a
  // rebuild.
  if (scale.x != pixelScale_.x || scale.y != pixelScale_.y) {
    pixelScale_ = scale;
    verticesDirty_ = true;
    MarkMeshPending(*this);
  }
}

void RetainedGraphic::SetPixelOrigin(Vector2 origin) {
  if (origin.x != pixelOrigin_.x || origin.y != pixelOrigin_.y) {
    pixelOrigin_ = origin;
    // The origin is stored before this test, so PixelOrigin() is up to date even for a graphic
    // whose mesh does not depend on it.
    if (!UsesPixelOrigin()) return;
    verticesDirty_ = true;
    MarkMeshPending(*this);
  }
}

const RetainedMeshData& RetainedGraphic::Mesh(const RectF& localRect) {
  // The mesh is laid out for one rectangle, so a different one forces a rebuild even when no
  // setter marked the graphic.
  if (verticesDirty_ || !(localRect == lastRect_)) {
    RetainedMeshRebuilds::Note(this);
    MarkChanged(node_);
    // Cleared before the mesh is filled: if filling it or an effect marks the graphic again, the
    // mark survives and the next call rebuilds.
    verticesDirty_ = false;
    lastRect_ = localRect;
    mesh_.Clear();
    OnPopulateMesh(mesh_, localRect);
    if (node_ != nullptr) {
      // Effects run in the order they were added, each on the vertices the one before it left.
      for (const auto& effect : node_->Effects()) {
        if (effect->Enabled()) {
          effect->ModifyMesh(mesh_);
        }
      }
    }
  }
  return mesh_;
}

void RetainedImage::SetSprite(std::shared_ptr<RetainedSprite> sprite) {
  RetainedNode::CountWrite();
  MarkChanged(Node());
  sprite_ = std::move(sprite);
}

std::shared_ptr<PlatformTexture> RetainedImage::MainTexture() const {
  return sprite_ != nullptr ? sprite_->Texture() : nullptr;
}

void RetainedImage::OnPopulateMesh(RetainedMeshData& mesh, const RectF& r) {
  const Color& c = GetColor();
  // Clamps first, then adds 0.5 so that the cast rounds to the nearest: 0.5 gives 127.5 + 0.5 =
  // 128.
  auto channel = [](float v) { return static_cast<uint8_t>(v <= 0 ? 0 : v >= 1 ? 255 : v * 255.0f + 0.5f); };
  const Color32 color{channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  if (sprite_ != nullptr && sprite_->Texture() != nullptr) {
    const auto& t = *sprite_->Texture();
    const RectF& s = sprite_->Rect();
    u0 = s.x / static_cast<float>(t.Width());
    u1 = (s.x + s.width) / static_cast<float>(t.Width());
    v0 = s.y / static_cast<float>(t.Height());
    v1 = (s.y + s.height) / static_cast<float>(t.Height());
  }
  // Top of the rectangle (largest y) samples the top of the sprite.
  const RetainedVertex tl{{r.x, r.y + r.height}, color, {u0, v0}};
  const RetainedVertex tr{{r.x + r.width, r.y + r.height}, color, {u1, v0}};
  const RetainedVertex bl{{r.x, r.y}, color, {u0, v1}};
  const RetainedVertex br{{r.x + r.width, r.y}, color, {u1, v1}};
  // Two triangles that share the edge from bl to tr, both clockwise with y up when the size is
  // positive. There is no index list, so the shared corners appear twice.
  mesh.vertices.insert(mesh.vertices.end(), {tl, tr, bl, bl, tr, br});
}

void RetainedText::SetFont(std::shared_ptr<RetainedFontAsset> font) {
  RetainedNode::CountWrite();
  MarkChanged(Node());
  font_ = std::move(font);
}

void RetainedMesh::SetVertices(std::vector<RetainedVertex> vertices) {
  vertices_ = std::move(vertices);
  // Also counts the write and marks the node, so neither is done here.
  SetVerticesDirty();
}

void RetainedMesh::SetTexture(std::shared_ptr<PlatformTexture> texture) {
  RetainedNode::CountWrite();
  MarkChanged(Node());
  texture_ = std::move(texture);
}

}  // namespace Nuvero::Engine::Platform
