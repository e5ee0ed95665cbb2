/*
 * Lays out an exchange window from its recipe data: tabs, title, scrolling recipe rows and a note.
 * BuildContent creates the parts once per content node, and RefreshContent then copies the
 * window's current state into them, leaving the reading of each recipe to the subclass through
 * RefreshEntry. TEntry must be constructible from a node pointer and offer Row(), through which
 * rows are shown, hidden and painted.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "features/shops/views/UguiShopsExchangeTabs.h"
#include "features/shops/views/UguiShopsRowPool.h"
#include "render/GameFont.h"
#include "ui/ScrollView.h"
#include "views/UguiDraw.h"
#include "views/UguiLabel.h"
#include "views/UguiScrollArea.h"
#include "views/UguiWindowView.h"

namespace Nuvero::Game {

// The view both exchange counters share: the tab strip, the title, the recipe rows the list
// shows (pooled by row index) and the note under the list. TEntry is the counter's own row,
// which reads a recipe into its UguiShopsRecipeRow (`Row()`).
template <typename TWindow, typename TEntry>
class UguiShopsExchangeView : public UguiWindowView<TWindow> {
 public:
  using Node = Engine::Platform::RetainedNode;
  using Recipe = typename TWindow::Recipe;

  static constexpr int32_t TitleY = 42;
  static constexpr int32_t TitleColor = static_cast<int32_t>(0xFFFFF600u);
  static constexpr int32_t NoteX = 22;
  // Measured up from the window's bottom edge: a window 240 high has its note at y 209.
  static constexpr int32_t NoteBottomInset = 31;
  static constexpr int32_t NoteColor = static_cast<int32_t>(0xFFFFFFFFu);
  static constexpr int32_t RowTopOffset = 4;

  UguiShopsExchangeTabs* Tabs() const { return tabs.get(); }
  UguiLabel* Title() const { return title; }
  UguiScrollArea* RecipeArea() const { return recipeArea.get(); }
  UguiShopsRowPool<TEntry>& Rows() { return rows; }
  UguiLabel* Note() const { return note; }

 protected:
  // Reads one recipe into its row, the row's top in the list given.
  virtual void RefreshEntry(TEntry& entry, TWindow& window, const Recipe& recipe, int32_t top) = 0;

  void BuildContent(Node* content) override {
    tabs = std::make_unique<UguiShopsExchangeTabs>(content, "tabs");
    title = UguiDraw::Text(content, "title", *GameFont::seagull, u"", 0, TitleY, UguiDraw::AlignCenter,
                           TitleColor);
    recipeArea = UguiScrollArea::Create(content, "recipes");
    Node* list = recipeArea->Content();
    // The lambda is kept by the pool after this method returns, so it copies the node pointer
    // instead of referring to the local.
    rows = UguiShopsRowPool<TEntry>([list](int32_t) { return std::make_unique<TEntry>(list); },
                                    [](TEntry& entry, bool visible) { entry.Row().SetVisible(visible); });
    note = UguiDraw::Text(content, "note", *GameFont::regular, u"", NoteX, 0, UguiDraw::AlignLeft, NoteColor);
  }

  // The frame gets an empty title; the visible one is the label that RefreshContent fills.
  void RefreshFrame(TWindow&) override { this->SetFrame(u"", UguiWindowView<TWindow>::TitleCenter); }

  void RefreshContent(TWindow& window) override {
    const auto& db = window.Db();
    tabs->Refresh(&db.tabs, window.SelectedTabIndex(), window.width);
    title->SetText(db.title);
    // The label is aligned to its centre, so half the window's width centres the title whatever
    // its length.
    title->SetPosition(window.width / 2, TitleY);
    const auto& list = window.RecipeScroll();
    recipeArea->Refresh(list.get());
    rows.Begin();
    if (list) {
      const auto& recipes = window.TabRecipes();
      for (size_t r = 0; r < recipes.size(); ++r) {
        const auto index = static_cast<int32_t>(r);
        // A null recipe is skipped but still uses up its index, so those after it keep their
        // places. With a rowHeight of 60, recipe 2 has its top at 124 whether or not recipe 1 is
        // null.
        if (!recipes[r] || !list->IsItemVisible(index)) continue;
        RefreshEntry(rows.Take(index), window, *recipes[r], index * window.rowHeight + RowTopOffset);
      }
    }
    rows.End();
    note->SetText(db.note);
    note->SetPosition(NoteX, window.height - NoteBottomInset);
  }

  void PaintContentIslands(TWindow&) override {
    for (int32_t k = 0; k < rows.Count(); ++k) rows.RowAt(k).Row().PaintIslands();
  }

 private:
  std::unique_ptr<UguiShopsExchangeTabs> tabs;
  UguiLabel* title = nullptr;
  std::unique_ptr<UguiScrollArea> recipeArea;
  // Declared after recipeArea and so destroyed before it, which means the rows go before the area
  // whose content node they were built under.
  UguiShopsRowPool<TEntry> rows;
  UguiLabel* note = nullptr;
};

}  // namespace Nuvero::Game
