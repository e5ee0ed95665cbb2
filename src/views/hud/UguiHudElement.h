#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/RetainedNode.h"

namespace Nuvero::Game {

// A drawable part of the retained HUD. Its owner runs BeginFrame on it, draws
// it when it is to be seen (each draw marks it used and shows it) and runs
// EndFrame, which hides it when it was not drawn. The element lives as long as
// its owner and is shown and hidden through its root's active flag only.
class UguiHudElement {
 public:
  using Node = Engine::Platform::RetainedNode;

  explicit UguiHudElement(Node* root) : root(root) {}
  virtual ~UguiHudElement() = default;
  UguiHudElement(const UguiHudElement&) = delete;
  UguiHudElement& operator=(const UguiHudElement&) = delete;

  virtual void BeginFrame() { used = false; }
  virtual void EndFrame();
  // Marks the element drawn in this frame; true when it had to be shown again.
  bool Use();

  Node* Root() const { return root; }
  bool IsUsed() const { return used; }
  bool IsActive() const { return active; }

 private:
  Node* root;
  bool used = false;
  bool active = true;
};

// The elements of one HUD part, run through the frame protocol in the order
// they were added.
class UguiHudElementList {
 public:
  template <typename T>
  T* Add(std::unique_ptr<T> element) {
    T* raw = element.get();
    elements.push_back(std::move(element));
    return raw;
  }
  void BeginFrame() {
    for (const auto& element : elements) element->BeginFrame();
  }
  void EndFrame() {
    for (const auto& element : elements) element->EndFrame();
  }
  size_t Count() const { return elements.size(); }
  void Clear() { elements.clear(); }

 private:
  std::vector<std::unique_ptr<UguiHudElement>> elements;
};

}  // namespace Nuvero::Game
