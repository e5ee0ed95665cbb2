// The trade tab's painting: the two offers, the state lamps, the silver bars and the two names.
#include "core/Utils.h"
#include "data/Item.h"
#include "features/shops/TradeWindow.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/IconManager.h"
#include "render/ResourceUtils.h"
#include "render/SizedEntity.h"
#include "ui/ScrollView.h"
#include "world/Character.h"

namespace Nuvero::Game {

namespace {
constexpr int32_t LockedShadeIconId = -13;
// The shade covers 25 by 25 from an inset of 2, so it stays inside the 32-wide cell.
constexpr int32_t ShadeInset = 2;
constexpr int32_t ShadeSide = 25;
constexpr int32_t RingIconId = 10;
constexpr int32_t DotIconId = 11;
constexpr int32_t AnchorMiddleLeft = 6;
// One lamp for each state: open, locked and agreed.
constexpr int32_t StateSteps = 3;
constexpr int32_t StateSpacing = 30;
constexpr int32_t MyRingX = 27;
constexpr int32_t PartnerRingX = 188;
constexpr int32_t DotOffset = 4;
constexpr int32_t StateBottomInset = 64;
constexpr int32_t MoneyBarCapIconId = 26;
constexpr int32_t MoneyBarMiddleIconId = 27;
constexpr int32_t MyBarX = 3;
constexpr int32_t PartnerBarX = 163;
constexpr int32_t MoneyBarY = 112;
constexpr int32_t MoneyBarWidth = 125;
constexpr int32_t MoneyBarHeight = 21;
constexpr int32_t MoneyIconY = 122;
constexpr int32_t MoneyTextOffset = 27;
constexpr int32_t MoneyColor = static_cast<int32_t>(0xFFD0D9DEu);
constexpr int32_t NameY = 7;
constexpr int32_t White = -1;
constexpr int32_t AlignLeft = 0;
constexpr int32_t AlignCentre = 2;
constexpr int8_t SilverCurrency = 0;
}  // namespace

void TradeWindow::Paint(Graphics& g) {
  BagTabWindow::Paint(g);
  // The bag tab is painted wholly by the base class.
  if (GetCurrentTab() != TradeTab || IsBagTabSelected()) return;
  if (myOfferGrid) PaintOffer(g, *myOfferGrid, myOfferItems, myTradeState);
  if (partnerOfferGrid) PaintOffer(g, *partnerOfferGrid, partnerOfferItems, partnerTradeState);
  // The grids above are drawn inside their own scroll views; the lamps, bars and names below are
  // placed from this origin.
  TranslateTo(g, GetScreenX() + 4, GetScreenY() + GetContentTop());
  const int32_t lampY = GetContentTop() + GetContentHeight() - StateBottomInset;
  for (int32_t i = 0; i < StateSteps; ++i) {
    const int32_t step = StateSpacing * i;
    IconManager::DrawClientIcon(g, RingIconId, 0, MyRingX + step, lampY, AnchorMiddleLeft);
    IconManager::DrawClientIcon(g, RingIconId, 0, PartnerRingX + step, lampY, AnchorMiddleLeft);
    // Lamps fill up from the left: a locked side, state 1, has dots in its first two rings, at x
    // 31 and 61 for the player, and an empty third. An open side already shows one dot.
    if (myTradeState >= i)
      IconManager::DrawClientIcon(g, DotIconId, 0, MyRingX + DotOffset + step, lampY, AnchorMiddleLeft);
    if (partnerTradeState >= i)
      IconManager::DrawClientIcon(g, DotIconId, 0, PartnerRingX + DotOffset + step, lampY, AnchorMiddleLeft);
  }
  // Both bars share one layout and differ just in x: the amounts start at 30 and 190, to the right
  // of the currency icon.
  for (const auto& [x, silver] :
       {std::pair{MyBarX, myOfferedSilver}, std::pair{PartnerBarX, partnerOfferedSilver}}) {
    IconManager::DrawStretchBar(&g, MoneyBarCapIconId, MoneyBarMiddleIconId, x, MoneyBarY, MoneyBarWidth,
                                MoneyBarHeight);
    SizedEntity::PaintCurrencyIcon(g, x, MoneyIconY, u"", SilverCurrency);
    GameFont::DrawString(GameFont::regular, g, Utils::NumberFormat(silver), x + MoneyTextOffset, MoneyIconY,
                         AlignLeft, MoneyColor);
  }
  const auto player = Character::GetInstance();
  // The x is the middle of the name, not its start: a width of 320 gives 73 here and 240 for the
  // partner, each near the middle of its grid. Without a player the name is drawn empty.
  GameFont::DrawString(GameFont::regular, g, player ? player->name : u"", (width - 8) / 4 - 5, NameY,
                       AlignCentre, White);
  GameFont::DrawString(GameFont::regular, g, partnerName, (3 * width - 24) / 4 + cellSize / 2 - 10, NameY,
                       AlignCentre, White);
}

void TradeWindow::PaintOffer(Graphics& g, GridView& grid, const std::vector<std::shared_ptr<Item>>& items,
                             int32_t state) {
  BeginScrollView(g, grid);
  for (int32_t cell = 0; cell < OfferCells; ++cell) {
    // Cells run row by row: cell 6 is column 2 of row 1, at x 64 and y 32.
    const int32_t x = (cell % OfferColumns) * cellSize, y = (cell / OfferColumns) * cellSize;
    // A cell past the end of the list counts as empty. The conditional yields a temporary
    // shared_ptr, which the const reference keeps alive for this pass.
    const auto& item = static_cast<size_t>(cell) < items.size() ? items[static_cast<size_t>(cell)] : nullptr;
    SizedEntity::PaintItemSlotAlt(g, x, y, item, cell == grid.selectedIndex);
    // Drawn after the slot so that it lies over the item; empty cells are shaded too, which marks
    // the whole offer as locked.
    if (state > OfferOpen)
      ResourceUtils::DrawClientIconStretched(g, LockedShadeIconId, 0, x + ShadeInset, y + ShadeInset,
                                             ShadeSide, ShadeSide);
  }
  EndScrollView(g);
}

}  // namespace Nuvero::Game
