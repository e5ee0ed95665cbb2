#pragma once

#include <string>

#include "features/quests/MapWindow.h"
#include "views/UguiTabbedWindowView.h"

namespace Nuvero::Game {

// The map window on the retained layer: its four tabs as pages (the current map, the world map,
// the territories and the quick finder); taps still go to the window's own touch regions.
class UguiMapView : public UguiTabbedWindowView<MapWindow> {
 public:
  static constexpr int32_t NoPendingImageLoad = MapWindow::NoImageLoad;

  std::string ViewName() const override { return "Nuvero Map"; }
  // The window's picture work of the frame; a picture that came in this frame is shown at once.
  void RunFrameLogic(MapWindow& window) override;

 protected:
  void AddTabPages() override;
};

}  // namespace Nuvero::Game
