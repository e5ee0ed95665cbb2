/*
 * Moves stone stacks out of the character's bag into stoneItems, works out what combining them
 * would give, and sends the request. AddStone and AutoSelectStones fill the entries, and Update
 * calls UpdateCombine while the bag tab is not selected. The figures it leaves in the members are
 * what InfoLines shows and SendCombine checks. Placed stacks are missing from the bag until
 * ReturnStones sends them home, on closing or before a bag sort. OnCombineResult instead drops
 * them and keeps a copy of the new stone for the result cell.
 */
#include "features/crafting/GhepDaWindow.h"

#include <algorithm>

#include "core/DecimalParser.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/GameSettings.h"
#include "data/Item.h"
#include "features/crafting/CraftingColors.h"
#include "features/crafting/Stones.h"
#include "features/items/ItemMoveRules.h"
#include "net/GameService.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "render/SizedEntity.h"
#include "ui/Button.h"
#include "ui/ComboBox.h"
#include "ui/MainScreen.h"
#include "ui/OptionList.h"
#include "ui/RadioButton.h"
#include "ui/ScrollView.h"
#include "world/Character.h"
#include "world/CompositeEffect.h"

namespace Nuvero::Game {

using namespace CraftingColors;

using Localization::Caption;

namespace {

constexpr int8_t Vertical = 1;
constexpr int32_t CellSide = 30;
constexpr int32_t StoneCellSide = 32;
constexpr int32_t StoneColumns = 4;
constexpr int32_t DropUp = 1;
constexpr int32_t ComboWidth = 90;
constexpr int32_t SilverGroupId = 81;
// Both the radio group's initial choice and the fallback when there is no group.
constexpr int32_t LockedSilverIndex = 1;
// This many stones of one kind make one stone of the next level at a rate of 100.
constexpr int32_t StonesPerCombine = 4;

std::u16string Digits(int64_t value) {
  return DecimalParser::ToText(value);
}

}  // namespace

GhepDaWindow::GhepDaWindow(MainScreen* screen, const std::u16string& title)
    : BagTabWindow(screen, {title}),
      silverTypeGroup(std::make_shared<RadioGroup>(SilverGroupId, LockedSilverIndex)) {}

GhepDaWindow::~GhepDaWindow() = default;

void GhepDaWindow::Init() {
  BagTabWindow::Init();
  const int32_t top = GetContentTop();
  slotGrids[0] = std::make_shared<GridView>(Vertical, 193, top + 20, CellSide, CellSide, CellSide, 1, 1);
  slotGrids[1] =
      std::make_shared<GridView>(Vertical, 14, top + 20, StoneCellSide * StoneColumns,
                                 StoneCellSide * StoneColumns, StoneCellSide, StoneColumns, StoneColumns);
  combineButton = AddButton(width - 70, height - 33, Caption::combine, this, CombineAction, -8);
  autoSelectButton = AddButton(109, height - 33, Caption::customChoice, this, AutoSelectAction, -8);
  const int32_t rows = DataCenter::GetInstance().heightScreen > 240 ? 12 : 9;
  maxStoneLevelCombo = AddComboBox(
      14, height - 32, ComboWidth, rows,
      std::make_shared<OptionList>(MaxStoneLevelAction, Caption::stoneBelowLevelOptions), this, DropUp);
  maxStoneLevelCombo->notifyOnSelect = true;
  // The stored byte may not fit the present option list, so a negative or too large value falls
  // back to the first option.
  const int32_t stored = GameSettings::GetInstance().ReadByte(MaxStoneLevelSetting);
  const auto optionCount = static_cast<int32_t>(Caption::stoneBelowLevelOptions.size());
  maxStoneLevelCombo->SetSelectedIndex(stored >= 0 && stored < optionCount ? stored : 0);
  // The order of the two radios sets their meaning: index 0 pays with silver, index 1 with locked
  // silver.
  silverTypeRadios[0] = AddRadioButton(149, top + 58, Caption::useSilver, this, silverTypeGroup);
  silverTypeRadios[1] = AddRadioButton(149, top + 78, Caption::useLockedSilver, this, silverTypeGroup);
  AddTabControl(combineButton, 0);
  AddTabControl(autoSelectButton, 0);
  AddTabControl(maxStoneLevelCombo, 0);
  for (const auto& radio : silverTypeRadios) AddTabControl(radio, 0);
}

int32_t GhepDaWindow::SilverTypeIndex() const {
  return silverTypeGroup ? silverTypeGroup->GetSelectedIndex() : LockedSilverIndex;
}

int32_t GhepDaWindow::MaxStoneLevelIndex() const {
  return maxStoneLevelCombo && maxStoneLevelCombo->options ? maxStoneLevelCombo->options->selectedIndex : 0;
}

bool GhepDaWindow::ResultIsValid() const {
  // resultLevelIndex is the level below the result, so the index tested is one higher. It may be
  // -1, which stands for a result at index 0.
  return Stones::IsLevelIndex(int64_t{resultLevelIndex} + 1);
}

void GhepDaWindow::RefreshBagItems() {
  PackBagItems([](const Item& item) { return item.IsStone(); });
}

void GhepDaWindow::UpdateCombine() {
  // Everything is reset first because the early returns below leave these values standing.
  totalStonePoints = successRate = silverCost = 0;
  resultLevelIndex = stoneCount = 0;
  resultStoneCount = 1;
  // The count is summed in 64 bits and capped so that it fits the int32_t member.
  stoneCount = static_cast<int32_t>(std::min<int64_t>(Stones::CountOf(stoneItems), INT32_MAX));
  totalStonePoints = Stones::PointsOf(stoneItems);
  // This return also protects the unchecked dereference of first below, which needs at least one
  // placed stone.
  if (totalStonePoints <= 0) return;
  const auto first =
      std::find_if(stoneItems.begin(), stoneItems.end(), [](const auto& s) { return s != nullptr; });
  const int32_t kind = (*first)->id;
  const bool oneKind = std::all_of(stoneItems.begin(), stoneItems.end(),
                                   [kind](const auto& s) { return !s || s->id == kind; });
  const auto& data = DataCenter::GetInstance();
  // A level the cost table does not reach costs 0 instead of reading past its end.
  const auto costAt = [&data](int64_t index) {
    return static_cast<size_t>(index) < data.bacKhoaGhepDa.size()
               ? int64_t{data.bacKhoaGhepDa[static_cast<size_t>(index)]}
               : int64_t{0};
  };
  if (oneKind) {
    resultLevelIndex = Stones::LevelIndex(kind);
    const int64_t next = int64_t{resultLevelIndex} + 1;
    // pointGhepDa[next] is read without a check of its own, so this return must stay ahead of it.
    // resultLevelIndex is already set, which lets ResultIsValid report the maximum level.
    if (!Stones::IsLevelIndex(next)) return;
    if (stoneCount >= StonesPerCombine) {
      // Whole groups of four count: 9 stones give 9 / 4 = 2 results, and the cost below is doubled
      // to match.
      resultStoneCount = stoneCount / StonesPerCombine;
      successRate = 100;
    } else {
      successRate = Stones::Percent(totalStonePoints, data.pointGhepDa[static_cast<size_t>(next)]);
    }
    silverCost = costAt(next) * resultStoneCount;
    return;
  }
  resultLevelIndex = -1;
  // Finds the last level whose points lie strictly below the total, which expects an ascending
  // table. With entries 1, 4 and 16, a total of 5 gives index 1 and aims at index 2. A total of
  // exactly 4 gives index 0 and aims at index 1, whose points it meets in full. A total not above
  // the first entry leaves -1 and aims at index 0.
  for (size_t i = 0; i < data.pointGhepDa.size(); ++i) {
    if (data.pointGhepDa[i] < totalStonePoints) resultLevelIndex = static_cast<int32_t>(i);
  }
  const int64_t next = int64_t{resultLevelIndex} + 1;
  if (!Stones::IsLevelIndex(next)) return;
  successRate =
      std::min<int64_t>(100, Stones::Percent(totalStonePoints, data.pointGhepDa[static_cast<size_t>(next)]));
  // Mixed kinds give a single stone, so the cost is not multiplied.
  silverCost = costAt(next);
}

std::vector<GhepDaWindow::InfoLine> GhepDaWindow::InfoLines() const {
  std::vector<InfoLine> lines;
  if (totalStonePoints <= 0 || stoneCount <= 1) return lines;
  if (!ResultIsValid()) {
    // At 0 the warning stands still. While counting down from 50 it blinks: hidden at 50, shown
    // from 49 to 46, hidden from 45 to 40, and so on.
    if (maxLevelWarningTicks == 0 || maxLevelWarningTicks % 10 > 5)
      lines.push_back({Caption::stoneExceedsMax, Orange});
    return lines;
  }
  // One is added for the step up to the result and one because levels are shown from 1: index 0
  // reads as level 2.
  std::u16string level = Caption::combineIntoStoneLevel + u" " + Digits(int64_t{resultLevelIndex} + 2);
  if (resultStoneCount >= 2) level += u" (x" + Digits(resultStoneCount) + u")";
  lines.push_back({level, Orange});
  lines.push_back({Caption::successRateLabel + u" " + Digits(successRate) + u"%", Orange});
  const auto& label = SilverTypeIndex() == 0 ? Caption::silverCostLabel : Caption::lockedSilverCostLabel;
  lines.push_back({label + u" " + Utils::NumberFormat(silverCost), Orange});
  return lines;
}

void GhepDaWindow::Paint(Graphics& g) {
  try {
    BagTabWindow::Paint(g);
    if (GetSelectedTab() != 0) return;
    const int32_t top = GetContentTop();
    const auto& font = GameFont::regular;
    GameFont::DrawString(font, g, Caption::placeStonesToCombine, 14, top + 9, 0, Hint);
    const auto& result = *slotGrids[0];
    SizedEntity::PaintItemSlot(g, result.cx, result.cy, resultItem, result.selectedIndex >= 0,
                               Caption::preview);
    const int32_t tick = DataCenter::GetInstance().gameTick;
    // The arrow shifts left by one pixel every three ticks, from 158 to 157 to 156, then jumps
    // back.
    IconManager::DrawClientIcon(g, ArrowIconId, 0, 158 - (tick % 9) / 3, top + 25, 20);
    const auto lines = InfoLines();
    for (size_t i = 0; i < lines.size(); ++i)
      GameFont::DrawString(font, g, lines[i].text, 149, top + 108 + 16 * static_cast<int32_t>(i), 0,
                           lines[i].color);
    const auto& stones = *slotGrids[1];
    // Cells run row by row: cell 6 is column 2 of row 1, drawn 64 right and 32 down from the
    // grid's corner.
    for (int32_t cell = 0; cell < StoneCellCount; ++cell) {
      SizedEntity::PaintItemSlot(g, stones.cx + StoneCellSide * (cell % StoneColumns),
                                 stones.cy + StoneCellSide * (cell / StoneColumns),
                                 stoneItems[static_cast<size_t>(cell)], stones.selectedIndex == cell);
    }
    // Drawn last so that the effect lies over the cells.
    if (resultEffect) resultEffect->PaintEntity(g);
  } catch (const std::exception& error) {
    Utils::Println(error, "GhepDaWindow.Paint");
  }
}

void GhepDaWindow::Update() {
  try {
    BagTabWindow::Update();
    if (IsBagTabSelected()) {
      RefreshBagItems();
    } else {
      // Recomputed on each update, so code that changes stoneItems need not refresh the figures
      // itself.
      UpdateCombine();
      for (const auto& grid : slotGrids) grid->UpdateScroll();
    }
    if (resultEffect) {
      resultEffect->Update();
      if (resultEffect->IsFinished()) resultEffect.reset();
    }
    if (maxLevelWarningTicks > 0) --maxLevelWarningTicks;
  } catch (const std::exception& error) {
    Utils::Println(error, "GhepDaWindow.Update");
  }
}

void GhepDaWindow::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  BagTabWindow::CreateTouchRegions(regions);
  // The grids take touches on the combine page only. Their action ids come back through OnClick.
  if (GetSelectedTab() != 0) return;
  regions.push_back(slotGrids[0]->CreateRegion(ResultCellAction, this));
  regions.push_back(slotGrids[1]->CreateRegion(StoneGridAction, this));
}

void GhepDaWindow::SendCombine(bool askLockConfirm) {
  try {
    if (stoneCount < 2) {
      if (screen) screen->ShowMessage(Caption::needAtLeastTwoStonesToCombine, Red);
      return;
    }
    if (!ResultIsValid()) {
      // Starts the blinking of the warning in InfoLines instead of opening a message.
      maxLevelWarningTicks = MaxLevelWarningTicks;
      return;
    }
    const bool payLocked = SilverTypeIndex() != 0;
    // True when a placed stone's lock differs from that of the money, in either direction: locked
    // stones paid with silver, or unlocked stones paid with locked silver.
    const bool otherKind = std::any_of(stoneItems.begin(), stoneItems.end(),
                                       [payLocked](const auto& s) { return s && s->isLock != payLocked; });
    if (otherKind && askLockConfirm) {
      if (screen) screen->ShowConfirmDialog(Caption::confirmCombineStonesWillLock, ConfirmAction, this);
      return;
    }
    // The entries stay in place after sending; OnCombineResult clears them when the answer comes.
    GameService::CombineStones(payLocked, stoneItems);
  } catch (const std::exception& error) {
    Utils::Println(error, "GhepDaWindow.SendCombine");
  }
}

void GhepDaWindow::AddStone(const std::shared_ptr<Item>& item) {
  try {
    if (!item) return;
    auto& bag = Character::GetInstance()->arrItemBag;
    // The cell is emptied only if it still holds this very object, so a stale index cannot remove
    // another item. A negative index turns into a huge size_t and fails the bounds check.
    const auto emptyCell = [&bag, &item] {
      const auto cell = static_cast<size_t>(item->index);
      if (cell < bag.size() && bag[cell] == item) bag[cell].reset();
    };
    // A stack with an amount below 1 counts as one stone.
    const int32_t units = std::max(1, item->GetAmount());
    for (auto& entry : stoneItems) {
      // Merging needs the same origin cell, id and lock. An entry of 5 that receives 3 becomes 8
      // and uses no further cell.
      if (entry && entry->index == item->index && entry->id == item->id && entry->isLock == item->isLock) {
        entry->SetAmount(std::max(1, entry->GetAmount()) + units);
        emptyCell();
        return;
      }
    }
    const int32_t free = Stones::FirstEmptyCell(stoneItems);
    // Leaves before the bag is touched, so a stack without room stays where it is.
    if (free < 0) return;
    // The entry gets its own object, so setting its amount does not alter the bag's item.
    auto copy = item->Copy();
    if (!copy) return;
    copy->SetAmount(units);
    stoneItems[static_cast<size_t>(free)] = copy;
    emptyCell();
  } catch (const std::exception& error) {
    Utils::Println(error, "GhepDaWindow.AddStone");
  }
}

void GhepDaWindow::AutoSelectStones() {
  try {
    if (resultItem) {
      SelectBagCell(resultItem->index);
      resultItem.reset();
    }
    // The combo index is compared directly with item ids, so the first option allows id 0 only.
    const int32_t maxId = MaxStoneLevelIndex();
    const bool lockWanted = SilverTypeIndex() != 0;
    int32_t placed = static_cast<int32_t>(
        std::count_if(stoneItems.begin(), stoneItems.end(), [](const auto& s) { return s != nullptr; }));
    const auto first =
        std::find_if(stoneItems.begin(), stoneItems.end(), [](const auto& s) { return s != nullptr; });
    // Stones already placed fix the kind: the first one found decides, and the search below is
    // skipped.
    int32_t kind = first != stoneItems.end() ? (*first)->id : -1;
    if (placed == 0) {
      struct Try {
        int64_t need;
        bool sameLock;
      };
      // Four stones of the wanted lock come first, then two, then the same without regard to lock.
      // Within a try the lowest id wins. With 3 stones of id 0 and 4 of id 2, all of the wanted
      // lock, the first try passes over id 0 and picks id 2.
      for (const Try attempt : {Try{4, true}, Try{2, true}, Try{4, false}, Try{2, false}}) {
        for (int32_t t = 0; t <= maxId && kind < 0; ++t) {
          const auto stones = Stones::BagStones(
              [&](const Item& s) { return s.id == t && (!attempt.sameLock || s.isLock == lockWanted); });
          if (Stones::CountOf(stones) >= attempt.need) kind = t;
        }
        if (kind >= 0) break;
      }
    }
    // Stones of the other lock are taken only when the first pass added none. If no kind was
    // found, kind stays -1 and stones of any id up to maxId are mixed.
    for (const bool sameLock : {true, false}) {
      const auto stones = Stones::BagStones([&](const Item& s) {
        return s.id <= maxId && (!sameLock || s.isLock == lockWanted) && (kind < 0 || s.id == kind);
      });
      int32_t added = 0;
      // The loop walks its own list, so AddStone can empty bag cells meanwhile.
      for (const auto& stone : stones) {
        if (placed > StoneCellCount - 1) break;
        AddStone(stone);
        ++placed;
        ++added;
      }
      if (added > 0) break;
    }
    // Brings the figures up to date at once instead of at the next update.
    Update();
  } catch (const std::exception& error) {
    Utils::Println(error, "GhepDaWindow.AutoSelectStones");
  }
}

void GhepDaWindow::OnClick(const TouchRegion& region, int32_t x, int32_t y) {
  try {
    // The stones go home before the server reorders the bag.
    if (IsBagTabSelected() && region.actionId == SortAction) ReturnStones();
    BagTabWindow::OnClick(region, x, y);
    if (GetSelectedTab() != 0) return;
    switch (region.actionId) {
      case CombineAction:
      case ConfirmAction:
        // The button asks about differing locks; the confirmed dialog arrives as ConfirmAction and
        // goes straight to sending.
        SendCombine(region.actionId == CombineAction);
        return;
      case AutoSelectAction:
        AutoSelectStones();
        return;
      case ResultCellAction: {
        // Clears both grids first so that a single cell stays marked.
        for (const auto& grid : slotGrids) grid->selectedIndex = -1;
        slotGrids[0]->selectedIndex = 0;
        if (resultItem) {
          SetPopup(SizedEntity::ShowItemInfo(this, slotGrids[0]->cx + 32, slotGrids[0]->cy, 0, resultItem));
        } else {
          // With no result to show, a press on the cell leads to the bag, where stones are chosen.
          SelectTab(GetLastTabIndex());
          if (screen) screen->ShowMessage(Caption::chooseStonesToCombine, White);
        }
        return;
      }
      case StoneGridAction: {
        auto& grid = *slotGrids[1];
        const int32_t pressed = grid.selectedIndex;
        slotGrids[0]->selectedIndex = -1;
        const auto item =
            pressed >= 0 && pressed < StoneCellCount ? stoneItems[static_cast<size_t>(pressed)] : nullptr;
        SetPopup(SizedEntity::ShowItemInfoForRegion(region, this, item));
        return;
      }
      default:
        return;
    }
  } catch (const std::exception& error) {
    Utils::Println(error, "GhepDaWindow.OnClick");
  }
}

void GhepDaWindow::OnAction(int32_t actionId, std::any data, UiComponent* sender) {
  if (actionId == MaxStoneLevelAction) {
    // Remembers the choice for the next Init, which checks its range when reading it back.
    GameSettings::GetInstance().WriteByte(MaxStoneLevelSetting, MaxStoneLevelIndex());
    return;
  }
  BagTabWindow::OnAction(actionId, std::move(data), sender);
}

void GhepDaWindow::SelectTab(int32_t tabIndex) {
  BagTabWindow::SelectTab(tabIndex);
  // On entering the bag, the new stone's cell is selected and the result copy is dropped, so the
  // result cell is empty on return.
  if (!IsBagTabSelected() || !resultItem) return;
  SelectBagCell(resultItem->index);
  resultItem.reset();
}

void GhepDaWindow::ReturnStones() {
  for (auto& stone : stoneItems) ItemMoves::SendHome(stone, ItemMoves::Rule::BagMerging);
}

void GhepDaWindow::OnClose() {
  BagTabWindow::OnClose();
  ReturnStones();
}

void GhepDaWindow::OnCombineResult(const std::shared_ptr<Item>& stone) {
  const auto& cell = *slotGrids[0];
  resultEffect =
      std::make_shared<CompositeEffect>(ResultEffectId, cell.cx + CellSide / 2, cell.cy + CellSide / 2, 1);
  // The entries are dropped and not sent home, so a later ReturnStones cannot put used stones back
  // into the bag.
  for (auto& entry : stoneItems) entry.reset();
  // A null answer still clears the entries and plays the effect, but leaves the result cell empty.
  resultItem = stone ? stone->Copy() : nullptr;
}

}  // namespace Nuvero::Game
