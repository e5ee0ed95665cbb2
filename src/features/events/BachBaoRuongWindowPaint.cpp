/*
 * Paints the window's two tabs from its current fields. The shell game is built in layers: ring
 * cells with their icons, the lit cell and its trail, one result text, the pyramid of shell icons,
 * then the labels and the shell count. The craft panel takes its lines from RunCraftPanelLogic and
 * only places them. Later draws cover earlier ones, so the order of the calls is the stacking
 * order.
 */
#include <cstdint>

#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "features/events/BachBaoRuongWindow.h"
#include "game/ShellGameState.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "render/SizedEntity.h"
#include "world/Character.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr int32_t White = -1;
constexpr int32_t Highlight = static_cast<int32_t>(0xFFFFF600u);
constexpr int32_t CraftTextColor = static_cast<int32_t>(0xFFFFE6A8u);
constexpr int32_t TopLeft = 0;
constexpr int32_t Centred = 3;
// The lit cell and its trail, from the character sheet.
constexpr int32_t LitIconId = 893;
// Icon k is drawn on entry k of TrailCells, so the two orders belong together.
constexpr int32_t TrailIconIds[3] = {893, 892, 891};
constexpr int32_t FlickerIconId = 891;
constexpr int32_t ShellIconId = 51;
constexpr int32_t PyramidRows = 7;
constexpr int32_t PyramidStep = 15;
constexpr int32_t ShellCountIconId = 228;
constexpr int32_t ShellCountIconPercent = 80;
constexpr int32_t BarCapIconId = 26;
constexpr int32_t BarMiddleIconId = 27;
constexpr int32_t PanelFillIconId = 61;
constexpr int32_t PanelCornerIconId = 55;
constexpr int32_t PanelEdgeIconId = 56;

}  // namespace

void BachBaoRuongWindow::Paint(Graphics& g) {
  // The base window goes first so that the tab's content lands on top of it.
  BagTabWindow::Paint(g);
  const int32_t tab = GetSelectedTab();
  if (tab == 0) PaintShellGame(g);
  if (tab == 1) PaintCraftPanel(g);
}

void BachBaoRuongWindow::PaintShellGame(Graphics& g) {
  const auto cellX = [this](int32_t i) { return boardX + cellSize * BoardCellColumn(i); };
  const auto cellY = [this](int32_t i) { return boardY + cellSize * BoardCellRow(i); };
  for (int32_t i = 0; i < RingCellCount; ++i) {
    SizedEntity::PaintItemSlotAlt(g, cellX(i), cellY(i), emptyCellItem, i == selectedCellIndex);
    IconManager::DrawClientIcon(g, BoardCellIconId(i), 0, cellSize * BoardCellColumn(i) + 21,
                                boardY + cellSize * BoardCellRow(i) + 15, Centred);
  }
  // With an index outside the ring neither the light nor the trail is drawn, even during a spin.
  if (litCellIndex >= 0 && litCellIndex < RingCellCount) {
    if (isSpinning) {
      // Time values with remainder 0, 1 or 2 give the lit icon, 3 and 4 the flicker icon.
      const int32_t icon = Utils::Time() % 5 < 3 ? LitIconId : FlickerIconId;
      IconManager::DrawCharIcon(g, icon, 0, cellX(litCellIndex), cellY(litCellIndex), TopLeft);
      const auto trail = TrailCells();
      for (size_t k = 0; k < trail.size(); ++k)
        IconManager::DrawCharIcon(g, TrailIconIds[k], 0, cellX(trail[k]), cellY(trail[k]), TopLeft);
    } else if (showLitCell) {
      IconManager::DrawCharIcon(g, LitIconId, 0, cellX(litCellIndex), cellY(litCellIndex), TopLeft);
    }
  }

  const int32_t textX = boardX + 110;
  const int32_t textY = boardY + 41;
  if (!isSpinning && GameState().hasChestReward) {
    // The text blinks on the game tick: remainders 6 to 9 are white, 0 to 5 highlighted.
    const int32_t color = DataCenter::GetInstance().gameTick % 10 > 5 ? White : Highlight;
    GameFont::DrawString(GameFont::regular, g, Caption::rewardTreasureChest, textX, textY, 2, color);
  } else if (resultLevel >= 0) {
    GameFont::DrawString(GameFont::regular, g, BuildResultRewardText(), textX, textY, 2, White);
    g.SetColor(Highlight);
    // Level L frames pyramid row L + 1. For level 2 the box starts at boardY + 76, one pixel above
    // row 3, whose icons start at boardY + 32 + 45 = boardY + 77.
    g.DrawRect(boardX + 35, boardY + 46 + PyramidStep * resultLevel, 150, 14);
  } else if (resultLevel == -2) {
    GameFont::DrawString(GameFont::regular, g, Caption::unlucky, textX, textY, 2, White);
  }

  // Row r holds r icons, all starting at the same left edge, which makes 28 icons in seven rows.
  for (int32_t r = 1; r <= PyramidRows; ++r) {
    for (int32_t k = 0; k < r; ++k) {
      IconManager::DrawClientIcon(g, ShellIconId, 0, boardX + 36 + PyramidStep * k,
                                  boardY + 32 + PyramidStep * r, TopLeft);
    }
  }

  GameFont::DrawString(GameFont::regular, g, ShellLabel(8), boardX + 35, boardY + 37, 0, White);
  GameFont::DrawString(GameFont::regular, g, ShellLabel(0), boardX + 237, boardY + 5, 0, White);
  IconManager::DrawStretchBar(&g, BarCapIconId, BarMiddleIconId, boardX + 239, boardY + 14, 88, 21);
  IconManager::DrawClientIconScaled(&g, ShellCountIconId, 0, boardX + 242, boardY + 17, ShellCountIconPercent,
                                    TopLeft);
  // Without a player the count shows as 0.
  const int32_t shells = player ? player->CountBagItem(ShellItemId) : 0;
  GameFont::DrawString(GameFont::regular, g, Utils::NumberFormat(shells), boardX + 267, boardY + 24, 0,
                       White);
  GameFont::DrawString(GameFont::regular, g, ShellLabel(1), boardX + 237, boardY + 55, 0, White);
}

void BachBaoRuongWindow::PaintCraftPanel(Graphics& g) {
  // The logic runs on each paint of this tab; when it yields no texts, the frame is left out as
  // well.
  const auto texts = RunCraftPanelLogic();
  if (!texts) return;
  PaintFrame(g, width / 2 - 110, GetContentTop() + 3, 220, GetContentHeight() - 6, PanelFillIconId,
             PanelCornerIconId, PanelEdgeIconId);
  // Line i of the texts belongs to ys[i]: two lines hang from the top, three are measured from the
  // bottom edge, and the last sits at a fixed 125.
  const int32_t ys[6] = {55, 70, height - 74, height - 62, height - 50, 125};
  for (size_t i = 0; i < texts->size(); ++i)
    GameFont::DrawString(GameFont::regular, g, (*texts)[i], 100, ys[i], 0, CraftTextColor);
}

}  // namespace Nuvero::Game
