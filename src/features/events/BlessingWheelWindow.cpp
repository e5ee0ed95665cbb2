/*
 * Runs the blessing wheel window: it starts a spin, lets the wheel turn until the server's answer
 * gives it a place to stop, and then shows the result. State is held twice: answers write the
 * pending values, and the accumulated values and spinState are what the window paints and decides
 * by. Update ticks the wheel while it turns and otherwise calls RefreshAtRest, which copies
 * pending to shown, sets the button and rebuilds the rewards when the level changed. The two grids
 * share one array of eight items, four for each side.
 */
#include "features/events/BlessingWheelWindow.h"

#include <exception>

#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/DataNameClass.h"
#include "data/GameTable.h"
#include "data/Item.h"
#include "net/GameService.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "ui/Button.h"
#include "ui/Popup.h"
#include "ui/ScrollView.h"
#include "ui/TouchRegion.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr int32_t GridGap = 22;
constexpr int32_t LeftGridX = 14;
constexpr int32_t RightGridInset = 15;
constexpr int32_t ButtonHalfWidth = 30;
constexpr int32_t ButtonRise = 36;
constexpr int32_t SideInset = 4;
constexpr int32_t TextColor = -1;
constexpr int32_t AnchorCenter = 3;

}  // namespace

BlessingWheelWindow::BlessingWheelWindow(MainScreen* screen) : FeatureWindow(screen) {
  // Each sector keeps a plain pointer to this window, which it does not own.
  for (size_t i = 0; i < sectors.size(); ++i) sectors[i] = {this, SectorAngles[i][0], SectorAngles[i][1]};
  hasFooterBar = false;
  // The size has to be set before the button and the grids are made, since their positions are
  // worked out from it. At 250 by 230 the button goes to x = 125 - 30 = 95 and y = 230 - 36 = 194,
  // the right grid to x = 250 - 32 - 15 = 203.
  SetWindowSize(WindowWidth, WindowHeight);
  // Falls back to the plain start caption when the label list has no second entry. The text holds
  // only until RefreshAtRest first runs and sets it by state.
  const std::u16string startText =
      Caption::blessingLabels.size() > 1 ? Caption::blessingLabels[1] : Caption::start;
  spinButton =
      AddButton(width / 2 - ButtonHalfWidth, height - ButtonRise, startText, this, SpinAction, ButtonStyle);
  const int32_t top = GetContentTop() + GridGap;
  const int32_t columnHeight = SlotSize * ColumnCells;
  rewardGrids[0] =
      std::make_shared<GridView>(1, LeftGridX, top, SlotSize, columnHeight, SlotSize, ColumnCells, 1);
  rewardGrids[1] = std::make_shared<GridView>(1, width - SlotSize - RightGridInset, top, SlotSize,
                                              columnHeight, SlotSize, ColumnCells, 1);
  // A failing request is logged and the window still opens; an exception leaving the constructor
  // would mean no window at all. Until an answer arrives the state and count are 0, which keeps
  // the button disabled.
  try {
    GameService::OpenBlessingWheel();
  } catch (const std::exception& e) {
    Utils::Println(std::string("blessing wheel: the state request failed: ") + e.what());
  }
}

void BlessingWheelWindow::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  FeatureWindow::CreateTouchRegions(regions);
  regions.push_back(rewardGrids[0]->CreateRegion(LeftGridAction, this));
  regions.push_back(rewardGrids[1]->CreateRegion(RightGridAction, this));
}

void BlessingWheelWindow::OnClick(const TouchRegion& region, int32_t, int32_t) {
  try {
    if (region.actionId == SpinAction) {
      StartSpin();
    } else if (region.actionId == LeftGridAction) {
      OnGridClick(region, 0);
    } else if (region.actionId == RightGridAction) {
      OnGridClick(region, 1);
    }
  } catch (const std::exception& e) {
    Utils::Println(std::string("blessing wheel: click failed: ") + e.what());
  }
}

// The wheel is started before the request is sent, because ApplySpinAnswer lands only a wheel that
// is already spinning. Starting also clears the selection in both grids.
void BlessingWheelWindow::StartSpin() {
  if (spinState <= Spun) {
    spin.Start(StartSpeed, Utils::NextInt(LowestMargin, HighestMargin), Utils::DeviceTime());
    for (const auto& grid : rewardGrids) grid->selectedIndex = -1;
  }
  // In state 2 the button claims the reward: the request goes out and the wheel stays.
  GameService::SpinBlessingWheel();
}

// Clears the other grid's selection so that at most one cell is marked across both columns. The
// item's index is side * 4 + cell: cell 2 of the right grid is item 6. A click on no cell or on an
// empty one returns early and leaves an open popup as it is.
void BlessingWheelWindow::OnGridClick(const TouchRegion& region, size_t side) {
  rewardGrids[1 - side]->selectedIndex = -1;
  const int32_t cell = rewardGrids[side]->selectedIndex;
  if (cell < 0 || cell >= ColumnCells) return;
  const auto& item = rewardItems[side * ColumnCells + static_cast<size_t>(cell)];
  if (!item) return;
  // The region is copied because the one passed in is const, and the item info needs it to point
  // at the clicked grid.
  TouchRegion cellRegion = region;
  cellRegion.scrollView = rewardGrids[side];
  auto info = SizedEntity::ShowItemInfoForRegion(cellRegion, this, item);
  if (!info) return;
  // The old popup is removed only when it is a different object; if the same one came back,
  // removing it would take away the popup about to be kept.
  if (popup && popup != info) RemoveControl(popup.get());
  popup = std::move(info);
}

void BlessingWheelWindow::Update() {
  FeatureWindow::Update();
  for (const auto& grid : rewardGrids) grid->UpdateScroll();
  // While the wheel turns, the button stays disabled and RefreshAtRest is skipped, so an answer's
  // element, level and state stay hidden. The tick that stops the wheel still returns here; the
  // next Update shows the result.
  if (spin.Spinning()) {
    spinButton->SetDisabled(true);
    // The wheel knows sectors only by number and gets their bounds through this callback, which
    // needs a number from 0 to 4.
    spin.Tick(Utils::DeviceTime(), [this](int32_t sector, int32_t& start, int32_t& end) {
      start = sectors[static_cast<size_t>(sector)].startAngle;
      end = sectors[static_cast<size_t>(sector)].endAngle;
    });
    return;
  }
  RefreshAtRest();
}

// Runs on every Update at rest, so the pending values overwrite the shown ones each time. Code
// that sets a shown value alone would lose it at the next Update.
void BlessingWheelWindow::RefreshAtRest() {
  accumulatedElement = pendingElement;
  accumulatedLevel = pendingLevel;
  spinState = pendingState;
  spinButton->SetDisabled(false);
  if (spinState == NotStarted) {
    spinButton->text = Caption::start;
    // Only the not started state looks at the count; in the other states the button stays enabled
    // even at 0 spins.
    if (spinCount == 0) spinButton->SetDisabled(true);
  } else if (spinState == Spun) {
    spinButton->text = Caption::spinAgain;
  } else if (spinState == RewardToClaim) {
    spinButton->text = Caption::claimReward;
  }
  // The list follows from the level alone; a level seen before keeps its items.
  if (accumulatedLevel == rewardsLevel) return;
  // rewardsLevel starts at INT_MIN, so an ordinary level, 0 included, differs from it and the list
  // is built on the first pass.
  rewardsLevel = accumulatedLevel;
  rewardItems = RewardsForLevel(accumulatedLevel);
}

// Packs the rewards whose level has been reached into the first cells, in table order. Level 3
// takes the entries of levels 1, 2, 2, 2 and 3: the left column is full, the right one holds one
// item, and the last three cells stay null. The first item then gets 3 as its amount. Level 0
// gives eight null cells.
std::array<std::shared_ptr<Item>, BlessingWheelWindow::RewardCount> BlessingWheelWindow::RewardsForLevel(
    int32_t level) {
  std::array<std::shared_ptr<Item>, RewardCount> items;
  size_t next = 0;
  for (const LevelReward& reward : LevelRewards) {
    if (level < reward.level) continue;
    items[next++] = reward.amountIsLevel ? std::make_shared<Item>(reward.templateId, reward.locked, level)
                                         : std::make_shared<Item>(reward.templateId, reward.locked);
  }
  return items;
}

// Writes the pending and the shown values together: with only the shown ones set, RefreshAtRest
// would put the old pending values back.
void BlessingWheelWindow::ApplyState(int32_t count, int32_t element, int32_t level, int32_t state) {
  spinCount = count;
  pendingElement = accumulatedElement = element;
  pendingLevel = accumulatedLevel = level;
  pendingState = spinState = state;
  // The range check guards the table index. Element 2 reads entry 1, which is 252 degrees, the
  // middle of sector 3 (217 to 288).
  if (state == Spun && element >= 1 && element <= SectorCount)
    spin.SetAngle(RestingAngles[static_cast<size_t>(element - 1)]);
}

// Only the count goes straight to a shown value. The landing element is turned into a sector by
// counting backwards: element 1 gives sector 4 (289 to 360), element 5 sector 0. If the wheel is
// not turning there is nothing to land, and the next Update shows the values.
void BlessingWheelWindow::ApplySpinAnswer(int32_t count, int32_t element, int32_t level, int32_t state,
                                          int32_t landingElement) {
  spinCount = count;
  pendingElement = element;
  pendingLevel = level;
  pendingState = state;
  if (spin.Spinning()) spin.Land(SectorCount - landingElement, SectorCount);
}

const std::u16string& BlessingWheelWindow::Title() {
  // Static, so the returned reference stays valid when there are no labels.
  static const std::u16string none;
  return Caption::blessingLabels.empty() ? none : Caption::blessingLabels[0];
}

std::u16string BlessingWheelWindow::WithNumber(const std::u16string& prefix, int32_t value) {
  std::u16string text = prefix;
  TextUtils::AppendDecimal(text, value);
  return text;
}

const std::u16string* BlessingWheelWindow::ElementName(int32_t element) {
  const auto entry = GameTable::Find(DataCenter::GetInstance().elementNames, element);
  return entry ? &entry->name : nullptr;
}

void BlessingWheelWindow::Paint(Graphics& g) {
  PaintWindowFrame(g, cx, cy, width, height, Title(), 2);
  const int32_t x = GetScreenX();
  const int32_t y = GetScreenY();
  const int32_t top = GetContentTop();
  const int32_t center = (width - 2 * SideInset) / 2 + SideInset;
  TranslateTo(g, x, y);
  // The flag belongs to the shared graphics object, so its value is saved and put back; otherwise
  // the pointer and all later drawing would inherit the wheel's setting.
  const bool aroundCenter = g.rotateAroundCenter;
  g.rotateAroundCenter = true;
  IconManager::DrawClientIcon(g, WheelIconId, spin.Angle(), center, top + WheelDrop, AnchorCenter);
  g.rotateAroundCenter = aroundCenter;
  IconManager::DrawClientIcon(g, PointerIconId, 0, center, top + PointerDrop, AnchorBottomCenter);
  GameFont::DrawString(GameFont::regular, g, WithNumber(Caption::topUpSpinCountPrefix, spinCount), TextX,
                       height - SpinCountRise, 0, TextColor);
  // Before the first spin there is no element or level to show. During a spin these lines keep the
  // values from before it.
  if (spinState > NotStarted) {
    // An element the game data does not name shows no line, as in the retained view.
    if (const std::u16string* name = ElementName(accumulatedElement))
      GameFont::DrawString(GameFont::regular, g, Caption::accumulatedPointsPrefix + *name, TextX,
                           height - ElementRise, 0, TextColor);
    GameFont::DrawString(GameFont::regular, g,
                         WithNumber(Caption::blessingAccumulatedLevelPrefix, accumulatedLevel), TextX,
                         height - LevelRise, 0, TextColor);
  }
  for (size_t side = 0; side < rewardGrids.size(); ++side) {
    GridView& grid = *rewardGrids[side];
    BeginScrollView(g, grid);
    for (int32_t i = 0; i < ColumnCells; ++i) {
      SizedEntity::PaintItemSlot(g, SlotX, SlotSize * i + SlotTop,
                                 rewardItems[side * ColumnCells + static_cast<size_t>(i)],
                                 i == grid.selectedIndex, Caption::reward);
    }
    EndScrollView(g);
  }
  // Leaves the origin at the content area, inset from the window's left edge, and no longer at the
  // window's corner.
  TranslateTo(g, x + SideInset, y + top);
}

}  // namespace Nuvero::Game
