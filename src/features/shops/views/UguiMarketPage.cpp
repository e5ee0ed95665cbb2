/*
 * Builds the market tab's nodes once and then copies the window's state into them on each Refresh.
 * Refresh picks the bound list view, places the headers on it, has AddRows hand each visible
 * listing to a pooled ListingRow, and shows the buy or the sell labels according to the inner tab.
 * Prices, times, the page number and the fee are compared with the last value written before any
 * text is formatted. Build must come before Refresh, and PaintIslands works on the rows that
 * Refresh took.
 */
#include "features/shops/views/UguiMarketPage.h"

#include <vector>

#include "core/DecimalParser.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/MarketListing.h"
#include "render/GameFont.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "views/UguiButtonWidget.h"
#include "views/UguiCurrencyIcon.h"
#include "views/UguiDraw.h"
#include "views/UguiItemSlot.h"
#include "views/UguiLabel.h"
#include "views/UguiPanelFrame.h"
#include "views/UguiScrollArea.h"
#include "views/UguiTabBar.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

// Falls back to a static empty string, so a caption list with fewer than two words gives a blank
// line instead of an out-of-range read, and the returned reference stays valid.
const std::u16string& Word(const std::vector<std::u16string>& words, size_t index) {
  static const std::u16string none;
  return index < words.size() ? words[index] : none;
}

}  // namespace

UguiMarketPage::ListingRow::ListingRow(Node* parent)
    : root(UguiDraw::Group(parent, "listing", 0, 0)),
      frame(UguiPanelFrame::Create(root, "frame")),
      slot(UguiItemSlot::Create(root, "slot")),
      seller(UguiDraw::Text(root, "seller", *GameFont::regular, u"", TextX, SellerY, UguiDraw::AlignLeft,
                            WhiteColor)),
      price(UguiDraw::Text(root, "price", *GameFont::regular, u"", TextX, PriceY, UguiDraw::AlignLeft,
                           PriceColor)),
      firstTime(UguiDraw::Text(root, "firstTime", *GameFont::regular, u"", TimeX, FirstTimeY,
                               UguiDraw::AlignCenter, TimeColor)),
      secondTime(UguiDraw::Text(root, "secondTime", *GameFont::regular, u"", TimeX, SecondTimeY,
                                UguiDraw::AlignCenter, TimeColor)),
      buyButton(std::make_unique<UguiButtonWidget>(root)) {}

// Defined here because the header only forward-declares the widget types, and unique_ptr needs
// them complete to delete them.
UguiMarketPage::ListingRow::~ListingRow() = default;

// Fills a pooled row that may have shown another listing before, so everything that depends on the
// listing is set again or compared with its applied value.
void UguiMarketPage::ListingRow::Refresh(const ScrollView& view, int32_t row, const MarketListing& listing,
                                         bool selected, Button* button) {
  const int32_t rowY = row * view.itemSize;
  UguiDraw::MoveGroup(root, 0, rowY);
  // The frame is one unit shorter than the row pitch, which leaves a gap between neighbouring
  // rows.
  frame->Set(FrameX, 0, view.width - FrameWidthTrim, view.itemSize - 1, FrameFillIconId, FrameCornerIconId,
             FrameEdgeIconId, FrameInset, FrameInset);
  slot->Set(SlotX, SlotY, listing.item, selected);
  seller->SetText(listing.sellerName);
  // The label takes part in the test so that a caption change rewrites the text even at the same
  // price.
  if (listing.price != appliedPrice || Caption::priceLabel != appliedPriceLabel) {
    appliedPrice = listing.price;
    appliedPriceLabel = Caption::priceLabel;
    priceText = Caption::priceLabel + u" " + Utils::NumberFormat(listing.price);
    price->SetText(priceText);
    ++priceWrites;
  }
  // expireTime counts in seconds while the clock is divided by 1000 first: an expireTime of 5000
  // against a clock of 4880000 leaves 120. A listing past its time gives a negative value, which
  // RefreshTime accepts.
  RefreshTime(static_cast<int32_t>(listing.expireTime - Utils::Time() / 1000));
  const bool withButton = button != nullptr;
  UguiDraw::SetVisible(buyButton->Root(), withButton);
  if (!withButton) return;
  // A pooled row can receive another listing's button, so it is bound again only when the button
  // differs.
  if (buyButton->Control() != button) buyButton->Bind(button);
  // The widget sits inside root, which is already moved down by rowY, so that offset is taken off
  // again: a button at cy 119 in a row at 102 goes to 17.
  buyButton->MoveTo(button->cx, button->cy - rowY);
  buyButton->Refresh();
}

void UguiMarketPage::ListingRow::RefreshTime(int32_t remaining) {
  // Whole seconds are compared, so repeated refreshes within the same second write nothing.
  if (remaining == appliedRemaining) return;
  appliedRemaining = remaining;
  ++timeWrites;
  // At 59 seconds or less the two lines hold the first two nearly-expired words; from 60 on they
  // hold the label and the formatted time.
  if (remaining < MinimumRemainingSeconds) {
    firstTime->SetText(Word(Caption::nearlyExpiredWords, 0));
    secondTime->SetText(Word(Caption::nearlyExpiredWords, 1));
  } else {
    firstTime->SetText(Caption::marketRemainingLabel);
    secondTime->SetText(Utils::GetSTRTimeFormSeconds(remaining));
  }
}

void UguiMarketPage::ListingRow::SetVisible(bool visible) {
  UguiDraw::SetVisible(root, visible);
}

void UguiMarketPage::ListingRow::PaintIslands() {
  slot->PaintIslands();
}

UguiMarketPage::UguiMarketPage() : UguiTabPage<MarketWindow>("market", MarketTabIndex) {}

UguiMarketPage::~UguiMarketPage() = default;

void UguiMarketPage::Build(Node* page) {
  marketBar = UguiTabBar::Create(page, "marketTabs");
  leftPanel = UguiPanelFrame::Create(page, "filterPanel");
  headerGroup = UguiDraw::Group(page, "headers", 0, 0);
  firstHeader = UguiDraw::Text(headerGroup, "first", *GameFont::large, u"", FirstHeaderX, HeaderY,
                               UguiDraw::AlignLeft, LabelColor);
  UguiDraw::Text(headerGroup, "time", *GameFont::large, Caption::time, TimeHeaderX, HeaderY,
                 UguiDraw::AlignLeft, LabelColor);
  UguiDraw::Text(headerGroup, "buy", *GameFont::large, Caption::marketBuyHeader, BuyHeaderX, HeaderY,
                 UguiDraw::AlignLeft, LabelColor);
  pageNumber = UguiDraw::Text(headerGroup, "page", *GameFont::seagull, u"", PageNumberX, PageNumberY,
                              UguiDraw::AlignCenter, WhiteColor);
  listArea = UguiScrollArea::Create(page, "listings");
  Node* list = listArea->Content();
  // The list node is captured by value because the pool calls this factory later, after Build has
  // returned.
  rows = UguiShopsRowPool<ListingRow>([list](int32_t) { return std::make_unique<ListingRow>(list); },
                                      [](ListingRow& row, bool visible) { row.SetVisible(visible); });
  buyInfo = UguiDraw::Group(page, "searchInfo", InfoX, 0);
  UguiDraw::Text(buyInfo, "search", *GameFont::regular, Caption::searchByLabel, LabelX, SearchY,
                 UguiDraw::AlignLeft, LabelColor);
  UguiDraw::Text(buyInfo, "sort", *GameFont::regular, Caption::sortByLabel, LabelX, SortY,
                 UguiDraw::AlignLeft, LabelColor);
  sellSlot = UguiItemSlot::Create(page, "sellSlot");
  sellInfo = UguiDraw::Group(page, "sellInfo", InfoX, 0);
  // The text member only refers to the caption, which is enough because each Line is used up
  // within the loop.
  struct Line {
    const char* name;
    const std::u16string& text;
    int32_t y;
    int32_t color;
  };
  for (const Line& line : {Line{"price", Caption::marketSellPriceLabel, SellPriceY, LabelColor},
                           Line{"time", Caption::timeLabel, TimeLabelY, LabelColor},
                           Line{"fee", Caption::marketFeeLabel, FeeY, LabelColor},
                           Line{"deducted", Caption::extraOnePercentDeducted, DeductedY, PaleColor},
                           Line{"afterSale", Caption::silverAfterSaleSuffix, AfterSaleY, PaleColor}})
    UguiDraw::Text(sellInfo, line.name, *GameFont::regular, line.text, LabelX, line.y, UguiDraw::AlignLeft,
                   line.color);
  feeValue = UguiDraw::Text(sellInfo, "feeValue", *GameFont::regular, u"", FeeValueX, FeeY,
                            UguiDraw::AlignLeft, PaleColor);
  feeIcon = UguiCurrencyIcon::Create(sellInfo, "feeIcon");
  // The labels just made are empty, so the remembered values are reset; otherwise an unchanged
  // page or fee would be skipped and its label would stay blank.
  appliedPage = INT_MIN;
  appliedFee = INT_MIN;
  feeText.clear();
}

void UguiMarketPage::Refresh(MarketWindow& window) {
  marketBar->Refresh(window.marketTabs.get());
  const int32_t contentTop = window.GetContentTop();
  leftPanel->Set(PanelX, contentTop + PanelTopOffset, PanelWidth,
                 window.GetContentHeight() - contentTop + PanelHeightExtra, PanelFillIconId,
                 PanelCornerIconId, PanelEdgeIconId);
  const int32_t tab = window.GetMarketTab();
  // currentListView points to a smart pointer, so both a null pointer and an empty smart pointer
  // end up as no view.
  const ScrollView* view = window.currentListView ? window.currentListView->get() : nullptr;
  UguiDraw::SetVisible(headerGroup, view != nullptr);
  if (view != nullptr) {
    // The header texts have offsets relative to the list view, so the group follows the view's
    // position.
    UguiDraw::MoveGroup(headerGroup, view->cx, view->cy);
    firstHeader->SetText(tab != BuyTab ? Caption::itemsOnSale : Caption::sellerAndPrice);
    RefreshPageNumber(window, tab);
  }
  listArea->Refresh(view);
  // Begin and End enclose the Take calls made in AddRows and run even without a view, when no row
  // is taken.
  rows.Begin();
  if (view != nullptr) AddRows(window, *view);
  rows.End();
  UguiDraw::SetVisible(buyInfo, tab == BuyTab);
  if (tab == BuyTab) UguiDraw::MoveGroup(buyInfo, InfoX, contentTop);
  const bool selling = tab == SellTab;
  UguiDraw::SetVisible(sellInfo, selling);
  // The slot is a child of the page, not of sellInfo, so hiding sellInfo does not hide it and it
  // needs its own switch.
  UguiDraw::SetVisible(sellSlot->Root(), selling && window.sellItemSlot != nullptr);
  if (selling) RefreshSellInfo(window, contentTop);
}

void UguiMarketPage::RefreshPageNumber(const MarketWindow& window, int32_t marketTab) {
  const bool shown = marketTab == BuyTab;
  UguiDraw::SetVisible(pageNumber->Node(), shown);
  // currentPage counts from 0, so page 0 is shown as 1. Off the buy tab the remembered page is
  // left alone, since the hidden label keeps its text.
  if (!shown || window.currentPage == appliedPage) return;
  appliedPage = window.currentPage;
  pageNumber->SetText(DecimalParser::ToText(appliedPage + 1));
}

void UguiMarketPage::AddRows(MarketWindow& window, const ScrollView& view) {
  if (window.currentList == nullptr || window.currentButtons == nullptr) return;
  const auto& listings = *window.currentList;
  const auto& buttons = *window.currentButtons;
  for (int32_t i = 0; i < view.itemCount; ++i) {
    // Scrolled-out entries are skipped without ending the loop, because visible ones may follow.
    if (!view.IsItemVisible(i)) continue;
    const auto k = static_cast<size_t>(i);
    // The view's itemCount may exceed either list. The first index without a listing or a button
    // slot ends the loop: with 10 items but 8 buttons, indices 8 and 9 get no row. A null button
    // inside the list is allowed and only hides the row's button.
    if (k >= listings.size() || k >= buttons.size() || !listings[k]) break;
    rows.Take(i).Refresh(view, i, *listings[k], i == window.selectedListingIndex, buttons[k].get());
  }
}

void UguiMarketPage::RefreshSellInfo(const MarketWindow& window, int32_t contentTop) {
  if (window.sellItemSlot)
    sellSlot->Set(window.sellItemSlot->cx, window.sellItemSlot->cy, window.sellItem, false);
  UguiDraw::MoveGroup(sellInfo, InfoX, contentTop);
  const int32_t fee = window.SelectedDurationFee();
  // The formatted fee is kept in feeText because the icon below is given it on every call, even
  // when the fee has not changed.
  if (fee != appliedFee) {
    appliedFee = fee;
    feeText = Utils::NumberFormat(fee);
    feeValue->SetText(feeText);
  }
  feeIcon->Set(FeeValueX, FeeY, feeText, SilverCurrency);
}

void UguiMarketPage::PaintIslands(MarketWindow&) {
  for (int32_t k = 0; k < rows.Count(); ++k) rows.RowAt(k).PaintIslands();
  // The null test covers a page that has not been built yet; the active test leaves out a slot
  // that Refresh has hidden.
  if (sellSlot && sellSlot->Root()->ActiveSelf()) sellSlot->PaintIslands();
}

}  // namespace Nuvero::Game
