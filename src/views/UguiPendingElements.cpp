/*
 * Collects elements with unapplied changes in one queue and applies them in a single pass. The
 * queued flag stops EnqueueOnce from adding an element twice before ClearQueued is called.
 */
#include "views/UguiPendingElements.h"

#include <algorithm>

namespace Nuvero::Game {

IUguiPendingElement::~IUguiPendingElement() {
  UguiPendingElements::Forget(this);
}

void IUguiPendingElement::EnqueueOnce() {
  if (queued) return;
  queued = true;
  UguiPendingElements::Enqueue(this);
}

std::vector<IUguiPendingElement*>& UguiPendingElements::Queue() {
  static std::vector<IUguiPendingElement*> queue;
  return queue;
}

void UguiPendingElements::Enqueue(IUguiPendingElement* element) {
  if (element != nullptr) Queue().push_back(element);
}

void UguiPendingElements::Forget(IUguiPendingElement* element) {
  auto& queue = Queue();
  // Entries are blanked, not erased: erasing during Flush would shift later elements under its
  // index and one would be passed over.
  std::replace(queue.begin(), queue.end(), element, static_cast<IUguiPendingElement*>(nullptr));
}

void UguiPendingElements::Flush() {
  auto& queue = Queue();
  // By index against the current length: an element queued during the flush
  // is applied in it.
  for (size_t i = 0; i < queue.size(); ++i) {
    if (IUguiPendingElement* element = queue[i]) element->ApplyPending();
  }
  queue.clear();
}

}  // namespace Nuvero::Game
