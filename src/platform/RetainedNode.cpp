#include "platform/RetainedNode.h"

#include "platform/RetainedCapture.h"
#include "platform/RetainedNodesMade.h"
#include "platform/RetainedQuadImage.h"

namespace Nuvero::Engine::Platform {

std::shared_ptr<RetainedNode> RetainedNode::Create(std::string name, RetainedNode* parent) {
  CountNodeMade();
  auto node = std::make_shared<RetainedNode>(std::move(name));
  if (parent != nullptr) {
    node->parent_ = parent;
    node->layer_ = parent->layer_;
    parent->children_.push_back(node);
    parent->MarkChanged();
    parent->MarkMeshesPending();
  }
  return node;
}

RetainedNode::RetainedNode(std::string name) : name_(std::move(name)) {}

RetainedNode::~RetainedNode() {
  // A child held elsewhere outlives it, as a subtree of its own: it must not reach
  // back here (a mark or an activity question walks up through its parents).
  for (const auto& child : children_) child->parent_ = nullptr;
  // A descendant held elsewhere outlives it.
  if (!waiting_.empty()) RetainedBehaviour::Wake(waiting_);
}

void RetainedNode::WakeFromHereUp() {
  for (RetainedNode* n = this; n != nullptr; n = n->parent_) {
    if (!n->waiting_.empty()) RetainedBehaviour::Wake(n->waiting_);
  }
}

void RetainedNode::SetActive(bool active) {
  CountWrite();
  if (active != active_) {
    MarkChanged();
    // The capture and the mesh pass leave hidden subtrees alone, marks and all:
    // one shown again is reached from its parent again.
    if (active) {
      if (!waiting_.empty()) RetainedBehaviour::Wake(waiting_);
      changed_ = true;
      meshesPending_ = true;
      if (parent_ != nullptr) {
        parent_->MarkChanged();
        parent_->MarkMeshesPending();
      }
    }
  }
  active_ = active;
}

bool RetainedNode::ActiveInHierarchy() const {
  for (const RetainedNode* n = this; n != nullptr; n = n->parent_) {
    if (!n->active_) return false;
  }
  return true;
}

void RetainedNode::DestroyChild(RetainedNode* child) {
  if (child == nullptr) return;
  CountWrite();
  MarkChanged();
  std::erase_if(children_, [this, child](const std::shared_ptr<RetainedNode>& c) {
    if (c.get() != child) return false;
    c->parent_ = nullptr;
    // Any part of the subtree held elsewhere (the child, or a descendant that
    // outlives it) lives on without the nodes above it: what of it waits with
    // them runs again. Only hidden nodes hold behaviours back, so under shown
    // ones this wakes nothing.
    WakeFromHereUp();
    return true;
  });
}

int32_t RetainedNode::SiblingIndex() const {
  if (parent_ == nullptr) return -1;
  const auto& siblings = parent_->children_;
  for (size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) return static_cast<int32_t>(i);
  }
  return -1;
}

void RetainedNode::SetSiblingIndex(int32_t index) {
  const int32_t current = SiblingIndex();
  if (current < 0) return;
  auto& siblings = parent_->children_;
  const int32_t last = static_cast<int32_t>(siblings.size()) - 1;
  const int32_t target = index < 0 ? 0 : (index > last ? last : index);
  if (target == current) return;
  CountWrite();
  MarkChanged();
  std::shared_ptr<RetainedNode> self = siblings[static_cast<size_t>(current)];
  siblings.erase(siblings.begin() + current);
  siblings.insert(siblings.begin() + target, std::move(self));
}

void RetainedNode::AddBehaviour(std::unique_ptr<RetainedBehaviour> behaviour) {
  if (!behaviour) return;
  behaviour->node_ = this;
  behaviours_.push_back(std::move(behaviour));
}

void RetainedNode::SetAnchors(Vector2 min, Vector2 max) {
  CountWrite();
  MarkChanged();
  anchorMin_ = min;
  anchorMax_ = max;
}

void RetainedNode::SetPivot(Vector2 pivot) {
  CountWrite();
  MarkChanged();
  pivot_ = pivot;
  if (graphic_) {
    graphic_->verticesDirty_ = true;
    if (QuadImage(*graphic_, *this) == nullptr) MarkMeshesPending();
  }
}

void RetainedNode::SetAnchoredPosition(Vector2 position) {
  CountWrite();
  MarkChanged();
  position_ = position;
}

void RetainedNode::SetSizeDelta(Vector2 size) {
  CountWrite();
  MarkChanged();
  size_ = size;
  if (graphic_) {
    graphic_->verticesDirty_ = true;
    // The mesh pass builds no image quad's mesh.
    if (QuadImage(*graphic_, *this) == nullptr) MarkMeshesPending();
  }
}

void RetainedNode::SetRotation(float degrees) {
  CountWrite();
  MarkChanged();
  rotation_ = degrees;
}

void RetainedNode::SetScale(Vector2 scale) {
  CountWrite();
  MarkChanged();
  scale_ = scale;
}

void RetainedNode::SetClipMask(bool enabled) {
  CountWrite();
  MarkChanged();
  clipMask_ = enabled;
}

void RetainedNode::SetGraphic(std::unique_ptr<RetainedGraphic> graphic) {
  graphic_ = std::move(graphic);
  MarkChanged();
  if (graphic_) {
    graphic_->node_ = this;
    graphic_->verticesDirty_ = true;
    MarkMeshesPending();
  }
}

void RetainedNode::AddEffect(std::unique_ptr<RetainedMeshEffect> effect) {
  effect->node_ = this;
  effects_.push_back(std::move(effect));
  MarkChanged();
  // The graphic may now be drawn from its mesh, which waits to be built.
  MarkMeshesPending();
  if (graphic_) {
    graphic_->verticesDirty_ = true;
  }
}

Vector2 RetainedNode::RectSize(Vector2 parentSize) const {
  return {(anchorMax_.x - anchorMin_.x) * parentSize.x + size_.x,
          (anchorMax_.y - anchorMin_.y) * parentSize.y + size_.y};
}

RectF RetainedNode::LocalRect(Vector2 parentSize) const {
  const Vector2 size = RectSize(parentSize);
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

}  // namespace Nuvero::Engine::Platform
