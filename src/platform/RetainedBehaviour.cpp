#include "platform/RetainedBehaviour.h"

#include <algorithm>
#include <cstdint>

#include "platform/RetainedNode.h"
#include "platform/RetainedNodesMade.h"

namespace Nuvero::Engine::Platform {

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
  if (it != live.end()) *it = nullptr;
}

void RetainedBehaviour::RunLatePhase() {
  auto& live = Live();
  // Behaviours created during the phase wait for the next one.
  const size_t count = live.size();
  // Behaviours come in runs on the nodes of one view: the last parent's answer
  // holds for the next node under it while the layer saw no change since (no
  // write, and no node made, which could sit at a destroyed parent's address).
  const RetainedNode* lastParent = nullptr;
  bool lastParentActive = false;
  bool answered = false;
  uint64_t writesThen = 0, madeThen = 0;
  for (size_t i = 0; i < count && i < live.size(); ++i) {
    RetainedBehaviour* b = live[i];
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
    if (lastParentActive) b->LateUpdate();
  }
  std::erase(live, nullptr);
}

}  // namespace Nuvero::Engine::Platform
