#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/UiWindow.h"

namespace Nuvero::Game {

class Button;
class GridView;
class Graphics;
class Item;
class Message;

// A small lucky draw: the possible prizes in a 6 x 4 grid, a draw button and a play-again
// button. A draw asks the server once per tap; its answer names the prize won, whose first cell
// blinks until the player plays again.
class LuckyDrawWindow : public FeatureWindow {
 public:
  static constexpr int32_t DrawAction = 100;
  static constexpr int32_t PlayAgainAction = 101;
  static constexpr int32_t GridAction = 5001;
  static constexpr int32_t WindowWidth = 208;
  static constexpr int32_t WindowHeight = 200;
  static constexpr int32_t CellSize = 32;
  static constexpr int32_t Columns = 6;
  static constexpr int32_t Lines = 4;
  static constexpr int32_t CellCount = Columns * Lines;
  static constexpr int32_t GridX = 9;
  static constexpr int32_t GridGap = 5;
  static constexpr int32_t MarkSize = 28;
  static constexpr int32_t MarkColor = static_cast<int32_t>(0xFFFFF600u);
  // The winning cell is outlined in these ticks of every ten.
  static constexpr int32_t BlinkPeriod = 10;
  static constexpr int32_t BlinkFrom = 6;

  // Reads the prizes: a signed 16-bit count, then that many item records. A list that fails
  // keeps the prizes read before the failure.
  LuckyDrawWindow(MainScreen* ownerScreen, Message& msg);

  // Shows the prize won: the draw button off, play-again on.
  void ShowWinningItem(int32_t itemId, int32_t amount);
  // The cell whose outline blinks, -1 for none (the first cell holding the prize won).
  int32_t WinningCell() const;
  // Whether the winning cell's outline shows at that game tick.
  static bool MarkShows(int32_t tick) { return tick % BlinkPeriod >= BlinkFrom; }

  std::shared_ptr<GridView> PrizeGrid() const { return prizeGrid; }
  int32_t WinningItemId() const { return winningItemId; }
  int32_t WinningAmount() const { return winningAmount; }

  void Paint(Graphics& g) override;
  void Update() override {}
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void OnAction(int32_t, std::any, UiComponent*) override {}
  void OnActionHold(int32_t, std::any) override {}

  std::vector<std::shared_ptr<Item>> prizeItems;
  std::shared_ptr<GridView> prizeGrid;
  std::shared_ptr<Button> drawButton;
  std::shared_ptr<Button> playAgainButton;
  int32_t winningItemId = -1;
  int32_t winningAmount = 0;

 private:
  void ReadPrizes(Message& msg);
  // The prize of a cell; null for an empty cell or one past the grid.
  std::shared_ptr<Item> PrizeAt(int32_t cell) const;
  void ShowSelectedPrize();
};

}  // namespace Nuvero::Game
