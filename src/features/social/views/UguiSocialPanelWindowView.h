#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "features/social/views/UguiSocialElements.h"
#include "views/UguiDraw.h"
#include "views/UguiLabel.h"
#include "views/UguiWindowView.h"

namespace Nuvero::Game {

// A social window shown on the panel frame of its legacy painting (fill 80, corners 55, edges
// 56) instead of the standard window frame.
template <typename TWindow>
class UguiSocialPanelWindowView : public UguiWindowView<TWindow> {
 public:
  using Node = Engine::Platform::RetainedNode;
  static constexpr int32_t PanelFillIconId = 80;
  static constexpr int32_t RegularFont = 0;

  // An empty white label in the regular font.
  static UguiLabel* WhiteText(Node* parent, const std::string& name, int32_t x, int32_t y, int32_t align) {
    return UguiDraw::Text(parent, name, RegularFont, u"", x, y, align, UguiSocialText::White);
  }
  UguiSocialFrame* Panel() const { return panel.get(); }

 protected:
  void BuildFrame(Node* layer) override { panel = std::make_unique<UguiSocialFrame>(layer, "panel"); }
  void RefreshFrame(TWindow& window) override {
    panel->Panel(0, 0, window.width, window.height, PanelFillIconId);
  }

 private:
  std::unique_ptr<UguiSocialFrame> panel;
};

}  // namespace Nuvero::Game
