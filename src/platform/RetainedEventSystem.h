#pragma once

#include <memory>
#include <string>

#include "platform/RetainedBehaviour.h"
#include "platform/Vector.h"

namespace Nuvero::Engine::Platform {

class RetainedButton;
class RetainedNode;

// Marks a node as taking pointer presses away from the legacy input (a retained
// button), or as a text field that can hold the keyboard focus.
class RetainedInteractive : public RetainedBehaviour {
 public:
  bool isTextField = false;
  // A text field that currently takes typed text.
  bool acceptsInput = true;
};

// The UI event system of the retained layer: where the pointer is, which
// element has the keyboard focus, and raycasts against interactive elements of
// the canvases that carry a pointer raycaster. One per process once created.
class RetainedEventSystem {
 public:
  // The scene's event system, none before Create.
  static RetainedEventSystem* Current();
  // Creates the scene's event system (the existing one when there is one).
  static RetainedEventSystem& Create(const std::string& name);
  static void ResetForTests();

  const std::string& Name() const { return name_; }

  // The pointer in target pixels, origin at the top-left (the host reports it).
  static void SetPointer(Vector2 topLeftOrigin) { pointer_ = topLeftOrigin; }
  static Vector2 Pointer() { return pointer_; }

  // Whether an active interactive element with a raycast-target graphic lies
  // under the pointer on an enabled canvas with a raycaster.
  bool IsPointerOverInteractiveElement() const;
  // The topmost such element, none when the pointer is over none.
  RetainedNode* InteractiveNodeUnderPointer() const;
  // A press at the pointer: true when an interactive element takes it; a
  // button there is remembered until the release.
  bool PointerPressed();
  // A release at the pointer: the button pressed before gets its click when the
  // pointer is still over it.
  void PointerReleased();
  // A button being destroyed is no longer pressed.
  static void Forget(const RetainedButton* button);

  // The element holding the keyboard focus (none when it was destroyed).
  std::shared_ptr<RetainedNode> Selected() const { return selected_.lock(); }
  void SetSelected(const std::shared_ptr<RetainedNode>& node) { selected_ = node; }

 private:
  explicit RetainedEventSystem(std::string name) : name_(std::move(name)) {}
  std::string name_;
  std::weak_ptr<RetainedNode> selected_;
  RetainedButton* pressed_ = nullptr;
  inline static Vector2 pointer_{-1, -1};
};

}  // namespace Nuvero::Engine::Platform
