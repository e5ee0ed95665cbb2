#pragma once

#include <memory>
#include <vector>

#include "ui/UiControl.h"

namespace Nuvero::Game {

// A component with controls, a popup slot and input entry points. Screens and
// windows are containers; the frame loop ticks, paints and feeds them.
class UiContainer : public UiComponent {
 public:
  using UiComponent::UiComponent;

  // Hides the controls of every window while a map loads.
  static bool hideControls;

  // Window layer: 0 the screen, 1 feature windows, 2 secondary windows, 3
  // ordinary windows, 4 dialogs and the loading indicator, 5 the virtual keyboard.
  int32_t layer = 3;
  std::vector<std::shared_ptr<UiControl>> controls;
  std::shared_ptr<UiControl> popup;

  virtual void AddControl(std::shared_ptr<UiControl> control);
  virtual void RemoveControl(const std::shared_ptr<UiControl>& control);

  // Each tick, in this order: touch regions from scratch, update, key update.
  virtual void RebuildAllTouchRegions() {}
  virtual void UpdateAll() { Update(); }
  virtual void UpdateAllKeys() {}

  // Input in game units; true when the container used the key.
  virtual bool OnKeyPressed(int32_t) { return false; }
  virtual bool OnKeyTyped(char16_t) { return false; }
  virtual bool OnKeyReleased(int32_t) { return false; }
  virtual void OnPointerPressed(int32_t, int32_t) {}
  virtual void OnPointerDragged(int32_t, int32_t) {}
  virtual void OnPointerReleased(int32_t, int32_t) {}
};

}  // namespace Nuvero::Game
