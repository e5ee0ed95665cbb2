#pragma once

#include <memory>

#include "views/hud/UguiHudClip.h"
#include "views/hud/UguiHudControlItem.h"
#include "views/hud/UguiHudElement.h"

namespace Nuvero::Game {

// The base of the controls of a HUD panel that have a retained item of their
// own (quest tracker, party list): elements created under Content(), run
// through the frame protocol in list order, clipped with the panel.
class UguiHudRetainedItem : public UguiHudControlItem {
 public:
  UguiHudRetainedItem(Node* parent, UiControl& control, ItemKind kind);

  Node* Root() const override { return clip.Root(); }
  Node* Content() const { return clip.Content(); }
  void BeginFrame() override { elements.BeginFrame(); }
  void EndFrame() override { elements.EndFrame(); }
  void Draw(const UguiHudClipRect& panelClip) override;
  virtual void DrawContent() = 0;

  template <typename T>
  T* Add(std::unique_ptr<T> element) {
    return elements.Add(std::move(element));
  }

 private:
  UguiHudElementList elements;
  UguiHudClip clip;
};

}  // namespace Nuvero::Game
