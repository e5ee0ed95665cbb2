#pragma once

#include <cstddef>
#include <vector>

namespace Nuvero::Engine::Platform {

class RetainedNode;

// Logic carried by a node of the retained layer. The host runs every behaviour
// whose node is active in the hierarchy once per rendered frame, after the
// root object's frame call (the late per-frame phase). Owned by its node.
class RetainedBehaviour {
 public:
  RetainedBehaviour();
  virtual ~RetainedBehaviour();
  RetainedBehaviour(const RetainedBehaviour&) = delete;
  RetainedBehaviour& operator=(const RetainedBehaviour&) = delete;

  virtual void LateUpdate() {}
  RetainedNode* Node() const { return node_; }

  // The late per-frame phase: every live behaviour in creation order. Behaviours
  // created or destroyed meanwhile are handled safely (new ones run next frame).
  static void RunLatePhase();
  static size_t LiveCount() { return Live().size(); }

 private:
  friend class RetainedNode;
  static std::vector<RetainedBehaviour*>& Live();
  RetainedNode* node_ = nullptr;
};

}  // namespace Nuvero::Engine::Platform
