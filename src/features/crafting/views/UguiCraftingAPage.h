#pragma once

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "core/Utils.h"
#include "features/crafting/views/UguiCraftingAPageKit.h"
#include "views/UguiTabbedWindowView.h"

namespace Nuvero::Game {

// The crafting tab (tab 0) of a crafting window's view. A page makes its elements once, in
// BuildPage, the first time the tab is shown; then every frame RefreshPage places them from the
// window's state and shows the lines whose condition holds: the lines it did not show are hidden
// afterwards. A failing refresh is logged and the frame goes on.
template <typename TWindow>
class UguiCraftingAPage : public UguiTabPage<TWindow>, public UguiCraftingAPageKit {
 public:
  using Node = Engine::Platform::RetainedNode;

  explicit UguiCraftingAPage(std::string name) : UguiTabPage<TWindow>(std::move(name), CraftTabIndex) {}

  void Build(Node* page) final {
    ForgetElements();
    BuildPage(page);
  }
  void Refresh(TWindow& window) override {
    struct EndOfFrame {
      UguiCraftingAPage& page;
      ~EndOfFrame() { page.EndLines(); }
    } end{*this};
    BeginLines();
    try {
      RefreshPage(window);
    } catch (const std::exception& error) {
      Utils::Println(error, "UguiCraftingAPage.Refresh " + this->Name());
    }
  }
  void PaintIslands(TWindow& window) override {
    PaintElementIslands();
    PaintPageIslands(window);
  }

  // An effect over a window island of the page's view.
  std::unique_ptr<UguiCraftingAEffect> Effect(Node* parent, const std::string& name) {
    return std::make_unique<UguiCraftingAEffect>(this->Island(parent, name));
  }

 protected:
  virtual void BuildPage(Node* page) = 0;
  virtual void RefreshPage(TWindow& window) = 0;
  virtual void PaintPageIslands(TWindow&) {}
};

}  // namespace Nuvero::Game
