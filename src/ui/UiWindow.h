#pragma once

#include <memory>
#include <string>

#include "ui/UiContainer.h"

namespace Nuvero::Game {

class MainScreen;
class WindowDragHandle;

// A window of a screen's window stack: a title bar to drag it by, an optional
// footer bar, a close button, and the standard action ids. Layer 3 by default.
class UiWindow : public UiContainer {
 public:
  UiWindow() { layer = 3; }
  explicit UiWindow(MainScreen* owner) : screen(owner) { layer = 3; }

  void UpdateKey() override {}
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion&, int32_t, int32_t) override {}
  void DispatchAction(int32_t actionId, std::any data, UiComponent* sender) override;
  void DispatchActionHold(int32_t, std::any) override {}
  virtual int32_t GetContentTop() const { return 29; }
  // Runs once whenever the window leaves its screen's stack, just before it leaves.
  virtual void OnClose() {}
  // OnClose, unless it is already running for this window; a failing hook is logged.
  void RunCloseHook();

  // Sizes the window, centres it on the screen and gives it a close button.
  void SetWindowSize(int32_t w, int32_t h);
  std::shared_ptr<Button> CreateCloseButton();
  void RemoveCloseButton();
  std::shared_ptr<Button> AddCenterButton(const std::u16string& text, int32_t actionId);
  std::shared_ptr<Button> AddLeftButton(const std::u16string& text, int32_t actionId);
  std::shared_ptr<Button> AddRightButton(const std::u16string& text, int32_t actionId);
  std::shared_ptr<TextBox> AddWindowTextBox(int32_t x, int32_t unusedY, int32_t unusedWidth,
                                            const std::u16string& hint, int32_t unusedActionId);
  std::shared_ptr<CheckBox> AddWindowCheckBox(int32_t x, int32_t y, const std::u16string& text,
                                              int32_t actionId);
  int32_t GetContentHeight() const;
  void AddDragRegions(std::vector<TouchRegion>& regions);
  // Every window of this layer leaves the stack, each after its OnClose; a window not on its
  // screen's stack still runs its own.
  void Close();

  // The screen whose stack holds the window; a window made without one uses
  // the current screen.
  MainScreen* screen = nullptr;
  std::shared_ptr<WindowDragHandle> dragHandle;
  std::shared_ptr<Button> closeButton;
  bool hasFooterBar = false;

 protected:
  MainScreen* Screen() const;

 private:
  bool closeHookRunning = false;
};

// The base of the feature windows: layer 1, no footer bar.
class FeatureWindow : public UiWindow {
 public:
  FeatureWindow() { layer = 1; }
  explicit FeatureWindow(MainScreen* owner) : UiWindow(owner) { layer = 1; }
};

}  // namespace Nuvero::Game
