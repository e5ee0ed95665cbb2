#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/TabbedWindow.h"
#include "views/UguiDraw.h"
#include "views/UguiWindowTabStrip.h"
#include "views/UguiWindowView.h"

namespace Nuvero::Game {

template <typename TWindow>
class UguiTabbedWindowView;

// One page of a tabbed window view: built the first time its tab is shown and
// kept afterwards (hidden while other tabs are shown).
template <typename TWindow>
class UguiTabPage {
 public:
  using Node = Engine::Platform::RetainedNode;
  static constexpr int32_t AnyTab = -1;

  UguiTabPage(std::string pageName, int32_t tabIndex) : name(std::move(pageName)), tab(tabIndex) {}
  virtual ~UguiTabPage() = default;

  const std::string& Name() const { return name; }
  int32_t TabIndex() const { return tab; }
  Node* Root() const { return root; }
  bool IsShown() const { return shown; }
  bool IsBuilt() const { return built; }

  virtual bool IsShownFor(TWindow& window) { return window.GetSelectedTab() == tab; }
  virtual void Build(Node* page) = 0;
  virtual void Refresh(TWindow&) {}
  virtual void PaintIslands(TWindow&) {}

  void Attach(UguiTabbedWindowView<TWindow>* owner, Node* page) {
    view = owner;
    root = page;
    built = false;
    shown = false;
    UguiDraw::SetVisible(root, false);
  }
  void RefreshPage(TWindow& window) {
    shown = IsShownFor(window);
    UguiDraw::SetVisible(root, shown);
    if (!shown) return;
    if (!built) {
      built = true;
      Build(root);
    }
    Refresh(window);
  }
  void PaintPageIslands(TWindow& window) {
    if (shown && built) PaintIslands(window);
  }
  std::unique_ptr<UguiWindowIsland> Island(Node* parent, const std::string& islandName) {
    return view->WindowIsland(parent, islandName);
  }

 private:
  std::string name;
  int32_t tab;
  UguiTabbedWindowView<TWindow>* view = nullptr;
  Node* root = nullptr;
  bool shown = false;
  bool built = false;
};

// A window view with a tab strip and lazily built tab pages.
template <typename TWindow>
class UguiTabbedWindowView : public UguiWindowView<TWindow> {
 public:
  using Node = Engine::Platform::RetainedNode;
  using Page = UguiTabPage<TWindow>;

  UguiWindowTabStrip* TabStrip() const { return tabStrip.get(); }
  const std::vector<std::unique_ptr<Page>>& Pages() const { return pages; }

  void AddTabPage(std::unique_ptr<Page> page) {
    page->Attach(this, UguiDraw::Group(pageLayer, page->Name(), 0, 0));
    pages.push_back(std::move(page));
  }

 protected:
  void BuildContent(Node* content) override {
    tabStrip = UguiWindowTabStrip::Create(this->FrameLayer(), "tabs");
    pageLayer = content;
    pages.clear();
    AddTabPages();
  }
  void RefreshFrame(TWindow&) override {
    this->SetFrame(std::u16string(), UguiWindowView<TWindow>::TitleNone);
  }
  void RefreshContent(TWindow& window) override {
    if (PaintsTabStrip(window)) {
      tabStrip->Refresh(window);
    } else {
      tabStrip->SetVisible(false);
    }
    for (auto& page : pages) page->RefreshPage(window);
  }
  void PaintContentIslands(TWindow& window) override {
    for (auto& page : pages) page->PaintPageIslands(window);
  }
  virtual void AddTabPages() {}
  virtual bool PaintsTabStrip(TWindow&) { return true; }

 private:
  std::vector<std::unique_ptr<Page>> pages;
  Node* pageLayer = nullptr;
  std::unique_ptr<UguiWindowTabStrip> tabStrip;
};

}  // namespace Nuvero::Game
