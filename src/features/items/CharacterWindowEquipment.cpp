/*
 * Draws a character's worn and backup equipment around a body preview and turns clicks on the
 * cells into popups, tab changes or server requests. Both sets share one layout: SlotIndex maps a
 * grid and cell to an index in the item array, and painting and clicking go through it, so a cell
 * shows and opens the same item. The book, aura, effect and fusion cells belong to the worn set
 * alone and have their own actions. Further helpers mark element borders, check for full equipment
 * and keep the fusion item between paints.
 */
#include <algorithm>

#include "audio/SoundManager.h"
#include "core/DecimalParser.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "features/items/CharacterWindow.h"
#include "game/GameScreen.h"
#include "net/GameService.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "ui/Popup.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr int32_t BodyX = 208;
constexpr int32_t BodyY = 123;
constexpr int32_t NameplateY = 68;
constexpr int32_t StandY = 194;
constexpr int32_t StandAnchor = 33;
constexpr int32_t LinkY = 172;
constexpr int32_t LinkLineY = 176;
constexpr int32_t White = static_cast<int32_t>(0xFFFFFFFFu);
constexpr int32_t FusionActiveColor = static_cast<int32_t>(0xFF00FF00u);
constexpr int32_t FusionIdleColor = static_cast<int32_t>(0xFFFFF600u);
constexpr int32_t NoticeRed = static_cast<int32_t>(0xFFFF0000u);
constexpr int32_t TailedBeastSummarySubTab = 3;
constexpr int32_t FusionDiscipleSubTab = 5;
constexpr int32_t PetSet = 4;

// Cells of each equipment grid: the two columns, the bottom row and five single cells.
constexpr std::array<int32_t, 8> GridCells = {5, 5, 4, 1, 1, 1, 1, 1};

std::u16string LabelAt(const std::vector<std::u16string>& labels, size_t index) {
  return index < labels.size() ? labels[index] : std::u16string();
}

// The empty label of cell `cell` of equipment grid `grid`.
std::u16string EmptyLabel(int32_t grid, int32_t cell) {
  const auto k = static_cast<size_t>(cell);
  switch (grid) {
    case 0:
      return LabelAt(Caption::clothingSlotNames, k);
    case 1:
      return LabelAt(Caption::weaponAccessorySlotNames, k);
    case 2:
      return LabelAt(Caption::specialSlotNames, k);
    case 3:
    case 4:
    case 5:
      return LabelAt(Caption::costumeTypeNames, static_cast<size_t>(grid - 3));
    case 6:
      return u"Mắt";
    case 7:
      return u"Cánh";
    default:
      return {};
  }
}

}  // namespace

// Takes the -1 that SlotIndex returns for a bad cell, and arrays shorter than the layout; both
// give an empty slot.
std::shared_ptr<Item> CharacterWindow::SlotItem(const ItemArray& items, int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= items.size()) return nullptr;
  return items[static_cast<size_t>(index)];
}

// The two columns interleave: grid 0 holds the even indexes 0 to 8 and grid 1 the odd ones 1 to 9.
// Grid 2 follows with 10 to 13, and the single cells of grids 3 to 7 take 14 to 18. Grid 1, cell 3
// is therefore index 7.
int32_t CharacterWindow::SlotIndex(int32_t grid, int32_t cell) {
  if (grid < 0 || grid >= static_cast<int32_t>(GridCells.size()) || cell < 0 ||
      cell >= GridCells[static_cast<size_t>(grid)]) {
    return -1;
  }
  switch (grid) {
    case 0:
      return 2 * cell;
    case 1:
      return 2 * cell + 1;
    case 2:
      return 10 + cell;
    default:
      return 11 + grid;
  }
}

// Both sets use the same cell loop, and only the source array and the grids differ. The extra
// cells, the info link and its underline are left out for the backup set.
void CharacterWindow::PaintEquipmentTab(Graphics& g, bool backupSet) {
  if (!character) return;
  const ItemArray& set = backupSet ? character->arrItemBody2 : character->arrItemBody;
  const int32_t sideTab = backupSet ? BackupSideTab : EquipmentSideTab;
  if (!backupSet && bookCell) {
    SizedEntity::PaintItemSlot(g, bookCell->cx, bookCell->cy, combatBookItem, isBookCellSelected,
                               combatBookItem ? u"" : u"Sách");
  }
  IconManager::DrawClientIcon(g, BodyStandIconId, 0, BodyX, StandY, StandAnchor);
  const auto& grids = slotGrids[static_cast<size_t>(sideTab)];
  for (size_t i = 0; i < grids.size() && i < GridCells.size(); ++i) {
    const auto& grid = grids[i];
    if (!grid) continue;
    // Grid 2 runs to the right in steps of slotSize; the others run downwards in steps of their
    // own itemSize.
    const bool row = i == 2;
    for (int32_t k = 0; k < GridCells[i]; ++k) {
      const int32_t x = grid->cx + (row ? k * slotSize : 0);
      const int32_t y = grid->cy + (row ? 0 : k * grid->itemSize);
      const auto grid32 = static_cast<int32_t>(i);
      SizedEntity::PaintItemSlot(g, x, y, SlotItem(set, SlotIndex(grid32, k)), grid->selectedIndex == k,
                                 EmptyLabel(grid32, k));
    }
  }
  if (!backupSet) {
    if (auraCell) {
      SizedEntity::PaintItemSlot(g, auraCell->cx, auraCell->cy, SlotItem(character->arrItemHoaQuang, 0),
                                 auraCell->selectedIndex == 0, u"Aura");
    }
    if (hieuUngCell) {
      SizedEntity::PaintItemSlot(g, hieuUngCell->cx, hieuUngCell->cy, SlotItem(character->arrItemHoaQuang, 1),
                                 hieuUngCell->selectedIndex == 0, u"Hiệu ứng");
    }
    if (hopTheCell) {
      // Goes through the kept item because painting runs again and again, and building it anew may
      // be avoided when its id is unchanged.
      const auto& fusion = fusionItem.For(discipleHooks, *character);
      SizedEntity::PaintItemSlot(g, hopTheCell->cx, hopTheCell->cy, fusion, hopTheCell->selectedIndex == 0,
                                 u"Hợp thể");
      // The level label also appears at level 0 while fusion is active, and its colour tells
      // active from idle.
      if (character->hopTheLevel > 0 || character->hopTheActive) {
        GameFont::DrawString(GameFont::small, g, u"C" + DecimalParser::ToText(character->hopTheLevel),
                             hopTheCell->cx + 30, hopTheCell->cy + 4, 1,
                             character->hopTheActive ? FusionActiveColor : FusionIdleColor);
      }
    }
  }
  PaintBodyPreview(g, BodyX, set);
  if (backupSet) return;
  GameFont::DrawString(GameFont::small, g, Caption::viewInfo, BodyX, LinkY, 2, White);
  g.SetColor(White);
  g.DrawLine(188, LinkLineY, 228, LinkLineY);
}

// Alternates between frames 0 and 1, holding each for 8 ticks. Tick 7 gives 0, tick 8 gives 1,
// tick 16 gives 2 - 2 = 0 and tick 24 gives 3 - 2 = 1.
int32_t CharacterWindow::BodyPoseFrame(int32_t tick) {
  return tick / 8 - 2 * (tick / 16);
}

void CharacterWindow::PaintBodyPreview(Graphics& g, int32_t x, const ItemArray& set) {
  BodyLayers layers;
  PaintBodyPreview(g, x, set, layers, BodyPoseFrame(DataCenter::GetInstance().gameTick));
}

// The caller supplies the layers and the pose frame here, while the shorter overload uses
// temporary layers and the game tick. The layers must be built from the set before PaintBody reads
// them, so the preview shows the given set and not necessarily the worn one.
void CharacterWindow::PaintBodyPreview(Graphics& g, int32_t x, const ItemArray& set, BodyLayers& layers,
                                       int32_t poseFrame) {
  if (!character) return;
  character->BuildPartLayers(layers, set, false);
  character->PaintBody(g, x, BodyY, layers, poseFrame, character->movePose, false);
  character->PaintNameplate(g, x, NameplateY);
}

void CharacterWindow::ShowSlotItem(const TouchRegion& region, const std::shared_ptr<Item>& item) {
  SetPopup(SizedEntity::ShowItemInfoForRegion(region, this, item));
}

bool CharacterWindow::OnEquipmentClick(const TouchRegion& region, int32_t actionId) {
  const bool worn = actionId >= FirstWornGridAction && actionId <= FirstWornGridAction + 7;
  // SummaryLinkAction is kept out of this test so that it reaches its own case in the switch
  // below.
  const bool backup = actionId >= FirstBackupGridAction && actionId <= FirstBackupGridAction + 8 &&
                      actionId != SummaryLinkAction;
  if (worn || backup) {
    if (!character) return true;
    int32_t grid = actionId - (worn ? FirstWornGridAction : FirstBackupGridAction);
    // The backup range spans nine offsets for eight grids, so offsets 7 and 8 move down to grids 6
    // and 7.
    if (backup && grid > 6) --grid;
    const auto& view = slotGrids[worn ? EquipmentSideTab : BackupSideTab][static_cast<size_t>(grid)];
    // Read before SelectSlot runs, so the lookup below uses the cell that was clicked even if that
    // call changes the selection.
    const int32_t cell = view->selectedIndex;
    SelectSlot(*view, cell);
    const int32_t index = SlotIndex(grid, cell);
    // No cell selected, or one beyond the grid, ends the click without a popup.
    if (index < 0) return true;
    ShowSlotItem(region, SlotItem(worn ? character->arrItemBody : character->arrItemBody2, index));
    return true;
  }
  switch (actionId) {
    case BookCellAction:
      if (bookCell) SelectSlot(*bookCell, bookCell->selectedIndex);
      // Set after SelectSlot, so the book cell ends up selected whatever that call does to the
      // flag.
      isBookCellSelected = true;
      ShowSlotItem(region, combatBookItem);
      return true;
    case HieuUngCellAction:
    // Neither cell opens a popup; both lead to the same sub-tab of the summary, which is refreshed
    // after the switch.
    case AuraCellAction: {
      const auto& cell = actionId == AuraCellAction ? auraCell : hieuUngCell;
      if (cell) SelectSlot(*cell, cell->selectedIndex);
      SelectSideTab(SummarySideTab);
      if (subTabBars[1]) {
        subTabBars[1]->SelectTab(TailedBeastSummarySubTab);
        RefreshSummarySubTab();
      }
      return true;
    }
    case CMD_HOP_THE_CELL: {
      if (hopTheCell) SelectSlot(*hopTheCell, hopTheCell->selectedIndex);
      // Fusion can be opened only from the player's own window; on another character the click is
      // consumed without effect.
      if (!character || !character->IsMe()) return true;
      const auto me = Character::GetInstance();
      // With a disciple, the hook gets this window's position and current side tab along with the
      // sub-tab to open. Without one, the player sees a message, provided there is a screen to
      // show it.
      if (me && me->deTu) {
        if (discipleHooks.moTuNhanVat)
          discipleHooks.moTuNhanVat(cx, cy, GetSelectedSideTab(), FusionDiscipleSubTab);
      } else if (MainScreen* owner = Screen()) {
        owner->ShowMessage(discipleHooks.noTroThuYet, NoticeRed);
      }
      return true;
    }
    case SummaryLinkAction:
      if (character) GameService::RequestCharSummary(character->name);
      SoundManager::GetInstance().PlayClickSound();
      return true;
    default:
      break;
  }
  // Four consecutive actions map to set indexes 0 to 3.
  if (actionId >= FirstEquipSetAction && actionId < FirstEquipSetAction + 4) {
    SendSwapEquipSet(actionId - FirstEquipSetAction);
    return true;
  }
  return false;
}

// Borders are only added here, never removed. Any equipSet other than the worn tab or PetSet
// selects the backup array.
void CharacterWindow::RefreshElementEffects(int32_t equipSet) {
  if (!character) return;
  const ItemArray& items = equipSet == EquipmentSideTab ? character->arrItemBody
                           : equipSet == PetSet         ? character->arrItemPet
                                                        : character->arrItemBody2;
  for (const auto& item : items) {
    if (!item) continue;
    if (item->IsTypeTrangBi() && item->CountElementMatches(equipSet != EquipmentSideTab, *character) > 0) {
      // Equipment needs at least one element match with the character to get its border.
      item->SetElementBorder();
    } else if (equipSet != PetSet) {
      const auto templ = item->GetItemTemplate();
      // Type 15 items get the border without a match, except in the pet set.
      if (templ && templ->type == 15) item->SetElementBorder();
    }
  }
}

// Only main equipment in the worn set counts, and each piece must reach the level by itself. For
// minLevel 40, nine pieces at 50 and one at 39 count as 9, so the result is false.
bool CharacterWindow::HasFullEquipAtLevel(int32_t minLevel) const {
  if (!character) return false;
  const auto count = std::count_if(
      character->arrItemBody.begin(), character->arrItemBody.end(),
      [&](const auto& item) { return item && item->IsMainEquipment() && item->level >= minLevel; });
  return count >= 10;
}

// A failed send is logged and goes no further, so the click that caused it still completes as
// handled.
void CharacterWindow::SendSwapEquipSet(int32_t setIndex) {
  try {
    GameService::SwapEquipSet(setIndex);
  } catch (const std::exception& error) {
    Utils::Println(error, "CharacterWindow.SendSwapEquipSet");
  }
}

// Without an item hook the kept item is dropped. Without an id hook there is nothing to compare,
// so the item is fetched on every call. With both, it is fetched only when the id changes or no
// item is held: ids 7, 7, 9 cause two fetches if each returns an item. The returned reference is
// to the member itself, so a later call can change what it shows.
const std::shared_ptr<Item>& KeptFusionItem::For(const CharacterWindowDiscipleHooks& hooks,
                                                 const Character& shown) {
  if (!hooks.itemOHopThe) {
    item = nullptr;
    itemId = NoItem;
  } else if (!hooks.itemIdOHopThe) {
    item = hooks.itemOHopThe(shown);
  } else if (const int32_t id = hooks.itemIdOHopThe(shown); id != itemId || !item) {
    itemId = id;
    item = hooks.itemOHopThe(shown);
  }
  return item;
}

}  // namespace Nuvero::Game
