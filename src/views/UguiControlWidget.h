#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/RetainedNode.h"
#include "ui/UiControl.h"

namespace Nuvero::Game {

class Graphics;
class UguiIsland;

template <typename TControl = void>
class UguiControlWidget;

// The retained counterpart of one legacy control: a group placed at the
// control's screen position and refreshed from its public state every frame.
// Display only: a widget reads its control and never writes it.
template <>
class UguiControlWidget<void> {
 public:
  using Node = Engine::Platform::RetainedNode;

  UguiControlWidget(Node* parent, const std::string& name);
  virtual ~UguiControlWidget();
  UguiControlWidget(const UguiControlWidget&) = delete;
  UguiControlWidget& operator=(const UguiControlWidget&) = delete;

  virtual UiControl* Control() const = 0;
  virtual void Bind(UiControl* control) = 0;
  virtual void Unbind() = 0;
  virtual void Refresh() = 0;
  virtual void PaintIslands() {}

  Node* Root() const { return root; }
  // Places the widget at the legacy screen position (x, y).
  void MoveTo(int32_t x, int32_t y);
  // An island under the root whose drawing stays in screen coordinates.
  UguiIsland* AbsoluteIsland(const std::string& name);
  // Opens a frame of such an island; the frame start moves the island's root,
  // which is then put back at minus the widget's position.
  Graphics& BeginAbsoluteIsland(UguiIsland& island);
  // Destroys the root with everything below it (for a widget hosted outside a mirror).
  void Destroy();
  static bool IsFirstRegionPressed(const UiControl& control);

  int32_t PlacedX() const { return placedX; }
  int32_t PlacedY() const { return placedY; }

 private:
  int32_t placedX = 0;
  int32_t placedY = 0;
  std::unique_ptr<std::vector<std::unique_ptr<UguiIsland>>> absoluteIslands;
  Node* root;
};

// A widget bound to one control type.
template <typename TControl>
class UguiControlWidget : public UguiControlWidget<void> {
 public:
  using UguiControlWidget<void>::UguiControlWidget;

  UiControl* Control() const override { return target; }
  void Bind(UiControl* control) override {
    if (control == nullptr) {
      target = nullptr;
      return;
    }
    target = &dynamic_cast<TControl&>(*control);
  }
  void Unbind() override { target = nullptr; }
  void Refresh() override {
    if (target != nullptr) Refresh(*target);
  }
  virtual void Refresh(TControl& control) = 0;

  TControl* Target() const { return target; }
  void SetTarget(TControl* value) { target = value; }

 private:
  TControl* target = nullptr;
};

// The registry of widget factories by exact control type.
class UguiControlWidgets {
 public:
  using Node = Engine::Platform::RetainedNode;
  using CreateFunction = std::function<std::unique_ptr<UguiControlWidget<>>(Node* parent)>;
  using Predicate = std::function<bool(UiControl& control)>;

  class Factory {
   public:
    Factory(CreateFunction createFunction, Predicate acceptsPredicate)
        : create(std::move(createFunction)), accepts(std::move(acceptsPredicate)) {}
    std::unique_ptr<UguiControlWidget<>> Create(Node* parent) const { return create(parent); }
    bool Accepts(UiControl& control) const { return !accepts || accepts(control); }

   private:
    CreateFunction create;
    Predicate accepts;
  };

  static void Initialize();
  template <typename TControl>
  static void Register(CreateFunction create, std::function<bool(TControl&)> accepts = {}) {
    Initialize();
    Predicate wrapped;
    if (accepts) {
      wrapped = [accepts = std::move(accepts)](UiControl& control) {
        return accepts(dynamic_cast<TControl&>(control));
      };
    }
    Factories()[std::type_index(typeid(TControl))] =
        std::make_shared<const Factory>(std::move(create), std::move(wrapped));
  }
  // Every control of exactly TControl shown by a new TWidget(parent).
  template <typename TControl, typename TWidget>
  static void RegisterWidget() {
    Register<TControl>([](Node* parent) { return std::make_unique<TWidget>(parent); });
  }
  // The factory for the control's exact type when it accepts the control.
  static std::shared_ptr<const Factory> FactoryFor(UiControl& control);
  static void ResetForTests();

 private:
  static std::unordered_map<std::type_index, std::shared_ptr<const Factory>>& Factories();
  static bool initialized;
};

}  // namespace Nuvero::Game
