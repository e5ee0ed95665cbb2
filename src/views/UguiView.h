#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/RetainedCanvas.h"
#include "platform/RetainedNode.h"
#include "render/UguiPanel.h"
#include "views/UguiControlMirror.h"
#include "views/UguiIsland.h"

namespace Nuvero::Game {

class Graphics;
class UiContainer;

template <typename TController = void>
class UguiView;

// The display-only retained mirror of one legacy window, its controller: a
// camera and canvas of its own, a surface in the legacy screen's coordinates
// (legacy pixels times the zoom level), named layers that follow the
// controller's screen position, islands and the mirror of the controller's
// legacy controls. Built once, refreshed from the controller every frame and
// rendered in its place. UguiView<> is the base of every view.
template <>
class UguiView<void> : public UguiPanel {
 public:
  using Node = Engine::Platform::RetainedNode;
  static constexpr Vector2 TopLeft{0, 1};

  ~UguiView() override;

  void Build() override;
  virtual std::string ViewName() const = 0;
  virtual void BuildView() = 0;
  virtual void Refresh() {}
  virtual void OnShown() {}
  virtual void OnHidden() {}
  virtual void PaintIslands() {}
  virtual std::pair<int32_t, int32_t> ContentOrigin() const { return {0, 0}; }
  virtual void OnSurfaceRebuilt() {}
  virtual bool Accepts(const UiContainer& controller) const = 0;
  virtual void BindController(UiContainer* controller) = 0;
  virtual void UnbindController() = 0;
  // Lets go of a controller that no longer exists, without running its unbind.
  virtual void ForgetController() = 0;

  void Show();
  void Hide();
  // The per-frame refresh.
  void Tick();
  // The in-place drawing, over what the immediate layer has drawn so far.
  void Render();
  void SyncLayout();
  void RebuildSurface();
  void CreateSurface();

  Node* Layer(const std::string& name);
  UguiIsland* Island(const std::string& name);
  UguiControlMirror* MirrorControls(const std::string& name, UguiControlMirror::OwnerSource owner);

  static int32_t Zoom();
  Node* Surface() const { return surface; }
  Node* Root() const { return root; }
  bool IsShown() const { return isShown; }
  Engine::Platform::RetainedCanvas* Canvas() const { return canvas; }
  int32_t BuiltZoom() const { return builtZoom; }

 protected:
  std::vector<Node*> layers;
  std::vector<std::unique_ptr<UguiControlMirror>> controlMirrors;
  std::vector<std::unique_ptr<UguiIsland>> islands;
  Engine::Platform::RetainedCanvas* canvas = nullptr;
  Node* root = nullptr;
  Node* surface = nullptr;
  int32_t builtZoom = 0;
  bool isShown = false;
};

// Paints a container's legacy controls with the immediate layer, by the rule of
// the paint pass (no HUD panel controls, none inside a virtual keyboard).
void PaintLegacyControls(UiContainer* controller, Graphics& g);

// A view bound to one exact controller type.
template <typename TController>
class UguiView : public UguiView<void> {
 public:
  // The bound window, or nullptr once it is gone: a window freed during the
  // frame's tick stays bound until the next update, and the late phase still
  // refreshes the view's elements in between.
  TController* Controller() const {
    if (controller != nullptr && tracked && alive.expired()) return nullptr;
    return controller;
  }
  void SetController(TController* value) { Track(value); }

  std::pair<int32_t, int32_t> ContentOrigin() const override {
    TController* c = Controller();
    if (c == nullptr) return {0, 0};
    return {c->GetScreenX(), c->GetScreenY()};
  }
  void OnSurfaceRebuilt() override {
    if (Controller() != nullptr) OnBind();
  }
  bool Accepts(const UiContainer& c) const override {
    return dynamic_cast<const TController*>(&c) != nullptr;
  }
  void BindController(UiContainer* c) override {
    TController* typed = nullptr;
    if (c != nullptr) {
      typed = dynamic_cast<TController*>(c);
      if (typed == nullptr) throw std::bad_cast();
    }
    if (typed == controller && Controller() != nullptr) return;
    if (Controller() != nullptr) OnUnbind();
    Track(typed);
    OnBind();
  }
  void UnbindController() override {
    if (Controller() != nullptr) OnUnbind();
    Track(nullptr);
  }
  void ForgetController() override { Track(nullptr); }
  virtual void OnBind() {}
  virtual void OnUnbind() {}

  UguiControlMirror* MirrorControls(const std::string& name) {
    return UguiView<void>::MirrorControls(name, [this]() -> UiContainer* { return Controller(); });
  }
  void PaintControls(Graphics& g) { PaintLegacyControls(Controller(), g); }

 private:
  // A window owned by a shared pointer is watched; one that is not (a test's
  // own) is taken as alive while bound.
  void Track(TController* value) {
    controller = value;
    alive.reset();
    tracked = false;
    if (value == nullptr) return;
    alive = value->weak_from_this();
    tracked = !alive.expired();
  }

  TController* controller = nullptr;
  std::weak_ptr<const void> alive;
  bool tracked = false;
};

}  // namespace Nuvero::Game
