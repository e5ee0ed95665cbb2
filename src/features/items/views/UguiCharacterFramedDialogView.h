#pragma once

#include <cstdint>
#include <memory>

#include "views/UguiPanelFrame.h"
#include "views/UguiWindowView.h"

namespace Nuvero::Game {

// The base of the small framed dialogs of the item windows: the dialog's panel over the whole
// window, as the dialog paints it, and no window frame. A derived view adds its own lines in
// BuildDialog and refreshes them in RefreshDialog; the dialog's buttons, choices and amount box are
// the control mirror's.
template <typename TWindow>
class UguiCharacterFramedDialogView : public UguiWindowView<TWindow> {
 public:
  using Node = Engine::Platform::RetainedNode;
  static constexpr int32_t PanelFillIconId = 80;
  static constexpr int32_t PanelCornerIconId = 55;
  static constexpr int32_t PanelEdgeIconId = 56;

  UguiPanelFrame* Panel() const { return panel.get(); }

 protected:
  void BuildContent(Node* content) override {
    panel = UguiPanelFrame::Create(content, "panel");
    BuildDialog(content);
  }
  void RefreshContent(TWindow& window) override {
    panel->Set(0, 0, window.width, window.height, PanelFillIconId, PanelCornerIconId, PanelEdgeIconId);
    RefreshDialog(window);
  }
  virtual void BuildDialog(Node* content) = 0;
  virtual void RefreshDialog(TWindow& window) = 0;

 private:
  std::unique_ptr<UguiPanelFrame> panel;
};

}  // namespace Nuvero::Game
