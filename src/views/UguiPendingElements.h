#pragma once

#include <cstddef>
#include <vector>

namespace Nuvero::Game {

// An element whose changes are recorded by its setters and laid out once, just
// before a view is drawn. It leaves the queue by itself when it is destroyed.
class IUguiPendingElement {
 public:
  virtual ~IUguiPendingElement();
  virtual void ApplyPending() = 0;
  bool IsQueued() const { return queued; }

 protected:
  // Puts the element in the queue unless it already stands there.
  void EnqueueOnce();
  // Called first by ApplyPending: the element may be queued again.
  void ClearQueued() { queued = false; }

 private:
  bool queued = false;
};

// The queue of changed labels, icons and badges, shared by every view.
class UguiPendingElements {
 public:
  static void Enqueue(IUguiPendingElement* element);
  // Applies every queued element, those queued meanwhile included, then empties
  // the queue; destroyed elements are skipped.
  static void Flush();
  static size_t Count() { return Queue().size(); }
  static void Forget(IUguiPendingElement* element);
  static void ResetForTests() { Queue().clear(); }

 private:
  static std::vector<IUguiPendingElement*>& Queue();
};

}  // namespace Nuvero::Game
