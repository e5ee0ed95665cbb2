// The retained views of the market, the trade, the trade silver dialog and the locked-silver
// exchange, outside the whole client.
#include <memory>
#include <string>
#include <vector>

#include "core/DataWriter.h"
#include "core/Message.h"
#include "core/Utils.h"
#include "data/MarketListing.h"
#include "features/UguiShopViewsFixture.h"
#include "features/items/BagTabWindow.h"
#include "features/shops/views/UguiLockedSilverOrderViews.h"
#include "features/shops/views/UguiLockedSilverTradeView.h"
#include "features/shops/views/UguiMarketView.h"
#include "features/shops/views/UguiTradeSilverView.h"
#include "features/shops/views/UguiTradeView.h"
#include "ui/ComboBox.h"
#include "ui/OptionList.h"
#include "ui/TextBox.h"
#include "ui/UiTestSupport.h"
#include "views/UguiItemGrid.h"

namespace Nuvero::Game::Testing {
namespace {

// Builds windows in memory, sets their public state by hand and checks the text, position and
// visibility that the bound views give their nodes. Apart from the listing-row test, which
// refreshes a single row on its own, a test pushes its window, gets the view with ViewOf, then
// changes the window and calls Refresh before reading the nodes again. Write counters check the
// other half of the contract: an unchanged value is not written twice. Several expected texts come
// from the windows' own functions, which holds painted and retained output together.
class UguiMarketTradeViewsTest : public UguiShopViewsTest {
 protected:
  static std::shared_ptr<MarketListing> Listing(const std::u16string& seller, int32_t price,
                                                int32_t expireTime) {
    auto listing = std::make_shared<MarketListing>();
    listing->sellerName = seller;
    listing->price = price;
    listing->expireTime = expireTime;
    listing->item = std::make_shared<Item>(1, false, 1);
    return listing;
  }
  // An order list: the own-order flag, the count, then each order.
  static Message OrderList(const std::vector<SilverTradeOrder>& orders) {
    // The fields go out in the order the window reads them, so one moved or dropped here would
    // shift the values after it. The fourth member of an order is not sent; a plain 0 is written
    // after the rate.
    DataWriter body;
    body.WriteBoolean(false);
    body.WriteByte(static_cast<int32_t>(orders.size()));
    for (const auto& order : orders) {
      body.WriteUTF(order.sellerName);
      body.WriteInt(order.silverAmount);
      body.WriteInt(order.ratePerGold);
      body.WriteInt(0);
    }
    return Message(57, body.ToByteArray());
  }
  // An empty grid counts as unshaded, so a grid that never made its cells cannot pass for a locked
  // offer. False means that at least one cell lacks a visible shade, not that no cell has one.
  static bool Shaded(const UguiItemGrid& grid) {
    if (grid.CellCount() == 0) return false;
    for (int32_t k = 0; k < grid.CellCount(); ++k) {
      const UguiIcon* shade = grid.CellAt(static_cast<size_t>(k)).Shade();
      if (shade == nullptr || !ShownSelf(shade->Node())) return false;
    }
    return true;
  }
  ManualClock clock;
};

TEST_F(UguiMarketTradeViewsTest, TheMarketPageSwapsItsHeadersForTheSellFormOnTheSellTab) {
  Templates(3);
  auto market = MakeBagTabWindow<MarketWindow>(game.get());
  // Expiry times are absolute and in seconds, hence the division. The two listings lie on either
  // side of the one-minute limit, 3600 and 30 seconds away, so each row takes a different wording.
  const auto now = static_cast<int32_t>(Utils::Time() / 1000);
  game->marketListings = {Listing(u"Sasuke", 1500, now + 3600), Listing(u"Sakura", 200, now + 30)};
  market->CreateBuyListViews();
  // The index counts from 0 and the label from 1, so 2 is shown as "3".
  market->currentPage = 2;
  Push(market);
  auto& view = ViewOf<UguiMarketView>(market.get());
  ASSERT_EQ(view.Pages().size(), 2u);
  auto& page = static_cast<UguiMarketPage&>(*view.Pages()[1]);
  view.Refresh();
  EXPECT_EQ(page.FirstHeader()->Text(), Caption::sellerAndPrice);
  EXPECT_TRUE(ShownSelf(page.PageNumber()->Node()));
  EXPECT_EQ(page.PageNumber()->Text(), u"3");
  EXPECT_TRUE(ShownSelf(page.BuyInfo()));
  EXPECT_FALSE(ShownSelf(page.SellInfo()));
  EXPECT_FALSE(ShownSelf(page.SellSlot()->Root()));
  ASSERT_EQ(page.Rows().Count(), 2);
  auto& first = page.Rows().RowAt(0);
  EXPECT_EQ(first.Seller()->Text(), u"Sasuke");
  EXPECT_EQ(first.Price()->Text(), Caption::priceLabel + u" 1.500");
  EXPECT_EQ(first.FirstTime()->Text(), Caption::marketRemainingLabel);
  EXPECT_EQ(first.BuyButton()->Control(), market->buyButtons[0].get());
  EXPECT_TRUE(ShownSelf(first.BuyButton()->Root()));
  EXPECT_EQ(page.Rows().RowAt(1).FirstTime()->Text(), u"gần");
  EXPECT_EQ(page.Rows().RowAt(1).SecondTime()->Text(), u"hết giờ");

  // The sell side: its own list header, no page number nor search labels; the slot and the fee.
  market->marketTabs->tabs->selectedIndex = UguiMarketPage::SellTab;
  // The tab index was written straight into the tab bar, so the test calls BindCurrentList itself
  // before refreshing. The two listings belong to the buy side, so the row count falls from 2 to
  // 0.
  market->BindCurrentList();
  view.Refresh();
  EXPECT_EQ(page.FirstHeader()->Text(), Caption::itemsOnSale);
  EXPECT_FALSE(ShownSelf(page.PageNumber()->Node()));
  EXPECT_FALSE(ShownSelf(page.BuyInfo()));
  EXPECT_TRUE(ShownSelf(page.SellInfo()));
  EXPECT_TRUE(ShownSelf(page.SellSlot()->Root()));
  EXPECT_EQ(page.FeeValue()->Text(), Utils::NumberFormat(market->SelectedDurationFee()));
  EXPECT_EQ(page.Rows().Count(), 0);

  // The bag tab hides the market page.
  market->SelectTab(market->GetLastTabIndex());
  view.Refresh();
  EXPECT_FALSE(page.IsShownFor(*market));
}

TEST_F(UguiMarketTradeViewsTest, AListingRowWritesItsPriceOnceAndItsTimeEachSecond) {
  Templates(3);
  UguiMarketPage::ListingRow row(root);
  const ScrollView list(1, 0, 0, 200, 136, MarketWindow::RowHeight, 4);
  const auto now = static_cast<int32_t>(Utils::Time() / 1000);
  auto listing = Listing(u"Sasuke", 2500, now + 600);
  // The second of these identical calls finds the same price and the same second left, so both
  // counters stay at 1. With the flag true and no control passed, the buy button is hidden.
  row.Refresh(list, 1, *listing, true, nullptr);
  row.Refresh(list, 1, *listing, true, nullptr);
  EXPECT_FALSE(ShownSelf(row.BuyButton()->Root()));
  EXPECT_EQ(row.Price()->Text(), Caption::priceLabel + u" 2.500");
  EXPECT_EQ(row.PriceWrites(), 1);
  EXPECT_EQ(row.TimeWrites(), 1);
  EXPECT_EQ(row.SecondTime()->Text(), Utils::GetSTRTimeFormSeconds(600));
  clock.now += 1000;
  row.Refresh(list, 1, *listing, true, nullptr);
  EXPECT_EQ(row.PriceWrites(), 1);
  EXPECT_EQ(row.TimeWrites(), 2);
  EXPECT_EQ(row.SecondTime()->Text(), Utils::GetSTRTimeFormSeconds(599));

  // The last minute reads "gần" / "hết giờ", like the window's own lines.
  struct Case {
    int32_t remaining;
    std::u16string first;
  };
  // 60 is the last value with the ordinary label and 59 the first with the closing words. At 0 and
  // -5 the time has run out, and the row keeps the closing words instead of a zero or negative
  // time.
  for (const Case& c : {Case{61, Caption::marketRemainingLabel}, Case{60, Caption::marketRemainingLabel},
                        Case{59, u"gần"}, Case{0, u"gần"}, Case{-5, u"gần"}}) {
    row.RefreshTime(c.remaining);
    EXPECT_EQ(row.FirstTime()->Text(), c.first) << c.remaining;
    const auto lines = MarketWindow::RemainingTimeLines(c.remaining);
    EXPECT_EQ(row.FirstTime()->Text(), lines[0]) << c.remaining;
    EXPECT_EQ(row.SecondTime()->Text(), lines[1]) << c.remaining;
  }
}

TEST_F(UguiMarketTradeViewsTest, TheTradePageLightsTheDotsOfEachSideAndShadesALockedOffer) {
  Templates(3);
  Character::GetInstance()->name = u"Naruto";
  auto trade = MakeBagTabWindow<TradeWindow>(game.get(), u"Sasuke");
  trade->myOfferItems = {std::make_shared<Item>(1, false, 1)};
  Push(trade);
  auto& view = ViewOf<UguiTradeView>(trade.get());
  ASSERT_EQ(view.Pages().size(), 2u);
  auto& page = static_cast<UguiTradePage&>(*view.Pages()[1]);
  // Writes the dots of both sides as one string, mine before the slash, with 1 for a lit dot:
  // "110/100" is two lit on my side and one on the partner's. The page is held by reference and
  // its nodes are read afresh at each call.
  const auto dots = [&page] {
    std::string lit;
    for (const UguiIcon* dot : page.MyDots()) lit += ShownSelf(dot->Node()) ? '1' : '0';
    lit += '/';
    for (const UguiIcon* dot : page.PartnerDots()) lit += ShownSelf(dot->Node()) ? '1' : '0';
    return lit;
  };
  view.Refresh();
  EXPECT_EQ(dots(), "100/100");
  EXPECT_EQ(page.MyGrid()->CellCount(), TradeWindow::OfferCells);
  EXPECT_EQ(page.MyGrid()->CellAt(0).GetItem(), trade->myOfferItems[0]);
  EXPECT_FALSE(Shaded(*page.MyGrid()));
  EXPECT_FALSE(Shaded(*page.PartnerGrid()));
  EXPECT_EQ(page.MyName()->Text(), u"Naruto");
  // Integer division puts the names near one quarter and three quarters of the width. In a window
  // 200 wide, mine would stand at 192 / 4 - 5 = 43 and the partner's at 576 / 4 + 6 = 150.
  EXPECT_EQ(page.MyName()->X(), (trade->width - 8) / 4 - 5);
  EXPECT_EQ(page.PartnerName()->Text(), u"Sasuke");
  EXPECT_EQ(page.PartnerName()->X(), (3 * trade->width - 24) / 4 + 6);
  EXPECT_EQ(page.MyName()->Y(), UguiTradePage::NameY);

  trade->myTradeState = TradeWindow::OfferLocked;
  trade->myOfferedSilver = 1'250'000;
  view.Refresh();
  EXPECT_EQ(dots(), "110/100");
  EXPECT_TRUE(Shaded(*page.MyGrid()));
  EXPECT_FALSE(Shaded(*page.PartnerGrid()));
  EXPECT_EQ(page.MyMoney()->Text(), u"1.250.000");
  EXPECT_EQ(page.PartnerMoney()->Text(), u"0");

  // The partner locks 300 silver and no items. The grid must be shaded all the same, because the
  // shade belongs to the cells and not to the items in them.
  trade->TakePartnerLock(300, {});
  trade->myTradeState = TradeWindow::OfferAgreed;
  view.Refresh();
  EXPECT_EQ(dots(), "111/110");
  EXPECT_TRUE(Shaded(*page.PartnerGrid()));
  EXPECT_EQ(page.PartnerMoney()->Text(), u"300");
  trade->TakePartnerAgree();
  view.Refresh();
  EXPECT_EQ(dots(), "111/111");
}

TEST_F(UguiMarketTradeViewsTest, TheOrderListNumbersItsRowsAndKeepsTheSurplusHidden) {
  auto list = OrderList({{u"Sasuke", 5'000'000, 20'000, 0}, {u"Sakura", 700, 9, 0}, {u"Lee", 1, 1, 0}});
  auto window = std::make_shared<LockedSilverTradeWindow>(game.get(), list);
  auto listView = window->orderListView;
  // The window has already read three orders but goes through one refresh without a list view,
  // which must create no rows. The pointer saved above puts the list back afterwards.
  window->orderListView.reset();
  Push(window);
  auto& view = ViewOf<UguiLockedSilverTradeView>(window.get());
  view.Refresh();
  EXPECT_TRUE(view.Rows().empty());

  window->orderListView = listView;
  view.Refresh();
  ASSERT_EQ(view.Rows().size(), 3u);
  const auto& rows = view.Rows();
  for (size_t k = 0; k < rows.size(); ++k) {
    EXPECT_TRUE(ShownSelf(rows[k]->Root()));
    EXPECT_EQ(rows[k]->Order()->Text(), Utils::NumberFormat(static_cast<int32_t>(k) + 1));
  }
  EXPECT_EQ(rows[0]->Seller()->Text(), u"Sasuke");
  EXPECT_EQ(rows[0]->Amount()->Text(), u"5.000.000");
  EXPECT_EQ(rows[0]->Rate()->Text(), u"20.000" + Caption::tradeLockedSilverSuffix);
  view.Refresh();
  EXPECT_EQ(rows[0]->ValueWrites(), 1);

  // A shorter list: the first rows show the new orders under the same numbers, the last is hidden.
  auto shorter = OrderList({{u"Lee", 42, 3, 0}, {u"Sasuke", 5'000'000, 20'000, 0}});
  window->ReadOrders(shorter);
  view.Refresh();
  // Rows are kept when the list shrinks from three orders to two. Numbers follow the row's place,
  // not its order, so the hidden third row still reads "3".
  ASSERT_EQ(view.Rows().size(), 3u);
  EXPECT_EQ(rows[0]->Order()->Text(), u"1");
  EXPECT_EQ(rows[0]->Seller()->Text(), u"Lee");
  EXPECT_EQ(rows[0]->Amount()->Text(), u"42");
  EXPECT_EQ(rows[1]->Order()->Text(), u"2");
  EXPECT_TRUE(ShownSelf(rows[1]->Root()));
  EXPECT_FALSE(ShownSelf(rows[2]->Root()));
  EXPECT_EQ(rows[2]->Order()->Text(), u"3");
}

TEST_F(UguiMarketTradeViewsTest, TheOrderDialogsShowTheWindowsNumbersAndRewriteOnlyWhatChanged) {
  auto player = Character::GetInstance();
  player->bacKhoa = 12'345'678;
  player->vang = 9'000;
  auto sell = std::make_shared<LockedSilverSellWindow>(game.get());
  // With 5,000,000 entered, option 4 gives 250 vàng for 5,000,000 x 250 x 2 = 2,500,000,000, and
  // option 0 gives 50 for 500,000,000. The first product exceeds 2,147,483,647, so a signed 32-bit
  // integer cannot hold it.
  sell->amountInput->SetText(u"5000000");
  sell->goldAmountCombo->options->selectedIndex = 4;
  Push(sell);
  auto& sellView = ViewOf<UguiLockedSilverSellView>(sell.get());
  sellView.Refresh();
  EXPECT_EQ(sellView.ConsumeText(), u"- Tiêu hao 2.500.000.000 bạc khóa");
  EXPECT_EQ(sellView.ReceiveText(), u"- Thu về 250 vàng");
  EXPECT_EQ(sellView.CurrentText(), u"12.345.678 bạc khóa");
  // The same lines as the window's own painting.
  const auto lines = sell->PromptLines();
  // Counting from the end keeps the check independent of how many prompt lines come first; the
  // last three are the current, consumed and received amounts.
  EXPECT_EQ(lines[lines.size() - 3].text, sellView.CurrentText());
  EXPECT_EQ(lines[lines.size() - 2].text, sellView.ConsumeText());
  EXPECT_EQ(lines[lines.size() - 1].text, sellView.ReceiveText());
  EXPECT_EQ(sellView.ConsumeValue()->Text(), sellView.ConsumeText());

  // Nothing has changed yet, so this refresh must add no write. The new option then raises the
  // consumed and received counters to 2, while the current amount does not depend on it and stays
  // at 1.
  sellView.Refresh();
  sell->goldAmountCombo->options->selectedIndex = 0;
  sellView.Refresh();
  EXPECT_EQ(sellView.ConsumeText(), u"- Tiêu hao 500.000.000 bạc khóa");
  EXPECT_EQ(sellView.ReceiveText(), u"- Thu về 50 vàng");
  EXPECT_EQ(sellView.CurrentWrites(), 1);
  EXPECT_EQ(sellView.ConsumeWrites(), 2);
  EXPECT_EQ(sellView.ReceiveWrites(), 2);

  auto buy = std::make_shared<LockedSilverBuyWindow>(game.get());
  Push(buy);
  auto& buyView = ViewOf<UguiLockedSilverBuyView>(buy.get());
  buyView.Refresh();
  buyView.Refresh();
  EXPECT_EQ(buyView.OwnedText(), u"9.000 vàng");
  EXPECT_EQ(buyView.OwnedWrites(), 1);
  EXPECT_EQ(buyView.OwnedText(), buy->PromptLines().back().text);
  EXPECT_EQ(buyView.Prompt()->Text(), Caption::enterEvenGoldAmount);
  EXPECT_EQ(buyView.OwnedValue()->X(), UguiLockedSilverBuyView::ValueX);
  player->vang = 10;
  buyView.Refresh();
  EXPECT_EQ(buyView.OwnedText(), u"10 vàng");

  auto trade = MakeBagTabWindow<TradeWindow>(game.get(), u"Sasuke");
  // The dialog is given a raw pointer to a trade window that is not pushed, so the local `trade`
  // has to stay alive while the dialog is used.
  auto silver = std::make_shared<TradeSilverWindow>(game.get(), trade.get());
  Push(silver);
  auto& silverView = ViewOf<UguiTradeSilverView>(silver.get());
  silverView.Refresh();
  EXPECT_EQ(silverView.Prompt()->Text(), Caption::enterSilverToTransfer);
  EXPECT_EQ(silverView.Panel()->Root()->ActiveSelf(), true);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
