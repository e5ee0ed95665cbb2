#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/RetainedBehaviour.h"
#include "platform/RetainedElements.h"
#include "platform/RetainedTypes.h"

namespace Nuvero::Engine::Platform {

struct RetainedCapture;

// One node of the retained UI layer: a rectangle placed by anchors, pivot,
// position and size in its parent's rectangle (y grows upwards, rotation in
// degrees counter-clockwise), with scale, an optional rectangular clip mask for
// its subtree, at most one graphic and its mesh effects. Parents own children.
class RetainedNode {
 public:
  // A node under the parent (none: a root, kept by the caller).
  static std::shared_ptr<RetainedNode> Create(std::string name, RetainedNode* parent);
  explicit RetainedNode(std::string name);
  ~RetainedNode();
  RetainedNode(const RetainedNode&) = delete;
  RetainedNode& operator=(const RetainedNode&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(const std::string& name) {
    if (name != name_) name_ = name;
  }
  RetainedNode* Parent() const { return parent_; }
  const std::vector<std::shared_ptr<RetainedNode>>& Children() const { return children_; }

  bool ActiveSelf() const { return active_; }
  void SetActive(bool active);
  // Active itself and every ancestor active.
  bool ActiveInHierarchy() const;
  // Removes a child with its whole subtree (their graphics and behaviours die
  // with them once nothing else holds the nodes).
  void DestroyChild(RetainedNode* child);
  // The node's index among its parent's children (later children draw on top);
  // -1 without a parent.
  int32_t SiblingIndex() const;
  // Moves the node to that index among its siblings (clamped to the last).
  void SetSiblingIndex(int32_t index);
  int32_t Layer() const { return layer_; }
  void SetLayer(int32_t layer) {
    if (layer != layer_) MarkChanged();
    layer_ = layer;
  }

  const Vector2& AnchorMin() const { return anchorMin_; }
  const Vector2& AnchorMax() const { return anchorMax_; }
  void SetAnchors(Vector2 min, Vector2 max);
  const Vector2& Pivot() const { return pivot_; }
  void SetPivot(Vector2 pivot);
  const Vector2& AnchoredPosition() const { return position_; }
  void SetAnchoredPosition(Vector2 position);
  // Size beyond the anchors' span (the size itself when both anchors coincide).
  const Vector2& SizeDelta() const { return size_; }
  void SetSizeDelta(Vector2 size);
  float Rotation() const { return rotation_; }
  void SetRotation(float degrees);
  const Vector2& Scale() const { return scale_; }
  void SetScale(Vector2 scale);

  bool ClipMask() const { return clipMask_; }
  void SetClipMask(bool enabled);

  RetainedGraphic* Graphic() const { return graphic_.get(); }
  template <typename T>
  T* AddGraphic() {
    auto graphic = std::make_unique<T>();
    T* raw = graphic.get();
    SetGraphic(std::move(graphic));
    return raw;
  }
  void SetGraphic(std::unique_ptr<RetainedGraphic> graphic);
  template <typename T>
  T* AddEffect() {
    auto effect = std::make_unique<T>();
    T* raw = effect.get();
    AddEffect(std::move(effect));
    return raw;
  }
  void AddEffect(std::unique_ptr<RetainedMeshEffect> effect);
  const std::vector<std::unique_ptr<RetainedMeshEffect>>& Effects() const { return effects_; }
  template <typename T>
  T* AddBehaviour() {
    auto behaviour = std::make_unique<T>();
    T* raw = behaviour.get();
    AddBehaviour(std::move(behaviour));
    return raw;
  }
  void AddBehaviour(std::unique_ptr<RetainedBehaviour> behaviour);
  template <typename T>
  T* GetBehaviour() const {
    for (const auto& b : behaviours_) {
      if (auto* t = dynamic_cast<T*>(b.get())) return t;
    }
    return nullptr;
  }

  // The node's rectangle in its own space given the parent's rectangle size.
  RectF LocalRect(Vector2 parentSize) const;
  // The node's size given the parent's rectangle size.
  Vector2 RectSize(Vector2 parentSize) const;

  // Property changes given to nodes and graphics since the process started (the
  // cost a caller pays for updating the layer).
  static uint64_t Writes() { return writes_; }
  static void CountWrite() { ++writes_; }

  // Whether what the subtree draws may differ from what the renderer last
  // captured of it. Set on the node and its ancestors by every change that can
  // alter the capture, up to the first one set: the ancestors of a set node are
  // set too, but those of a hidden one, which are set when it is shown.
  bool ChangedSinceCapture() const { return changed_; }
  void MarkChanged() {
    for (RetainedNode* n = this; n != nullptr && !n->changed_; n = n->parent_) n->changed_ = true;
  }
  // Whether the subtree may hold a graphic whose mesh waits to be built (set
  // the same way, with the ancestors).
  bool MeshesPending() const { return meshesPending_; }
  void MarkMeshesPending() {
    for (RetainedNode* n = this; n != nullptr && !n->meshesPending_; n = n->parent_) n->meshesPending_ = true;
  }
  void SetMeshesPending(bool pending) { meshesPending_ = pending; }

 private:
  friend class RetainedRenderer;
  friend class RetainedBehaviour;
  // Gives the behaviours waiting with this node and its ancestors back to the late phase.
  void WakeFromHereUp();
  std::string name_;
  RetainedNode* parent_ = nullptr;
  std::vector<std::shared_ptr<RetainedNode>> children_;
  bool active_ = true;
  int32_t layer_ = 0;
  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 position_;
  Vector2 size_{100, 100};
  float rotation_ = 0;
  Vector2 scale_{1, 1};
  bool clipMask_ = false;
  std::unique_ptr<RetainedGraphic> graphic_;
  std::vector<std::unique_ptr<RetainedMeshEffect>> effects_;
  std::vector<std::unique_ptr<RetainedBehaviour>> behaviours_;
  // Behaviours of the subtree that the late phase found hidden by this inactive
  // node: they wait here, unvisited, until it is shown again.
  std::vector<RetainedBehaviour*> waiting_;
  bool changed_ = true;
  bool meshesPending_ = true;
  // What the renderer kept of the subtree's last capture, if anything.
  std::unique_ptr<RetainedCapture> capture_;
  inline static uint64_t writes_ = 0;
};

}  // namespace Nuvero::Engine::Platform
