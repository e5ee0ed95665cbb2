/*
 * Runs the window that enhances a piece of equipment with stones and an optional talisman, by hand
 * or in an automatic loop. Items leave the bag for the window's cells, UpdateEnhancePreview works
 * out cost and success rate from those cells, and SendEnhance sends the request. The server's
 * reply comes back through OnEnhanceResult, which clears the spent stones and keeps the piece
 * staged for another try. Update drives all of this each tick: first the automatic step, then the
 * tutorial pointer, then the preview or the bag list, depending on the tab. canEnhance,
 * successRate and blinkTimer are shared between the calculation, the request and the painted
 * lines, so the preview has to be current before a request is sent.
 */
#include "features/crafting/CuongHoaWindow.h"

#include <algorithm>

#include "core/DecimalParser.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/GameSettings.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "features/crafting/CraftingColors.h"
#include "features/crafting/Stones.h"
#include "game/GameScreen.h"
#include "net/GameService.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "render/SizedEntity.h"
#include "screens/SettingsTab.h"
#include "ui/Button.h"
#include "ui/ComboBox.h"
#include "ui/MainScreen.h"
#include "ui/OptionList.h"
#include "ui/ScrollView.h"
#include "ui/TooltipPopup.h"
#include "ui/TutorialPointer.h"
#include "world/Character.h"

namespace Nuvero::Game {

using namespace CraftingColors;

using Localization::Caption;

const std::u16string CuongHoaWindow::AutoEnhanceQuestion =
    u"Xác nhận tự cường hóa trang bị này, sẽ tự mở rương và ghép đá, hãy chuẩn bị thật nhiều rương "
    u"đá,đá,bạc khóa\nChức năng này tùy server sẽ mượt hay tệ, chủ yếu là do server code lỏ, còn code "
    u"auto rất mượt.";

namespace {

constexpr int8_t Vertical = 1;
constexpr int32_t CellSide = 30;
constexpr int32_t StoneCellSide = 32;
constexpr int32_t StoneColumns = 4;
constexpr int32_t DropUp = 1;
constexpr int32_t ComboWidth = 90;
// The rate past which the stones are wasted, and the rate the automatic mode aims above.
constexpr int64_t WastefulRate = 120;
// Compared with "greater than", so the automatic mode needs 100 percent or more before it sends.
constexpr int64_t EnoughRate = 99;
// Stones a level-index point of which falls between these percentages of the need are worth
// using in the automatic mode; the low levels are always worth it.
constexpr int64_t LeastUsefulPercent = 7;
// An index into pointGhepDa: stones up to this one may be used even when a single one gives more
// than 100 percent.
constexpr int32_t HighestCheapStone = 5;
constexpr int32_t HighestAutoStone = 11;
constexpr int32_t MaxStoneLevelSetting = 7;

// Where the three cells stand from the content top.
constexpr std::array<std::array<int32_t, 2>, 3> CellOffsets = {{{162, 20}, {242, 20}, {202, 65}}};

std::u16string Digits(int64_t value) {
  return DecimalParser::ToText(value);
}

// The cost and the points the preview's level asks, from the piece's kind.
struct LevelNeeds {
  int32_t cost = 0;
  int64_t points = 0;
};

// The level is used directly as the table index, and callers pass the level the piece would reach:
// a +4 piece reads entry 5. A piece of no known kind, a negative level or a level past a table's
// end gives zero for that value.
LevelNeeds NeedsOf(const Item& piece, int32_t level) {
  const auto& data = DataCenter::GetInstance();
  const std::vector<int32_t>* costs = nullptr;
  const std::vector<int64_t>* points = nullptr;
  if (piece.IsWeapon()) {
    costs = &data.bacKhoaUpgradeVuKhi;
    points = &data.pointUpgradeVuKhi;
  } else if (piece.IsClothing()) {
    costs = &data.bacKhoaUpgradeTrangBi;
    points = &data.pointUpgradeTrangBi;
  } else if (piece.IsAccessory()) {
    costs = &data.bacKhoaUpgradePhuKien;
    points = &data.pointUpgradePhuKien;
  }
  LevelNeeds needs;
  if (!costs || level < 0) return needs;
  const auto at = static_cast<size_t>(level);
  if (at < costs->size()) needs.cost = (*costs)[at];
  if (at < points->size()) needs.points = (*points)[at];
  return needs;
}

// A check that throws counts as "no", so a piece whose data cannot be judged is handled like one
// at its limit.
bool CanStillEnhance(const Item& piece) {
  try {
    return piece.CanEnhance();
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

CuongHoaWindow::CuongHoaWindow(MainScreen* screen, const std::u16string& title)
    : EquipBagTabWindow(screen, title), enhanceItems(3), stoneItems(StoneCellCount) {
  // The preview cell is deliberately not held: it contains a copy made by UpdateEnhancePreview,
  // and returning it to the bag would create an item the player does not own.
  heldItems.Hold(enhanceItems[PieceCell]);
  heldItems.Hold(enhanceItems[TalismanCell]);
  heldItems.Hold(stoneItems);
}

void CuongHoaWindow::Init() {
  EquipBagTabWindow::Init();
  const int32_t top = GetContentTop();
  // Grids 0 to 2 match the indices of enhanceItems, and grid 3 is the block of stones, four by
  // four cells of 32 pixels. Paint and OnClick rely on this numbering.
  for (size_t i = 0; i < CellOffsets.size(); ++i) {
    slotGrids[i] = std::make_shared<GridView>(Vertical, CellOffsets[i][0], top + CellOffsets[i][1], CellSide,
                                              CellSide, CellSide, 1, 1);
  }
  slotGrids[3] =
      std::make_shared<GridView>(Vertical, 14, top + 20, StoneCellSide * StoneColumns,
                                 StoneCellSide * StoneColumns, StoneCellSide, StoneColumns, StoneColumns);
  enhanceButton =
      AddButton(width - 70, height - 33, Caption::blacksmithFunctions[1], this, EnhanceAction, -8);
  autoSelectButton = AddButton(109, height - 33, Caption::customChoice, this, AutoSelectAction, -8);
  const int32_t rows = DataCenter::GetInstance().heightScreen > 240 ? 12 : 9;
  maxStoneLevelCombo = AddComboBox(
      14, height - 32, ComboWidth, rows,
      std::make_shared<OptionList>(MaxStoneLevelAction, Caption::stoneBelowLevelOptions), this, DropUp);
  const int32_t stored = GameSettings::GetInstance().ReadByte(MaxStoneLevelSetting);
  const auto optionCount = static_cast<int32_t>(Caption::stoneBelowLevelOptions.size());
  // A stored choice outside the option list falls back to the first option.
  maxStoneLevelCombo->SetSelectedIndex(stored >= 0 && stored < optionCount ? stored : 0);
  AddTabControl(enhanceButton, 0);
  AddTabControl(autoSelectButton, 0);
  AddTabControl(maxStoneLevelCombo, 0);
}

// Gives 0 while the combo box or its options do not exist yet.
int32_t CuongHoaWindow::MaxStoneLevelIndex() const {
  return maxStoneLevelCombo && maxStoneLevelCombo->options ? maxStoneLevelCombo->options->selectedIndex : 0;
}

void CuongHoaWindow::RefreshBagItems() {
  tutorialStones.clear();
  for (const auto& item : Character::GetInstance()->arrItemBag) {
    if (!item || !item->IsStone()) continue;
    // One entry per unit, not per stack: a stack of three stones adds the same pointer three
    // times, until TutorialStoneLimit is reached.
    for (int32_t unit = 0; unit < item->GetAmount() && tutorialStones.size() < TutorialStoneLimit; ++unit)
      tutorialStones.push_back(item);
    if (tutorialStones.size() >= TutorialStoneLimit) break;
  }
  PackBagItems([](const Item& item) {
    // An item whose check throws is left out of the list, so one bad item does not stop the whole
    // refresh.
    try {
      return item.IsEnhanceInput();
    } catch (const std::exception&) {
      return false;
    }
  });
}

// Recalculates everything from the staged items, so it can be called as often as needed. With no
// piece staged canEnhance stays true, which lets SendEnhance reach its message asking for
// equipment instead of merely blinking.
void CuongHoaWindow::UpdateEnhancePreview() {
  canEnhance = true;
  totalStonePoints = requiredPoints = successRate = 0;
  silverCost = 0;
  totalStonePoints = Stones::PointsOf(stoneItems);
  const auto& piece = enhanceItems[PieceCell];
  auto& preview = enhanceItems[PreviewCell];
  if (!piece) {
    preview.reset();
    return;
  }
  preview = piece->Copy();
  if (preview) {
    preview->isLock = true;
    // The preview stops at MaxLevel, so a piece already there is not shown one level higher.
    preview->SetLevel(std::min<int32_t>(piece->level + 1, MaxLevel));
  }
  const auto needs = NeedsOf(*piece, preview ? preview->level : piece->level + 1);
  silverCost = needs.cost;
  requiredPoints = needs.points;
  const auto player = Character::GetInstance();
  // Both kinds of silver count together: 300 locked and 700 ordinary cover a cost of 1000.
  // SendEnhance asks separately before ordinary silver is used.
  if (player && player->bac + player->bacKhoa < silverCost) canEnhance = false;
  // A need of zero leaves the rate at 0, which avoids dividing by it and makes SendEnhance refuse
  // the request.
  if (requiredPoints > 0) successRate = Stones::Percent(totalStonePoints, requiredPoints);
  if (!CanStillEnhance(*piece)) {
    preview.reset();
    canEnhance = false;
  }
}

// The button calls this with askConfirm true. Accepting a dialog comes back through OnClick as
// ConfirmAction with false, which skips both questions, so agreeing to the first one also passes
// the second. The cells are not cleared here; that waits for OnEnhanceResult.
void CuongHoaWindow::SendEnhance(bool askConfirm) {
  try {
    if (!canEnhance) {
      // No message is shown here. The timer makes InfoLines flash the cost or the "already max"
      // line instead.
      blinkTimer = RefusalBlinkTicks;
      return;
    }
    const auto& piece = enhanceItems[PieceCell];
    if (!piece) {
      if (screen) screen->ShowMessage(Caption::placeEquipmentToEnhance, Red);
      return;
    }
    if (successRate < 1) {
      if (screen) screen->ShowMessage(Caption::needOnePercentToEnhance, Red);
      return;
    }
    if (askConfirm) {
      const auto player = Character::GetInstance();
      // A rate of exactly 120 passes without a question; 121 asks.
      if (successRate > WastefulRate) {
        if (screen) screen->ShowConfirmDialog(Caption::tooManyStonesWasteful, ConfirmAction, this);
        return;
      }
      if (player && player->bacKhoa < silverCost) {
        if (screen) screen->ShowConfirmDialog(Caption::useSilverIfLockedSilverShort, ConfirmAction, this);
        return;
      }
    }
    const auto& talisman = enhanceItems[TalismanCell];
    // The piece is identified by container and index, so a staged item must keep the index it had
    // in its container. -1 stands for no talisman.
    GameService::EnhanceItem(piece->containerType, piece->index, talisman ? talisman->index : -1, stoneItems);
  } catch (const std::exception& error) {
    Utils::Println(error, "CuongHoaWindow.SendEnhance");
  }
}

// Changes the displayed number only; successRate itself is untouched. A rate of 130 without a
// talisman is capped to 100, and for a preview level of 11 or more it is then shown as 99. At
// preview level 10 the same rate shows 100.
int64_t CuongHoaWindow::ShownRate(int64_t successRate, bool hasTalisman, int32_t previewLevel) {
  const int64_t rate = std::min<int64_t>(successRate + (hasTalisman ? TalismanBonus : 0), 100);
  if (previewLevel >= 11 && rate == 100) return hasTalisman ? 100 : 99;
  return rate;
}

// Chooses between three states: cost and rate when a request is possible and nothing blinks, the
// last result while the timer runs, and the reason for refusal when canEnhance is false. An empty
// list means nothing is drawn.
std::vector<CuongHoaWindow::InfoLine> CuongHoaWindow::InfoLines() const {
  std::vector<InfoLine> lines;
  const auto& piece = enhanceItems[PieceCell];
  if (!piece) return lines;
  const bool enhanceable = CanStillEnhance(*piece);
  if (canEnhance && blinkTimer == 0) {
    if (!enhanceable) {
      lines.push_back({Caption::enhanceAlreadyMax, Yellow});
      return lines;
    }
    const auto& preview = enhanceItems[PreviewCell];
    const int64_t rate = ShownRate(successRate, enhanceItems[TalismanCell] != nullptr,
                                   preview ? preview->level : piece->level + 1);
    lines.push_back({Caption::successRateLabel + u" " + Digits(rate) + u" %", Orange});
    const int64_t locked = Character::GetInstance() ? Character::GetInstance()->bacKhoa : 0;
    // Locked silver is spent first. With a cost of 1000 and 300 locked, the lines show 700 silver
    // and 300 locked silver.
    if (locked >= silverCost) {
      lines.push_back({Caption::silverCostLabel + u" 0", Orange});
      lines.push_back(
          {Caption::lockedSilverCostLabel + u" " + Utils::NumberFormat(int64_t{silverCost}), Orange});
    } else {
      lines.push_back({Caption::silverCostLabel + u" " + Utils::NumberFormat(silverCost - locked), Orange});
      lines.push_back({Caption::lockedSilverCostLabel + u" " + Utils::NumberFormat(locked), Orange});
    }
    return lines;
  }
  if (canEnhance) {
    // Makes the result flash: of every 14 timer values, 8 draw nothing and 6 draw the lines.
    if (blinkTimer % 14 <= 7) return lines;
    // Codes set by OnEnhanceResult: 1 is success, 2 is failure with the level kept, 3 is failure
    // with the level lowered.
    if (resultCode == 1) {
      lines.push_back({Caption::enhanceSucceeded, Yellow});
      lines.push_back({Caption::equipmentLeveledUp, Yellow});
    } else if (resultCode == 2 || resultCode == 3) {
      lines.push_back({Caption::enhanceFailed, White});
      lines.push_back(
          {resultCode == 2 ? Caption::equipmentUnchanged : Caption::enhanceLevelDecreased, White});
    }
    return lines;
  }
  // The refusal line flashes faster, hidden for 6 of every 10 timer values, and stands still once
  // the timer is at 0.
  if (blinkTimer != 0 && blinkTimer % 10 <= 5) return lines;
  if (enhanceable) {
    lines.push_back({Caption::needPrefix + Digits(silverCost) + Caption::lockedSilverDotSuffix, Red});
  } else {
    lines.push_back({Caption::enhanceAlreadyMax, Yellow});
  }
  return lines;
}

void CuongHoaWindow::Paint(Graphics& g) {
  try {
    EquipBagTabWindow::Paint(g);
    if (GetSelectedTab() != 0) return;
    const int32_t top = GetContentTop();
    const auto& font = GameFont::regular;
    GameFont::DrawString(font, g, Caption::placeStoneAndEquipment, 14, top + 9, 0, Hint);
    static const std::array<const std::u16string*, 3> labels = {&Caption::equipment, &Caption::preview,
                                                                &Caption::enhanceTalisman};
    for (size_t i = 0; i < labels.size(); ++i) {
      const auto& grid = *slotGrids[i];
      SizedEntity::PaintItemSlot(g, grid.cx, grid.cy, enhanceItems[i], grid.selectedIndex >= 0, *labels[i]);
    }
    const int32_t tick = DataCenter::GetInstance().gameTick;
    // The arrow slides left by up to two pixels, one pixel every three ticks, and then starts
    // again.
    IconManager::DrawClientIcon(g, ArrowIconId, 0, 210 - (tick / 3) % 3, top + 25, 20);
    if (const auto& piece = enhanceItems[PieceCell]) {
      GameFont::DrawString(font, g, u"(+" + Digits(piece->level) + u")", 169, top + 60, 0, White);
      if (const auto& preview = enhanceItems[PreviewCell])
        GameFont::DrawString(font, g, u"(+" + Digits(preview->level) + u")", 249, top + 60, 0, White);
      const auto lines = InfoLines();
      for (size_t i = 0; i < lines.size(); ++i)
        GameFont::DrawString(font, g, lines[i].text, 149, top + 108 + 16 * static_cast<int32_t>(i), 0,
                             lines[i].color);
    }
    const auto& stones = *slotGrids[3];
    for (int32_t cell = 0; cell < StoneCellCount; ++cell) {
      // Cells run row by row: cell 6 is column 2 of row 1, drawn 64 pixels right and 32 down from
      // the grid's corner.
      SizedEntity::PaintItemSlot(g, stones.cx + StoneCellSide * (cell % StoneColumns),
                                 stones.cy + StoneCellSide * (cell / StoneColumns),
                                 stoneItems[static_cast<size_t>(cell)], stones.selectedIndex == cell);
    }
    PaintResultEffect(g);
  } catch (const std::exception& error) {
    Utils::Println(error, "CuongHoaWindow.Paint");
  }
}

void CuongHoaWindow::Update() {
  try {
    // A true result ends the window's work for this tick. With false, the ordinary update below
    // still runs.
    if (isAutoCuongHoa && RunAutoEnhanceStep()) return;
    if (IsTutorialStep()) PointTutorial();
    BagTabWindow::Update();
    // The staged cells are visible on tab 0 only, so the other tabs refresh the bag list and tab 0
    // refreshes the preview.
    if (GetSelectedTab() != 0) {
      RefreshBagItems();
    } else {
      UpdateEnhancePreview();
      for (const auto& grid : slotGrids) grid->UpdateScroll();
    }
    UpdateResultEffect();
  } catch (const std::exception& error) {
    Utils::Println(error, "CuongHoaWindow.Update");
  }
}

void CuongHoaWindow::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  EquipBagTabWindow::CreateTouchRegions(regions);
  if (GetSelectedTab() != 0) return;
  for (size_t i = 0; i < slotGrids.size(); ++i)
    regions.push_back(slotGrids[i]->CreateRegion(FirstCellAction + static_cast<int32_t>(i), this));
}

void CuongHoaWindow::OnClick(const TouchRegion& region, int32_t x, int32_t y) {
  EquipBagTabWindow::OnClick(region, x, y);
  // Tested after the base class has handled the click, since that may have changed the tab.
  // Actions below, dialog answers included, are ignored on other tabs.
  if (GetSelectedTab() != 0) return;
  const int32_t id = region.actionId;
  switch (id) {
    case EnhanceAction:
    case ConfirmAction:
      SendEnhance(id == EnhanceAction);
      return;
    case AutoSelectAction:
      AutoSelectStones();
      return;
    case AskAutoEnhanceAction:
    case StartAutoEnhanceAction:
      StartAutoEnhance(id == AskAutoEnhanceAction);
      return;
    default:
      break;
  }
  const int32_t cell = id - FirstCellAction;
  if (cell < 0 || cell >= static_cast<int32_t>(slotGrids.size())) return;
  auto& grid = *slotGrids[static_cast<size_t>(cell)];
  // Counted from one: 1 to 3 are the single cells and 4 is the stone block.
  selectedSlotType = cell + 1;
  if (cell == 3) {
    const int32_t pressed = grid.selectedIndex;
    SelectGridCell(grid, pressed);
    const auto item =
        pressed >= 0 && pressed < StoneCellCount ? stoneItems[static_cast<size_t>(pressed)] : nullptr;
    SetPopup(SizedEntity::ShowItemInfoForRegion(region, this, item));
    return;
  }
  SelectGridCell(grid, 0);
  const auto& item = enhanceItems[static_cast<size_t>(cell)];
  if (item) {
    if (auto info = SizedEntity::ShowItemInfo(this, grid.cx + 32, grid.cy, 0, item)) SetPopup(info);
    return;
  }
  // An empty piece cell leads the player to the last tab to choose one, and an empty talisman cell
  // explains its bonus. An empty preview cell does nothing.
  if (cell == PieceCell) {
    SelectTab(GetLastTabIndex());
    if (screen) screen->ShowMessage(Caption::chooseEquipmentAndStoneToEnhance, White);
  } else if (cell == TalismanCell) {
    SetPopup(SizedEntity::ShowTooltip(Caption::enhanceTalismanBonusInfo, this, grid.cx - 124, grid.cy, 100));
  }
}

void CuongHoaWindow::SelectGridCell(GridView& grid, int32_t index) {
  SelectOneCell(slotGrids, grid, index);
}

// Moves one unit from a bag stack into the first free stone cell: a stack of three becomes two,
// with a separate copy of amount 1 in the window. With no free cell it returns before touching the
// bag, so no stone is lost.
void CuongHoaWindow::AddStone(const std::shared_ptr<Item>& item) {
  try {
    if (!item) return;
    const int32_t free = Stones::FirstEmptyCell(stoneItems);
    if (free < 0) return;
    auto unit = item->Copy();
    if (!unit) return;
    unit->SetAmount(1);
    unit->containerType = 0;
    stoneItems[static_cast<size_t>(free)] = unit;
    auto& bag = Character::GetInstance()->arrItemBag;
    const auto cell = static_cast<size_t>(item->index);
    // The last unit empties its bag cell, but only if that cell still holds this very object, so
    // another item at the same index is not removed.
    if (item->GetAmount() > 1) {
      item->SetAmount(item->GetAmount() - 1);
    } else if (cell < bag.size() && bag[cell] == item) {
      bag[cell].reset();
    }
  } catch (const std::exception& error) {
    Utils::Println(error, "CuongHoaWindow.AddStone");
  }
}

void CuongHoaWindow::AutoSelectStones() {
  // Fills from the bag in order and returns the count held, including stones staged earlier. The
  // limit compares the combo box index directly with the item id.
  const auto walk = [this](bool limited) {
    int64_t held = Stones::CountOf(stoneItems);
    const int32_t maxId = MaxStoneLevelIndex();
    const auto& bag = Character::GetInstance()->arrItemBag;
    for (size_t i = 0; i < bag.size() && held <= StoneCellCount - 1; ++i) {
      // bag[i] is read again on each pass, because AddStone empties the cell with the last unit.
      // held grows even if AddStone placed nothing, so the loop cannot run forever.
      while (held <= StoneCellCount - 1 && bag[i] && bag[i]->IsStone() && (!limited || bag[i]->id <= maxId)) {
        AddStone(bag[i]);
        ++held;
      }
    }
    return held;
  };
  // With nothing held or chosen, the quest's enhancement step takes any stone of the bag.
  if (walk(true) == 0 && IsTutorialStep()) walk(false);
  // Refreshes at once, so the rate for the new stones does not wait for the next tick.
  Update();
}

void CuongHoaWindow::SelectTab(int32_t tabIndex) {
  EquipBagTabWindow::SelectTab(tabIndex);
  auto& piece = enhanceItems[PieceCell];
  // A piece that has reached its limit goes back when the player changes tab, along with its
  // preview, which frees the cell for another.
  if (piece && !CanStillEnhance(*piece)) {
    HeldItems::GiveBack(piece);
    enhanceItems[PreviewCell].reset();
  }
}

void CuongHoaWindow::OnClose() {
  // Stopping first puts the borrowed auto-combine settings back, so closing the window during a
  // run does not leave them changed.
  StopAutoEnhance();
  enhanceItems[PreviewCell].reset();
  EquipBagTabWindow::OnClose();
}

void CuongHoaWindow::OnEnhanceResult(bool success, bool levelDropped, const std::shared_ptr<Item>& piece,
                                     bool talismanUsedUp) {
  blinkTimer = ResultBlinkTicks;
  const auto& cell = *slotGrids[PieceCell];
  StartResultEffect(cell.cx + CellSide / 2, cell.cy + CellSide / 2);
  resultCode = success ? 1 : levelDropped ? 3 : 2;
  // Dropped rather than given back: the server has spent them, and the message handler has already
  // emptied their bag cells.
  for (auto& stone : stoneItems) stone.reset();
  auto talisman = enhanceItems[TalismanCell];
  // The talisman goes if its bag cell was emptied or this was the last unit; otherwise one unit is
  // taken off, so 5 becomes 4 and stays staged for the next try.
  if (talismanUsedUp || (talisman && talisman->GetAmount() <= 1)) {
    talisman.reset();
  } else if (talisman) {
    talisman->SetAmount(talisman->GetAmount() - 1);
  }
  // Clears the preview too; the next UpdateEnhancePreview builds a new one from the new level.
  for (auto& slot : enhanceItems) slot.reset();
  enhanceItems[PieceCell] = piece;
  enhanceItems[TalismanCell] = talisman;
  // The window holds the piece again and gives it back when it closes.
  if (piece) {
    // The handler has just stored the piece in its container. It is taken out again, so it is not
    // in two places at once; comparing the object keeps a different item in that cell from being
    // removed.
    if (auto* array = Character::GetInstance()->GetItemArray(piece->containerType)) {
      const auto at = static_cast<size_t>(piece->index);
      if (at < array->size() && (*array)[at] == piece) (*array)[at].reset();
    }
  }
}

// ---- The automatic mode ----------------------------------------------------------------------------

void CuongHoaWindow::StartAutoEnhance(bool askConfirm) {
  try {
    // Called twice for one start: the first call only asks, and the accepted dialog calls again
    // with askConfirm false. The second call checks the piece again, as it may have been removed
    // while the dialog was open.
    if (!enhanceItems[PieceCell]) {
      if (askConfirm && screen) screen->ShowMessage(Caption::placeEquipmentToEnhance, Red);
      return;
    }
    if (askConfirm) {
      if (screen) screen->ShowConfirmDialog(AutoEnhanceQuestion, StartAutoEnhanceAction, this);
      return;
    }
    isAutoCuongHoa = true;
    // Target options count from index 0, so index 0 means level 1. The run ends once the piece has
    // this level or more.
    levelCuongHoa = autoTargetIndex + 1;
  } catch (const std::exception& error) {
    Utils::Println(error, "CuongHoaWindow.StartAutoEnhance");
  }
}

void CuongHoaWindow::StopAutoEnhance() {
  isAutoCuongHoa = false;
  // With no saved bytes the settings were never touched, so stopping a mode that is not running
  // only clears the flag.
  if (!savedAutoCombineBytes) return;
  auto& block = SettingsTab::GetInstance()->autoSettings;
  if (block.size() > AutoCombineLevelByte) {
    block[AutoCombineSwitchByte] = (*savedAutoCombineBytes)[0];
    block[AutoCombineLevelByte] = (*savedAutoCombineBytes)[1];
  }
  savedAutoCombineBytes.reset();
}

void CuongHoaWindow::PointAutoCombineAt(int32_t stoneId) {
  auto& block = SettingsTab::GetInstance()->autoSettings;
  if (block.size() <= AutoCombineLevelByte) return;
  // Saved on the first call only. The automatic step calls this repeatedly, and saving again would
  // replace the player's own values with the ones written here.
  if (!savedAutoCombineBytes)
    savedAutoCombineBytes = std::array<uint8_t, 2>{block[AutoCombineSwitchByte], block[AutoCombineLevelByte]};
  block[AutoCombineSwitchByte] = 0;
  // The setting is two lower than the stone id: stone 5 is written as 3.
  block[AutoCombineLevelByte] = static_cast<uint8_t>(stoneId - 2);
}

// True means a chest is in the bag, not that one was opened now. Between uses at least ChestMillis
// must pass, and the caller takes true as a reason to keep waiting.
bool CuongHoaWindow::UseStoneChest(int64_t now) {
  const auto& bag = Character::GetInstance()->arrItemBag;
  const auto chest =
      std::find_if(bag.begin(), bag.end(), [](const auto& item) { return item && item->id == StoneChestId; });
  if (chest == bag.end()) return false;
  if (lastChestUse == 0 || now - lastChestUse >= ChestMillis) {
    lastChestUse = now;
    GameScreen::SendUseItem(**chest);
  }
  return true;
}

// One pass of the automatic mode: check the target, plan the stones, then send, open a chest or
// stop. It returns true to skip the rest of Update for this tick.
bool CuongHoaWindow::RunAutoEnhanceStep() {
  const int64_t now = Utils::Time();
  // After a request this waits AutoStepMillis, which gives the server time to answer before the
  // next try.
  if (now < timeDelay) return false;
  const auto& piece = enhanceItems[PieceCell];
  if (!piece || piece->level >= levelCuongHoa) {
    StopAutoEnhance();
    return true;
  }
  // The numbers must be fresh here, because Update runs this step before its own preview refresh.
  UpdateEnhancePreview();
  if (!canEnhance || requiredPoints <= 0) {
    StopAutoEnhance();
    return true;
  }
  const auto& points = DataCenter::GetInstance().pointGhepDa;
  const auto percentOf = [this](int64_t sum) { return Stones::Percent(sum, requiredPoints); };
  std::vector<bool> usable(points.size(), false);
  int32_t first = -1;
  for (size_t i = 0; i < points.size(); ++i) {
    const int64_t p = percentOf(points[i]);
    // A stone qualifies by the share one of them gives: 7 percent is enough, 6 is not. At 150
    // percent, index 5 still qualifies and index 6 does not.
    usable[i] = (p >= LeastUsefulPercent && p <= 100) || (p > 100 && i <= HighestCheapStone);
    if (usable[i] && first < 0) first = static_cast<int32_t>(i);
  }
  if (first < 0) {
    StopAutoEnhance();
    return true;
  }
  PointAutoCombineAt(first);
  // The plan first: which bag stacks give how many units; nothing moves unless it is enough.
  std::vector<std::pair<std::shared_ptr<Item>, int32_t>> plan;
  int32_t chosen = 0;
  int64_t sum = 0;
  // j is both the item id and the index into the points table. Going upward spends the weakest
  // usable stones first.
  for (int32_t j = first; j <= HighestAutoStone && j < static_cast<int32_t>(points.size()); ++j) {
    if (!usable[static_cast<size_t>(j)]) continue;
    int32_t ofThisId = 0;
    for (const auto& stone : Stones::BagStones([j](const Item& item) { return item.id == j; })) {
      int32_t units = 0;
      // The total is tested before each unit, so the plan stops at the first one that passes 99.
      // With stones worth 30 percent each, three give 90 and a fourth ends it at 120. A stack with
      // amount 0 counts as one unit.
      while (units < std::max(1, stone->GetAmount()) && ofThisId < StoneCellCount &&
             chosen < StoneCellCount && percentOf(sum) <= EnoughRate) {
        ++units;
        ++ofThisId;
        ++chosen;
        sum += points[static_cast<size_t>(j)];
      }
      if (units > 0) plan.emplace_back(stone, units);
    }
    if (chosen >= StoneCellCount || percentOf(sum) > EnoughRate) break;
  }
  if (!plan.empty() && percentOf(sum) > EnoughRate) {
    // The cells are cleared first so that every planned unit finds a free one.
    for (auto& stone : stoneItems) HeldItems::GiveBack(stone);
    for (const auto& [stone, units] : plan) {
      for (int32_t i = 0; i < units; ++i) AddStone(stone);
    }
    UpdateEnhancePreview();
    // Passing false skips both questions, so the automatic mode uses ordinary silver without
    // asking when locked silver runs short.
    SendEnhance(false);
    timeDelay = now + AutoStepMillis;
    return false;
  }
  const bool anyStone = !Stones::BagStones([](const Item&) { return true; }).empty();
  // While a chest is there the mode goes on. With stones in the bag the rest of this tick's update
  // is skipped; with none it runs.
  if (UseStoneChest(now)) return anyStone;
  StopAutoEnhance();
  return true;
}

// ---- The tutorial guide -------------------------------------------------------------------

bool CuongHoaWindow::IsTutorialStep() {
  const auto game = GameScreen::GetInstanceOrNull();
  return game && game->taskId == TutorialTaskId && game->idStep == TutorialStepId;
}

void CuongHoaWindow::PointAt(int32_t x, int32_t y) const {
  const auto& pointer = DataCenter::GetInstance().tutorialPointer;
  // Does nothing while no tutorial pointer exists.
  if (!pointer) return;
  pointer->PointTo(x, y);
  pointer->isVisible = true;
}

std::optional<std::array<int32_t, 2>> CuongHoaWindow::BagCellOf(const std::shared_ptr<Item>& item) const {
  const auto at = std::find(bagItems.begin(), bagItems.end(), item);
  // The null test matters because an empty entry in the list would match a null item.
  if (!item || at == bagItems.end()) return std::nullopt;
  const auto k = static_cast<int32_t>(at - bagItems.begin());
  // Nine cells to a row, 32 pixels apart: entry 11 is column 2 of row 1, so the point is cx + 79,
  // cy + 72.
  return std::array<int32_t, 2>{cx + 32 * (k % 9) + 15, cy + 32 * (k / 9) + 40};
}

// Looks for a worn item of template type 1 with level 1 or higher; PointTutorial uses this to
// decide where to send the player for a piece.
bool CuongHoaWindow::HasLevelledWeaponWorn() const {
  for (const auto& worn : Character::GetInstance()->arrItemBody) {
    if (!worn || worn->level < 1) continue;
    const auto templ = worn->GetItemTemplate();
    if (templ && templ->type == 1) return true;
  }
  return false;
}

void CuongHoaWindow::PointTutorial() {
  // Both are refreshed because this runs ahead of the refresh in Update, which would do only one
  // of them depending on the tab.
  RefreshBagItems();
  UpdateEnhancePreview();
  const int32_t tab = GetSelectedTab();
  const bool bagTab = tab == GetLastTabIndex();
  const bool noPopup = popup == nullptr;
  const int32_t x = cx;
  const int32_t y = cy;
  if (enhanceItems[PieceCell]) {
    const bool stoneLeft = !tutorialStones.empty();
    // With a piece staged but less than 1 percent, the pointer leads to the stones, or disappears
    // if the bag has none left.
    if (successRate < 1) {
      if (!stoneLeft) {
        if (const auto& pointer = DataCenter::GetInstance().tutorialPointer) pointer->isVisible = false;
      } else if (tab == 0) {
        PointAt(x + 140, y + height - 15);
      } else if (tab == 1) {
        PointAt(x + 85, y + 15);
      } else if (bagTab && noPopup) {
        const auto cell = BagCellOf(tutorialStones.front());
        if (cell) {
          PointAt((*cell)[0], (*cell)[1]);
        } else {
          PointAt(x + 85, y + 15);
        }
      }
      return;
    }
    // From 1 to 99 percent the player is sent on for more stones, unless tab 0 is open or no
    // stones remain. Otherwise the code below points at the work page.
    if (successRate <= 99 && stoneLeft && tab != 0) {
      if (tab == 1) {
        PointAt(x + 245, y + 15);
      } else if (bagTab && noPopup) {
        const auto cell = BagCellOf(tutorialStones.front());
        if (cell) tutorialStones.erase(tutorialStones.begin());
        UpdateEnhancePreview();
        if (successRate > 99 || !cell) {
          PointAt(x + 85, y + 10);
        } else {
          PointAt((*cell)[0], (*cell)[1]);
        }
      }
      return;
    }
    if (tab == 0) {
      PointAt(x + 255, y + height - 15);
    } else {
      PointAt(x + 85, y + 15);
    }
    return;
  }
  if (HasLevelledWeaponWorn()) {
    if (!bagTab) {
      PointAt(x + 245, y + 15);
      return;
    }
    // An open popup covers the list, so the pointer is not moved until it closes.
    if (!noPopup) return;
    for (size_t j = 0; j < bagItems.size(); ++j) {
      const auto& item = bagItems[j];
      // The target is a weapon still at level 0, since the worn one already has a level.
      if (!item || item->level != 0) continue;
      const auto templ = item->GetItemTemplate();
      if (!templ || templ->type != 1) continue;
      const auto k = static_cast<int32_t>(j);
      PointAt(x + 20 + 32 * (k % 9), y + 32 * (k / 9) + 45);
      return;
    }
    return;
  }
  // With no piece staged and no levelled weapon worn, the player is sent to tab 1 and then to a
  // spot on that page.
  if (tab != 1) {
    PointAt(x + 170, y + 15);
  } else if (noPopup) {
    PointAt(x + 270, y + 50);
  }
}

}  // namespace Nuvero::Game
