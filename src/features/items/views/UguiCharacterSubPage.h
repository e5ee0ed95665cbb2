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

namespace Nuvero::Game {

template <typename TWindow>
class UguiCharacterSubPageSet;

// One section of a page that shows one section at a time, chosen by the legacy window's side tab:
// its group is hidden until the section is first shown, its elements are built then and kept.
template <typename TWindow>
class UguiCharacterSubPage {
 public:
  using Node = Engine::Platform::RetainedNode;
  using IslandFactory =
      std::function<std::unique_ptr<UguiWindowIsland>(Node* parent, const std::string& name)>;

  UguiCharacterSubPage(std::string pageName, int32_t sideTabIndex)
      : name(std::move(pageName)), index(sideTabIndex) {}
  virtual ~UguiCharacterSubPage() = default;

  const std::string& Name() const { return name; }
  int32_t Index() const { return index; }
  Node* Root() const { return root; }
  bool IsShown() const { return shown; }
  bool IsBuilt() const { return built; }

  void Attach(Node* parent, IslandFactory factory) {
    root = UguiDraw::Group(parent, name, 0, 0);
    islandFactory = std::move(factory);
    built = false;
    shown = false;
    UguiDraw::SetVisible(root, false);
  }
  void RefreshSubPage(TWindow& window, bool show) {
    shown = show;
    UguiDraw::SetVisible(root, shown);
    if (!shown) return;
    if (!built) {
      built = true;
      Build(root);
    }
    Refresh(window);
  }
  void PaintSubPageIslands(TWindow& window) {
    if (shown && built) PaintIslands(window);
  }
  // A legacy-painting island whose origin is the view's surface.
  std::unique_ptr<UguiWindowIsland> Island(Node* parent, const std::string& islandName) {
    return islandFactory ? islandFactory(parent, islandName) : nullptr;
  }

  virtual void Build(Node* root) = 0;
  virtual void Refresh(TWindow&) {}
  virtual void PaintIslands(TWindow&) {}

 private:
  std::string name;
  int32_t index;
  Node* root = nullptr;
  IslandFactory islandFactory;
  bool shown = false;
  bool built = false;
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
