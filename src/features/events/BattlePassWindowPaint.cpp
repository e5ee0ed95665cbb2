/*
 * Draws the battle pass window each frame: the frame, title and tab headers, then the body of the
 * active tab. Control runs from Paint through the frame logic, which refreshes the buttons, into
 * one of the two tab painters. Both tab painters draw their fixed parts in window coordinates and
 * their entries between BeginScrollView and EndScrollView, in the coordinates of the list's
 * content. The level, experience, rewards and tasks are read straight from the window's members,
 * so a change to them shows at the next paint.
 */
#include <algorithm>

#include "features/events/BattlePassWindow.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "render/ResourceUtils.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "ui/SelfPaintedButton.h"

namespace Nuvero::Game {

namespace {
constexpr int32_t Left = 0;
constexpr int32_t CentreAnchor = 3;
}  // namespace

void BattlePassWindow::Paint(Graphics& g) {
  // The window frame takes the window's own position, so it comes before the translation.
  // Everything after TranslateTo counts from the window's top left corner. The frame gets an empty
  // title because the title is drawn separately below.
  PaintWindowFrame(g, cx, cy, width, height, u"", 20, false);
  TranslateTo(g, GetScreenX(), GetScreenY());
  g.SetColor(BodyRgb);
  g.FillRect(6, BODY_Y, width - 12, height - 62);
  PaintFrame(g, 8, BODY_Y + 2, width - 16, height - 69, WoodFillIconId, CornerIconId, EdgeIconId);
  GameFont::DrawString(GameFont::large, g, TitleText, width / 2, TITLE_Y, Graphics::AlignCenter, YellowColor);
  PaintFrame(g, TAB_BAR_X, TAB_BAR_Y, width - 6, TAB_BAR_H, DarkFillIconId, CornerIconId, EdgeIconId);
  PaintTabHeader(g, TAB_TICKET_X, TicketTabText, IsTicketTab());
  PaintTabHeader(g, TAB_TASK_X, TaskTabText, !IsTicketTab());
  // Has to run before either tab is painted: the tabs draw the buttons with whatever text and
  // enabled state they hold, so a later call would show the previous frame's state.
  RunFrameLogic();
  if (IsTicketTab()) {
    PaintTicketTab(g);
  } else {
    PaintTaskTab(g);
  }
}

// Selection changes the picture, the label's height and its colour, and moves the label one unit
// to the right.
void BattlePassWindow::PaintTabHeader(Graphics& g, int32_t x, const std::u16string& text, bool selected) {
  ResourceUtils::DrawClientIconStretched(g, selected ? SelectedTabImageId : TabImageId, 0, x, TabImageY,
                                         TabImageW, TAB_H);
  GameFont::DrawStringCentered(Graphics::GetSeagullFontScaled(TabFontPercent), g, text,
                               x + TabLabelOffset + (selected ? 1 : 0),
                               selected ? SelectedTabLabelY : TabLabelY, Graphics::AlignCenter,
                               selected ? YellowColor : WhiteColor, 0);
}

// The back is painted over the full area and the fill is inset by one unit, so a rim of the back
// colour stays visible: with h = 10 the fill covers rows 1 to 8. A fill width of zero or less
// leaves the empty bar.
void BattlePassWindow::PaintBar(Graphics& g, int32_t x, int32_t y, int32_t w, int32_t h, int32_t value,
                                int32_t max) {
  g.SetColor(BarBackRgb);
  g.FillRect(x, y, w, h);
  const int32_t filled = BarFillWidth(w, value, max);
  if (filled <= 0) return;
  g.SetColor(BarFillRgb);
  g.FillRect(x + 1, y + 1, filled, h - 2);
}

void BattlePassWindow::PaintButton(Graphics& g, Button& button) {
  SelfPaintedButton::Paint(g, button);
}

// Needs ticketScroll to be set and one free and one VIP button for each reward, because the loop
// indexes both button lists by the reward's position.
void BattlePassWindow::PaintTicketTab(Graphics& g) {
  ScrollView& list = *ticketScroll;
  const int32_t ly = list.cy;
  // The two side panels are painted outside the scroll view, so they stay in place while the
  // columns move. Adding the list's top to the row offsets keeps them level with the rows inside
  // the list.
  PaintFrame(g, SideX, ly + FREE_ROW_Y, SideW, SideH, DarkFillIconId, CornerIconId, EdgeIconId);
  PaintFrame(g, SideX, ly + VIP_ROW_Y, SideW, SideH, DarkFillIconId, CornerIconId, EdgeIconId);
  IconManager::DrawClientIcon(g, FreeTicketIconId, 0, TICKET_LABEL_X, ly + FREE_ROW_Y + SideIconYOffset,
                              CentreAnchor);
  IconManager::DrawClientIcon(g, VipTicketIconId, 0, TICKET_LABEL_X, ly + VIP_ROW_Y + SideIconYOffset,
                              CentreAnchor);

  BeginScrollView(g, list);
  const auto n = static_cast<int32_t>(rewards.size());
  // The row panels span all columns but are never narrower than the list. If the list were 300
  // wide and a column 60, three rewards (180) would still give 300, and eight would give 480.
  const int32_t rowW = std::max<int32_t>(list.width, TICKET_COL_W * n);
  PaintFrame(g, 0, 0, rowW, RowPanelH, DarkFillIconId, CornerIconId, EdgeIconId);
  PaintFrame(g, 0, REWARD_ROW_H, rowW, RowPanelH, DarkFillIconId, CornerIconId, EdgeIconId);
  for (int32_t i = 0; i < n; ++i) {
    if (!list.IsItemVisible(i)) continue;
    const BattlePassReward& reward = rewards[static_cast<size_t>(i)];
    const int32_t x = ColumnX(i);
    // The same steps paint both rows; vipRow picks the position, item, button and veil rule of
    // each.
    for (const bool vipRow : {false, true}) {
      const int32_t cellY = vipRow ? VIP_ROW_Y : FREE_ROW_Y;
      PaintFrame(g, x, cellY, CellW, CellH, WoodFillIconId, CornerIconId, EdgeIconId);
      GameFont::DrawString(GameFont::small, g, CellLevelText(reward.level), x + CellLevelXOffset,
                           cellY + CellLevelYOffset, Graphics::AlignCenter,
                           CellLevelColor(passLevel, reward.level, vipRow, vipActive));
      SizedEntity::PaintItemSlotAlt(g, SlotXOf(i), vipRow ? VipSlotY : FreeSlotY,
                                    vipRow ? reward.vipItem : reward.freeItem, false,
                                    vipRow ? VipEmptyLabel : FreeEmptyLabel);
      PaintButton(g, *(vipRow ? vipButtons : freeButtons)[static_cast<size_t>(i)]);
      const bool veiled =
          vipRow ? VipCellVeiled(reward.vipState, vipActive) : FreeCellVeiled(reward.freeState);
      // The veil is painted last so that it lies over what the cell has already drawn. A free
      // cell's veil depends on its state alone, a VIP cell's also on whether VIP is bought. Only
      // the size is multiplied by the zoom here; at zoom 2 it is passed doubled while the position
      // stays as it is.
      if (veiled) {
        const int32_t z = Graphics::Zoom();
        g.FillSolid(VeilColor, x + VeilInset, cellY + VeilInset, VeilW * z, VeilH * z);
      }
    }
  }
  // The list must be closed before the footer, whose positions are window coordinates and must not
  // scroll with the columns.
  EndScrollView(g);

  GameFont::DrawString(GameFont::regular, g, LevelText(passLevel), FooterLevelX, FooterLevelY, Left,
                       WhiteColor);
  PaintBar(g, FooterBarX, FooterBarY, FooterBarW, FooterBarH, passExp, passNeedExp);
  GameFont::DrawString(GameFont::regular, g, ExpText(passExp, passNeedExp), FooterExpX, FooterTextY,
                       Graphics::AlignCenter, WhiteColor);
  // Without a VIP button the price is left out too, since its position is taken from the button.
  if (vipButton) {
    GameFont::DrawString(GameFont::regular, g, PriceText(vipActive), vipButton->cx + FooterPriceXOffset,
                         FooterTextY, Graphics::AlignRight, YellowColor);
    PaintButton(g, *vipButton);
  }
}

// The header with level and experience is painted before the list opens, so it does not scroll.
// The experience text is centred on the bar by adding half the bar's width to its left edge.
void BattlePassWindow::PaintTaskTab(Graphics& g) {
  PaintFrame(g, HEADER_X, HEADER_Y, width - 2 * HEADER_X, HEADER_H, DarkFillIconId, CornerIconId, EdgeIconId);
  GameFont::DrawString(GameFont::regular, g, LevelText(passLevel), HeaderLevelX, HeaderTextY, Left,
                       WhiteColor);
  const int32_t barW = HeaderBarW(width);
  PaintBar(g, HeaderBarX(), HeaderBarY(), barW, HeaderBarH, passExp, passNeedExp);
  GameFont::DrawString(GameFont::regular, g, ExpText(passExp, passNeedExp), HeaderBarX() + barW / 2,
                       HeaderTextY, Graphics::AlignCenter, WhiteColor);

  ScrollView& list = *taskScroll;
  BeginScrollView(g, list);
  // Stops at the shorter of the two lists, so a task without a button is not painted and neither
  // index can run past its end.
  for (size_t k = 0; k < tasks.size() && k < taskButtons.size(); ++k) {
    const auto index = static_cast<int32_t>(k);
    if (!list.IsItemVisible(index)) continue;
    const BattlePassTask& task = tasks[k];
    // Everything in the row is placed relative to this top; only the frame's width follows the
    // list's width.
    const int32_t top = TaskRowTop(index);
    PaintFrame(g, TaskFrameX, top + TaskFrameTop, list.width - TaskFrameWidthTrim, TaskFrameH, WoodFillIconId,
               CornerIconId, EdgeIconId);
    GameFont::DrawString(GameFont::large, g, task.name, TaskNameX, top + TaskNameY, Left, WhiteColor);
    PaintBar(g, TaskBarX, top + TaskBarY, TaskBarW, TaskBarH, task.progress, task.target);
    GameFont::DrawString(GameFont::regular, g, TaskProgressText(task.progress, task.target), TaskProgressX,
                         top + TaskInfoY, Left, WhiteColor);
    GameFont::DrawString(GameFont::regular, g, TaskExpText(task.exp), TaskExpX, top + TaskInfoY,
                         Graphics::AlignCenter, YellowColor);
    PaintButton(g, *taskButtons[k]);
  }
  EndScrollView(g);
}

}  // namespace Nuvero::Game
