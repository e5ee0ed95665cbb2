#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "views/UguiTabbedWindowView.h"

namespace Nuvero::Game {

// A work tab page of the second crafting family: what it shows is a body of its own, refreshed
// from the state record the view reads off the window in each call.
template <typename TWindow, typename TBody, typename TState>
class UguiCraftingBPage : public UguiTabPage<TWindow> {
 public:
  using Node = Engine::Platform::RetainedNode;
  using StateReader = std::function<TState(TWindow&)>;

  UguiCraftingBPage(std::string name, int32_t tabIndex, StateReader stateReader)
      : UguiTabPage<TWindow>(std::move(name), tabIndex), readState(std::move(stateReader)) {}

  // The effect's island is made after the other elements, so that it is drawn over them.
  void Build(Node* page) override {
    body.Build(page);
    body.SetResultIsland(this->Island(page, "resultEffect"));
  }
  void Refresh(TWindow& window) override { body.Refresh(readState(window), window.GetContentTop()); }
  void PaintIslands(TWindow& window) override { body.PaintIslands(window, readState(window)); }
  TBody& Body() { return body; }

 private:
  StateReader readState;
  TBody body;
};

}  // namespace Nuvero::Game
