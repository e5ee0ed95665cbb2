#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "features/crafting/views/UguiCraftingAPage.h"

namespace Nuvero::Game {

class GridView;
class Item;

// The placing shared by the list pages, whatever their window.
struct UguiCraftingAListLayout {
  using Node = Engine::Platform::RetainedNode;
  static constexpr int32_t InfoX = 4;
  // The grid (rows scrolled away get no cells) and the information group at (4, 0).
  static UguiCraftingAGrid& Build(UguiCraftingAPageKit& kit, Node* page, const std::string& gridName,
                                  Node*& info);
  // The grid from the legacy grid and the items, the group to (4, top); the x of the lines
  // beside the grid, `gap` past it.
  static int32_t Refresh(UguiCraftingAGrid& grid, Node* info, const GridView* view,
                         const std::vector<std::shared_ptr<Item>>& items, int32_t top, int32_t gap);
};

// A crafting page of a window that lists the items put in: their grid (rows scrolled away get no
// cells) and, to its right, an information group that stands at (4, content top) so that its
// lines are placed as the window's own painting places them.
template <typename TWindow>
class UguiCraftingAListPage : public UguiCraftingAPage<TWindow> {
 public:
  using Node = Engine::Platform::RetainedNode;
  static constexpr int32_t InfoX = UguiCraftingAListLayout::InfoX;
  static constexpr int32_t TextGap = 10;

  using UguiCraftingAPage<TWindow>::UguiCraftingAPage;

  UguiCraftingAGrid& ItemGrid() const { return *itemGrid; }
  Node* Info() const { return info; }

 protected:
  void BuildList(Node* page, const std::string& gridName) {
    itemGrid = &UguiCraftingAListLayout::Build(*this, page, gridName, info);
  }
  // The grid from the window's grid and items, the group to its place; the x of the lines beside
  // the grid, `gap` past it.
  int32_t RefreshList(const TWindow& window, const std::shared_ptr<GridView>& grid,
                      const std::vector<std::shared_ptr<Item>>& items, int32_t gap = TextGap) {
    return UguiCraftingAListLayout::Refresh(*itemGrid, info, grid.get(), items, window.GetContentTop(), gap);
  }

 private:
  UguiCraftingAGrid* itemGrid = nullptr;
  Node* info = nullptr;
};

}  // namespace Nuvero::Game
