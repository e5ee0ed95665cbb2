/*
 * Draws the two event pages that come after the inherited bag pages: a ring of prize cells with a
 * running light, and a panel of crafting texts. Build makes the nodes of a page once, and Refresh
 * then reads the window again and moves, recolours or hides those nodes, so the game state stays
 * in the window. In the shell game page the cells must be refreshed before the light, because the
 * light is shown only on a cell that is already in the list.
 */
#include "features/events/views/UguiBachBaoRuongView.h"

#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "features/events/views/UguiWelfareIcon.h"
#include "game/ShellGameState.h"
#include "render/GameFont.h"
#include "views/UguiDraw.h"
#include "views/UguiItemSlot.h"
#include "views/UguiLabel.h"
#include "views/UguiPanelFrame.h"
#include "views/UguiShapes.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

// The static empty string lets an index past the loaded captions still return a valid reference,
// so a short caption list gives a blank label instead of an out-of-range read.
const std::u16string& ShellGameLabel(size_t index) {
  static const std::u16string none;
  return index < Caption::shellGameLabels.size() ? Caption::shellGameLabels[index] : none;
}

// Labels start empty at 0, 0; the Refresh methods of the pages give them their text and place.
UguiLabel* LeftText(UguiDraw::Node* parent, const std::string& name, int32_t color) {
  return UguiDraw::Text(parent, name, *GameFont::regular, u"", 0, 0, UguiDraw::AlignLeft, color);
}

// Turns a ring index into the left edge of its cell: BoardX 10, CellSize 24 and column 3 give 10 +
// 72 = 82.
int32_t CellX(const BachBaoRuongWindow& window, int32_t cell) {
  return window.BoardX() + window.CellSize() * window.BoardCellColumn(cell);
}

int32_t CellY(const BachBaoRuongWindow& window, int32_t cell) {
  return window.BoardY() + window.CellSize() * window.BoardCellRow(cell);
}

}  // namespace

// Slot and icon are both children of root, so hiding root in SetVisible hides the whole cell at
// once.
UguiBachBaoRuongView::BoardCell::BoardCell(Node* parent, int32_t index)
    : root(UguiDraw::Group(parent, "cell" + std::to_string(index), 0, 0)),
      slot(UguiItemSlot::Create(root, "slot")),
      icon(std::make_unique<UguiWelfareIcon>(root, "icon")) {}

UguiBachBaoRuongView::BoardCell::~BoardCell() = default;

void UguiBachBaoRuongView::BoardCell::SetVisible(bool visible) {
  UguiDraw::SetVisible(root, visible);
}

// The icon is anchored by its centre, so its position is passed apart from the slot's.
void UguiBachBaoRuongView::BoardCell::Set(int32_t slotX, int32_t slotY, const std::shared_ptr<Item>& item,
                                          bool selected, int32_t iconId, int32_t iconX, int32_t iconY) {
  slot->Set(slotX, slotY, item, selected);
  icon->Natural(iconId, 0, iconX, iconY, ShellGamePage::AnchorCenter);
}

UguiBachBaoRuongView::ShellGamePage::ShellGamePage()
    : UguiTabPage<BachBaoRuongWindow>("shellGame", ShellGameTab) {}
UguiBachBaoRuongView::ShellGamePage::~ShellGamePage() = default;

void UguiBachBaoRuongView::ShellGamePage::Build(Node* page) {
  board = UguiDraw::Group(page, "board", 0, 0);
  // Cells from an earlier build hang under the earlier board, so they are dropped here and
  // RefreshCells makes new ones under the new board.
  cells.clear();
  litGroup = UguiDraw::Group(board, "lit", 0, 0);
  litIcon = std::make_unique<UguiWelfareIcon>(litGroup, "lit");
  nearTrail = std::make_unique<UguiWelfareIcon>(litGroup, "nearTrail");
  middleTrail = std::make_unique<UguiWelfareIcon>(litGroup, "middleTrail");
  farTrail = std::make_unique<UguiWelfareIcon>(litGroup, "farTrail");
  // With no owner remembered, the first lit cell raises the group above the cells, which are added
  // to the board after it.
  litOwner = nullptr;
  resultText =
      UguiDraw::Text(page, "result", *GameFont::regular, u"", 0, 0, UguiDraw::AlignCenter, WhiteColor);
  resultRect = UguiRectOutline::Create(page, "resultRect");
  resultRect->SetArgb(YellowColor);
  resultRect->Set(0, 0, ResultRectWidth, ResultRectHeight);
  resultRect->SetVisible(false);
  pyramid = UguiDraw::Group(page, "pyramid", 0, 0);
  // Row r holds r icons, 28 in all for seven rows. Row 3 stands at y 32 + 15 * 3 = 77 with icons
  // at x 36, 51 and 66, all relative to the group that Refresh moves to the board's origin.
  for (int32_t r = 1; r <= PyramidRows; ++r) {
    for (int32_t k = 0; k < r; ++k) {
      UguiDraw::ClientIcon(pyramid, "shell" + std::to_string(r) + "_" + std::to_string(k), ShellIconId, 0,
                           PyramidX + PyramidStep * k, PyramidY + PyramidStep * r, AnchorNone);
    }
  }
  boardLabel = LeftText(page, "boardLabel", WhiteColor);
  sideTitle = LeftText(page, "sideTitle", WhiteColor);
  counterBar = UguiDraw::Group(page, "counterBar", 0, 0);
  UguiDraw::StretchBar(counterBar, "bar", CounterBarCapIconId, CounterBarMiddleIconId, 0, 0, CounterBarWidth,
                       CounterBarHeight);
  counterIcon = std::make_unique<UguiWelfareIcon>(page, "counterIcon");
  counterText = LeftText(page, "counter", WhiteColor);
  betLabel = LeftText(page, "betLabel", WhiteColor);
  // The new label is empty, so the remembered count is reset; otherwise an unchanged shell count
  // would leave it blank.
  appliedCounter = INT_MIN;
}

void UguiBachBaoRuongView::ShellGamePage::Refresh(BachBaoRuongWindow& window) {
  RefreshCells(window);
  RefreshLitCell(window);
  RefreshResult(window);
  UguiDraw::MoveGroup(pyramid, window.BoardX(), window.BoardY());
  RefreshSide(window);
}

void UguiBachBaoRuongView::ShellGamePage::RefreshCells(BachBaoRuongWindow& window) {
  const int32_t bx = window.BoardX();
  const int32_t by = window.BoardY();
  const int32_t s = window.CellSize();
  const auto count = static_cast<size_t>(BachBaoRuongWindow::BoardCellCount());
  // Cells are made on the first refresh and reused afterwards. The size before the push is the new
  // cell's ring index.
  while (cells.size() < count)
    cells.push_back(std::make_unique<BoardCell>(board, static_cast<int32_t>(cells.size())));
  for (size_t i = 0; i < cells.size(); ++i) {
    BoardCell& cell = *cells[i];
    if (i >= count) {
      cell.SetVisible(false);
      continue;
    }
    const auto index = static_cast<int32_t>(i);
    const int32_t column = window.BoardCellColumn(index);
    const int32_t row = window.BoardCellRow(index);
    cell.SetVisible(true);
    cell.Set(bx + s * column, by + s * row, window.EmptyCellItem(), index == window.selectedCellIndex,
             window.BoardCellIconId(index), s / 2 + s * column + CellIconOffsetX,
             by + s * row + CellIconOffsetY);
  }
}

void UguiBachBaoRuongView::ShellGamePage::RefreshLitCell(BachBaoRuongWindow& window) {
  const int32_t lit = window.LitCellIndex();
  const bool running = window.IsSpinning();
  // The light needs an index that lies on the ring and has a cell, and it shows only during a spin
  // or when the window asks for it at rest. A negative index hides the whole group, trails
  // included.
  const bool shown = lit >= 0 && lit < BachBaoRuongWindow::BoardCellCount() &&
                     static_cast<size_t>(lit) < cells.size() && (running || window.ShowsLitCell());
  UguiDraw::SetVisible(litGroup, shown);
  if (!shown) return;
  const BoardCell* owner = cells[static_cast<size_t>(lit)].get();
  // The group is raised only when the light reaches another cell, so frames spent on the same cell
  // skip the reordering.
  if (owner != litOwner) {
    // The lit group stays a child of the board, drawn after every cell: the cells stand at the
    // board's origin, so the placements are the same as under the lit cell itself.
    litGroup->SetSiblingIndex(static_cast<int32_t>(board->Children().size()) - 1);
    litOwner = owner;
  }
  // At rest the light is steady. The trails must be hidden here, or those of the last spinning
  // frame would stay on the board.
  if (!running) {
    PlaceCharIcon(*litIcon, window, LitIconId, lit);
    nearTrail->SetVisible(false);
    middleTrail->SetVisible(false);
    farTrail->SetVisible(false);
    return;
  }
  // The remainder runs from 0 to 4: 0, 1 and 2 show LitIconId, 3 and 4 the alternate icon.
  const bool flickerOn = Utils::Time() % FlickerPeriod <= FlickerThreshold;
  PlaceCharIcon(*litIcon, window, flickerOn ? LitIconId : AlternateLitIconId, lit);
  // Trails need a step delay below 2. Then a counter of 0 shows all three, 1 shows the near and
  // middle ones, 2 only the near one, and 3 or more none.
  const bool fast = window.StepDelay() < TrailStepDelayLimit;
  const int32_t counter = window.TrailCounter();
  PlaceTrail(*nearTrail, window, fast && counter < NearTrailLimit, LitIconId, 1);
  PlaceTrail(*middleTrail, window, fast && counter < MiddleTrailLimit, MiddleTrailIconId, 2);
  PlaceTrail(*farTrail, window, fast && counter < 1, AlternateLitIconId, 3);
}

void UguiBachBaoRuongView::ShellGamePage::PlaceCharIcon(UguiWelfareIcon& icon,
                                                        const BachBaoRuongWindow& window, int32_t iconId,
                                                        int32_t cell) {
  icon.Character(iconId, CellX(window, cell), CellY(window, cell), AnchorTopLeft);
}

void UguiBachBaoRuongView::ShellGamePage::PlaceTrail(UguiWelfareIcon& icon, const BachBaoRuongWindow& window,
                                                     bool shown, int32_t iconId, int32_t stepsBehind) {
  if (!shown) {
    icon.SetVisible(false);
    return;
  }
  constexpr int32_t ring = BachBaoRuongWindow::BoardCellCount();
  // The remainder of a negative number is negative in C++, so ring is added before the second
  // remainder. With the light on cell 1 and three steps behind, -2 becomes ring - 2, a valid cell
  // near the end of the ring.
  const int32_t cell = ((window.LitCellIndex() - stepsBehind) % ring + ring) % ring;
  PlaceCharIcon(icon, window, iconId, cell);
}

void UguiBachBaoRuongView::ShellGamePage::RefreshResult(BachBaoRuongWindow& window) {
  const int32_t bx = window.BoardX();
  const int32_t by = window.BoardY();
  resultText->SetPosition(bx + ResultTextX, by + ResultTextY);
  bool outlined = false;
  // The order of the branches decides what is shown: once the spin has stopped, a waiting chest
  // reward wins over the result level. During a spin this branch is skipped, but a level of 0 or
  // more still shows its text.
  if (!window.IsSpinning() && BachBaoRuongWindow::GameState().hasChestReward) {
    resultText->SetText(Caption::rewardTreasureChest);
    // Remainders 0 to 5 are yellow and 6 to 9 white, so the text blinks once every ten ticks.
    const bool yellow = DataCenter::GetInstance().gameTick % BlinkPeriod <= BlinkThreshold;
    resultText->SetColor(yellow ? YellowColor : WhiteColor);
  } else if (window.resultLevel >= 0) {
    resultText->SetText(window.BuildResultRewardText());
    resultText->SetColor(WhiteColor);
    // Level 0 frames the pyramid's first row and each further level lies 15 lower. Level 2 gives
    // by + 46 + 30 = by + 76, one above the icons of row 3 at by + 77.
    resultRect->Set(bx + ResultRectX, by + ResultRectY + ResultRectStep * window.resultLevel, ResultRectWidth,
                    ResultRectHeight);
    outlined = true;
  } else if (window.resultLevel == -2) {
    // Among the negative levels only -2 gives this message; another one, such as -1, ends in the
    // empty text below.
    resultText->SetText(Caption::unlucky);
    resultText->SetColor(WhiteColor);
  } else {
    resultText->SetText(std::u16string());
    resultText->SetColor(WhiteColor);
  }
  // Written on every pass, so the outline of an earlier result goes away as soon as another branch
  // is taken.
  resultRect->SetVisible(outlined);
}

void UguiBachBaoRuongView::ShellGamePage::RefreshSide(BachBaoRuongWindow& window) {
  const int32_t bx = window.BoardX();
  const int32_t by = window.BoardY();
  const int32_t s = window.CellSize();
  // The side column starts at the right edge of the seventh cell: BoardX 10 and CellSize 24 give
  // 10 + 168 = 178.
  const int32_t side = bx + BoardColumns * s;
  boardLabel->SetText(ShellGameLabel(BoardLabel));
  boardLabel->SetPosition(bx + s + BoardLabelGap, by + s + BoardLabelDrop);
  sideTitle->SetText(ShellGameLabel(SideTitleLabel));
  sideTitle->SetPosition(side + SideTextGap, by + SideTextY);
  UguiDraw::MoveGroup(counterBar, side + SideTextGap + CounterBarGap, by + CounterBarTop);
  counterIcon->Scaled(CounterIconId, 0, side + CounterIconGap, by + CounterIconY, CounterIconPercent,
                      AnchorTopLeft);
  const int32_t shells = window.player ? window.player->CountBagItem(CounterItemId) : 0;
  // The number is formatted again only when the count changes. The position below is set on every
  // refresh, because it follows the board.
  if (shells != appliedCounter) {
    appliedCounter = shells;
    ++counterTexts;
    counterText->SetText(Utils::NumberFormat(shells));
  }
  counterText->SetPosition(side + CounterTextGap, by + CounterTextY);
  betLabel->SetText(ShellGameLabel(BetLabel));
  betLabel->SetPosition(side + SideTextGap, by + BetLabelY);
}

// Before the first Refresh the cell list is empty, so nothing is painted.
void UguiBachBaoRuongView::ShellGamePage::PaintIslands(BachBaoRuongWindow&) {
  for (const auto& cell : cells) cell->Slot().PaintIslands();
}

UguiBachBaoRuongView::CraftPage::CraftPage() : UguiTabPage<BachBaoRuongWindow>("craft", CraftTab) {}
UguiBachBaoRuongView::CraftPage::~CraftPage() = default;

void UguiBachBaoRuongView::CraftPage::Build(Node* page) {
  root = UguiDraw::Group(page, "craftPanel", 0, 0);
  panel = UguiPanelFrame::Create(root, "panel");
  for (size_t i = 0; i < texts.size(); ++i) texts[i] = LeftText(root, "text" + std::to_string(i), TextColor);
}

void UguiBachBaoRuongView::CraftPage::Refresh(BachBaoRuongWindow& window) {
  const auto lines = window.BuildCraftPanelTexts();
  UguiDraw::SetVisible(root, lines.has_value());
  // Without texts the hidden panel keeps its old contents, and the return keeps the empty optional
  // from being dereferenced below.
  if (!lines) return;
  // Centres the panel: a window 320 wide gives x 160 - 110 = 50, and a width of 220 leaves 50 on
  // the right too.
  panel->Set(window.width / 2 - PanelHalfWidth, window.GetContentTop() + PanelTopGap, PanelWidth,
             window.GetContentHeight() - PanelHeightTrim, PanelFillIconId, PanelCornerIconId,
             PanelEdgeIconId);
  const int32_t h = window.height;
  // Heights pair with the texts by index, so this order must match the one in
  // BuildCraftPanelTexts. The first two and the last are measured from the window's top, the other
  // three from its bottom: a height of 240 puts those at 166, 178 and 190.
  const std::array<int32_t, 6> ys = {LevelY,          ExperienceY,   h - OwnedRise,
                                     h - StaminaRise, h - StockRise, RequirementY};
  for (size_t i = 0; i < texts.size(); ++i) Place(i, (*lines)[i], ys[i]);
}

void UguiBachBaoRuongView::CraftPage::Place(size_t index, const std::u16string& value, int32_t y) {
  texts[index]->SetText(value);
  texts[index]->SetPosition(TextX, y);
}

void UguiBachBaoRuongView::AddTabPages() {
  UguiBagTabView<BachBaoRuongWindow>::AddTabPages();
  AddTabPage(std::make_unique<ShellGamePage>());
  AddTabPage(std::make_unique<CraftPage>());
}

}  // namespace Nuvero::Game
