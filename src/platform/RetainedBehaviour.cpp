#include "platform/RetainedBehaviour.h"

#include <algorithm>
#include <cstdint>

#include "platform/RetainedNode.h"
#include "platform/RetainedNodesMade.h"

namespace Nuvero::Engine::Platform {

namespace {
// Whether a behaviour destroyed since the last phase left its slot empty.
bool holesLeft = false;
}  // namespace

std::vector<RetainedBehaviour*>& RetainedBehaviour::Live() {
  // Never destroyed: behaviours of process-wide objects unregister at exit.
  static auto* live = new std::vector<RetainedBehaviour*>();
  return *live;
}

RetainedBehaviour::RetainedBehaviour() {
  Live().push_back(this);
}

RetainedBehaviour::~RetainedBehaviour() {
  auto& live = Live();
  auto it = std::find(live.begin(), live.end(), this);
  if (it != live.end()) {
    *it = nullptr;
    holesLeft = true;
  }
}

void RetainedBehaviour::RunLatePhase() {
  auto& live = Live();
  // Behaviours created during the phase wait for the next one. The list only
  // grows meanwhile (a destroyed behaviour leaves a hole), but a late update may
  // move it: it is read again after each.
  size_t count = live.size();
  RetainedBehaviour* const* slots = live.data();
  // Behaviours come in runs on the nodes of one view: the last parent's answer
  // holds for the next node under it while the layer saw no change since (no
  // write, and no node made, which could sit at a destroyed parent's address).
  const RetainedNode* lastParent = nullptr;
  bool lastParentActive = false;
  bool answered = false;
  uint64_t writesThen = 0, madeThen = 0;
  for (size_t i = 0; i < count; ++i) {
    RetainedBehaviour* b = slots[i];
    if (b == nullptr || b->node_ == nullptr || !b->node_->ActiveSelf()) continue;
    const RetainedNode* parent = b->node_->Parent();
    if (!answered || parent != lastParent || RetainedNode::Writes() != writesThen ||
        RetainedNodesMade() != madeThen) {
      answered = true;
      lastParent = parent;
      lastParentActive = parent == nullptr || parent->ActiveInHierarchy();
      writesThen = RetainedNode::Writes();
      madeThen = RetainedNodesMade();
    }
    if (lastParentActive) {
      b->LateUpdate();
      slots = live.data();
      count = std::min(count, live.size());
    }
  }
  if (holesLeft) {
    holesLeft = false;
    std::erase(live, nullptr);
  }
}

}  // namespace Nuvero::Engine::Platform
