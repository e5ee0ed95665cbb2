/*
 * Mirrors an EventWindow's exchange and tray tabs as rows of item slots, signs, counts and
 * buttons. AddTabPages registers the pages in tab order; each page shown here builds a scroll area
 * and a row pool, and its Refresh takes rows between the pool's Begin and End. A row's Set reads
 * the window's parallel vectors by row number through the small lookup helpers, which turn a
 * missing entry into null. Positions come from the window's own grids and buttons, so the view
 * follows the window's layout. PaintIslands passes down from page to row to slot.
 */
#include "features/events/views/UguiEventView.h"

#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/Item.h"
#include "features/events/views/UguiWelfareButton.h"
#include "render/GameFont.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "views/UguiDraw.h"
#include "views/UguiItemSlot.h"
#include "views/UguiLabel.h"
#include "views/UguiPanelFrame.h"
#include "views/UguiScrollArea.h"

namespace Nuvero::Game {

namespace {

// Covers both a missing vector and an index past its end. The window's vectors run in parallel but
// may differ in length: with two needs and three materials, index 2 gives null and the caller
// treats that need as unknown.
template <typename T>
const T* At(const std::vector<T>* values, size_t index) {
  return values != nullptr && index < values->size() ? &(*values)[index] : nullptr;
}

const std::shared_ptr<Item>& ItemAt(const std::vector<std::shared_ptr<Item>>* items, size_t index) {
  // Static, so the reference returned for a missing item stays valid after the call.
  static const std::shared_ptr<Item> none;
  const auto* item = At(items, index);
  return item != nullptr ? *item : none;
}

const GridView* GridAt(const EventWindow::Slots* grids, size_t index) {
  const auto* grid = At(grids, index);
  // Null can mean that there is no entry or that the entry holds no grid; callers treat both as
  // nothing to place.
  return grid != nullptr ? grid->get() : nullptr;
}

Button* ButtonAt(const EventWindow::Buttons& buttons, size_t index) {
  return index < buttons.size() ? buttons[index].get() : nullptr;
}

bool HasSelection(const GridView& grid) {
  // Index 0 is a real selection, so only negative values count as none.
  return grid.selectedIndex >= 0;
}

}  // namespace

// The mirror takes its place from the window's button, so the two cannot drift apart. A row
// without a button hides the mirror, which may still show the button of another row.
void UguiEventView::PlaceOnButton(UguiWelfareButton& mirror, Button* button) {
  if (button != nullptr) {
    mirror.Place(button, button->cx, button->cy);
  } else {
    mirror.Hide();
  }
}

// Gives 12 as "(12)", the form in which owned amounts stand below the slots.
std::u16string UguiEventView::Parenthesized(int64_t value) {
  std::u16string text = u"(";
  TextUtils::AppendDecimal(text, value);
  text += u')';
  return text;
}

// ---- Material list ------------------------------------------------------------------------------

UguiEventView::MaterialCell::MaterialCell(Node* parent, int32_t index)
    : root(UguiDraw::Group(parent, "material" + std::to_string(index), 0, 0)),
      slot(UguiItemSlot::Create(root, "slot")),
      count(UguiDraw::Text(root, "count", *GameFont::regular, u"", 0, 0, UguiDraw::AlignCenter, WhiteColor)),
      plus(UguiDraw::Text(root, "plus", *GameFont::regular, u"+", 0, 0, UguiDraw::AlignLeft, WhiteColor)) {}

UguiEventView::MaterialCell::~MaterialCell() = default;

// Everything is placed from the grid's corner and cell size. Null pointers for need and has are
// allowed: without has there is no count, and without need the count is never red.
void UguiEventView::MaterialCell::Set(const GridView& grid, const std::shared_ptr<Item>& item,
                                      const int32_t* need, const int32_t* has, bool showsPlus,
                                      int32_t plusGap, const std::u16string& emptyLabel) {
  const int32_t size = grid.cellSize;
  slot->Set(grid.cx, grid.cy, item, HasSelection(grid), emptyLabel);
  UguiDraw::SetVisible(count->Node(), has != nullptr);
  if (has != nullptr) {
    // The text is rebuilt only when the number changes. Cached number and label are set together,
    // so a cell that was hidden and comes back with the same number still shows the right text.
    if (*has != appliedCount) {
      appliedCount = *has;
      count->SetText(Parenthesized(*has));
    }
    // An amount equal to the need is enough: with a need of 5, having 4 is red and having 5 is
    // white.
    count->SetColor(need != nullptr && *has < *need ? RedColor : WhiteColor);
    // The label is centred under the cell. For a grid at x 10 with cells of 24 the centre is 10 +
    // 12 = 22.
    count->SetPosition(grid.cx + size / 2, grid.cy + size + CountGap);
  }
  UguiDraw::SetVisible(plus->Node(), showsPlus);
  if (showsPlus) plus->SetPosition(grid.cx + size + plusGap, grid.cy + SignY);
}

void UguiEventView::MaterialCell::SetVisible(bool visible) {
  UguiDraw::SetVisible(root, visible);
}

void UguiEventView::MaterialCell::PaintIslands() {
  slot->PaintIslands();
}

// The group is created inside the capture, so it is made once and all cells of the list share it
// as their parent.
UguiEventView::MaterialList::MaterialList(Node* parent)
    : cells([group = UguiDraw::Group(parent, "materials", 0, 0)](
                int32_t index) { return std::make_unique<MaterialCell>(group, index); },
            [](std::unique_ptr<MaterialCell>& cell, bool visible) { cell->SetVisible(visible); }) {}

void UguiEventView::MaterialList::Set(const Slots* grids, const Items* items, const Counts* needs,
                                      const Counts* has, bool plusAfterLast, int32_t plusGap,
                                      const std::u16string& emptyLabel) {
  cells.Begin();
  // The items decide how many cells are wanted; grids, needs and amounts may be shorter, as the
  // lookups handle the rest.
  const size_t count = items != nullptr ? items->size() : 0;
  for (size_t i = 0; i < count; ++i) {
    const GridView* grid = GridAt(grids, i);
    // A material without a grid takes no cell, so a cell's place in the pool can differ from the
    // material's index. If the second of three has no grid, cells 0 and 1 show materials 0 and 2.
    if (grid == nullptr) continue;
    // Puts the sign between materials, and after the last one only on request. Three materials
    // give two signs without plusAfterLast and three with it.
    const bool showsPlus = i + 1 < count || plusAfterLast;
    cells.Next()->Set(*grid, (*items)[i], At(needs, i), At(has, i), showsPlus, plusGap, emptyLabel);
  }
  cells.End();
}

void UguiEventView::MaterialList::PaintIslands() {
  for (int32_t i = 0; i < cells.Count(); ++i) cells[static_cast<size_t>(i)]->PaintIslands();
}

// ---- Exchange page ------------------------------------------------------------------------------

UguiEventView::ExchangeRow::ExchangeRow(Node* parent, int32_t index)
    : root(UguiDraw::Group(parent, "recipe" + std::to_string(index), 0, 0)),
      materials(std::make_unique<MaterialList>(root)),
      resultGroup(UguiDraw::Group(root, "result", 0, 0)),
      equalsSign(UguiDraw::Text(resultGroup, "equals", *GameFont::regular, u"=", 0, 0, UguiDraw::AlignLeft,
                                RedColor)),
      reward(UguiItemSlot::Create(resultGroup, "reward")),
      lockText(UguiDraw::Text(resultGroup, "lock", *GameFont::regular, u"", 0, 0, UguiDraw::AlignCenter,
                              LockColor)),
      button(std::make_unique<UguiWelfareButton>(resultGroup)) {}

UguiEventView::ExchangeRow::~ExchangeRow() = default;

// Lays out one recipe from left to right: materials, equals sign, reward and button. The result
// part depends on the last material's grid, because the equals sign is placed beside it.
void UguiEventView::ExchangeRow::Set(EventWindow& window, size_t row) {
  const Slots* grids = At(&window.ExchangeMaterialSlots(), row);
  // No plus after the last material, since the equals sign follows it directly.
  materials->Set(grids, At(&window.ExchangeMaterials(), row), At(&window.ExchangeMaterialNeeds(), row),
                 At(&window.ExchangeMaterialHas(), row), false, PlusGap, EmptyMaterialLabel);
  // The empty check must come first, because back() on an empty vector is undefined. The last
  // entry may itself hold no grid, and then the result is null too.
  const GridView* last = grids != nullptr && !grids->empty() ? grids->back().get() : nullptr;
  const GridView* rewardGrid = GridAt(&window.ExchangeRewardSlots(), row);
  // With nothing to stand beside, the result part is hidden as a whole, and the return keeps the
  // code below from dereferencing null.
  if (last == nullptr) {
    UguiDraw::SetVisible(resultGroup, false);
    button->Hide();
    return;
  }
  UguiDraw::SetVisible(resultGroup, true);
  equalsSign->SetPosition(last->cx + last->cellSize + EqualsGap, last->cy + SignY);
  const bool hasReward = rewardGrid != nullptr;
  // The equals sign stays when there is no reward grid; only the slot and its lock label are
  // hidden.
  reward->SetVisible(hasReward);
  UguiDraw::SetVisible(lockText->Node(), hasReward);
  if (hasReward) {
    const std::shared_ptr<Item>& item = ItemAt(&window.ExchangeRewards(), row);
    reward->Set(rewardGrid->cx, rewardGrid->cy, item, HasSelection(*rewardGrid), EmptyRewardLabel);
    // The item is tested before its lock flag is read, and a missing item shows the unlocked text.
    lockText->SetText(item && item->isLock ? LockedText : UnlockedText);
    lockText->SetPosition(rewardGrid->cx + rewardGrid->cellSize / 2,
                          rewardGrid->cy + rewardGrid->cellSize + CountGap);
  }
  PlaceOnButton(*button, ButtonAt(window.ExchangeButtons(), row));
}

void UguiEventView::ExchangeRow::SetVisible(bool visible) {
  UguiDraw::SetVisible(root, visible);
}

void UguiEventView::ExchangeRow::PaintIslands() {
  materials->PaintIslands();
  // Set may have hidden the result part without setting the reward, so the slot is painted only
  // while its group is active.
  if (resultGroup->ActiveSelf()) reward->PaintIslands();
  button->Repaint();
}

UguiEventView::ExchangePage::ExchangePage() : UguiTabPage<EventWindow>("exchange", ExchangeTab) {}
UguiEventView::ExchangePage::~ExchangePage() = default;

void UguiEventView::ExchangePage::Build(Node* page) {
  title = UguiDraw::Text(page, "title", *GameFont::regular, Title, 0, 0, UguiDraw::AlignCenter, YellowColor);
  // Title and note are children of the page and not of this area, so they stay still while the
  // recipes scroll.
  area = UguiScrollArea::Create(page, "recipes");
  // The factory keeps the area's content node, so the area has to be created first.
  rows = std::make_unique<UguiWelfarePool<std::unique_ptr<ExchangeRow>>>(
      [content = area->Content()](int32_t index) { return std::make_unique<ExchangeRow>(content, index); },
      [](std::unique_ptr<ExchangeRow>& row, bool visible) { row->SetVisible(visible); });
  note = UguiDraw::Text(page, "note", *GameFont::regular, Note, 0, 0, UguiDraw::AlignLeft, WhiteColor);
}

void UguiEventView::ExchangePage::Refresh(EventWindow& window) {
  title->SetPosition(window.width / 2, window.GetContentTop() + TitleY);
  area->Refresh(window.ExchangeScroll().get());
  rows->Begin();
  // Every recipe takes a row, visible or not, so here the pool index equals the recipe index.
  for (size_t r = 0; r < window.ExchangeRewards().size(); ++r) rows->Next()->Set(window, r);
  rows->End();
  // Measured up from the window's bottom edge, so the note keeps its distance when the height
  // changes.
  note->SetPosition(FooterX, window.height - FooterRise);
}

void UguiEventView::ExchangePage::PaintIslands(EventWindow&) {
  for (int32_t i = 0; i < rows->Count(); ++i) (*rows)[static_cast<size_t>(i)]->PaintIslands();
}

// ---- Tray page ----------------------------------------------------------------------------------

UguiEventView::WeddingRow::WeddingRow(Node* parent, int32_t index)
    : root(UguiDraw::Group(parent, "tray" + std::to_string(index), 0, 0)),
      frame(UguiPanelFrame::Create(root, "frame")),
      materials(std::make_unique<MaterialList>(root)),
      gold(UguiItemSlot::Create(root, "gold")),
      goldCount(UguiDraw::Text(root, "goldCount", *GameFont::regular, u"", 0, 0, UguiDraw::AlignCenter,
                               WhiteColor)),
      equalsSign(
          UguiDraw::Text(root, "equals", *GameFont::regular, u"=", 0, 0, UguiDraw::AlignLeft, RedColor)),
      reward(UguiItemSlot::Create(root, "reward")),
      button(std::make_unique<UguiWelfareButton>(root)) {}

UguiEventView::WeddingRow::~WeddingRow() = default;

// lineY is the row's top inside the scrolled content and boxWidth the width of the list. Only the
// frame uses them; slots and button take their places from the window's own grids and button.
void UguiEventView::WeddingRow::Set(EventWindow& window, size_t row, int32_t lineY, int32_t boxWidth) {
  // Rows out of view are skipped by the page, so the row's number in the pool does not tell which
  // tray it shows; this field does.
  boundRow = static_cast<int32_t>(row);
  frame->Set(FrameX, lineY + FrameTop, boxWidth - FrameWidthTrim, FrameHeight, FrameFillIconId,
             FrameCornerIconId, FrameEdgeIconId);
  // Here a plus also follows the last material, because the gold slot comes next in the sum.
  materials->Set(At(&window.WeddingMaterialSlots(), row), At(&window.WeddingMaterials(), row),
                 At(&window.WeddingMaterialNeeds(), row), At(&window.WeddingMaterialHas(), row), true,
                 PlusGap, EmptyMaterialLabel);
  const GridView* goldGrid = GridAt(&window.WeddingGoldSlots(), row);
  gold->SetVisible(goldGrid != nullptr);
  const int64_t* goldHas = At(&window.WeddingGoldHas(), row);
  // The amount needs both a grid to stand under and a known value; either one missing hides the
  // label.
  UguiDraw::SetVisible(goldCount->Node(), goldGrid != nullptr && goldHas != nullptr);
  if (goldGrid != nullptr) {
    gold->Set(goldGrid->cx, goldGrid->cy, ItemAt(&window.WeddingGoldItems(), row), HasSelection(*goldGrid),
              EmptyGoldLabel);
    if (goldHas != nullptr) {
      // Formatting is done only when the amount changes; the cached value and the text are always
      // updated together.
      if (*goldHas != appliedGold) {
        appliedGold = *goldHas;
        goldCount->SetText(u"(" + Utils::NumberFormat(appliedGold) + u")");
      }
      const int32_t* goldNeed = At(&window.WeddingGoldNeeds(), row);
      // The need is widened to 64 bits to match the amount, so a large amount is never cut down
      // for the comparison. Without a known need the amount stays white.
      goldCount->SetColor(goldNeed != nullptr && *goldHas < static_cast<int64_t>(*goldNeed) ? RedColor
                                                                                            : WhiteColor);
      goldCount->SetPosition(goldGrid->cx + goldGrid->cellSize / 2,
                             goldGrid->cy + goldGrid->cellSize + CountGap);
    }
  }
  const GridView* rewardGrid = GridAt(&window.WeddingRewardSlots(), row);
  UguiDraw::SetVisible(equalsSign->Node(), rewardGrid != nullptr);
  reward->SetVisible(rewardGrid != nullptr);
  if (rewardGrid != nullptr) {
    // Placed to the left of the reward, while an exchange row places its sign to the right of the
    // last material. The sign here therefore depends on the reward grid and is hidden without it.
    equalsSign->SetPosition(rewardGrid->cx - EqualsGap, rewardGrid->cy + SignY);
    reward->Set(rewardGrid->cx, rewardGrid->cy, ItemAt(&window.WeddingRewards(), row),
                HasSelection(*rewardGrid), EmptyRewardLabel);
  }
  PlaceOnButton(*button, ButtonAt(window.WeddingButtons(), row));
}

void UguiEventView::WeddingRow::SetVisible(bool visible) {
  UguiDraw::SetVisible(root, visible);
}

void UguiEventView::WeddingRow::PaintIslands() {
  materials->PaintIslands();
  gold->PaintIslands();
  reward->PaintIslands();
  button->Repaint();
}

UguiEventView::WeddingPage::WeddingPage() : UguiTabPage<EventWindow>("wedding", WeddingTab) {}
UguiEventView::WeddingPage::~WeddingPage() = default;

void UguiEventView::WeddingPage::Build(Node* page) {
  area = UguiScrollArea::Create(page, "trays");
  rows = std::make_unique<UguiWelfarePool<std::unique_ptr<WeddingRow>>>(
      [content = area->Content()](int32_t index) { return std::make_unique<WeddingRow>(content, index); },
      [](std::unique_ptr<WeddingRow>& row, bool visible) { row->SetVisible(visible); });
  note = UguiDraw::Text(page, "note", *GameFont::regular, Note, 0, 0, UguiDraw::AlignLeft, WhiteColor);
}

void UguiEventView::WeddingPage::Refresh(EventWindow& window) {
  const ScrollView* scroll = window.WeddingScroll().get();
  area->Refresh(scroll);
  rows->Begin();
  // Without a scroll view no row is taken, but Begin and End still run, so rows from an earlier
  // refresh are released.
  if (scroll != nullptr) {
    for (size_t r = 0; r < window.WeddingRewards().size(); ++r) {
      const auto index = static_cast<int32_t>(r);
      // Trays out of view take no row. If trays 3 to 5 are visible, they use pool rows 0 to 2, and
      // tray 3 still gets its own y of 3 * RowHeight.
      if (!scroll->IsItemVisible(index)) continue;
      rows->Next()->Set(window, r, index * RowHeight, scroll->width);
    }
  }
  rows->End();
  note->SetPosition(WeddingFooterX, window.height - FooterRise);
}

void UguiEventView::WeddingPage::PaintIslands(EventWindow&) {
  for (int32_t i = 0; i < rows->Count(); ++i) (*rows)[static_cast<size_t>(i)]->PaintIslands();
}

// ---- The view -----------------------------------------------------------------------------------

UguiEventView::UguiEventView() = default;
UguiEventView::~UguiEventView() = default;

// The order must match the tab constants, because the accessors below index the pages by them and
// cast without a check. A page inserted in the middle would make a cast give the wrong type.
void UguiEventView::AddTabPages() {
  AddTabPage(std::make_unique<ExchangePage>());
  AddTabPage(std::make_unique<WeddingPage>());
  AddTabPage(std::make_unique<MilestonePage>());
  AddTabPage(std::make_unique<RankingPage>());
}

// Hands the frame step over to the window, which keeps the state that the pages only read.
void UguiEventView::RunFrameLogic(EventWindow& window) {
  window.RunFrameLogic();
}

UguiEventView::ExchangePage& UguiEventView::Exchange() const {
  // Valid only after AddTabPages has run, since neither the index nor the type is checked at run
  // time.
  return static_cast<ExchangePage&>(*Pages()[ExchangeTab]);
}
UguiEventView::WeddingPage& UguiEventView::Wedding() const {
  return static_cast<WeddingPage&>(*Pages()[WeddingTab]);
}
UguiEventView::MilestonePage& UguiEventView::Milestones() const {
  return static_cast<MilestonePage&>(*Pages()[MilestoneTab]);
}
UguiEventView::RankingPage& UguiEventView::Ranking() const {
  return static_cast<RankingPage&>(*Pages()[RankingTab]);
}

}  // namespace Nuvero::Game
