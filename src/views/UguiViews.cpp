/*
 * Pairs windows on the current screen's stack with retained views and keeps the pairs in step
 * frame by frame. Update binds new windows, releases views whose windows left the stack and ticks
 * the rest. PaintInPlaceOf then renders a view where its window would be painted, or returns false
 * so that the window paints itself. Released views return to the idle list of their registration
 * for reuse. The state is static and shared by all these steps without locking.
 */
#include "views/UguiViews.h"

#include <algorithm>

#include "core/Utils.h"
#include "data/DataCenter.h"
#include "data/GameFlags.h"
#include "game/GameScreen.h"
#include "platform/RetainedEventSystem.h"
#include "ui/MainScreen.h"
#include "views/UguiHud.h"
#include "views/UguiLoadingProgressBarView.h"
#include "views/UguiViewRegistry.h"

namespace Nuvero::Game {

using Engine::Platform::RetainedEventSystem;
using Engine::Platform::RetainedInteractive;

void UguiViews::RegisterType(std::type_index type, Factory create) {
  // The last registration wins; the idle views of a replaced one are dropped.
  registrations[type] = std::make_unique<Registration>(type, std::move(create));
}

void UguiViews::Initialize() {
  if (initialized) return;
  // Set before the work, so a nested call made during registration returns at once instead of
  // starting again.
  initialized = true;
  CreateEventSystem();
  UguiViewRegistry::RegisterAll();
}

bool UguiViews::HasView(std::type_index type) {
  Initialize();
  return Find(type) != nullptr;
}

UguiViews::Registration* UguiViews::Find(std::type_index type) {
  auto it = registrations.find(type);
  return it == registrations.end() ? nullptr : it->second.get();
}

// The result points into bound, so it is valid only until a binding is added or erased.
UguiViews::Binding* UguiViews::BindingOf(const UiContainer* window) {
  for (auto& b : bound) {
    if (b.window == window) return &b;
  }
  return nullptr;
}

std::shared_ptr<UguiView<>> UguiViews::BoundViewOf(const UiContainer* window) {
  const Binding* b = BindingOf(window);
  return b != nullptr ? b->view : nullptr;
}

bool UguiViews::IsActive() {
  return enabled && !GameFlags::IsRenderingDisabled();
}

void UguiViews::Update() {
  Initialize();
  ++frameNumber;
  present.clear();
  // Failures last one frame: a window that could not be bound is tried again by the next Update.
  failed.clear();
  auto screen = DataCenter::GetInstance().currentScreen;
  // The in-place loading bar stays only while the game screen has its bar.
  auto* game = dynamic_cast<GameScreen*>(screen.get());
  if (game == nullptr || !game->loadingBar) UguiLoadingProgressBarView::HideInPlace();
  if (screen && IsActive()) {
    // Re-read at each step: binding may run window code.
    for (size_t i = 0; i < screen->windowStack.size(); ++i) {
      UiContainer* window = screen->windowStack[i].get();
      if (window == nullptr) continue;
      try {
        if (ViewFor(*window)) present.push_back(window);
      } catch (const std::exception& e) {
        // The view is dropped and the window paints itself this frame.
        Utils::Println(e);
        failed.push_back(window);
      }
    }
  }
  released.clear();
  for (const auto& b : bound) {
    // Collected as copies first, because Release erases from bound and would invalidate this loop.
    if (std::find(present.begin(), present.end(), b.window) == present.end()) released.push_back(b);
  }
  for (const auto& b : released) Release(b.window);
  released.clear();
  for (size_t i = 0; i < bound.size(); ++i) {
    // Caught for each view, so one failing refresh does not stop the others.
    try {
      bound[i].view->Tick();
    } catch (const std::exception& e) {
      Utils::Println(e);
    }
  }
}

std::shared_ptr<UguiView<>> UguiViews::ViewFor(UiContainer& window) {
  if (Binding* b = BindingOf(&window)) return b->view;
  return Bind(window);
}

std::shared_ptr<UguiView<>> UguiViews::Bind(UiContainer& window) {
  // The lookup uses the window's dynamic type, so a subclass of a registered window finds no view
  // unless it is registered itself.
  Registration* registration = Find(std::type_index(typeid(window)));
  if (registration == nullptr) return nullptr;
  auto view = Acquire(*registration);
  try {
    // Show comes first because it builds the view or rebuilds it for a new zoom, so binding finds
    // a current surface. The Tick then fills the view before its first render.
    view->Show();
    view->BindController(&window);
    view->Tick();
  } catch (...) {
    // A view that failed half-way is not pooled again.
    try {
      view->UnbindController();
      view->Hide();
    } catch (const std::exception& e) {
      Utils::Println(e);
    }
    // Rethrown so that Update or PaintInPlaceOf can list the window as failed.
    throw;
  }
  // Added only after every step succeeded, so a view that threw never appears in bound. The weak
  // pointer lets Release tell later whether the window still exists.
  bound.push_back(Binding{&window, window.weak_from_this(), std::type_index(typeid(window)), view});
  return view;
}

std::shared_ptr<UguiView<>> UguiViews::Acquire(Registration& registration) {
  if (!registration.Idle.empty()) {
    auto view = std::move(registration.Idle.back());
    registration.Idle.pop_back();
    return view;
  }
  return registration.Create();
}

void UguiViews::Release(UiContainer* window) {
  auto it =
      std::find_if(bound.begin(), bound.end(), [window](const Binding& b) { return b.window == window; });
  if (it == bound.end()) return;
  // The binding leaves bound before the view's unbind and hide hooks run, so a lookup made from
  // them no longer finds it.
  Binding binding = std::move(*it);
  bound.erase(it);
  // A window destroyed since it left the stack is no longer read.
  if (binding.alive.expired()) {
    binding.view->ForgetController();
  } else {
    binding.view->UnbindController();
  }
  binding.view->Hide();
  // Uses the stored type because the window may already be destroyed. If the type has no
  // registration, the view is not pooled and this reference to it ends here.
  if (Registration* registration = Find(binding.type)) registration->Idle.push_back(std::move(binding.view));
}

void UguiViews::HideAll() {
  UguiLoadingProgressBarView::HideInPlace();
  while (!bound.empty()) Release(bound.front().window);
}

bool UguiViews::PaintInPlaceOf(UiContainer& window, Graphics& g) {
  if (!IsActive()) return false;
  // A window that already failed this frame is not bound again, so it paints itself for the rest
  // of the frame.
  if (std::find(failed.begin(), failed.end(), &window) != failed.end()) return false;
  std::shared_ptr<UguiView<>> view;
  try {
    // Also binds a window that joined the stack after this frame's Update.
    view = ViewFor(window);
  } catch (const std::exception& e) {
    Utils::Println(e);
    failed.push_back(&window);
    return false;
  }
  if (!view) return false;
  // Sends out what the immediate layer has queued, so the view is drawn over it.
  g.FlushLayer();
  try {
    view->Render();
  } catch (const std::exception& e) {
    Utils::Println(e);
    return false;
  }
  return true;
}

void UguiViews::NoteInputHandled() {
  // The mark holds until the next Update. Input noted in frame 7 makes Render refresh fully during
  // frame 7, and stops counting once Update moves to 8.
  inputFrame = frameNumber;
}

bool UguiViews::InputHandledThisFrame() {
  return inputFrame == frameNumber;
}

bool UguiViews::IsPointerOverInteractiveView() {
  const RetainedEventSystem* events = RetainedEventSystem::Current();
  return events != nullptr && events->IsPointerOverInteractiveElement();
}

bool UguiViews::PressInteractiveView() {
  RetainedEventSystem* events = RetainedEventSystem::Current();
  return events != nullptr && events->PointerPressed();
}

void UguiViews::ReleaseInteractiveView() {
  if (RetainedEventSystem* events = RetainedEventSystem::Current()) events->PointerReleased();
}

bool UguiViews::IsTextInputFocused() {
  const RetainedEventSystem* events = RetainedEventSystem::Current();
  if (events == nullptr) return false;
  auto selected = events->Selected();
  // A field that is still selected but sits in a hidden hierarchy does not count as focused.
  if (!selected || !selected->ActiveInHierarchy()) return false;
  const auto* field = selected->GetBehaviour<RetainedInteractive>();
  return field != nullptr && field->isTextField && field->acceptsInput;
}

void UguiViews::CreateEventSystem() {
  RetainedEventSystem::Create("Nuvero EventSystem");
}

void UguiViews::ResetForTests() {
  registrations.clear();
  bound.clear();
  present.clear();
  released.clear();
  failed.clear();
  initialized = false;
  enabled = true;
  frameNumber = 0;
  // Differs from frame 0, so no input counts as handled before the first note.
  inputFrame = -1;
  UguiLoadingProgressBarView::ResetForTests();
  UguiHud::ResetForTests();
}

}  // namespace Nuvero::Game
