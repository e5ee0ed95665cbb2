#pragma once

#include "render/SavedClip.h"
#include "ui/UiComponent.h"

namespace Nuvero::Game {

class UiContainer;
class HudPanelLink;

// A component placed in a container: its position is relative to the container.
class UiControl : public UiComponent {
 public:
  UiControl() = default;
  UiControl(int32_t x, int32_t y, int32_t w, int32_t h, UiContainer* owner = nullptr)
      : UiComponent(x, y, w, h), parent(owner) {}

  void UpdateKey() override {}
  int32_t GetScreenX() const override;
  int32_t GetScreenY() const override;
  // Saves the drawing origin and clip, then moves into the view clipped to
  // what of it the current clip shows.
  void BeginScrollView(Graphics& g, ScrollView& view) override;
  // Restores the saved clip; the origin is the saved one plus the control's
  // screen position.
  void EndScrollView(Graphics& g) override;
  virtual void SetDisabled(bool disabled) { isDisabled = disabled; }
  virtual void SetHidden(bool hidden) { isHidden = hidden; }

  UiContainer* parent = nullptr;
  bool hasFocus = false;
  bool isDisabled = false;
  bool isHidden = false;
  // The HUD panel the control belongs to; the panel paints it, not the frame loop.
  HudPanelLink* hudPanel = nullptr;
  // What BeginScrollView found, for EndScrollView.
  SavedClip savedClip;
};

}  // namespace Nuvero::Game
