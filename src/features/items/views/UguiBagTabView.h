#pragma once

#include <memory>

#include "data/Caption.h"
#include "features/items/views/UguiBagTabPage.h"
#include "views/UguiTabbedWindowView.h"

namespace Nuvero::Game {

// The view base of every window whose last tab is the player's bag: it adds the bag page first;
// a derived view adds its own pages after it. A window whose only tab is the bag gets the frame
// titled "Túi" and no tab strip.
template <typename TWindow>
class UguiBagTabView : public UguiTabbedWindowView<TWindow> {
 public:
  using Base = UguiTabbedWindowView<TWindow>;

  static bool IsBagOnly(const TWindow& window) { return window.GetLastTabIndex() < 1; }

 protected:
  void RefreshFrame(TWindow& window) override {
    if (IsBagOnly(window)) {
      this->SetFrame(Localization::Caption::bag, UguiWindowView<TWindow>::TitleCenter);
    } else {
      Base::RefreshFrame(window);
    }
  }
  void AddTabPages() override { this->AddTabPage(std::make_unique<UguiBagTabPage<TWindow>>()); }
  bool PaintsTabStrip(TWindow& window) override { return window.GetLastTabIndex() > 0; }
};

}  // namespace Nuvero::Game
