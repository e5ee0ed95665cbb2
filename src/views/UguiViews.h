#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "views/UguiView.h"

namespace Nuvero::Game {

class Graphics;
class UiComponent;
class UiContainer;

// The registry and scheduler of the retained view layer: each window of the
// current screen's window stack whose exact type is registered gets a pooled
// view, bound while it stays on the stack, refreshed every frame and rendered
// in the window's place. It also owns the retained layer's UI event system and
// answers the two input questions of the legacy input router.
class UguiViews {
 public:
  using Factory = std::function<std::shared_ptr<UguiView<>>()>;

  struct Registration {
    Registration(std::type_index type, Factory factory) : ControllerType(type), Create(std::move(factory)) {}
    std::type_index ControllerType;
    Factory Create;
    // Used as a stack: the view released last is reused first.
    std::vector<std::shared_ptr<UguiView<>>> Idle;
  };

  // Adds or replaces the registration of exactly TController.
  template <typename TController>
  static void Register(std::function<std::shared_ptr<UguiView<TController>>()> create) {
    RegisterType(std::type_index(typeid(TController)),
                 [create = std::move(create)]() -> std::shared_ptr<UguiView<>> { return create(); });
  }
  static void RegisterType(std::type_index type, Factory create);
  // Registers TView, a new one for each view the registry makes, for exactly TController.
  template <typename TController, typename TView>
  static void RegisterView() {
    Register<TController>(
        []() -> std::shared_ptr<UguiView<TController>> { return std::make_shared<TView>(); });
  }

  static void Initialize();
  static bool HasView(std::type_index type);
  // Once per rendered frame: binds, releases and refreshes.
  static void Update();
  // True when the window's view was rendered in its place: the caller must not
  // paint the window nor its controls.
  static bool PaintInPlaceOf(UiContainer& window, Graphics& g);
  static std::shared_ptr<UguiView<>> ViewFor(UiContainer& window);
  static std::shared_ptr<UguiView<>> Acquire(Registration& registration);
  static void Release(UiContainer* window);
  static void HideAll();

  static bool Enabled() { return enabled; }
  static void SetEnabled(bool value) { enabled = value; }
  static bool IsActive();

  static void NoteInputHandled();
  static bool InputHandledThisFrame();
  static bool IsPointerOverInteractiveView();
  // A press the retained layer takes (true) or leaves to the legacy input; the
  // release after a taken press clicks the retained button still under the pointer.
  static bool PressInteractiveView();
  static void ReleaseInteractiveView();
  static bool IsTextInputFocused();
  static void CreateEventSystem();

  // Rendered frames counted by Update (the frame in which input is noted).
  static int64_t FrameNumber() { return frameNumber; }
  static size_t BoundCount() { return bound.size(); }
  static std::shared_ptr<UguiView<>> BoundViewOf(const UiContainer* window);
  static void ResetForTests();

 private:
  struct Binding {
    UiContainer* window;
    std::weak_ptr<UiComponent> alive;
    std::type_index type;
    std::shared_ptr<UguiView<>> view;
  };
  static Registration* Find(std::type_index type);
  static Binding* BindingOf(const UiContainer* window);
  static std::shared_ptr<UguiView<>> Bind(UiContainer& window);

  inline static std::unordered_map<std::type_index, std::unique_ptr<Registration>> registrations;
  inline static std::vector<Binding> bound;
  inline static std::vector<UiContainer*> present;
  inline static std::vector<Binding> released;
  // Windows whose view failed to bind in this frame's Update paint themselves.
  inline static std::vector<UiContainer*> failed;
  inline static bool initialized = false;
  inline static bool enabled = true;
  inline static int64_t frameNumber = 0;
  inline static int64_t inputFrame = -1;
};

}  // namespace Nuvero::Game
