/*
 * Splits a window into a tab strip and pages that decide for themselves whether they are shown.
 * BuildContent creates the strip, records the layer for pages and then calls AddTabPages, where a
 * subclass registers them through AddTabPage. Later refreshes and island painting are passed on to
 * the registered pages in the order they were added.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/TabbedWindow.h"
#include "views/UguiDraw.h"
#include "views/UguiLazySection.h"
#include "views/UguiWindowTabStrip.h"
#include "views/UguiWindowView.h"

namespace Nuvero::Game {

template <typename TWindow>
class UguiTabbedWindowView;

// One page of a tabbed window view: built the first time its tab is shown and
// kept afterwards (hidden while other tabs are shown).
template <typename TWindow>
class UguiTabPage : public UguiLazySection<TWindow> {
 public:
  using Node = Engine::Platform::RetainedNode;
  // IsShownFor gives this value no special meaning, so a page meant for several tabs has to
  // override that test.
  static constexpr int32_t AnyTab = -1;

  UguiTabPage(std::string pageName, int32_t tabIndex)
      : UguiLazySection<TWindow>(std::move(pageName)), tab(tabIndex) {}

  int32_t TabIndex() const { return tab; }

  virtual bool IsShownFor(TWindow& window) { return window.GetSelectedTab() == tab; }

  // Must run before Island, which goes through the stored view. The view is not owned; it owns the
  // page instead.
  void Attach(UguiTabbedWindowView<TWindow>* owner, Node* page) {
    view = owner;
    this->AttachRoot(page);
  }
  void RefreshPage(TWindow& window) { this->RefreshShown(window, IsShownFor(window)); }
  void PaintPageIslands(TWindow& window) { this->PaintShownIslands(window); }
  std::unique_ptr<UguiWindowIsland> Island(Node* parent, const std::string& islandName) {
    return view->WindowIsland(parent, islandName);
  }

 private:
  int32_t tab;
  UguiTabbedWindowView<TWindow>* view = nullptr;
};

// A window view with a tab strip and lazily built tab pages.
template <typename TWindow>
class UguiTabbedWindowView : public UguiWindowView<TWindow> {
 public:
  using Node = Engine::Platform::RetainedNode;
  using Page = UguiTabPage<TWindow>;

  UguiWindowTabStrip* TabStrip() const { return tabStrip.get(); }
  const std::vector<std::unique_ptr<Page>>& Pages() const { return pages; }

  // Needs pageLayer, so it can be called only once BuildContent has set it. The page is attached
  // before the move, which leaves the local pointer empty.
  void AddTabPage(std::unique_ptr<Page> page) {
    page->Attach(this, UguiDraw::Group(pageLayer, page->Name(), 0, 0));
    pages.push_back(std::move(page));
  }

 protected:
  void BuildContent(Node* content) override {
    tabStrip = UguiWindowTabStrip::Create(this->FrameLayer(), "tabs");
    pageLayer = content;
    // Dropping the old pages keeps a repeated build from registering them twice.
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
    // Pages of other tabs are refreshed too, because that call is how they learn they are no
    // longer shown.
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
