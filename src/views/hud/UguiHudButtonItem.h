#pragma once

#include <memory>

#include "views/hud/UguiHudClip.h"
#include "views/hud/UguiHudControlItem.h"

namespace Nuvero::Game {

class UguiButtonWidget;

// A plain HUD button shown through a retained button widget, under a clip
// that follows its panel's animation.
class UguiHudButtonItem : public UguiHudControlItem {
 public:
  UguiHudButtonItem(Node* parent, Button& button);
  ~UguiHudButtonItem() override;

  // Exactly a Button (no subclass) without an overlay effect.
  static bool Supports(const Button& button);

  Node* Root() const override { return clip.Root(); }
  void BeginFrame() override { used = false; }
  void EndFrame() override {
    if (!used) SetShown(false);
  }
  void Draw(const UguiHudClipRect& panelClip) override;
  void SetShown(bool visible);
  bool IsShown() const { return shown; }
  UguiButtonWidget& Widget() const { return *widget; }

 private:
  UguiHudClip clip;
  std::unique_ptr<UguiButtonWidget> widget;
  bool used = false;
  bool shown = true;
};

}  // namespace Nuvero::Game
