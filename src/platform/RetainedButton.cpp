#include "platform/RetainedButton.h"

namespace Nuvero::Engine::Platform {

void RetainedClickEvent::AddListener(Listener listener) {
  if (listener) listeners_.push_back(std::move(listener));
}

void RetainedClickEvent::Invoke() {
  // A copy: a listener may remove or add listeners, or the button's owner.
  const std::vector<Listener> current = listeners_;
  for (const auto& listener : current) listener();
}

void RetainedButton::Click() {
  if (interactable) onClick.Invoke();
}

}  // namespace Nuvero::Engine::Platform
