#pragma once

#include <cstddef>
#include <memory>
#include <typeinfo>
#include <vector>

#include "platform/RetainedElements.h"
#include "platform/RetainedNode.h"
#include "platform/RetainedTypes.h"

namespace Nuvero::Engine::Platform {

// Images in a list, drawn in order under the node's children, each exactly as a RetainedImage on a
// child node of the list's node would be drawn: both anchors at one point of the node's rectangle,
// one pivot for all, and each image's own sprite, material, colour, position, size, rotation and
// scale. For many images that change every frame: one graphic holds them all, with no node each to
// set, mark and walk.
class RetainedQuadList final : public RetainedGraphic {
 public:
  struct Quad {
    std::shared_ptr<RetainedSprite> Sprite;
    std::shared_ptr<RetainedMaterial> Material;
    // Changed with SetColor, which keeps Packed with it.
    Platform::Color Color{1, 1, 1, 1};
    Vector2 Position;
    Vector2 Size{100, 100};
    float Rotation = 0;
    Vector2 Scale{1, 1};
    // The colour in bytes, as the vertices take it: worked out once when the colour is set rather
    // than for each image that the renderer draws.
    Color32 Packed = ToColor32(Color);

    void SetColor(const Platform::Color& color) {
      Color = color;
      Packed = ToColor32(color);
    }
  };

  // Where the images' anchors lie in the node's rectangle (0 to 1 on each axis), and the point of
  // each image (0 to 1 of its size) that its position places.
  void SetPlacement(Vector2 anchor, Vector2 pivot);
  Vector2 Anchor() const { return anchor_; }
  Vector2 QuadPivot() const { return pivot_; }

  // The images drawn are the first Count() of those kept; the others keep their values unseen.
  size_t Count() const { return count_; }
  void SetCount(size_t count);
  const std::vector<Quad>& Quads() const { return quads_; }
  // One image more kept (not drawn before SetCount reaches it), as Quad makes it.
  Quad& Keep();
  // A kept image to write in place; whoever changes one says so with QuadsChanged.
  Quad& Edit(size_t index) { return quads_[index]; }
  // Inline: the immediate layer says so for every image it changes, and the node is marked after
  // the first (marking it again stops at once).
  void QuadsChanged() {
    RetainedNode::CountWrite();
    if (RetainedNode* node = Node()) node->MarkChanged();
  }

 protected:
  // Drawn from the list: no mesh of its own.
  void OnPopulateMesh(RetainedMeshData& mesh, const RectF&) override { mesh.Clear(); }

 private:
  std::vector<Quad> quads_;
  size_t count_ = 0;
  Vector2 anchor_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
};

// The graphic as a list of images, or none. The class is final: its type is the list's own.
inline RetainedQuadList* AsQuadList(RetainedGraphic& graphic) {
  return &typeid(graphic) == &typeid(RetainedQuadList) ? static_cast<RetainedQuadList*>(&graphic) : nullptr;
}

}  // namespace Nuvero::Engine::Platform
