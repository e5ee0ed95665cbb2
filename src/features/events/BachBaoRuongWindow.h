#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/items/BagTabWindow.h"

namespace Nuvero::Game {

class BachBaoRuongWindow;
class ComboBox;
class Character;
class Message;
class RadioButton;
class RadioGroup;
class ShellGameState;

// One cell of the shell game's ring: its place on the board.
class ShellGameCell {
 public:
  ShellGameCell() = default;
  ShellGameCell(BachBaoRuongWindow* ownerWindow, int32_t cellColumn, int32_t cellRow)
      : column(cellColumn), row(cellRow), owner(ownerWindow) {}

  int32_t column = 0;
  int32_t row = 0;
  BachBaoRuongWindow* owner = nullptr;
};

// The treasure chest: a bag window whose first tab holds the shell game (a lit cell runs round a
// ring of 22 prizes and stops where the server said, over a pyramid of seven prize levels) and
// whose second tab crafts shells, ammunition and eye gems from stamina and crystals. The game is
// the server's: the window keeps the run's animation and what it shows, and reads the game
// screen's shell-game state every tick.
class BachBaoRuongWindow : public BagTabWindow {
 public:
  static constexpr int8_t TakeRewardOption = 0;
  static constexpr int8_t TakeShellsOption = 1;
  static constexpr int32_t BetCount = 3;
  static constexpr int32_t BetGroupId = 1;
  static constexpr int32_t RingCellCount = 22;
  static constexpr int32_t WindowWidth = 350;
  static constexpr int32_t WindowHeight = 230;
  static constexpr int32_t StartAction = 1001;
  static constexpr int32_t ClaimRewardAction = 1002;
  static constexpr int32_t ClaimShellsAction = 1003;
  static constexpr int32_t CraftAction = 200;
  static constexpr int32_t FirstCellAction = 3000;
  static constexpr int32_t RecipeListAction = 100000;
  static constexpr int32_t RecipeListRows = 6;
  static constexpr int32_t ShellItemId = 176;
  // The ring cell a run starts from when no prize is pending.
  static constexpr int32_t RunStartCell = 2;
  // The step delay the run stops at, and the last one of the slowdown.
  static constexpr int32_t StoppingStepDelay = 7;
  static constexpr int32_t LastSlowdownStepDelay = 6;
  static constexpr int32_t ResultDelay = 3;
  static constexpr int32_t TrailSteps = 4;

  // The ring clockwise from the top-left corner: column, row of each ring index.
  static constexpr std::array<std::array<int32_t, 2>, RingCellCount> RingCells = {{
      {0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0},  // top row
      {6, 1}, {6, 2}, {6, 3}, {6, 4}, {6, 5},                  // right column, down
      {5, 5}, {4, 5}, {3, 5}, {2, 5}, {1, 5}, {0, 5},          // bottom row, leftwards
      {0, 4}, {0, 3}, {0, 2}, {0, 1},                          // left column, up
  }};
  // The icon of each ring cell, which is also the reward its description tells.
  static constexpr std::array<int32_t, RingCellCount> CellIconIds = {295, 294, 292, 220, 296, 292, 291, 289,
                                                                     298, 295, 293, 289, 300, 298, 220, 290,
                                                                     298, 297, 295, 292, 289, 299};
  // Steps taken at each step delay before the lit cell slows down by one tick: -1 for a fresh
  // random bound at every step (30..45); from delay 5 on the last entry holds.
  static constexpr std::array<int32_t, 6> StepsPerDelay = {-1, -1, 5, 5, 3, 2};
  static constexpr int32_t RandomStepsLow = 30;
  static constexpr int32_t RandomStepsHigh = 45;
  // The bag items counted by recipes 5 to 8 (eye and sage stones); the others use crystals.
  static constexpr int32_t FirstStoneRecipe = 5;
  static constexpr std::array<int32_t, 4> StoneItemIds = {562, 564, 566, 354};

  explicit BachBaoRuongWindow(MainScreen* screen);
  void Init() override;

  void Paint(Graphics& g) override;
  void Update() override;
  void CreateTouchRegions(std::vector<TouchRegion>& regions) override;
  void OnClick(const TouchRegion& region, int32_t x, int32_t y) override;
  void OnAction(int32_t, std::any, UiComponent*) override {}
  void OnActionHold(int32_t, std::any) override {}
  void SelectTab(int32_t tabIndex) override;

  // Selects the stake at `index` alone and makes it the group's choice; an index outside the
  // stakes leaves none selected.
  void SelectBet(int32_t index);
  void RefreshRecipeCombo();
  // Starts the lit cell's run towards that ring index; a cell outside the ring starts none.
  void StartSpin(int32_t targetCell);
  void DisableSpinControls(bool unused = true);
  void RunFrameLogic();
  // The six lines of the crafting tab, none when they cannot be composed.
  std::optional<std::array<std::u16string, 6>> BuildCraftPanelTexts() const;
  // The same lines; without them the window closes.
  std::optional<std::array<std::u16string, 6>> RunCraftPanelLogic();
  // The prize line of the shown result level and reward type.
  std::u16string BuildResultRewardText() const;
  void SendCraftRequest();

  // Reads a count and that many item records into the player's bag, each at its own cell (an
  // expiry of 0 empties the cell); throws for a cell outside the bag, what was stored stays, or,
  // with `skipCellsOutside`, logs such a record and goes on with the next.
  static void ReadBagItems(Message& msg, bool skipCellsOutside = false);
  // The game screen's shell-game state (a fresh one while there is no game screen).
  static const ShellGameState& GameState();

  int32_t BoardX() const { return boardX; }
  int32_t BoardY() const { return boardY; }
  int32_t CellSize() const { return cellSize; }
  static constexpr int32_t BoardCellCount() { return RingCellCount; }
  const std::shared_ptr<Item>& EmptyCellItem() const { return emptyCellItem; }
  int32_t LitCellIndex() const { return litCellIndex; }
  bool IsSpinning() const { return isSpinning; }
  bool ShowsLitCell() const { return showLitCell; }
  int32_t StepDelay() const { return stepDelay; }
  int32_t TrailCounter() const { return trailCounter; }
  int32_t BoardCellColumn(int32_t index) const;
  int32_t BoardCellRow(int32_t index) const;
  int32_t BoardCellIconId(int32_t index) const;
  // The ring cells behind the lit one that show the trail now, nearest first.
  std::vector<int32_t> TrailCells() const;

  int32_t boardColumns = 7;
  int32_t boardRows = 6;
  int32_t cellSize = 32;
  int32_t stepDelay = 0;
  int32_t litCellIndex = RunStartCell;
  int32_t trailCounter = TrailSteps;
  std::array<ShellGameCell, RingCellCount> boardCells;
  std::array<int32_t, RingCellCount> cellIconIds = CellIconIds;
  int32_t boardX = 6;
  int32_t boardY = 31;
  int32_t stepFrameCounter = 0;
  int32_t stepsAtCurrentDelay = 0;
  int32_t targetCellIndex = 10;
  bool isSpinning = false;
  bool showLitCell = false;
  bool isStopping = false;
  std::array<std::shared_ptr<RadioButton>, BetCount> betRadios;
  std::shared_ptr<Button> startButton;
  std::shared_ptr<Button> claimRewardButton;
  // Taking the shells in place of the reward has no control of its own; it follows the reward's.
  std::shared_ptr<Button> claimShellsButton;
  std::shared_ptr<RadioGroup> betGroup;
  int32_t resultLevel = -1;
  int32_t resultRewardType = -1;
  int32_t resultDelayTicks = 0;
  int32_t selectedCellIndex = -1;
  std::shared_ptr<ComboBox> recipeCombo;
  std::shared_ptr<Character> player;
  std::shared_ptr<Item> emptyCellItem;
  // The bound of the fast steps, drawn anew at every step.
  std::function<int32_t()> fastStepBound;

 private:
  // The shell game's caption at that index, empty past the list.
  static const std::u16string& ShellLabel(size_t index);
  void UpdateRun();
  void UpdateResultAndControls();
  void PaintShellGame(Graphics& g);
  void PaintCraftPanel(Graphics& g);
  void ShowCellInfo(int32_t index);
  void Send(const std::function<void()>& request);
  int32_t StepBound() const;
};

}  // namespace Nuvero::Game
