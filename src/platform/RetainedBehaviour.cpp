#include "platform/RetainedBehaviour.h"

#include <algorithm>

#include "platform/RetainedNode.h"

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
  for (size_t i = 0; i < count && i < live.size(); ++i) {
    RetainedBehaviour* b = live[i];
    if (b != nullptr && b->node_ != nullptr && b->node_->ActiveInHierarchy()) b->LateUpdate();
  }
  std::erase(live, nullptr);
}

}  // namespace Nuvero::Engine::Platform
