// The chest tab's painting: the chest's items, the used-slot count and the stored money bars.
#include "core/Utils.h"
#include "data/Item.h"
#include "features/shops/StorageChestWindow.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "render/SizedEntity.h"
#include "ui/ScrollView.h"
#include "world/Character.h"

namespace Nuvero::Game {

namespace {

// Per bar: the currency, the marker's y in the bar and the colour of the amount.
struct StoredBar {
  // Not the bar's index: bar 1 has currency 2 and bar 2 has currency 1, so an index must go
  // through StoredBars to reach the right icon.
  int8_t currency;
  int32_t iconY;
  int32_t color;
};
// The literal is too large for int32_t, hence the unsigned suffix and the cast.
constexpr int32_t Silver = static_cast<int32_t>(0xFFD0D9DEu);
constexpr int32_t Gold = static_cast<int32_t>(0xFFFFF600u);
constexpr StoredBar StoredBars[StorageChestWindow::StoredCurrencyViewCount] = {
    {0, 12, Silver}, {2, 8, Gold}, {1, 10, Silver}, {3, 8, Gold}};

}  // namespace

void StorageChestWindow::Paint(Graphics& g) {
  BagTabWindow::Paint(g);
  if (GetCurrentTab() != 0) return;
  const auto player = Character::GetInstance();
  // Without a character or any slots the whole chest page stays blank, the slot count and money
  // bars included.
  if (!player || player->arrItemBox.empty()) return;
  const auto& box = player->arrItemBox;
  if (storageGrid) {
    BeginScrollView(g, *storageGrid);
    for (int32_t row = 0; row < storageGrid->itemCount; ++row) {
      if (!storageGrid->IsItemVisible(row)) continue;
      for (int32_t column = 0; column < storageGrid->columns; ++column) {
        // Cells are numbered row by row: with nine columns, row 3 and column 2 give cell 29. The
        // check against the live box also covers a grid built for a larger chest that Update has
        // not yet replaced.
        const int32_t cell = row * storageGrid->columns + column;
        // Cells past the chest's end stay blank.
        if (static_cast<size_t>(cell) >= box.size()) break;
        SizedEntity::PaintItemSlotAlt(g, column * CellSize, row * CellSize, box[static_cast<size_t>(cell)],
                                      cell == storageGrid->selectedIndex);
      }
    }
    EndScrollView(g);
  }
  // The text and bars lie outside the scrolling area, so they are drawn after EndScrollView from a
  // fresh origin.
  TranslateTo(g, GetScreenX() + 4, GetScreenY() + GetContentTop());
  GameFont::DrawString(GameFont::regular, g, UsedSlotsText(box), 288, 140, 1, -1);
  if (!hasStoredCurrency) return;
  // Must keep the order of StoredBars and the bar positions, because one index picks the amount,
  // the icon and the place.
  const int64_t amounts[StoredCurrencyViewCount] = {storedSilver, storedGold, storedLockedSilver,
                                                    storedLockedGold};
  for (int32_t i = 0; i < StoredCurrencyViewCount; ++i) {
    const auto view = GetStoredCurrencyView(i);
    if (!view) continue;
    const StoredBar& bar = StoredBars[i];
    // Moves the origin to the bar's corner, so the icon and amount offsets are the same for bars
    // in either column.
    TranslateTo(g, GetScreenX() + view->cx, GetScreenY() + view->cy);
    IconManager::DrawStretchBar(&g, 26, 27, 0, 0, view->width, view->height);
    SizedEntity::PaintCurrencyIcon(g, 0, bar.iconY, u"", bar.currency);
    GameFont::DrawString(GameFont::regular, g, Utils::NumberFormat(amounts[i]), 30, 11, 0, bar.color);
  }
}

}  // namespace Nuvero::Game
