/*
 * Runs a prize-ring game on one tab and a crafting form on the other, sending requests through
 * `GameService` and showing the state held by the game screen. `Init` builds the controls,
 * `StartSpin` arms a run, and `Update` then takes one of two paths per tick: `UpdateRun` moves the
 * lit cell until it lands, while `UpdateResultAndControls` shows the result and decides which
 * controls are enabled. The counters `stepDelay`, `stepsAtCurrentDelay` and `stepFrameCounter`
 * together form the run's clock and are reset together. Clicks are ignored during a run.
 * `ReadBagItems` stands apart and fills the player's bag from a message.
 */
#include "features/events/BachBaoRuongWindow.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/Message.h"
#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/GameTable.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "features/events/RewardInfoPopup.h"
#include "game/GameScreen.h"
#include "game/ShellGameState.h"
#include "net/GameService.h"
#include "ui/Button.h"
#include "ui/ComboBox.h"
#include "ui/OptionList.h"
#include "ui/RadioButton.h"
#include "ui/TouchRegion.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr int32_t ShellGameTab = 0;
constexpr int32_t CraftTab = 1;
constexpr int32_t StartButtonStyle = -8;
constexpr int32_t ClaimButtonStyle = 15;
constexpr int32_t CraftButtonStyle = -8;
constexpr int32_t ClaimButtonWidth = 70;
constexpr int32_t ClaimButtonHeight = 25;
constexpr int32_t RecipeComboWidth = 120;
constexpr int32_t DropDown = 0;
constexpr int32_t InfoPopupWidth = 180;

// Guards the ring arrays: valid indices are 0 to 21, and callers treat -1 as no cell.
bool InRing(int32_t index) {
  return index >= 0 && index < BachBaoRuongWindow::RingCellCount;
}

// The entry of the gift wheel's table, none outside it.
std::optional<int32_t> GiftWheelValue(int32_t row, int32_t column) {
  const auto& table = DataCenter::GetInstance().dataGiftQuaySo;
  if (row < 0 || static_cast<size_t>(row) >= table.size()) return std::nullopt;
  const auto& values = table[static_cast<size_t>(row)];
  if (column < 0 || static_cast<size_t>(column) >= values.size()) return std::nullopt;
  return values[static_cast<size_t>(column)];
}

}  // namespace

const std::u16string& BachBaoRuongWindow::ShellLabel(size_t index) {
  // A static empty string, so that the function can return a reference even for an index past the
  // list.
  static const std::u16string none;
  return index < Caption::shellGameLabels.size() ? Caption::shellGameLabels[index] : none;
}

BachBaoRuongWindow::BachBaoRuongWindow(MainScreen* screen)
    : BagTabWindow(screen, Caption::treasureCraftTabs) {
  for (int32_t i = 0; i < RingCellCount; ++i) {
    const auto& cell = RingCells[static_cast<size_t>(i)];
    boardCells[static_cast<size_t>(i)] = ShellGameCell(this, cell[0], cell[1]);
  }
  betGroup = std::make_shared<RadioGroup>(BetGroupId, 0);
  emptyCellItem = std::make_shared<Item>(-1);
  // Held as a replaceable function; `StepBound` calls it anew for every fast step instead of
  // storing one draw.
  fastStepBound = [] { return Utils::NextInt(RandomStepsLow, RandomStepsHigh); };
}

void BachBaoRuongWindow::Init() {
  BagTabWindow::Init();
  hasFooterBar = false;
  // The size is set first because the positions below are computed from `width`, `height` and the
  // content area.
  SetWindowSize(WindowWidth, WindowHeight);
  const int32_t top = GetContentTop();
  const int32_t contentHeight = GetContentHeight();
  boardX = 6;
  boardY = top + 2;

  claimRewardButton = AddButton(width - 94, top + contentHeight - 28, ShellLabel(4), this, ClaimRewardAction,
                                ClaimButtonStyle);
  claimRewardButton->SetSize(ClaimButtonWidth, ClaimButtonHeight);
  startButton =
      AddButton(width - 89, top + contentHeight - 60, ShellLabel(2), this, StartAction, StartButtonStyle);
  AddTabControl(claimRewardButton, ShellGameTab);
  AddTabControl(startButton, ShellGameTab);
  static const std::u16string stakes[BetCount] = {u"2 ", u"10 ", u"50 "};
  for (int32_t i = 0; i < BetCount; ++i) {
    // The stakes stand to the right of the seven ring columns: 6 + 7 * 32 + 16 = 246, each 20
    // below the last. Their order gives the index that is later sent as the stake.
    auto radio = AddRadioButton(boardX + 7 * cellSize + 16, top + 70 + 20 * i, stakes[i] + ShellLabel(3),
                                this, betGroup);
    AddTabControl(radio, ShellGameTab);
    betRadios[static_cast<size_t>(i)] = std::move(radio);
  }
  selectedCellIndex = -1;
  claimRewardButton->isDisabled = true;

  const auto& state = GameState();
  // A window opened while a prize or chest is still pending lights the cell where that run
  // stopped. A stop cell outside the ring lights nothing.
  if ((state.prizeLevel >= 0 || state.hasChestReward) && InRing(state.stopCell)) {
    showLitCell = true;
    litCellIndex = state.stopCell;
  }

  // Starts with an empty option list; `RefreshRecipeCombo` at the end of `Init` puts in the recipe
  // names.
  recipeCombo = AddComboBox(width / 2 - 60, 90, RecipeComboWidth, RecipeListRows,
                            std::make_shared<OptionList>(RecipeListAction), this, DropDown);
  auto craftButton = AddButton(139, height - 41, Caption::craft, this, CraftAction, CraftButtonStyle);
  AddTabControl(recipeCombo, CraftTab);
  AddTabControl(craftButton, CraftTab);

  player = Character::GetInstance();
  SelectTab(ShellGameTab);
  RefreshRecipeCombo();
}

// The reference may point into the game screen's own state, so callers use it at once and fetch it
// again on the next tick rather than keeping it.
const ShellGameState& BachBaoRuongWindow::GameState() {
  static const ShellGameState none;
  const auto game = GameScreen::GetInstanceOrNull();
  return game && game->shellGameState ? *game->shellGameState : none;
}

void BachBaoRuongWindow::SelectTab(int32_t tabIndex) {
  BagTabWindow::SelectTab(tabIndex);
  selectedCellIndex = -1;
}

// Writes both the group's index and the buttons' flags. `Update` calls it each tick with the
// group's current index, which brings the buttons back in line with the group.
void BachBaoRuongWindow::SelectBet(int32_t index) {
  betGroup->defaultIndex = index;
  for (size_t i = 0; i < betRadios.size(); ++i) {
    if (betRadios[i]) betRadios[i]->isSelected = static_cast<int32_t>(i) == index;
  }
}

void BachBaoRuongWindow::RefreshRecipeCombo() {
  if (!recipeCombo) return;
  // The player's recipe stays chosen in the new list.
  auto recipes = std::make_shared<OptionList>(RecipeListAction, Caption::shellGameRewardTiers);
  if (recipeCombo->options) recipes->selectedIndex = recipeCombo->options->selectedIndex;
  recipeCombo->SetOptions(std::move(recipes), RecipeListRows);
}

void BachBaoRuongWindow::StartSpin(int32_t targetCell) {
  if (!InRing(targetCell)) {
    Utils::Println("BachBaoRuongWindow.StartSpin: no ring cell " + std::to_string(targetCell));
    return;
  }
  // Only a prize level of -1 sends the light back to cell 2; otherwise the run continues from the
  // cell lit now.
  if (GameState().prizeLevel == -1) litCellIndex = RunStartCell;
  isStopping = false;
  targetCellIndex = targetCell;
  // All three counters return to zero so that the run begins at its fastest pace, one cell per
  // tick.
  stepFrameCounter = 0;
  stepsAtCurrentDelay = 0;
  stepDelay = 0;
  isSpinning = true;
  showLitCell = false;
  trailCounter = TrailSteps;
  DisableSpinControls(true);
}

// The controls stay disabled for the whole run, because `UpdateResultAndControls`, which enables
// them again, is not called while `isSpinning` holds.
void BachBaoRuongWindow::DisableSpinControls(bool) {
  for (const auto& button : {startButton, claimRewardButton, claimShellsButton}) {
    if (button) button->isDisabled = true;
  }
  for (const auto& radio : betRadios) {
    if (radio) radio->isDisabled = true;
  }
}

// Gives the number of steps to take at the current delay. Delay 2 gives 5 and delay 5 gives 2; the
// clamp makes larger delays use the last entry. A negative entry asks `fastStepBound`, so at
// delays 0 and 1 the limit can differ from one step to the next.
int32_t BachBaoRuongWindow::StepBound() const {
  const auto delay =
      static_cast<size_t>(std::clamp<int32_t>(stepDelay, 0, static_cast<int32_t>(StepsPerDelay.size()) - 1));
  const int32_t bound = StepsPerDelay[delay];
  return bound >= 0 ? bound : fastStepBound();
}

void BachBaoRuongWindow::Update() {
  BagTabWindow::Update();
  const int32_t last = GetLastTabIndex();
  // All badges are cleared first, then bit 0 of the mask sets the game tab's badge and bit 1 the
  // crafting tab's.
  for (int32_t i = 0; i < last && static_cast<size_t>(i) < tabBadges.size(); ++i)
    tabBadges[static_cast<size_t>(i)] = false;
  const int32_t mask = GameScreen::GetBachBaoRuongBadgeMask();
  if (ShellGameTab < last) tabBadges[ShellGameTab] = (mask & 1) != 0;
  if (CraftTab < last) tabBadges[CraftTab] = (mask & 2) != 0;
  SelectBet(betGroup->defaultIndex);
  if (isSpinning) {
    UpdateRun();
  } else {
    UpdateResultAndControls();
  }
}

void BachBaoRuongWindow::UpdateRun() {
  // Held at zero during the run, so the wait before the result is shown starts only after landing.
  resultDelayTicks = 0;
  if (resultLevel == -2) resultLevel = resultRewardType = -1;
  // Landing is noticed on the tick after the step that reached the target. That step left
  // `stepFrameCounter` at 0, so the count below becomes 1, which is within the stopping delay of
  // 7, and the method returns without moving the light off the target.
  if (isStopping && litCellIndex == targetCellIndex) {
    isSpinning = false;
    showLitCell = true;
  }
  // A delay of d means one step every d + 1 ticks: every tick at 0, every eighth tick at 7.
  if (++stepFrameCounter <= stepDelay) return;
  stepFrameCounter = 0;
  ++stepsAtCurrentDelay;
  // Once the run is stopping it keeps its slowest pace until it lands.
  if (!isStopping && stepsAtCurrentDelay >= StepBound()) {
    stepsAtCurrentDelay = 0;
    if (++stepDelay == LastSlowdownStepDelay) {
      stepDelay = StoppingStepDelay;
      isStopping = true;
    }
  }
  // The modulo carries the light from cell 21 back to cell 0.
  litCellIndex = (litCellIndex + 1) % RingCellCount;
  trailCounter = std::max(0, trailCounter - 1);
}

void BachBaoRuongWindow::UpdateResultAndControls() {
  const auto& state = GameState();
  // Only the shown result waits these three ticks; the buttons and stakes below follow the state
  // at once.
  if (resultDelayTicks < ResultDelay) {
    ++resultDelayTicks;
  } else if (state.prizeLevel >= 0) {
    resultLevel = state.prizeLevel;
    resultRewardType = state.rewardType;
  } else if (resultLevel >= 0) {
    // -2 marks a result that was shown and whose prize is no longer pending. The next run turns it
    // back into -1.
    resultLevel = resultRewardType = -2;
  }
  // The first row that holds: a chest, a victory, no prize, a prize to go on from.
  struct Row {
    const std::u16string* text;
    bool start;
    bool claim;
    bool stakes;
  };
  // The order matters: a chest wins over any prize level. Level 3 allows both going on and
  // claiming but locks the stakes, level 6 allows only claiming, and -1 allows starting with a
  // choice of stake. For a chest the start button stays enabled because clicking it claims the
  // chest.
  const Row row = state.hasChestReward   ? Row{&Caption::receiveChest, true, false, false}
                  : state.prizeLevel > 5 ? Row{&Caption::victory, false, true, false}
                  : state.prizeLevel < 0 ? Row{&Caption::start, true, false, true}
                                         : Row{&Caption::next, true, true, false};
  if (startButton) {
    startButton->text = *row.text;
    startButton->isDisabled = !row.start;
  }
  for (const auto& button : {claimRewardButton, claimShellsButton}) {
    if (button) button->isDisabled = !row.claim;
  }
  for (const auto& radio : betRadios) {
    if (radio) radio->isDisabled = !row.stakes;
  }
}

void BachBaoRuongWindow::RunFrameLogic() {
  if (GetSelectedTab() == CraftTab) RunCraftPanelLogic();
}

// Looks up the gift table with the reward type as row and the level as column; row 4 holds the
// shells offered instead. If either entry is missing, only the prefix is returned.
std::u16string BachBaoRuongWindow::BuildResultRewardText() const {
  const int32_t level = resultLevel;
  const int32_t type = resultRewardType;
  const std::u16string prefix = level <= 1 && type != 3 ? Caption::bonusPrefix : u"";
  if (type < 0 || type > 3) return prefix;
  const auto value = GiftWheelValue(type, level);
  const auto shells = GiftWheelValue(4, level);
  if (!value || !shells) return prefix;
  const std::u16string alternative = Caption::orInfix + Utils::NumberFormat(*shells) + Caption::shellsSuffix;
  // Stone levels are stored from zero, so a table value of 4 reads as level 5.
  if (type == 3)
    return prefix + Caption::stoneLevelInfix + TextUtils::FromUtf8(std::to_string(*value + 1)) + alternative;
  const std::u16string* units[] = {&Caption::staminaSuffix, &Caption::shellGameLockedSilverSuffix,
                                   &Caption::lockedGoldSuffix};
  // The type can only be 0 to 2 here, which keeps it inside `units`.
  return prefix + u" " + Utils::NumberFormat(*value) + *units[type] + alternative;
}

std::optional<std::array<std::u16string, 6>> BachBaoRuongWindow::BuildCraftPanelTexts() const {
  try {
    if (!player) throw std::logic_error("no player");
    const int32_t recipe = recipeCombo && recipeCombo->options ? recipeCombo->options->selectedIndex : 0;
    const int32_t progress = player->levelCheTao;
    // Progress packs the level and the experience into one number: 250 shows as level 3 with
    // 50/100.
    std::array<std::u16string, 6> texts;
    texts[0] = Caption::craftLevelPrefix + TextUtils::FromUtf8(std::to_string(progress / 100 + 1));
    texts[1] = Caption::craftExperiencePrefix + TextUtils::FromUtf8(std::to_string(progress % 100)) + u"/100";
    texts[2] = Caption::craftOwnedLabel;
    texts[3] = u"- " + Utils::NumberFormat(player->hoatLuc) + Caption::craftStaminaSuffix;
    // Recipes 5 to 8 map to stone entries 0 to 3, so recipe 6 counts item 564. A stone without a
    // template still shows its count, with an empty name.
    if (recipe >= FirstStoneRecipe && recipe < FirstStoneRecipe + static_cast<int32_t>(StoneItemIds.size())) {
      const int32_t stone = StoneItemIds[static_cast<size_t>(recipe - FirstStoneRecipe)];
      const auto templ = GameTable::Find(DataCenter::GetInstance().itemTemplates, stone);
      texts[4] = u"- " + TextUtils::FromUtf8(std::to_string(player->CountBagItem(stone))) + u" " +
                 (templ ? templ->name : std::u16string());
    } else {
      texts[4] = u"- " + TextUtils::FromUtf8(std::to_string(player->CountUnlockedTinhThach(0, false))) +
                 Caption::unlockedCrystalSuffix;
    }
    // `at` throws for a recipe without a requirement text, including -1, which becomes a huge
    // index. The catch turns that into no lines, and `RunCraftPanelLogic` then closes the window.
    texts[5] = Caption::craftRequirements.at(static_cast<size_t>(recipe));
    return texts;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<std::array<std::u16string, 6>> BachBaoRuongWindow::RunCraftPanelLogic() {
  auto texts = BuildCraftPanelTexts();
  if (!texts) Close();
  return texts;
}

void BachBaoRuongWindow::SendCraftRequest() {
  const int32_t recipe = recipeCombo && recipeCombo->options ? recipeCombo->options->selectedIndex : 0;
  // The recipe is captured by value, so the request carries the choice read here. Without a combo
  // or its options it is recipe 0.
  Send([recipe] { GameService::Craft(recipe); });
}

// Logs an exception thrown by a request and swallows it, so it does not escape through the click
// handler.
void BachBaoRuongWindow::Send(const std::function<void()>& request) {
  try {
    request();
  } catch (const std::exception& error) {
    Utils::Println(error, "BachBaoRuongWindow.OnClick");
  }
}

int32_t BachBaoRuongWindow::BoardCellColumn(int32_t index) const {
  return InRing(index) ? boardCells[static_cast<size_t>(index)].column : 0;
}

int32_t BachBaoRuongWindow::BoardCellRow(int32_t index) const {
  return InRing(index) ? boardCells[static_cast<size_t>(index)].row : 0;
}

int32_t BachBaoRuongWindow::BoardCellIconId(int32_t index) const {
  return InRing(index) ? cellIconIds[static_cast<size_t>(index)] : -1;
}

std::vector<int32_t> BachBaoRuongWindow::TrailCells() const {
  std::vector<int32_t> cells;
  // The trail belongs to the two fastest paces only, delays 0 and 1. `trailCounter` drops by one
  // per step from 4, so the first cell behind shows after two steps and all three after four.
  if (!isSpinning || stepDelay > 1 || !InRing(litCellIndex)) return cells;
  // One cell behind from 2 on the counter, two from 1, three from 0.
  for (int32_t behind = 1; behind <= 3 && trailCounter <= 3 - behind; ++behind)
    cells.push_back((litCellIndex - behind + RingCellCount) % RingCellCount);
  return cells;
}

void BachBaoRuongWindow::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  BagTabWindow::CreateTouchRegions(regions);
  if (GetSelectedTab() != ShellGameTab) return;
  for (int32_t i = 0; i < RingCellCount; ++i) {
    // The ring index travels inside the action id, 3000 to 3021, and `OnClick` subtracts the base
    // again.
    regions.emplace_back(FirstCellAction + i, boardX + cellSize * BoardCellColumn(i),
                         boardY + cellSize * BoardCellRow(i), cellSize, cellSize, nullptr, this);
  }
}

void BachBaoRuongWindow::ShowCellInfo(int32_t index) {
  selectedCellIndex = index;
  const int32_t column = BoardCellColumn(index);
  const int32_t row = BoardCellRow(index);
  const auto& data = DataCenter::GetInstance();
  // The popup's position is relative to the window, hence `cx` and `cy` are added for the screen
  // tests. In column 6 it opens at 219; if that passes the right edge, it moves to 192 + 24 - 180
  // = 36.
  int32_t px = cellSize * column + 27;
  int32_t py = cellSize * row + 27;
  if (cx + px + InfoPopupWidth > data.widthScreen) {
    // Beside the cell on its left, but never off the screen's left edge.
    px = cellSize * column + 24 - InfoPopupWidth;
    px = std::max(px, -static_cast<int32_t>(cx));
  }
  if (cy + py + RewardInfoPopup::Height > data.heightScreen)
    py = data.heightScreen - RewardInfoPopup::Height - cy;
  auto info = std::make_shared<RewardInfoPopup>(px, py, InfoPopupWidth, this, BoardCellIconId(index));
  AddControl(info);
  SetPopup(info);
}

void BachBaoRuongWindow::OnClick(const TouchRegion& region, int32_t px, int32_t py) {
  // Returns before the base class sees the click, so tabs cannot be switched by a click during a
  // run either.
  if (isSpinning) return;
  BagTabWindow::OnClick(region, px, py);
  const int32_t action = region.actionId;
  // The tab is read after the base class has handled the click, so a click that changes tabs is
  // judged by the new one.
  const bool onGame = GetSelectedTab() == ShellGameTab;
  if (onGame && action >= FirstCellAction && action < FirstCellAction + RingCellCount) {
    ShowCellInfo(action - FirstCellAction);
    return;
  }
  if (action == CraftAction) {
    SendCraftRequest();
    return;
  }
  if (!onGame) return;
  switch (action) {
    case StartAction:
      // Follows the label set in `UpdateResultAndControls`: with a chest waiting, the same button
      // claims it and no stake is sent.
      if (GameState().hasChestReward) {
        Send([] { GameService::ClaimTreasureChest(); });
      } else {
        const int32_t stake = betGroup->defaultIndex;
        Send([stake] { GameService::SpinTreasure(stake); });
      }
      return;
    case ClaimRewardAction:
      Send([] { GameService::ClaimTreasureReward(TakeRewardOption); });
      return;
    case ClaimShellsAction:
      Send([] { GameService::ClaimTreasureReward(TakeShellsOption); });
      return;
    default:
      return;
  }
}

void BachBaoRuongWindow::ReadBagItems(Message& msg, bool skipCellsOutside) {
  const int16_t count = msg.ReadShort();
  auto& bag = Character::GetInstance()->arrItemBag;
  // A list that promises more records than its bytes hold ends with them.
  for (int32_t i = 0; i < count && msg.Available() > 0; ++i) {
    auto item = std::make_shared<Item>();
    // The whole record is read before any check, so skipping one leaves the message at the start
    // of the next.
    item->Read(msg);
    // A record of no item names no cell: nothing to store.
    if (item->id < 0) continue;
    // The sign is tested before the cast, since a negative index would otherwise turn into a huge
    // unsigned one.
    const bool outside = item->index < 0 || static_cast<size_t>(item->index) >= bag.size();
    if (outside && skipCellsOutside) {
      Utils::Println("item for bag cell " + std::to_string(item->index) + " outside the bag: skipped");
      continue;
    }
    if (outside)
      throw std::out_of_range("item for bag cell " + std::to_string(item->index) + " of " +
                              std::to_string(bag.size()));
    bag[static_cast<size_t>(item->index)] = item->expiry == 0 ? nullptr : item;
  }
}

}  // namespace Nuvero::Game
