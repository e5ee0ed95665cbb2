#pragma once

#include <cstddef>
#include <cstdint>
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
  // One found under an inactive node waits with that node, unvisited, until the
  // node is shown again (or lets go of a subtree that may hold it): hidden views
  // cost the phase nothing.
  static void RunLatePhase();
  static size_t LiveCount() { return liveCount_; }

 private:
  friend class RetainedNode;
  // The behaviours the phase visits, in creation order (destroyed ones leave holes).
  static std::vector<RetainedBehaviour*>& Live();
  // Those given back by their inactive nodes since they were last put in Live().
  static std::vector<RetainedBehaviour*>& Woken();
  // Gives the behaviours waiting with a node back to the phase, and empties the list.
  static void Wake(std::vector<RetainedBehaviour*>& waiting);
  // Puts the woken behaviours back in Live(), in creation order, without holes;
  // false when there were none (Live() left as it was).
  static bool FoldWoken();
  // Puts the behaviour at Live()[slot] aside with the inactive node its own node lies under.
  void Sleep(size_t slot);

  RetainedNode* node_ = nullptr;
  uint64_t order_ = 0;
  // The inactive node it waits with, none while in Live() or Woken().
  RetainedNode* waitingWith_ = nullptr;
  inline static uint64_t created_ = 0;
  inline static size_t liveCount_ = 0;
};

}  // namespace Nuvero::Engine::Platform
