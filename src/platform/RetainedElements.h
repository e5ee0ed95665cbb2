#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/PlatformTexture.h"
#include "platform/RetainedMaterial.h"
#include "platform/RetainedTypes.h"
#include "platform/TexelSize.h"

namespace Nuvero::Engine::Platform {

class RetainedNode;

// A rectangle of a texture, in texture pixels with the origin at the top-left.
class RetainedSprite {
 public:
  // Where the rectangle lies in the texture (0 to 1 of its size) and the texels it spans: fixed
  // with the two, so worked out once (the defaults without a texture).
  struct TextureArea {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    TexelSize texels;
  };

  RetainedSprite(std::shared_ptr<PlatformTexture> texture, RectF rect);

  const std::shared_ptr<PlatformTexture>& Texture() const { return texture_; }
  const RectF& Rect() const { return rect_; }
  const TextureArea& Area() const { return area_; }
  // A destroyed sprite draws nothing and lets its texture go.
  void Destroy();
  bool IsAlive() const { return texture_ != nullptr; }

 private:
  std::shared_ptr<PlatformTexture> texture_;
  RectF rect_;
  TextureArea area_;
};

// The texture that a text element's glyph quads sample.
struct RetainedFontAsset {
  std::string name;
  std::shared_ptr<PlatformTexture> texture;
};

// A triangle list: every three vertices are one triangle.
struct RetainedMeshData {
  std::vector<RetainedVertex> vertices;
  void Clear() { vertices.clear(); }
};

class RetainedGraphic;

// Changes a graphic's mesh after the graphic filled it (outlines, shadows).
class RetainedMeshEffect {
 public:
  virtual ~RetainedMeshEffect() = default;
  virtual void ModifyMesh(RetainedMeshData& mesh) = 0;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // The graphic of the node the effect is on, none before it is added to a node.
  RetainedGraphic* Graphic() const;

 private:
  friend class RetainedNode;
  bool enabled_ = true;
  RetainedNode* node_ = nullptr;
};

// Something a node draws: a colour, a material and a mesh that is rebuilt when
// marked dirty. Owned by its node.
class RetainedGraphic {
 public:
  virtual ~RetainedGraphic() = default;

  const Color& GetColor() const { return color_; }
  void SetColor(const Color& color);
  const std::shared_ptr<RetainedMaterial>& Material() const { return material_; }
  void SetMaterial(std::shared_ptr<RetainedMaterial> material);
  bool RaycastTarget() const { return raycastTarget_; }
  // A disabled graphic draws nothing and takes no hits; its node stays active.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  void SetRaycastTarget(bool value) { raycastTarget_ = value; }

  // The texture the mesh samples; none draws the vertex colours alone.
  virtual std::shared_ptr<PlatformTexture> MainTexture() const { return nullptr; }

  void SetVerticesDirty();
  void SetMaterialDirty();
  bool IsDirty() const { return verticesDirty_; }
  // Rebuilds the mesh when dirty or when the node's rectangle changed: fills it,
  // then runs the node's enabled effects.
  const RetainedMeshData& Mesh(const RectF& localRect);
  const RetainedMeshData& Mesh() { return Mesh(lastRect_); }
  RetainedNode* Node() const { return node_; }

  // Target pixels per local unit (x, y) where the renderer draws the graphic
  // now. A graphic that lays its mesh out on the pixel grid asks for it with
  // UsesPixelScale; a change then rebuilds its mesh.
  void SetPixelScale(Vector2 scale);
  Vector2 PixelScale() const { return pixelScale_; }
  // Where the node's local origin lands on the target, given with the pixel scale.
  // Only a graphic whose mesh is laid out from that point (UsesPixelOrigin) is
  // built again when it moves; any other moves with its node as it is.
  void SetPixelOrigin(Vector2 origin);
  Vector2 PixelOrigin() const { return pixelOrigin_; }
  virtual bool UsesPixelScale() const { return false; }
  virtual bool UsesPixelOrigin() const { return false; }

 protected:
  // Fills the mesh in the node's local space (y up, origin at the pivot); localRect
  // is the node's rectangle in that space.
  virtual void OnPopulateMesh(RetainedMeshData& mesh, const RectF& localRect) = 0;

 private:
  friend class RetainedNode;
  Color color_{1, 1, 1, 1};
  std::shared_ptr<RetainedMaterial> material_;
  bool raycastTarget_ = true;
  bool enabled_ = true;
  bool verticesDirty_ = true;
  RetainedNode* node_ = nullptr;
  RetainedMeshData mesh_;
  RectF lastRect_;
  Vector2 pixelScale_{1, 1};
  Vector2 pixelOrigin_{0, 0};
};

// A sprite stretched over the node's rectangle, or a solid rectangle of its
// colour when it has no sprite.
class RetainedImage : public RetainedGraphic {
 public:
  const std::shared_ptr<RetainedSprite>& Sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<RetainedSprite> sprite);
  // Simple (unsliced) drawing is the only kind; kept for callers that ask.
  void SetSimple() {}
  std::shared_ptr<PlatformTexture> MainTexture() const override;

 protected:
  void OnPopulateMesh(RetainedMeshData& mesh, const RectF& localRect) override;

 private:
  std::shared_ptr<RetainedSprite> sprite_;
};

// A text element: glyph runs whose quads sample the font asset's texture.
// Derived elements fill the quads; the element itself lays out nothing.
class RetainedText : public RetainedGraphic {
 public:
  const std::shared_ptr<RetainedFontAsset>& Font() const { return font_; }
  void SetFont(std::shared_ptr<RetainedFontAsset> font);
  std::shared_ptr<PlatformTexture> MainTexture() const override { return font_ ? font_->texture : nullptr; }

 protected:
  void OnPopulateMesh(RetainedMeshData& mesh, const RectF&) override { mesh.Clear(); }

 private:
  std::shared_ptr<RetainedFontAsset> font_;
};

// A mesh given vertex by vertex (colour and UV per vertex).
class RetainedMesh : public RetainedGraphic {
 public:
  void SetVertices(std::vector<RetainedVertex> vertices);
  void SetTexture(std::shared_ptr<PlatformTexture> texture);
  std::shared_ptr<PlatformTexture> MainTexture() const override { return texture_; }

 protected:
  void OnPopulateMesh(RetainedMeshData& mesh, const RectF&) override { mesh.vertices = vertices_; }

 private:
  std::vector<RetainedVertex> vertices_;
  std::shared_ptr<PlatformTexture> texture_;
};

}  // namespace Nuvero::Engine::Platform
