/*
 * Keeps one explosive tag and the crystal stacks taken out of the bag until the server answers an
 * upgrade. While the first tab is open, Update rebuilds the radio texts from the held items each
 * tick, so code that fills or empties a cell has nobody to notify. Upgrade only checks the choice
 * and sends it; OnUpgradeDone, reached from the message handler once the new tag is stored, clears
 * the crystals and takes hold of that tag. Init has to run before painting, clicks or an answer,
 * because they dereference the grids it creates. TagSlot and CrystalGrid index those grids in
 * every method.
 */
#include "features/crafting/NangCapBuaNoWindow.h"

#include <algorithm>
#include <exception>

#include "core/Utils.h"
#include "data/Caption.h"
#include "data/Item.h"
#include "data/ItemOption.h"
#include "features/crafting/CraftResultReader.h"
#include "features/crafting/CraftingColors.h"
#include "net/GameService.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/SizedEntity.h"
#include "ui/Button.h"
#include "ui/ComboBox.h"
#include "ui/MainScreen.h"
#include "ui/OptionList.h"
#include "ui/RadioButton.h"
#include "ui/ScrollView.h"
#include "ui/TouchRegion.h"
#include "world/Character.h"

namespace Nuvero::Game {

using namespace CraftingColors;

using Localization::Caption;

namespace {

constexpr int8_t Vertical = 1;
constexpr int32_t SlotCell = 30;
constexpr int32_t CrystalCell = 32;
constexpr int32_t ButtonStyle = -8;
constexpr int32_t UpwardDrop = 1;
constexpr int32_t StatsX = 89;

// Returns a reference, so the fallback is a static empty string that outlives the call. It is used
// when the caption list has fewer than three entries, which keeps the constructor from indexing
// past the end.
const std::u16string& TabTitle() {
  static const std::u16string none;
  const auto& functions = Caption::blacksmithFunctions;
  return functions.size() > 2 ? functions[2] : none;
}

}  // namespace

NangCapBuaNoWindow::NangCapBuaNoWindow(MainScreen* screen) : EquipBagTabWindow(screen, TabTitle()) {
  heldItems.Hold(tagItems);
  heldItems.Hold(crystalItems);
}

void NangCapBuaNoWindow::Init() {
  EquipBagTabWindow::Init();
  const int32_t top = GetContentTop();
  slotGrids[TagSlot] =
      std::make_shared<GridView>(Vertical, 124, top + 20, SlotCell, SlotCell, SlotCell, 1, 1);
  // The view is 96 high for three rows of 32: six cells in two columns.
  slotGrids[CrystalGrid] =
      std::make_shared<GridView>(Vertical, 14, top + 20, CrystalCell * CrystalColumns, 96, CrystalCell,
                                 CrystalCells / CrystalColumns, CrystalColumns);
  upgradeButton = AddButton(width - 70, height - 33, Caption::upgrade, this, UpgradeAction, ButtonStyle);
  autoSelectButton = AddButton(139, height - 33, Caption::customChoice, this, AutoSelectAction, ButtonStyle);
  crystalTypeCombo = AddComboBox(14, height - 32, 120, 2,
                                 std::make_shared<OptionList>(CrystalComboAction, Caption::crystalLockTypes),
                                 this, UpwardDrop);
  crystalTypeCombo->SetSelectedIndex(LockedCrystals);
  // The group must exist before the loop below, which hands it to each radio. RefreshStatRadios
  // and Upgrade later read the chosen stat from it as an index into the tag's options.
  statRadioGroup = std::make_shared<RadioGroup>(StatGroupId);
  for (int32_t i = 0; i < StatCount; ++i)
    statRadios[static_cast<size_t>(i)] = AddRadioButton(StatsX, top + 77 + 20 * i, u"", this, statRadioGroup);
  // The casts give the braced list one element type; the controls are of three different classes
  // and the loop could not deduce a type without them.
  for (const auto& control : {std::static_pointer_cast<UiControl>(upgradeButton),
                              std::static_pointer_cast<UiControl>(autoSelectButton),
                              std::static_pointer_cast<UiControl>(crystalTypeCombo),
                              std::static_pointer_cast<UiControl>(statRadios[0]),
                              std::static_pointer_cast<UiControl>(statRadios[1])})
    AddTabControl(control, 0);
  // The radios were added with empty texts. With no tag placed this call hides them, so none shows
  // blank before the first tick.
  RefreshStatRadios();
}

void NangCapBuaNoWindow::RefreshBagItems() {
  PackBagItems([](const Item& item) { return item.IsBuaNoUpgradeInput(); });
}

// Adds up stack amounts, not filled cells: stacks of 3 and 5 give 8, and empty cells add nothing.
int32_t NangCapBuaNoWindow::CrystalAmount() const {
  int32_t total = 0;
  for (const auto& crystal : crystalItems) {
    if (crystal) total += crystal->GetAmount();
  }
  return total;
}

// A radio's index is also the option's index on the tag, so a tag with one option shows only the
// first radio. The crystals' total goes to the selected stat alone: with 8 crystals and stat 1
// selected, the texts are built with bonuses 0 and 8.
void NangCapBuaNoWindow::RefreshStatRadios() {
  const auto& tag = tagItems[TagSlot];
  std::vector<ItemOption> options;
  if (tag) options = tag->GetOptions();
  const int32_t selected = statRadioGroup ? statRadioGroup->GetSelectedIndex() : -1;
  const int32_t bonus = CrystalAmount();
  for (int32_t i = 0; i < StatCount; ++i) {
    auto& radio = statRadios[static_cast<size_t>(i)];
    // The radios are null until Init has created them.
    if (!radio) continue;
    const bool shown = tag && static_cast<size_t>(i) < options.size();
    radio->SetHidden(!shown);
    if (shown)
      radio->SetText(options[static_cast<size_t>(i)].GetUpgradePreviewText(i == selected ? bonus : 0));
  }
}

void NangCapBuaNoWindow::Update() {
  try {
    BagTabWindow::Update();
    // The bag list is repacked on the other tabs and the radios are refreshed on the first one, so
    // each tick does only the work its visible tab needs.
    if (GetSelectedTab() != 0) {
      RefreshBagItems();
    } else {
      RefreshStatRadios();
      for (const auto& grid : slotGrids) grid->UpdateScroll();
    }
    UpdateResultEffect();
  } catch (const std::exception& error) {
    Utils::Println(error, "NangCapBuaNoWindow.Update");
  }
}

void NangCapBuaNoWindow::AutoSelect() {
  const int32_t kind =
      crystalTypeCombo && crystalTypeCombo->options ? crystalTypeCombo->options->selectedIndex : -1;
  // Any index other than the two known rows, including the -1 used when there is no combo, takes
  // nothing.
  if (kind != LockedCrystals && kind != UnlockedCrystals) return;
  const bool locked = kind == LockedCrystals;
  auto cell = crystalItems.begin();
  for (auto& item : Character::GetInstance()->arrItemBag) {
    // The search resumes from the last cell filled, which is no longer null, so it moves on to the
    // next free one and crystals placed earlier stay put. With cells 0 and 2 taken, two matching
    // stacks land in cells 1 and 3. The method stops at the first bag entry for which no cell is
    // free.
    cell = std::find(cell, crystalItems.end(), nullptr);
    if (cell == crystalItems.end()) return;
    if (!item || item->id != CrystalId || item->isLock != locked) continue;
    // The stack is marked as coming from the bag and then moved, not shared. The loop variable is
    // a reference, so the bag entry itself ends up null and the stack is never in the bag and in a
    // cell at once.
    item->containerType = CraftResultReader::BagContainer;
    *cell = std::move(item);
    item = nullptr;
  }
}

// Sends nothing unless a tag, at least one crystal and a stat below its maximum are present. The
// cells are not cleared here; they keep their items until OnUpgradeDone.
void NangCapBuaNoWindow::Upgrade() {
  try {
    const auto& tag = tagItems[TagSlot];
    const bool anyCrystal = std::any_of(crystalItems.begin(), crystalItems.end(),
                                        [](const auto& crystal) { return crystal != nullptr; });
    if (!tag || !anyCrystal) {
      if (screen) screen->ShowMessage(Caption::needExplosiveTagAndCrystal, Red);
      return;
    }
    const int32_t stat = statRadioGroup ? statRadioGroup->GetSelectedIndex() : -1;
    const auto options = tag->GetOptions();
    // No radio selected, or a selection beyond the tag's options, such as index 1 on a tag with
    // one option, ends the attempt without a message.
    if (stat < 0 || static_cast<size_t>(stat) >= options.size()) return;
    const auto& option = options[static_cast<size_t>(stat)];
    if (option.GetValue() < option.GetMaxValue()) {
      GameService::UpgradeExplosiveTag(stat, tag->containerType, tag->index, crystalItems);
    } else if (screen) {
      screen->ShowMessage(Caption::statsAlreadyMaxUpgraded, Yellow);
    }
  } catch (const std::exception& error) {
    Utils::Println(error, "NangCapBuaNoWindow.Upgrade");
  }
}

void NangCapBuaNoWindow::OnUpgradeDone(const std::shared_ptr<Item>& tag) {
  blinkTimer = ResultBlinkTicks;
  const auto& cell = *slotGrids[TagSlot];
  // Half a cell is added to the grid's corner to centre the effect on the tag slot.
  StartResultEffect(cell.cx + SlotCell / 2, cell.cy + SlotCell / 2);
  // The answer emptied the used crystals' cells; the crystals held are gone.
  for (auto& crystal : crystalItems) crystal.reset();
  // The old tag was replaced in its cell by the new one, which the window holds again.
  HoldAgain(tagItems[TagSlot], tag);
  // Runs after the crystals are cleared and the new tag is held, so the radios show the new values
  // with a bonus of 0.
  RefreshStatRadios();
}

void NangCapBuaNoWindow::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  EquipBagTabWindow::CreateTouchRegions(regions);
  if (GetSelectedTab() != 0) return;
  AddSlotGridRegions(slotGrids, FirstSlotAction, regions);
}

void NangCapBuaNoWindow::OnClick(const TouchRegion& region, int32_t x, int32_t y) {
  EquipBagTabWindow::OnClick(region, x, y);
  // The tab is read after the base class has handled the press, so a press that leaves the first
  // tab goes no further.
  if (GetSelectedTab() != 0) return;
  switch (region.actionId) {
    case UpgradeAction:
      Upgrade();
      return;
    case AutoSelectAction:
      AutoSelect();
      return;
    default:
      break;
  }
  if (const auto pressed = PressedSlotCell(slotGrids, FirstSlotAction, region.actionId, CrystalCells))
    OpenSlot(pressed->grid, pressed->cell);
}

void NangCapBuaNoWindow::OpenSlot(int32_t slot, int32_t cell) {
  auto& grid = *slotGrids[static_cast<size_t>(slot)];
  SelectOneCell(slotGrids, grid, cell);
  // Shifts the grid index by one: the tag slot gives 1 and the crystal grid 2, leaving -1 for no
  // press yet.
  selectedSlotType = slot + 1;
  if (slot == CrystalGrid) {
    ShowCellPopup(grid, cell, CrystalCell, CrystalColumns, crystalItems[static_cast<size_t>(cell)]);
  } else if (!ShowCellPopup(grid, 0, SlotCell, 1, tagItems[TagSlot])) {
    SelectTab(GetLastTabIndex());
    if (screen) screen->ShowMessage(Caption::chooseTagAndCrystalToUpgrade, White);
  }
}

void NangCapBuaNoWindow::Paint(Graphics& g) {
  try {
    EquipBagTabWindow::Paint(g);
    if (GetSelectedTab() != 0) return;
    const int32_t top = GetContentTop();
    const auto& font = GameFont::regular;
    GameFont::DrawString(font, g, Caption::placeExplosiveTagAndCrystal, 14, top + 9, 0, Hint);
    // The method label belongs to the radios, which are hidden without a tag, so it follows the
    // same condition.
    if (tagItems[TagSlot])
      GameFont::DrawString(font, g, Caption::chooseMethodLabel, StatsX, top + 65, 0, Hint);
    const auto& tagGrid = *slotGrids[TagSlot];
    SizedEntity::PaintItemSlot(g, tagGrid.cx, tagGrid.cy, tagItems[TagSlot], tagGrid.selectedIndex >= 0,
                               Caption::explosiveTag);
    PaintArrow(g, ArrowRestX, top + 25);
    if (SuccessBlink.Shows(blinkTimer))
      GameFont::DrawString(font, g, Caption::upgradeSucceeded, StatsX, top + 125, 0, Yellow);
    auto& crystals = *slotGrids[CrystalGrid];
    // Until EndScrollView, cells are placed from 0, 0 and not from the grid's corner: cell 5 is
    // column 1, row 2, drawn at 32, 64. The hint depends on the column alone, so cells 0, 2 and 4
    // share the first one.
    BeginScrollView(g, crystals);
    const auto& hints = Caption::crystalGemSlotHints;
    for (int32_t cell = 0; cell < CrystalCells; ++cell) {
      const int32_t column = cell % CrystalColumns;
      const auto hint = static_cast<size_t>(column);
      SizedEntity::PaintItemSlot(g, column * CrystalCell, (cell / CrystalColumns) * CrystalCell,
                                 crystalItems[static_cast<size_t>(cell)], cell == crystals.selectedIndex,
                                 hint < hints.size() ? hints[hint] : std::u16string());
    }
    EndScrollView(g);
    // Painted after the scroll view has ended because the effect was started at the tag slot's own
    // position, outside the crystal grid.
    PaintResultEffect(g);
  } catch (const std::exception& error) {
    Utils::Println(error, "NangCapBuaNoWindow.Paint");
  }
}

}  // namespace Nuvero::Game
