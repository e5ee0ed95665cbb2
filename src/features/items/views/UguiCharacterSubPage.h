#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/RetainedNode.h"
#include "views/UguiDraw.h"
#include "views/UguiIsland.h"
#include "views/UguiLazySection.h"

namespace Nuvero::Game {

template <typename TWindow>
class UguiCharacterSubPageSet;

// One section of a page that shows one section at a time, chosen by the legacy window's side tab:
// its group is hidden until the section is first shown, its elements are built then and kept.
template <typename TWindow>
class UguiCharacterSubPage : public UguiLazySection<TWindow> {
 public:
  using Node = Engine::Platform::RetainedNode;
  using IslandFactory =
      std::function<std::unique_ptr<UguiWindowIsland>(Node* parent, const std::string& name)>;

  UguiCharacterSubPage(std::string pageName, int32_t sideTabIndex)
      : UguiLazySection<TWindow>(std::move(pageName)), index(sideTabIndex) {}

  int32_t Index() const { return index; }

  void Attach(Node* parent, IslandFactory factory) {
    islandFactory = std::move(factory);
    this->AttachRoot(UguiDraw::Group(parent, this->Name(), 0, 0));
  }
  void RefreshSubPage(TWindow& window, bool show) { this->RefreshShown(window, show); }
  void PaintSubPageIslands(TWindow& window) { this->PaintShownIslands(window); }
  // A legacy-painting island whose origin is the view's surface.
  std::unique_ptr<UguiWindowIsland> Island(Node* parent, const std::string& islandName) {
    return islandFactory ? islandFactory(parent, islandName) : nullptr;
  }

 private:
  int32_t index;
  IslandFactory islandFactory;
};

// The sections of one page: the one whose index equals the selected side tab is shown and
// refreshed, the others are hidden without being built or refreshed.
template <typename TWindow>
class UguiCharacterSubPageSet {
 public:
  using Node = Engine::Platform::RetainedNode;
  using Page = UguiCharacterSubPage<TWindow>;
  using IslandFactory = typename Page::IslandFactory;

  UguiCharacterSubPageSet(Node* parent, const std::string& name, IslandFactory factory)
      : root(UguiDraw::Group(parent, name, 0, 0)), islandFactory(std::move(factory)) {}

  Node* Root() const { return root; }
  const std::vector<std::unique_ptr<Page>>& Pages() const { return pages; }

  Page* Add(std::unique_ptr<Page> page) {
    page->Attach(root, islandFactory);
    pages.push_back(std::move(page));
    return pages.back().get();
  }
  void Refresh(TWindow& window, int32_t selectedIndex) {
    for (auto& page : pages) page->RefreshSubPage(window, page->Index() == selectedIndex);
  }
  void PaintIslands(TWindow& window) {
    for (auto& page : pages) page->PaintSubPageIslands(window);
  }

 private:
  Node* root;
  IslandFactory islandFactory;
  std::vector<std::unique_ptr<Page>> pages;
};

}  // namespace Nuvero::Game
