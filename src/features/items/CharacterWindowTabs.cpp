/*
 * Builds the views of the side tabs, switches between tabs, and routes touch regions and painting
 * to the selected one. CreateTabViews fills slotGrids and listViews, indexed by side tab, and the
 * position of a view within its entry is what painters, touch regions and click handlers agree on.
 * It must run before CreateTouchRegions, which indexes those entries directly. Selecting a tab
 * detaches old controls before the new page attaches its own.
 */
#include "core/Utils.h"
#include "data/Caption.h"
#include "features/items/CharacterWindow.h"
#include "render/Graphics.h"
#include "ui/CheckBox.h"
#include "ui/OptionList.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr int8_t Vertical = 1;

// Callers give the full size as well as the cell size, so both have to be changed together when a
// grid gains or loses cells.
std::shared_ptr<GridView> Grid(int32_t x, int32_t y, int32_t w, int32_t h, int32_t cell, int32_t rows,
                               int32_t columns) {
  return std::make_shared<GridView>(Vertical, x, y, w, h, cell, rows, columns);
}

std::shared_ptr<GridView> Cell(int32_t x, int32_t y, int32_t s) {
  return Grid(x, y, s, s, s, 1, 1);
}

std::shared_ptr<ScrollView> List(int32_t x, int32_t y, int32_t w, int32_t h, int32_t row, size_t count) {
  return std::make_shared<ScrollView>(Vertical, x, y, w, h, row, static_cast<int32_t>(count));
}

// Gives a shared empty list for a side tab outside the table, including negative ones. Callers can
// then test the size instead of handling a missing entry, and the returned reference stays valid
// because the empty list is static.
template <class T>
const std::vector<std::shared_ptr<T>>& EntryOf(const std::vector<std::vector<std::shared_ptr<T>>>& table,
                                               int32_t sideTab) {
  static const std::vector<std::shared_ptr<T>> none;
  if (sideTab < 0 || static_cast<size_t>(sideTab) >= table.size()) return none;
  return table[static_cast<size_t>(sideTab)];
}

}  // namespace

// Replaces all views, so old selections and scroll positions held in them are lost. List lengths
// are taken from the data at this moment; a list that grows later keeps its old row count until
// this runs again.
void CharacterWindow::CreateTabViews() {
  const int32_t right = sideTabBar ? sideTabBar->GetRight() : SideTabBarWidth + 1;
  const int32_t top = GetContentTop();
  const int32_t w = width;
  const int32_t s = slotSize;
  const int32_t a = top + 11;
  slotGrids.assign(SideTabCount, {});
  listViews.assign(SideTabCount, {});
  // Both equipment sets share one layout. The order of the eight entries matters, because
  // CreateTouchRegions derives each action id from the position in this list.
  for (const int32_t set : {EquipmentSideTab, BackupSideTab}) {
    slotGrids[static_cast<size_t>(set)] = {
        Grid(right + 8, a, s, 5 * s, s, 5, 1),
        Grid(right + 6 * s + 8, a, s, 5 * s, s, 5, 1),
        Grid(right + s + 8, a + 5 * s, 4 * s, s, s, 1, 4),
        Cell(right + s + 8, a + 4 * s, s),
        Cell(right + 6 * s + 8, a + 5 * s, s),
        Cell(right + 5 * s + 8, a + 5 * s, s),
        Cell(right + 5 * s + 8, a + 4 * s, s),
        Cell(right + 5 * s + 8, a + 3 * s, s),
    };
  }
  // These four cells are kept outside slotGrids, so loops over the grids miss them and SelectSlot
  // has to clear them separately.
  auraCell = Cell(right + s + 8, a + 2 * s, s);
  hopTheCell = Cell(right + 5 * s + 8, a + 2 * s, s);
  hieuUngCell = Cell(right + s + 8, a + 3 * s, s);
  bookCell = Cell(right + 8, a + 5 * s, s);

  // One list for each sub-tab, in sub-tab order, since CreateTouchRegions uses the sub-tab number
  // as the index.
  listViews[PotentialSideTab] = {List(right + 5, top + 142, 40, 12, 24, 4),
                                 List(right + 5, top + 34, w - 104, 165, 15, 17),
                                 List(right + 5, top + 34, w - 104, 165, 15, 18)};
  listRowHeight = 26;
  // Six rows of 26 plus one pixel, 157 in all, shared by the two lists below.
  const int32_t listHeight = 6 * listRowHeight + 1;
  listViews[SkillSideTab] = {
      List(right + 8, top + 10, w - right - 16, listHeight, listRowHeight, skills.size())};
  listViews[NoiTaiSideTab] = {List(right + 8, top + 10, w - right - 16, listHeight, listRowHeight,
                                   character ? character->arrNoiTai.size() : 0)};
  // The order is titles, skill info, pet page. A title needs two rows, so three titles make a list
  // of six; the height of 119 shows seven rows of 17.
  listViews[SummarySideTab] = {
      List(right + 5, top + 34, w - 104, 119, 17, 2 * (character ? character->danhHieuList.size() : 0)),
      List(right + 5, top + 34, w - 104, 75, 15, 6), List(right + 5, top + 34, w - 104, 75, 15, 6)};
  // The order is the beast skill row, the special skill cell, the column shared by pet equipment
  // and aura, then the pet skills.
  slotGrids[SummarySideTab] = {
      Grid(right + 8, top + 4 * s + 11, 6 * s, s, s, 1, 6), Cell(right + 8, top + 3 * s + 11, s),
      Grid(right + 8, top + s + 11, s, 4 * s, s, 1, 4), Grid(right + 168, top + s + 11, s, 4 * s, s, 1, 4)};
  listViews[DisplaySideTab] = {List(right + 8, top + 14, 140, 175, 25, Caption::hideOptions.size())};
  LoadViThuSkills();
}

const std::vector<std::shared_ptr<GridView>>& CharacterWindow::GetSlotGrids(int32_t sideTab) const {
  return EntryOf(slotGrids, sideTab);
}

const std::vector<std::shared_ptr<ScrollView>>& CharacterWindow::GetListViews(int32_t sideTab) const {
  return EntryOf(listViews, sideTab);
}

std::shared_ptr<TabBar> CharacterWindow::GetSubTabBar(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= subTabBars.size()) return nullptr;
  return subTabBars[static_cast<size_t>(index)];
}

// Only tab 0 has side tabs. Their controls are detached on each switch, so they do not stay active
// behind another tab, and SelectSideTab attaches them again when tab 0 is chosen.
void CharacterWindow::SelectTab(int32_t tabIndex) {
  BagTabWindow::SelectTab(tabIndex);
  if (!sideTabBar) return;
  sideTabBar->DetachAllTabControls();
  if (tabIndex != 0) return;
  SelectSideTab(GetSelectedSideTab());
}

// Selects a side tab (attaching its controls) and refreshes what the tab shows.
void CharacterWindow::SelectSideTab(int32_t sideTab) {
  if (!sideTabBar) return;
  sideTabBar->SelectTab(sideTab);
  // Reads the selection back from the bar, so the refresh follows the tab that is really selected
  // rather than the requested number.
  switch (GetSelectedSideTab()) {
    case EquipmentSideTab:
    case BackupSideTab:
      RefreshElementEffects(GetSelectedSideTab());
      break;
    case PotentialSideTab:
      // Detaching comes before the refresh, which selects the sub-tab again; in the reverse order
      // the visible page would lose its controls.
      if (subTabBars[0]) subTabBars[0]->DetachAllTabControls();
      RefreshPotentialSubTab();
      break;
    case SummarySideTab:
      if (subTabBars[1]) subTabBars[1]->DetachAllTabControls();
      RefreshSummarySubTab();
      break;
    default:
      break;
  }
}

// Keeps a single selected cell across all side tabs by clearing everything and then setting one.
// The target may be among the cleared grids, so its index is set last. The index is taken by value
// because callers pass the grid's own selectedIndex, which the loops overwrite with -1.
void CharacterWindow::SelectSlot(ScrollView& grid, int32_t index) {
  for (const auto& grids : slotGrids) {
    for (const auto& cell : grids) {
      if (cell) cell->selectedIndex = -1;
    }
  }
  for (const auto& cell : {auraCell, hopTheCell, hieuUngCell, bookCell}) {
    if (cell) cell->selectedIndex = -1;
  }
  isBookCellSelected = false;
  grid.selectedIndex = index;
}

// Appends regions only for what the current page offers, using conditions that follow those of the
// painters. Views that are null are skipped by the helper below.
void CharacterWindow::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  const size_t first = regions.size();
  BagTabWindow::CreateTouchRegions(regions);
  // The vector may already hold regions from others, so the tab strip is looked for at the
  // position where the base class began to add.
  if (!CoThanhTab() && regions.size() > first && regions[first].actionId == TabStripAction)
    regions.erase(regions.begin() + static_cast<long>(first));
  if (GetSelectedTab() != 0 || !sideTabBar) return;
  regions.push_back(sideTabBar->CreateTouchRegion());
  auto add = [&](const std::shared_ptr<ScrollView>& view, int32_t actionId) {
    if (view) regions.push_back(view->CreateRegion(actionId, this));
  };
  const bool me = character && character->IsMe();
  const bool hidesInfo = hideInfoCheckBox && hideInfoCheckBox->isChecked;
  switch (GetSelectedSideTab()) {
    case EquipmentSideTab: {
      add(bookCell, BookCellAction);
      const auto& grids = slotGrids[EquipmentSideTab];
      // The action id is the base plus the grid's position: grid 3 gets FirstWornGridAction + 3.
      for (size_t i = 0; i < grids.size(); ++i) add(grids[i], FirstWornGridAction + static_cast<int32_t>(i));
      add(auraCell, AuraCellAction);
      add(hopTheCell, CMD_HOP_THE_CELL);
      add(hieuUngCell, HieuUngCellAction);
      regions.emplace_back(SummaryLinkAction, 186, 165, 230, 181, nullptr, this);
      break;
    }
    case BackupSideTab: {
      const auto& grids = slotGrids[BackupSideTab];
      for (size_t i = 0; i < grids.size(); ++i) {
        const auto k = static_cast<int32_t>(i);
        // Grids 0 to 5 map to offsets 0 to 5, but grids 6 and 7 map to 7 and 8. Offset 6 is left
        // out, so the click handling cannot assume a gapless range.
        add(grids[i], FirstBackupGridAction + (k < 6 ? k : k + 1));
      }
      break;
    }
    case PotentialSideTab:
      if (subTabBars[0]) {
        regions.push_back(subTabBars[0]->CreateTouchRegion());
        const int32_t sub = subTabBars[0]->tabs->selectedIndex;
        const auto& lists = listViews[PotentialSideTab];
        // The sub-tab number indexes the lists directly, so -1 or a tab without a list must be
        // filtered out.
        if (sub >= 0 && static_cast<size_t>(sub) < lists.size())
          add(lists[static_cast<size_t>(sub)], PotentialListAction);
      }
      break;
    case SkillSideTab:
      // Another character's skills can be tapped only while the hide-info box is unchecked; the
      // own character's list ignores the box.
      if (IsOwnCharacter() || !hidesInfo) add(listViews[SkillSideTab][0], SkillListAction);
      break;
    case NoiTaiSideTab:
      if (me) {
        AddNoiTaiRegions(regions);
      } else if (!hidesInfo) {
        add(listViews[NoiTaiSideTab][0], NoiTaiListAction);
      }
      break;
    case SummarySideTab:
      if (subTabBars[1]) {
        regions.push_back(subTabBars[1]->CreateTouchRegion());
        const auto& lists = listViews[SummarySideTab];
        const auto& grids = slotGrids[SummarySideTab];
        switch (subTabBars[1]->tabs->selectedIndex) {
          case 0:
            add(lists[0], TitleListAction);
            break;
          case 1:
            // Without a beast the page shows only a message, so none of its cells may react to
            // taps.
            if (WearsTailedBeast()) {
              add(grids[0], ViThuRowAction);
              if (specialViThuSkill) add(grids[1], SpecialViThuAction);
              add(lists[1], ViThuInfoAction);
            }
            break;
          case 2:
            if (character && SlotItem(character->arrItemPet, 0)) {
              add(grids[2], PetItemsAction);
              add(grids[3], PetSkillsAction);
              add(lists[2], PetPageAction);
            }
            break;
          case 3:
            add(grids[2], AuraColumnAction);
            break;
          default:
            break;
        }
      }
      break;
    case DisplaySideTab:
      if (IsOwnCharacter()) add(listViews[DisplaySideTab][0], DisplayOptionsAction);
      break;
    default:
      break;
  }
}

// An exception from any page is logged here and does not reach the caller; whatever was drawn
// before it stays on screen.
void CharacterWindow::Paint(Graphics& g) {
  try {
    if (ShowsTabStrip()) {
      BagTabWindow::Paint(g);
    } else {
      PaintWindowFrame(g, cx, cy, width, height, Caption::viewInfoMenuItem, 2, hasFooterBar);
    }
    if (GetSelectedTab() != 0 || !sideTabBar) return;
    sideTabBar->Paint(g, SideTabPanelImageId);
    // Sets the translation back to zero before moving to the window's corner. Side pages therefore
    // draw in window coordinates, whatever offset the calls above left behind.
    g.Translate(-g.translateX, -g.translateY);
    g.Translate(cx, cy);
    PaintSideTab(g, GetSelectedSideTab());
  } catch (const std::exception& error) {
    Utils::Println(error, "CharacterWindow.Paint");
  }
}

// Both equipment sets use one painter, with the flag choosing the backup set.
void CharacterWindow::PaintSideTab(Graphics& g, int32_t sideTab) {
  switch (sideTab) {
    case EquipmentSideTab:
      PaintEquipmentTab(g, false);
      break;
    case BackupSideTab:
      PaintEquipmentTab(g, true);
      break;
    case PotentialSideTab:
      PaintPotentialTab(g);
      break;
    case SkillSideTab:
      PaintSkillTab(g);
      break;
    case NoiTaiSideTab:
      PaintNoiTaiTab(g);
      break;
    case SummarySideTab:
      PaintSummaryTab(g);
      break;
    case DisplaySideTab:
      PaintDisplayTab(g);
      break;
    default:
      break;
  }
}

}  // namespace Nuvero::Game
