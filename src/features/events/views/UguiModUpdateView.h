/*
 * Registers a single notice page for any tab and supplies it with two callbacks that fetch the
 * notice's view and lines from the window.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "features/events/ModUpdateWindow.h"
#include "features/events/views/UguiWelfareNoticePage.h"
#include "views/UguiTabbedWindowView.h"

namespace Nuvero::Game {

// The client mod's window: its notice, shown whichever tab is selected.
class UguiModUpdateView : public UguiTabbedWindowView<ModUpdateWindow> {
 public:
  using NoticePage = UguiWelfareNoticePage<ModUpdateWindow>;

  std::string ViewName() const override { return "Nuvero Mod Update"; }

 protected:
  // The second callback hands out the address of the window's own lines, so NoticeLines has to
  // return a reference, not a temporary.
  void AddTabPages() override {
    AddTabPage(std::make_unique<NoticePage>(
        NoticePage::AnyTab, [](ModUpdateWindow& window) { return window.NoticeView(); },
        [](ModUpdateWindow& window) { return &window.NoticeLines(); }));
  }
};

}  // namespace Nuvero::Game
