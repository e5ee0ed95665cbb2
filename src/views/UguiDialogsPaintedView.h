#pragma once

#include <memory>

#include "render/Graphics.h"
#include "views/UguiIsland.h"

namespace Nuvero::Game {

// A dialog view that replays the window's own painting on an island, for the
// dialogs whose retained parts are still to come. TBase is the view base the
// dialog's own view derives from.
template <typename TBase, typename TWindow>
class UguiDialogsPaintedView : public TBase {
 public:
  using Node = typename TBase::Node;

 protected:
  void BuildContent(Node* content) override { painted = this->WindowIsland(content, "painted"); }
  void PaintContentIslands(TWindow& window) override {
    Graphics& g = painted->Begin();
    window.Paint(g);
    painted->End();
  }

 private:
  std::unique_ptr<UguiWindowIsland> painted;
};

}  // namespace Nuvero::Game
