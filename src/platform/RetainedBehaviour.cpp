#include "platform/RetainedBehaviour.h"

#include <algorithm>
#include <cstdint>

#include "platform/RetainedNode.h"
#include "platform/RetainedNodesMade.h"

namespace Nuvero::Engine::Platform {

namespace {
// Whether a behaviour destroyed or put aside since the last phase left its slot empty.
bool holesLeft = false;
// Whether behaviours were woken since the last fold (a flag the phase reads after each late update).
bool anyWoken = false;
}  // namespace

std::vector<RetainedBehaviour*>& RetainedBehaviour::Live() {
  // Never destroyed: behaviours of process-wide objects unregister at exit.
  static auto* live = new std::vector<RetainedBehaviour*>();
  return *live;
}

std::vector<RetainedBehaviour*>& RetainedBehaviour::Woken() {
  static auto* woken = new std::vector<RetainedBehaviour*>();
  return *woken;
}

RetainedBehaviour::RetainedBehaviour() : order_(created_++) {
  Live().push_back(this);
  ++liveCount_;
}

RetainedBehaviour::~RetainedBehaviour() {
  --liveCount_;
  if (waitingWith_ != nullptr) {
    std::erase(waitingWith_->waiting_, this);
    return;
  }
  auto& live = Live();
  if (auto it = std::find(live.begin(), live.end(), this); it != live.end()) {
    *it = nullptr;
    holesLeft = true;
    return;
  }
  std::erase(Woken(), this);
}

void RetainedBehaviour::Wake(std::vector<RetainedBehaviour*>& waiting) {
  auto& woken = Woken();
  for (RetainedBehaviour* b : waiting) {
    b->waitingWith_ = nullptr;
    woken.push_back(b);
  }
  waiting.clear();
  anyWoken = true;
}

bool RetainedBehaviour::FoldWoken() {
  if (!anyWoken) return false;
  anyWoken = false;
  auto& woken = Woken();
  // Those woken may all be destroyed since.
  if (woken.empty()) return false;
  auto& live = Live();
  if (holesLeft) {
    holesLeft = false;
    std::erase(live, nullptr);
  }
  std::sort(woken.begin(), woken.end(),
            [](const RetainedBehaviour* a, const RetainedBehaviour* b) { return a->order_ < b->order_; });
  // Merged from the back, in place: no buffer to allocate.
  size_t from = live.size(), next = woken.size(), to = from + next;
  live.resize(to);
  while (next != 0) {
    if (from != 0 && live[from - 1]->order_ > woken[next - 1]->order_) {
      live[--to] = live[--from];
    } else {
      live[--to] = woken[--next];
    }
  }
  woken.clear();
  return true;
}

void RetainedBehaviour::Sleep(size_t slot) {
  RetainedNode* n = node_;
  while (n != nullptr && n->ActiveSelf()) n = n->Parent();
  // Only a node found inactive takes it: one shown again gives it back.
  if (n == nullptr) return;
  Live()[slot] = nullptr;
  holesLeft = true;
  waitingWith_ = n;
  n->waiting_.push_back(this);
}

void RetainedBehaviour::RunLatePhase() {
  FoldWoken();
  auto& live = Live();
  // Behaviours created during the phase wait for the next one: they come last
  // in the list, which a late update may move (it is read again after each).
  const uint64_t end = created_;
  // Behaviours come in runs on the nodes of one view: the last parent's answer
  // holds for the next node under it while the layer saw no change since (no
  // write, and no node made, which could sit at a destroyed parent's address).
  const RetainedNode* lastParent = nullptr;
  bool lastParentActive = false;
  bool answered = false;
  uint64_t writesThen = 0, madeThen = 0;
  for (size_t i = 0; i < live.size(); ++i) {
    RetainedBehaviour* b = live[i];
    if (b == nullptr) continue;
    if (b->order_ >= end) break;
    if (b->node_ == nullptr) continue;
    if (!b->node_->ActiveSelf()) {
      b->Sleep(i);
      continue;
    }
    const RetainedNode* parent = b->node_->Parent();
    if (!answered || parent != lastParent || RetainedNode::Writes() != writesThen ||
        RetainedNodesMade() != madeThen) {
      answered = true;
      lastParent = parent;
      lastParentActive = parent == nullptr || parent->ActiveInHierarchy();
      writesThen = RetainedNode::Writes();
      madeThen = RetainedNodesMade();
    }
    if (!lastParentActive) {
      b->Sleep(i);
      continue;
    }
    const uint64_t order = b->order_;
    b->LateUpdate();
    // A node shown again gave its behaviours back: those after this one run in
    // this phase, as they would had they been visited all along.
    if (anyWoken && FoldWoken()) [[unlikely]] {
      const auto after = std::partition_point(
          live.begin(), live.end(), [order](const RetainedBehaviour* x) { return x->order_ <= order; });
      // The loop's step takes it to `after` (unsigned numbers wrap from 0).
      i = static_cast<size_t>(after - live.begin()) - 1;
    }
  }
  if (holesLeft) {
    holesLeft = false;
    std::erase(live, nullptr);
  }
}

}  // namespace Nuvero::Engine::Platform
