/*
 * Shows a grid of prizes read from the opening message and asks the server for a draw. The draw
 * button only sends the request; the result comes in through ShowWinningItem, which stores the
 * item id and amount and swaps which button is enabled. Paint then looks for the matching cell and
 * frames it. Play again clears the stored result and swaps the buttons back. PrizeAt is the common
 * way from a cell number to a prize for painting, matching and the popup.
 */
#include "features/events/LuckyDrawWindow.h"

#include <exception>
#include <string>
#include <utility>

#include "core/Message.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "net/GameService.h"
#include "render/Graphics.h"
#include "render/SizedEntity.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr int8_t Vertical = 1;
constexpr int32_t EmptySlotIcon = 0;

}  // namespace

LuckyDrawWindow::LuckyDrawWindow(MainScreen* ownerScreen, Message& msg) : FeatureWindow(ownerScreen) {
  hasFooterBar = false;
  SetWindowSize(WindowWidth, WindowHeight);
  drawButton = AddRightButton(Caption::luck, DrawAction);
  playAgainButton = AddLeftButton(Caption::playAgain, PlayAgainAction);
  // There is no result to clear yet.
  playAgainButton->SetDisabled(true);
  ReadPrizes(msg);
  prizeGrid = std::make_shared<GridView>(Vertical, GridX, GetContentTop() + GridGap, Columns * CellSize,
                                         Lines * CellSize, CellSize, Lines, Columns);
}

void LuckyDrawWindow::ReadPrizes(Message& msg) {
  try {
    // A count of zero or less leaves the list empty, and the grid then paints empty slots.
    const int32_t count = msg.ReadShort();
    for (int32_t i = 0; i < count && !msg.RanPastEnd(); ++i) {
      auto item = std::make_shared<Item>();
      item->Read(msg);
      // A record cut short is not a prize.
      if (msg.RanPastEnd()) break;
      item->index = i;
      // Prizes are added one by one, so those read before an exception are kept.
      prizeItems.push_back(std::move(item));
    }
  } catch (const std::exception& error) {
    Utils::Println(error, "LuckyDrawWindow: prizes after " + std::to_string(prizeItems.size()) + " dropped");
  }
}

std::shared_ptr<Item> LuckyDrawWindow::PrizeAt(int32_t cell) const {
  // The grid can have more cells than prizes, or fewer: surplus cells give null, and prizes past
  // CellCount are never shown.
  if (cell < 0 || cell >= CellCount || static_cast<size_t>(cell) >= prizeItems.size()) return nullptr;
  return prizeItems[static_cast<size_t>(cell)];
}

void LuckyDrawWindow::ShowWinningItem(int32_t itemId, int32_t amount) {
  winningItemId = itemId;
  winningAmount = amount;
  drawButton->SetDisabled(true);
  playAgainButton->SetDisabled(false);
}

int32_t LuckyDrawWindow::WinningCell() const {
  for (int32_t cell = 0; cell < CellCount; ++cell) {
    const auto prize = PrizeAt(cell);
    // Id and amount must both match, as the same item may be listed in different amounts. With
    // identical entries the first cell is the one marked.
    if (prize && prize->id == winningItemId && prize->GetAmount() == winningAmount) return cell;
  }
  return -1;
}

void LuckyDrawWindow::Paint(Graphics& g) {
  PaintWindowFrame(g, cx, cy, width, height, Caption::tryLuck, 2, hasFooterBar);
  BeginScrollView(g, *prizeGrid);
  // The cell is looked up once per frame, not once per cell; -1 matches no cell, so no frame is
  // drawn.
  const int32_t marked = MarkShows(DataCenter::GetInstance().gameTick) ? WinningCell() : -1;
  for (int32_t line = 0; line < Lines; ++line) {
    for (int32_t column = 0; column < Columns; ++column) {
      // Cells are numbered row by row, the same order in which the prizes were read.
      const int32_t cell = Columns * line + column;
      const int32_t x = CellSize * column;
      const int32_t y = CellSize * line;
      SizedEntity::PaintItemSlot(g, x, y, PrizeAt(cell), cell == prizeGrid->selectedIndex, EmptySlotIcon);
      if (cell == marked) {
        g.SetColor(MarkColor);
        g.DrawRect(x, y, MarkSize, MarkSize);
      }
    }
  }
  EndScrollView(g);
  TranslateTo(g, cx, cy);
}

void LuckyDrawWindow::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  FeatureWindow::CreateTouchRegions(regions);
  regions.push_back(prizeGrid->CreateRegion(GridAction, this));
}

void LuckyDrawWindow::ShowSelectedPrize() {
  const int32_t cell = prizeGrid->selectedIndex;
  auto prize = PrizeAt(cell);
  if (!prize) return;
  const int32_t column = cell % Columns;
  const int32_t line = cell / Columns - prizeGrid->scrollIndex;
  popup = SizedEntity::ShowItemInfo(this, prizeGrid->cx + CellSize * (column + 1),
                                    prizeGrid->cy + CellSize * line, CellSize, std::move(prize));
}

void LuckyDrawWindow::OnClick(const TouchRegion& region, int32_t x, int32_t y) {
  FeatureWindow::OnClick(region, x, y);
  switch (region.actionId) {
    case GridAction:
      ShowSelectedPrize();
      return;
    case PlayAgainAction:
      // No prize should match after this, so the mark disappears before the next draw.
      winningItemId = -1;
      winningAmount = 0;
      drawButton->SetDisabled(false);
      playAgainButton->SetDisabled(true);
      return;
    case DrawAction:
      // Each tap asks again until the answer comes; the server charges and decides.
      try {
        GameService::SpinLuckyDraw();
      } catch (const std::exception& error) {
        Utils::Println(error, "LuckyDrawWindow.Draw");
      }
      return;
    default:
      return;
  }
}

}  // namespace Nuvero::Game
