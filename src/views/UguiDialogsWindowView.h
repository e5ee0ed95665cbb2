#pragma once

#include <cstdint>
#include <memory>

#include "views/UguiPanelFrame.h"
#include "views/UguiWindowView.h"

namespace Nuvero::Game {

// The base of the dialog views: the window view with the dialog's bordered
// panel on the frame layer. A view asks for its chrome anew each frame in
// RefreshChrome; what it does not ask for (window frame, panel) is hidden.
template <typename TWindow>
class UguiDialogsWindowView : public UguiWindowView<TWindow> {
 public:
  using Node = typename UguiWindowView<TWindow>::Node;
  // The inner panel under the title of a framed dialog, where the frame of style 2 paints it.
  static constexpr int32_t InnerPanelX = 6;
  static constexpr int32_t InnerPanelY = 33;
  static constexpr int32_t InnerPanelWidthTrim = 12;
  static constexpr int32_t InnerPanelHeightTrim = 48;
  static constexpr int32_t InnerPanelFillIconId = -11;
  static constexpr int32_t InnerPanelCornerIconId = 55;
  static constexpr int32_t InnerPanelEdgeIconId = 56;

  UguiPanelFrame* Panel() const { return panel.get(); }

  void SetPanel(int32_t x, int32_t y, int32_t width, int32_t height, int32_t fillIconId, int32_t cornerIconId,
                int32_t edgeIconId) {
    SetPanel(x, y, width, height, fillIconId, cornerIconId, edgeIconId, UguiPanelFrame::DefaultInset,
             UguiPanelFrame::DefaultInset);
  }
  void SetPanel(int32_t x, int32_t y, int32_t width, int32_t height, int32_t fillIconId, int32_t cornerIconId,
                int32_t edgeIconId, int32_t insetX, int32_t insetY) {
    panel->Set(x, y, width, height, fillIconId, cornerIconId, edgeIconId, insetX, insetY);
    panelRequested = true;
  }
  // The inner panel of a window of that size, in its usual tiles.
  void SetInnerPanel(int32_t windowWidth, int32_t windowHeight) {
    SetPanel(InnerPanelX, InnerPanelY, windowWidth - InnerPanelWidthTrim, windowHeight - InnerPanelHeightTrim,
             InnerPanelFillIconId, InnerPanelCornerIconId, InnerPanelEdgeIconId);
  }

 protected:
  void BuildFrame(Node* layer) override {
    panel = UguiPanelFrame::Create(layer, "panel");
    panel->SetVisible(false);
  }
  void RefreshFrame(TWindow& window) override {
    panelRequested = false;
    RefreshChrome(window);
    panel->SetVisible(panelRequested);
  }
  virtual void RefreshChrome(TWindow&) {}

 private:
  std::unique_ptr<UguiPanelFrame> panel;
  bool panelRequested = false;
};

}  // namespace Nuvero::Game
