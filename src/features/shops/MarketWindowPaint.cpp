// The market tab's painting: the inner tabs, the filter panel, the rows of the bound list and the
// sell form.
#include <exception>

#include "core/DecimalParser.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/Item.h"
#include "data/MarketListing.h"
#include "features/shops/MarketWindow.h"
#include "render/GameFont.h"
#include "render/Graphics.h"
#include "render/SizedEntity.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

// All 32 bits are set, which is 0xFFFFFFFF in the same layout as the header's colours.
constexpr int32_t White = -1;
constexpr int32_t AlignLeft = 0;
constexpr int32_t AlignCentre = 2;
// The seconds left under which a listing reads as about to end.
constexpr int32_t NearlyExpiredSeconds = 59;

// Gives back a reference, so the fallback has to be static: a local string would be gone by the
// time the caller reads it. An index past the end yields the empty text instead of an out-of-range
// read.
const std::u16string& Word(const std::vector<std::u16string>& words, size_t index) {
  static const std::u16string none;
  return index < words.size() ? words[index] : none;
}

}  // namespace

std::vector<std::u16string> MarketWindow::RemainingTimeLines(int32_t remainingSeconds) {
  // 60 seconds still shows the time left, 59 does not, and zero or a negative value also takes the
  // second branch. Both branches return exactly two entries, which PaintRows relies on when it
  // reads lines[0] and lines[1] unchecked.
  if (remainingSeconds > NearlyExpiredSeconds)
    return {Caption::marketRemainingLabel, Utils::GetSTRTimeFormSeconds(remainingSeconds)};
  return {Word(Caption::nearlyExpiredWords, 0), Word(Caption::nearlyExpiredWords, 1)};
}

// The base class paints first, and the rest is drawn over it only while the market tab is in front
// and its inner tabs exist.
void MarketWindow::Paint(Graphics& g) {
  BagTabWindow::Paint(g);
  if (GetSelectedTab() != 0 || IsBagTabSelected() || !marketTabs) return;
  marketTabs->Paint(g);
  const int32_t originX = GetScreenX() + 4, originY = GetScreenY() + GetContentTop();
  TranslateTo(g, originX, originY);
  PaintFrame(g, -3, 22, 100, GetContentHeight() - GetContentTop() + 10, 4, 55, 56);
  // A reference to the bound pointer, so it is the buy list or the own listings, whichever is
  // current; it can be null, and then only the frame and the left panel are drawn.
  const auto& list = *currentListView;
  const bool buying = GetMarketTab() == 0;
  if (list) {
    TranslateTo(g, GetScreenX() + list->cx, GetScreenY() + list->cy);
    GameFont::DrawString(GameFont::large, g, buying ? Caption::sellerAndPrice : Caption::itemsOnSale, 5, -10,
                         AlignLeft, HeaderColor);
    GameFont::DrawString(GameFont::large, g, Caption::time, 114, -10, AlignLeft, HeaderColor);
    GameFont::DrawString(GameFont::large, g, Caption::marketBuyHeader, 166, -10, AlignLeft, HeaderColor);
    // currentPage counts from zero, so page 0 is shown as 1. The own listings have no page number.
    if (buying)
      GameFont::DrawString(GameFont::seagull, g, DecimalParser::ToText(currentPage + 1), 103, 146,
                           AlignCentre, White);
    // An exception from one row ends the row painting for this frame and is logged instead of
    // leaving Paint.
    try {
      PaintRows(g);
    } catch (const std::exception& error) {
      Utils::Println(error, "MarketWindow.Paint");
    }
  }
  // The list moved the origin to its own corner; the labels and the sell form are laid out from
  // the panel's corner.
  TranslateTo(g, originX, originY);
  if (buying) {
    GameFont::DrawString(GameFont::regular, g, Caption::searchByLabel, 6, 35, AlignLeft, HeaderColor);
    GameFont::DrawString(GameFont::regular, g, Caption::sortByLabel, 6, 72, AlignLeft, HeaderColor);
    return;
  }
  PaintSellForm(g);
}

void MarketWindow::PaintRows(Graphics& g) {
  // Dereferenced without a check: Paint has already tested the view, and any other caller must do
  // the same.
  auto& list = **currentListView;
  const auto& rows = *currentList;
  const auto& buttons = *currentButtons;
  // Read once in whole seconds, so every row in the frame is measured against the same moment.
  const int32_t now = static_cast<int32_t>(Utils::Time() / 1000);
  BeginScrollView(g, list);
  // Row i and button i belong together; the loop stops at the shorter list. A row that is set
  // needs a button that is set, as the button is dereferenced below.
  for (size_t i = 0; i < rows.size() && i < buttons.size(); ++i) {
    const auto r = static_cast<int32_t>(i);
    if (!list.IsItemVisible(r) || !rows[i]) continue;
    const auto& listing = *rows[i];
    // The position comes from the index, so a skipped row leaves its gap: row 3 starts at 102. The
    // frame is 33 high, which leaves one unit between rows.
    const int32_t y = r * RowHeight;
    PaintFrame(g, 2, y, list.width - 4, RowHeight - 1, -13, 84, 5, 1, 1);
    // A selectedListingIndex of -1 matches no row, so nothing is marked.
    SizedEntity::PaintItemSlotAlt(g, 5, y + 2, listing.item, r == selectedListingIndex);
    GameFont::DrawString(GameFont::regular, g, listing.sellerName, 38, y + 10, AlignLeft, White);
    GameFont::DrawString(GameFont::regular, g,
                         Caption::priceLabel + u" " + Utils::NumberFormat(listing.price), 38, y + 23,
                         AlignLeft, PriceColor);
    const auto lines = RemainingTimeLines(listing.expireTime - now);
    GameFont::DrawString(GameFont::regular, g, lines[0], 137, y + 9, AlignCentre, HeaderColor);
    GameFont::DrawString(GameFont::regular, g, lines[1], 137, y + 21, AlignCentre, HeaderColor);
    auto& button = *buttons[i];
    // The button paints from its own corner, so the origin is moved there and moved back, or each
    // later row would drift by the sum of the earlier offsets.
    g.Translate(button.cx, button.cy);
    button.Paint(g);
    g.Translate(-button.cx, -button.cy);
  }
  EndScrollView(g);
}

// Expects the origin Paint has set at the panel's corner. Drawing the slot moves it, so the same
// corner is set again before the labels.
void MarketWindow::PaintSellForm(Graphics& g) {
  if (sellItemSlot) {
    TranslateTo(g, GetScreenX() + sellItemSlot->cx, GetScreenY() + sellItemSlot->cy);
    SizedEntity::PaintItemSlotAlt(g, 0, 0, sellItem, false);
    TranslateTo(g, GetScreenX() + 4, GetScreenY() + GetContentTop());
  }
  GameFont::DrawString(GameFont::regular, g, Caption::marketSellPriceLabel, 6, 67, AlignLeft, HeaderColor);
  GameFont::DrawString(GameFont::regular, g, Caption::timeLabel, 6, 127, AlignLeft, HeaderColor);
  GameFont::DrawString(GameFont::regular, g, Caption::marketFeeLabel, 6, 167, AlignLeft, HeaderColor);
  GameFont::DrawString(GameFont::regular, g, Caption::extraOnePercentDeducted, 6, 179, AlignLeft, PriceColor);
  GameFont::DrawString(GameFont::regular, g, Caption::silverAfterSaleSuffix, 6, 191, AlignLeft, PriceColor);
  // The icon call takes the same text and position as the fee, so the two lines have to change
  // together.
  const std::u16string fee = Utils::NumberFormat(SelectedDurationFee());
  GameFont::DrawString(GameFont::regular, g, fee, 26, 167, AlignLeft, PriceColor);
  SizedEntity::PaintCurrencyIcon(g, 26, 167, fee, 0);
}

}  // namespace Nuvero::Game
