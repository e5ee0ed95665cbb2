#pragma once

#include <functional>
#include <vector>

#include "platform/RetainedEventSystem.h"

namespace Nuvero::Engine::Platform {

class RetainedGraphic;

// The click listeners of a retained button; they can be replaced at any time.
class RetainedClickEvent {
 public:
  using Listener = std::function<void()>;
  void AddListener(Listener listener);
  void RemoveAllListeners() { listeners_.clear(); }
  size_t ListenerCount() const { return listeners_.size(); }
  // Runs every listener in the order added. A listener may replace the
  // listeners meanwhile: the ones present when the click came all run.
  void Invoke();

 private:
  std::vector<Listener> listeners_;
};

// A clickable element: a press and a release over its graphic (the target
// graphic) make one click, delivered on the main thread while the frame's
// input events are handled. No visual transition: the element's look is its
// owner's business.
class RetainedButton : public RetainedInteractive {
 public:
  enum class Transition { None };

  RetainedButton() = default;
  ~RetainedButton() override { RetainedEventSystem::Forget(this); }

  Transition transition = Transition::None;
  RetainedGraphic* targetGraphic = nullptr;
  bool interactable = true;
  RetainedClickEvent onClick;

  // The click of a press and release over the button.
  void Click();
};

}  // namespace Nuvero::Engine::Platform
