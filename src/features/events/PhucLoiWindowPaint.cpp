/*
 * Updates, paints and builds the touch regions of the selected sub tab, which shows either a spin
 * wheel or a grid of rewards with claim buttons. The rewards, the buttons and the buttons' scroll
 * views are parallel lists that share one index, counted row by row through the grid.
 * ForEachShownCell walks that index for both the button states and the painting, so the two agree
 * on which cells are on screen. Paint refreshes the button states before it draws the cells, while
 * Update scrolls the views and moves the wheel on.
 */
#include <functional>
#include <string>

#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/Item.h"
#include "features/events/PhucLoiWindow.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "ui/SelfPaintedButton.h"
#include "ui/TabBar.h"
#include "ui/TouchRegion.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr int32_t SubTabPanelImage = -11;
constexpr int32_t CellFillImage = -22;
constexpr int32_t CellCornerImage = 55;
constexpr int32_t CellEdgeImage = 56;
constexpr int32_t CellFrameWidth = 47;
constexpr int32_t CellFrameHeight = 73;
constexpr int32_t AnchorCenter = 3;
constexpr int32_t AlignLeft = 0;
constexpr int32_t AlignCenter = 2;
constexpr int32_t White = -1;
// The colours are ARGB. Alpha FF sets the top bit, so the value is written unsigned and cast;
// White at -1 is the same form, 0xFFFFFFFF.
constexpr int32_t PointsColor = static_cast<int32_t>(0xFF00FFFFu);
constexpr int32_t LinkColor = static_cast<int32_t>(0xFF88CC22u);

std::u16string WithNumber(const std::u16string& prefix, int32_t value) {
  std::u16string text = prefix;
  TextUtils::AppendDecimal(text, value);
  return text;
}

}  // namespace

void PhucLoiWindow::Update() {
  if (VerticalTabBar* bar = SelectedSubTabBar()) bar->Update();
  if (GridView* grid = SelectedRewardGrid()) grid->UpdateScroll();
  const int32_t tab = GetSelectedTab();
  const auto* buttons = SelectedClaimButtons();
  if (buttons) {
    // The tab and entry index are used here without a range check, so the lookup is made only once
    // a button list exists for the selection.
    const auto& views = claimButtonViews[static_cast<size_t>(tab)][static_cast<size_t>(SelectedEntryIndex())];
    // Stops at the shorter list, so a button without a view of its own is left alone.
    for (size_t i = 0; i < buttons->size() && i < views.size(); ++i) {
      views[i]->UpdateScroll();
      SelfPaintedButton::Update(*(*buttons)[i], views[i].get());
    }
  }
  // The wheel is ticked whatever tab or entry is selected, so a spin runs to its end and its
  // reward is announced even after the player has moved to another tab. The callback turns a
  // sector number into the angles between which that sector lies.
  const bool stopped = spin.Tick(Utils::DeviceTime(), [this](int32_t sector, int32_t& start, int32_t& end) {
    start = wheelSegments[static_cast<size_t>(sector)].minAngle;
    end = wheelSegments[static_cast<size_t>(sector)].maxAngle;
  });
  if (stopped) AnnounceSpinReward();
}

// Calls visit with (index, column, row) for the cells of the visible rows; note that the column
// comes before the row. Nothing is visited when the grid, the rewards or the buttons are absent,
// which is why the callers' lambdas use their list pointers without checking them.
void PhucLoiWindow::ForEachShownCell(const std::function<void(size_t, int32_t, int32_t)>& visit) const {
  GridView* grid = SelectedRewardGrid();
  const auto* cells = SelectedRewards();
  const auto* buttons = SelectedClaimButtons();
  if (!grid || !cells || !buttons) return;
  for (int32_t row = 0; row < grid->itemCount; ++row) {
    if (!grid->IsItemVisible(row)) continue;
    for (int32_t column = 0; column < Columns; ++column) {
      // Cells are numbered row by row. If Columns were 4, row 2 and column 1 would give index 2 *
      // 4 + 1 = 9. The last row may be partly filled.
      const auto index = static_cast<size_t>(row * Columns + column);
      // The walk ends after the last cell.
      if (index >= cells->size() || index >= buttons->size()) return;
      visit(index, column, row);
    }
  }
}

void PhucLoiWindow::RunFrameLogic() {
  const auto* cells = SelectedRewards();
  const auto* buttons = SelectedClaimButtons();
  ForEachShownCell([cells, buttons](size_t index, int32_t, int32_t) {
    const auto& reward = (*cells)[index];
    // A slot without a reward counts as not claimable. Only buttons in visible rows are refreshed,
    // so one that is scrolled out keeps its last state until its row shows again.
    if (const auto& button = (*buttons)[index]) button->SetDisabled(!reward || !reward->isClaimable);
  });
}

void PhucLoiWindow::Paint(Graphics& g) {
  TabbedWindow::Paint(g);
  const int32_t x = GetScreenX();
  const int32_t y = GetScreenY();
  TranslateTo(g, x, y);
  if (VerticalTabBar* bar = SelectedSubTabBar()) bar->Paint(g, SubTabPanelImage);
  // The origin is set again so that the entry's coordinates start at the window's corner, wherever
  // the bar's painting left it.
  TranslateTo(g, x, y);
  if (const auto entry = SelectedEntry()) {
    if (entry->isVongXoay) {
      PaintSpinEntry(g, *entry);
    } else {
      PaintEntryTexts(g, *entry);
    }
  }
  RunFrameLogic();
  if (GridView* grid = SelectedRewardGrid()) {
    BeginScrollView(g, *grid);
    PaintRewardCells(g);
    EndScrollView(g);
  }
  // The close button is one of the window's controls and paints with them.
}

void PhucLoiWindow::PaintSpinEntry(Graphics& g, const PhucLoi&) {
  const int32_t barWidth = BarWidth();
  const int32_t barTop = BarTop();
  // The wheel is centred in the area right of the sub tab bar. With a bar 60 wide in a window 300
  // wide, centerX is 60 + 240 / 2 = 180.
  const int32_t centerX = barWidth + (width - barWidth) / 2;
  const int32_t middleY = barTop + (height - barTop) / 2;
  // The flag belongs to the shared Graphics, so its old value is put back after the wheel.
  // Otherwise later drawing would inherit the wheel's rotation mode.
  const bool aroundCenter = g.rotateAroundCenter;
  g.rotateAroundCenter = true;
  IconManager::DrawClientIcon(g, WheelIconId, spin.Angle(), centerX, middleY - 5, AnchorCenter);
  g.rotateAroundCenter = aroundCenter;
  IconManager::DrawClientIcon(g, PointerIconId, 0, centerX, middleY - 70, AnchorCenter);
  std::u16string points = Caption::accumulatedSpinPointsFormat;
  // Only the first '#' is replaced by the points; a caption without one is drawn as it is.
  const size_t mark = points.find(u'#');
  if (mark != std::u16string::npos) points.replace(mark, 1, Utils::NumberFormat(spinPoints));
  GameFont::DrawString(GameFont::regular, g, points, barWidth + 109, 41, AlignCenter, PointsColor);
  GameFont::DrawString(GameFont::regular, g, Caption::details, barWidth + 10, height - 54, AlignLeft,
                       LinkColor);
  g.SetColor(LinkColor);
  // A one pixel line as wide as the caption underlines it as a link. The tap area is the
  // SpinRulesAction region in CreateTouchRegions, whose offsets have to follow if this text moves.
  g.FillRect(barWidth + 10, height - 50, GameFont::GetWidth(GameFont::regular, Caption::details), 1);
  GameFont::DrawString(GameFont::regular, g, WithNumber(Caption::topUpSpinCountPrefix, AvailableSpins()),
                       barWidth + 10, height - 42, AlignLeft, White);
  GameFont::DrawString(GameFont::regular, g,
                       WithNumber(Caption::topUpSpinRewardPrefix, NextSpinReward()) + Caption::spinRateSuffix,
                       barWidth + 10, height - 30, AlignLeft, White);
}

void PhucLoiWindow::PaintEntryTexts(Graphics& g, const PhucLoi& entry) {
  const int32_t barWidth = BarWidth();
  if (entry.isChiTiet)
    GameFont::DrawString(GameFont::regular, g, Caption::details, barWidth + 10, height - 36, AlignLeft,
                         LinkColor);
  // A package entry with an introduction shows that text, split at '@', in place of the two bottom
  // lines. Lines stand 15 apart, so the third is at BarTop() + 25 + 30. With an empty introduction
  // it falls through to text1 and text2.
  if (entry.isMuaGoi && !entry.textGioiThieuGoi.empty()) {
    const auto lines = Utils::Split(entry.textGioiThieuGoi, u"@");
    for (size_t i = 0; i < lines.size(); ++i) {
      GameFont::DrawString(GameFont::regular, g, lines[i], barWidth + 10,
                           BarTop() + 25 + 15 * static_cast<int32_t>(i), AlignLeft, White);
    }
    return;
  }
  GameFont::DrawString(GameFont::regular, g, entry.text1, barWidth + 10, height - 26, AlignLeft,
                       entry.color1);
  GameFont::DrawString(GameFont::regular, g, entry.text2, barWidth + 10, height - 16, AlignLeft,
                       entry.color2);
}

void PhucLoiWindow::PaintRewardCells(Graphics& g) {
  const auto* cells = SelectedRewards();
  const auto* buttons = SelectedClaimButtons();
  ForEachShownCell([this, &g, cells, buttons](size_t index, int32_t column, int32_t row) {
    // Positions are in the grid's content, since Paint calls this between BeginScrollView and
    // EndScrollView. The cell size sets the spacing, while the frame keeps its own fixed size.
    const int32_t cellX = column * cellWidth;
    const int32_t cellY = row * cellHeight;
    const auto& reward = (*cells)[index];
    PaintFrame(g, cellX, cellY, CellFrameWidth, CellFrameHeight, CellFillImage, CellCornerImage,
               CellEdgeImage);
    if (reward) {
      GameFont::DrawString(GameFont::small, g, reward->title, cellX + 25, cellY + 9, AlignCenter, White);
      PaintItemSlotAlt(g, cellX + 9, cellY + 16, reward->item,
                       static_cast<int32_t>(index) == selectedRewardIndex);
    }
    // This stands outside the reward check, so an empty slot still shows its button, which
    // RunFrameLogic has disabled.
    if (const auto& button = (*buttons)[index]) SelfPaintedButton::Paint(g, *button);
  });
}

std::u16string PhucLoiWindow::RegionLabel(const TouchRegion& region) const {
  if (region.actionId == ClaimAction) return Caption::claimWelfare;
  if (region.actionId == DetailsAction || region.actionId == SpinRulesAction) return Caption::details;
  return {};
}

void PhucLoiWindow::CreateTouchRegions(std::vector<TouchRegion>& regions) {
  TabbedWindow::CreateTouchRegions(regions);
  const auto tab = static_cast<size_t>(GetSelectedTab());
  GridView* grid = SelectedRewardGrid();
  const auto* cells = SelectedRewards();
  const auto* buttons = SelectedClaimButtons();
  if (grid && cells && buttons) {
    const auto& views = claimButtonViews[tab][static_cast<size_t>(SelectedEntryIndex())];
    for (size_t i = 0; i < buttons->size() && i < cells->size() && i < views.size(); ++i) {
      if (!(*buttons)[i]) continue;
      int32_t bx = 0;
      int32_t by = 0;
      // The button's place is worked out from the grid's corner less the scroll offset and tested
      // against the grid's rectangle. When it is refused, the cell gets neither a claim region nor
      // a slot region, so hidden cells can't be tapped.
      if (!SelfPaintedButton::PlaceInside(*(*buttons)[i], grid->cx, grid->cy - grid->scrollOffset, grid->cx,
                                          grid->cy, grid->cx + grid->width, grid->cy + grid->height, bx,
                                          by)) {
        continue;
      }
      NestedScrollView& view = *views[i];
      view.SetXY(bx, by);
      // The claim region carries the reward itself and the slot region below carries the index as
      // int32_t. Whoever reads them must any_cast to exactly those types.
      regions.emplace_back(ClaimAction, bx, by, bx + view.width, by + view.height, views[i], this,
                           std::any((*cells)[i]));
      // The item slot is found from its button: a 28 by 28 square above it. A button at (10, 50)
      // gives x 13 to 41 and y 18 to 46.
      regions.emplace_back(SlotAction, bx + 3, by - 32, bx + 31, by - 4, grid->shared_from_this(), this,
                           std::any(static_cast<int32_t>(i)));
    }
  }
  const int32_t barWidth = BarWidth();
  if (const auto entry = SelectedEntry()) {
    if (entry->isVongXoay) {
      // A spin entry has its link higher up than other entries, so the two regions differ in
      // height and action; an entry gets at most one of them.
      regions.emplace_back(SpinRulesAction, barWidth + 7, height - 60, barWidth + 47, height - 49, nullptr,
                           this);
    } else if (entry->isChiTiet) {
      regions.emplace_back(DetailsAction, barWidth + 7, height - 42, barWidth + 47, height - 31, nullptr,
                           this);
    }
  }
  if (VerticalTabBar* bar = SelectedSubTabBar()) regions.push_back(bar->CreateTouchRegion());
  if (grid) regions.push_back(grid->CreateRegion(GridAction, this));
}

}  // namespace Nuvero::Game
