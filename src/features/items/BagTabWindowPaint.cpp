// The bag tab's painting: the frame, both grids with the left-out marks, the used slots and money.
#include <algorithm>

#include "core/Utils.h"
#include "data/Caption.h"
#include "data/Item.h"
#include "features/items/BagTabWindow.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "render/ResourceUtils.h"
#include "ui/ScrollView.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;
namespace {

// PlayerItems hands out a reference, so the case without a player needs an empty list that
// outlives the call.
const std::vector<std::shared_ptr<Item>> NoItems;

// Refers to the player's own array without copying it, so don't keep the reference beyond the
// current paint or hold it across a change to the array.
const std::vector<std::shared_ptr<Item>>& PlayerItems(bool extension) {
  auto player = Character::GetInstance();
  if (!player) return NoItems;
  return extension ? player->arrItemExtend : player->arrItemBag;
}

// A cell beyond the array counts as empty.
const std::shared_ptr<Item>& CellItem(const std::vector<std::shared_ptr<Item>>& items, int32_t cell) {
  // One shared null pointer answers for each index out of range, which keeps the returned
  // reference valid after the call.
  static const std::shared_ptr<Item> none;
  if (cell < 0 || static_cast<size_t>(cell) >= items.size()) return none;
  return items[static_cast<size_t>(cell)];
}

struct MoneyPaint {
  int32_t x;
  int32_t y;
  int8_t currency;
  int32_t iconY;
  int32_t color;
};

constexpr int32_t Silver = static_cast<int32_t>(0xFFD0D9DEu);
constexpr int32_t Gold = static_cast<int32_t>(0xFFFFF600u);
// The rows follow the order of `amounts` in PaintMoney: bac, vang, bacKhoa, vangKhoa. The currency
// code is not the row index: row 1 has code 2 and row 2 has code 1. Row 3 has its icon at 134
// instead of 133, and PaintMoney takes 1 off its text, so both gold amounts stand at 133.
constexpr MoneyPaint Bars[4] = {
    {103, 99, 0, 109, Silver}, {103, 123, 2, 133, Gold}, {199, 99, 1, 109, Silver}, {199, 123, 3, 134, Gold}};

}  // namespace

void BagTabWindow::Paint(Graphics& g) {
  // With no extra tabs the bag is tab 0 and the last one, so the plain frame with the bag caption
  // is enough.
  if (GetLastTabIndex() == 0) {
    PaintWindowFrame(g, cx, cy, width, height, Caption::bag, 2, hasFooterBar);
  } else {
    TabbedWindow::Paint(g);
  }
  if (!IsBagTabSelected()) return;
  PaintBagGrid(g);
  PaintExtensionGrid(g);
  PaintMoney(g);
}

// With a bag of A, B, C and a filter that packed only C into cell 0, A gets cell 1 and B gets cell
// 2. The returned list is a member that the next call overwrites.
const std::vector<BagTabWindow::LeftOutCell>& BagTabWindow::FindLeftOutCells() {
  const auto& bag = PlayerItems(false);
  shownItems.clear();
  leftOutItems.clear();
  leftOutCells.clear();
  // Bag items past the last grid cell are not looked at.
  const int32_t cells = bagGridRows * BagColumns;
  for (int32_t cell = 0; cell < cells; ++cell) {
    if (const auto& shown = CellItem(bagItems, cell)) shownItems.push_back(shown.get());
    if (const auto& own = CellItem(bag, cell)) leftOutItems.push_back(own);
  }
  // Items are matched by pointer, so two equal stacks in different slots still count as two items.
  // This runs after the loop because a packed item usually sits in another cell than its bag slot.
  std::erase_if(leftOutItems, [&](const std::shared_ptr<Item>& item) {
    return std::find(shownItems.begin(), shownItems.end(), item.get()) != shownItems.end();
  });
  size_t next = 0;
  // Ends when either the cells or the items run out; an item that finds no empty cell is not
  // listed.
  for (int32_t cell = 0; cell < cells && next < leftOutItems.size(); ++cell) {
    if (!CellItem(bagItems, cell)) leftOutCells.push_back({cell, leftOutItems[next++]});
  }
  return leftOutCells;
}

void BagTabWindow::PaintBagGrid(Graphics& g) {
  auto& grid = bagGrids[0];
  if (!grid) return;
  BeginScrollView(g, *grid);
  for (int32_t row = 0; row < bagGridRows; ++row) {
    if (!grid->IsItemVisible(row)) continue;
    for (int32_t column = 0; column < BagColumns; ++column) {
      // Cells count row by row: column 4 of row 2 is cell 4 + 2 * 9 = 22.
      const int32_t cell = column + row * BagColumns;
      SizedEntity::PaintItemSlotAlt(g, column * CellSize, row * CellSize, CellItem(bagItems, cell),
                                    cell == grid->selectedIndex);
    }
  }
  // Comes after the slot pass, which would otherwise paint its empty slots over these items.
  for (const auto& [cell, item] : FindLeftOutCells()) {
    const int32_t row = cell / BagColumns;
    if (!grid->IsItemVisible(row)) continue;
    const int32_t x = (cell % BagColumns) * CellSize;
    const int32_t y = row * CellSize;
    SizedEntity::PaintItemSlotAlt(g, x, y, item, cell == grid->selectedIndex);
    ResourceUtils::DrawClientIconStretched(g, LeftOutMarkIconId, 0, x + 2, y + 2, 25, 25);
  }
  EndScrollView(g);
}

void BagTabWindow::PaintExtensionGrid(Graphics& g) {
  auto& grid = bagGrids[1];
  if (!grid) return;
  const auto& extension = PlayerItems(true);
  BeginScrollView(g, *grid);
  for (int32_t row = 0; row < extensionGridRows; ++row) {
    for (int32_t x = 0; x < ExtensionColumns; ++x) {
      if (!grid->IsItemVisible(x)) continue;
      const int32_t cell = x + row * ExtensionColumns;
      SizedEntity::PaintItemSlot(g, x * CellSize, row * CellSize, CellItem(extension, cell),
                                 cell == grid->selectedIndex, EmptyExtensionIconId);
    }
  }
  EndScrollView(g);
}

void BagTabWindow::PaintMoney(Graphics& g) {
  // The origin lies 4 to the right of the window's edge, which the "- 4" in the x values below
  // takes back.
  TranslateTo(g, GetScreenX() + 4, GetScreenY() + GetContentTop());
  GameFont::DrawString(GameFont::regular, g, UsedSlotsText(), 9 - 4, 105, 0, -1);
  auto player = Character::GetInstance();
  const int64_t amounts[4] = {player ? player->bac : 0, player ? player->vang : 0,
                              player ? player->bacKhoa : 0, player ? player->vangKhoa : 0};
  for (size_t i = 0; i < 4; ++i) {
    const auto& bar = Bars[i];
    IconManager::DrawStretchBar(&g, 26, 27, bar.x - 4, bar.y, 93, 21);
    SizedEntity::PaintCurrencyIcon(g, bar.x - 4, bar.iconY, u"", bar.currency);
    GameFont::DrawString(GameFont::regular, g, Utils::NumberFormat(amounts[i]), bar.x + 30 - 4,
                         bar.iconY - (i == 3 ? 1 : 0), 0, bar.color);
  }
}

}  // namespace Nuvero::Game
