#pragma once

#include <memory>
#include <string>

#include "features/events/LatHinh.h"
#include "views/UguiWindowView.h"

namespace Nuvero::Game {

class UguiWindowIsland;

// The card flip in the retained layer: the window's frame with its title and the card board, whose
// drawing list the window rebuilds once a frame and replays on an island over the window.
class UguiLatHinhView : public UguiWindowView<LatHinh> {
 public:
  UguiLatHinhView();
  ~UguiLatHinhView() override;

  std::string ViewName() const override { return "Nuvero Lat Hinh"; }
  UguiWindowIsland* Board() const { return board.get(); }

 protected:
  void BuildContent(Node* content) override;
  void RefreshFrame(LatHinh& window) override;
  void RunFrameLogic(LatHinh& window) override;
  // A failing replay still closes the island before it goes on to the caller.
  void PaintContentIslands(LatHinh& window) override;

 private:
  std::unique_ptr<UguiWindowIsland> board;
};

}  // namespace Nuvero::Game
