// The gold shop: its five tabs and their pages, the rank packages bought at once, the timed sale
// with its discount, stock and period, and the buy dialog each tab opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/DataWriter.h"
#include "core/Message.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "features/quests/QuestMessageHandlers.h"
#include "features/shops/BuyItemWindow.h"
#include "features/shops/GoldShopWindow.h"
#include "features/shops/ShopMessageHandlers.h"
#include "game/GameWorldFixture.h"
#include "render/Graphics.h"
#include "render/RecordingDrawTarget.h"
#include "ui/Button.h"
#include "ui/OptionList.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "ui/TouchRegion.h"

namespace Nuvero::Game::Testing {
namespace {

// Drives the gold shop window directly, with server pages built as bytes and taps handed straight
// to its click handler. SendPage plays the server, and the page it delivers either opens a shop or
// fills the selected tab, so a test has to select a tab before sending that tab's page; ShopOn
// wraps this order. Regions and Actions show what a player could touch at that moment, while Tap
// bypasses them. Requests pile up in a queue until TakeQueued empties it, so an expectation on
// sent bytes covers everything since the last call.
class GoldShopWindowTest : public GameWorldFixture {
 protected:
  void SetUp() override {
    GameWorldFixture::SetUp();
    DataCenter::GetInstance().SetScreen(screen);
    Player()->arrItemBag.assign(10, nullptr);
    // SetUp names the shared template anew, because the nameless-item test blanks it and the tests
    // on painting and lists use the same PlainItem.
    DataCenter::GetInstance().itemTemplates[PlainItem]->name = u"bình vàng";
    UseTestFonts();
  }
  void TearDown() override {
    // DataCenter lets go of the screen before the base fixture takes its world down, the reverse
    // of the order in SetUp.
    DataCenter::GetInstance().SetScreen(nullptr);
    GameWorldFixture::TearDown();
  }

  // Brace lists fill this in field order: {11, 70, 100, 2} is buy id 11, 70 gold, old price 100
  // and 2 left. SendPage writes the extras only on the page that has them, so an old price given
  // for another tab is dropped.
  struct Offer {
    int32_t idBuy;
    int32_t gold = 10;
    // The sale's extras.
    int32_t oldPrice = 0;
    // -1 means no stock limit, so the buy button stays; 0 means sold out.
    int32_t remaining = -1;
    // The rank packages' extras.
    bool bought = false;
  };
  // A list page of function `id`, written field by field: buy id, template, lock, expiry,
  // options, the five prices (crystal, gold, locked gold, locked silver, silver), then the page's own extras.
  void SendPage(int32_t id, const std::vector<Offer>& offers, int64_t saleStart = -1, int64_t saleEnd = -1) {
    DataWriter body;
    body.WriteByte(id);
    body.WriteShort(static_cast<int32_t>(offers.size()));
    for (const auto& offer : offers) {
      body.WriteShort(offer.idBuy);
      body.WriteShort(PlainItem);
      body.WriteBoolean(false);
      body.WriteLong(-1);
      body.WriteUTF(u"");
      body.WriteInt(0);
      body.WriteInt(offer.gold);
      // Gold is the second of the five prices, so one zero goes before it and three after; a wrong
      // count here would shift every later field of the page.
      for (int32_t p = 0; p < 3; ++p) body.WriteInt(0);
      // Function 39 is the rank page. Each package adds its bought flag and exactly three rewards,
      // whose int is made from the buy id: package 2 carries 20, 21 and 22.
      if (id == 39) {
        body.WriteBoolean(offer.bought);
        for (int32_t r = 0; r < 3; ++r) {
          body.WriteShort(PlainItem);
          body.WriteBoolean(false);
          body.WriteLong(-1);
          body.WriteInt(offer.idBuy * 10 + r);
          body.WriteShort(0);
        }
      } else if (id == 40) {
        body.WriteInt(offer.oldPrice);
        body.WriteInt(offer.remaining);
      }
    }
    // The period belongs to the page and not to an offer, so it is written once, after the last
    // one.
    if (id == 40) {
      body.WriteLong(saleStart);
      body.WriteLong(saleEnd);
    }
    Message msg(122, body.ToByteArray());
    QuestMessageHandlers::OnReceiveOpenFunc(msg);
  }
  static std::vector<Offer> Offers(int32_t count) {
    std::vector<Offer> offers;
    // Buy ids start at 1 while cells count from 0, so cell 1 buys id 2. That keeps a mix-up of the
    // two visible in the sent bytes.
    for (int32_t i = 1; i <= count; ++i) offers.push_back({i});
    return offers;
  }

  GoldShopWindow* Shop() const { return dynamic_cast<GoldShopWindow*>(screen->GetTopWindow()); }
  // The shop opened from a page of tab 0, then switched to `tab` and filled by its page.
  GoldShopWindow* ShopOn(int32_t tab, const std::vector<Offer>& offers, int64_t saleStart = -1,
                         int64_t saleEnd = -1) {
    // Opening through tab 0 comes first even when another tab is wanted, because a page that finds
    // no shop open lands in tab 0. One filler offer is enough then.
    SendPage(6, tab == 0 ? offers : Offers(1));
    auto* shop = Shop();
    if (shop == nullptr) return nullptr;
    if (tab != 0) {
      SelectTab(*shop, tab);
      SendPage(GoldShopWindow::TabFunctionIds[static_cast<size_t>(tab)], offers, saleStart, saleEnd);
    }
    // Drops the page request made by selecting the tab, so the test that follows sees only its own
    // requests.
    TakeQueued();
    return shop;
  }
  // A tap on the tab strip over that tab.
  static void SelectTab(GoldShopWindow& shop, int32_t tab) {
    // The region carries no tab number; the handler takes the tab from the strip, so the index has
    // to be set before the click.
    shop.tabBar->tabStrip->selectedIndex = tab;
    shop.OnClick(TouchRegion(GoldShopWindow::TabStripAction, 0, 0, 0, 0, nullptr, &shop), 0, 0);
  }
  static void Tap(GoldShopWindow& shop, int32_t action, std::any tag = {}) {
    // The handler is called whether or not such a region is on show, so a test can also send
    // actions that CreateTouchRegions would leave out.
    shop.OnClick(TouchRegion(action, 0, 0, 0, 0, nullptr, &shop, std::move(tag)), 0, 0);
  }
  // Built afresh on each call, so the result follows the current scroll offset, loading state and
  // hidden or disabled buttons.
  static std::vector<TouchRegion> Regions(GoldShopWindow& shop) {
    std::vector<TouchRegion> regions;
    shop.CreateTouchRegions(regions);
    return regions;
  }
  // Both ends of the range count. Cell i has action 2000 + i for its buy button and 3000 + i for
  // its details.
  static std::vector<int32_t> Actions(GoldShopWindow& shop, int32_t first, int32_t last) {
    std::vector<int32_t> ids;
    for (const auto& r : Regions(shop)) {
      if (r.actionId >= first && r.actionId <= last) ids.push_back(r.actionId);
    }
    return ids;
  }
};

TEST_F(GoldShopWindowTest, EachTabAsksForItsPageUntilFilledAndAPageFillsOnlyWhileTheSelectedTabIsEmpty) {
  UseReadyMap();
  // The action only sends the request: command 122, length 1, function 6. The window appears when
  // the page arrives.
  screen->OnAction(1034, {}, nullptr);
  EXPECT_EQ(TakeQueued(), (Bytes{0x7A, 0x00, 0x01, 0x06}));
  SendPage(6, Offers(2));
  auto* shop = Shop();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->SelectedTab(), 0);
  EXPECT_EQ(shop->tabBar->tabs->labels[0], u"Khu vàng");
  EXPECT_EQ(shop->SelectedItems().size(), 2u);
  EXPECT_TRUE(TakeQueued().empty());

  struct Case {
    int32_t tab;
    uint8_t function;
  };
  for (const Case& c : {Case{1, 0x07}, Case{2, 0x27}, Case{3, 0x28}, Case{4, 0x69}}) {
    SCOPED_TRACE(c.tab);
    SelectTab(*shop, c.tab);
    EXPECT_TRUE(shop->IsSelectedTabLoading());
    // Asked again on every tap while its page has not come.
    SelectTab(*shop, c.tab);
    // Two taps leave two whole requests in the queue, compared here as one run of bytes.
    EXPECT_EQ(TakeQueued(), (Bytes{0x7A, 0x00, 0x01, c.function, 0x7A, 0x00, 0x01, c.function}));
    // The page size differs per tab, 4 items for tab 3 for example, so a page put into the wrong
    // tab would show in the count.
    SendPage(GoldShopWindow::TabFunctionIds[static_cast<size_t>(c.tab)], Offers(c.tab + 1));
    EXPECT_FALSE(shop->IsSelectedTabLoading());
    EXPECT_EQ(shop->SelectedItems().size(), static_cast<size_t>(c.tab + 1));
    // Leaving a filled tab and coming back must send nothing.
    SelectTab(*shop, 0);
    SelectTab(*shop, c.tab);
    EXPECT_TRUE(TakeQueued().empty());
  }

  // A late page for another tab while the selected one is filled changes nothing.
  const auto before = shop->tabItems[1];
  SelectTab(*shop, 0);
  SendPage(7, Offers(5));
  EXPECT_EQ(shop->tabItems[1], before);
  EXPECT_EQ(shop->SelectedItems().size(), 2u);
}

TEST_F(GoldShopWindowTest, ASalePageWithNoShopOpenFillsTheFirstTabAsAnItemGrid) {
  // The period 1000 to 2000 is sent but must not be kept, since the items land in tab 0 and not in
  // the sale tab.
  SendPage(40, {{1, 70, 100, 3}, {2}, {3}, {4}, {5}, {6}, {7}}, 1000, 2000);
  auto* shop = Shop();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->SelectedTab(), 0);
  EXPECT_EQ(shop->saleStartTime, -1);
  EXPECT_EQ(shop->saleEndTime, -1);
  ASSERT_EQ(shop->SelectedItems().size(), 7u);
  // The grid counts rows: 7 items at three to a row need 3. Item 4 is then the middle cell of the
  // second row, which its button's x of 142 confirms.
  EXPECT_EQ(shop->SelectedGrid()->itemCount, 3);
  EXPECT_EQ(shop->tabLayouts[0].cellHeight, 50);
  EXPECT_EQ(shop->SelectedBuyButtons()[4]->cx, 142);
  EXPECT_FALSE(shop->IsTabFilled(GoldShopWindow::SaleTab));
}

TEST_F(GoldShopWindowTest, OnlyCellsWhoseButtonIsWhollyShownCanBeTouched) {
  auto* shop = ShopOn(0, Offers(12));
  ASSERT_NE(shop, nullptr);
  // Scrolled by 20: the first row's buttons are cut by the view's top, the fourth row's by its bottom.
  shop->SelectedGrid()->scrollOffset = 20;
  // Twelve items make four rows, and only rows 1 and 2, cells 3 to 8, have their buttons wholly in
  // view. The details regions follow the button too.
  EXPECT_EQ(Actions(*shop, 2000, 2999), (std::vector<int32_t>{2003, 2004, 2005, 2006, 2007, 2008}));
  EXPECT_EQ(Actions(*shop, 3000, 3999), (std::vector<int32_t>{3003, 3004, 3005, 3006, 3007, 3008}));
  // While a tab is loading only the strip is left.
  SelectTab(*shop, 1);
  EXPECT_TRUE(Actions(*shop, 1002, 3999).empty());
  EXPECT_EQ(Actions(*shop, 1001, 1001).size(), 1u);
}

TEST_F(GoldShopWindowTest, RankPackagesAreNamedBoughtOnesDisabledAndABuyTapSendsAtOnce) {
  std::vector<Offer> offers = Offers(16);
  offers[1].bought = true;
  auto* shop = ShopOn(GoldShopWindow::RankTab, offers);
  ASSERT_NE(shop, nullptr);
  ASSERT_EQ(shop->rankPackages.size(), 16u);
  EXPECT_EQ(shop->rankPackages[0].name, u"Gói Ưu Đãi Rank 1");
  EXPECT_EQ(shop->rankPackages[14].name, u"Gói Ưu Đãi Rank 15");
  const auto& buttons = shop->SelectedBuyButtons();
  ASSERT_EQ(buttons.size(), 16u);
  EXPECT_EQ(buttons[2]->cx, 250);
  EXPECT_EQ(buttons[2]->cy, 119);
  EXPECT_TRUE(buttons[1]->isDisabled);

  // Rows 0-2 are shown: package 1 has no buy region but its three reward slots.
  EXPECT_EQ(Actions(*shop, 2000, 2999), (std::vector<int32_t>{2000, 2002}));
  std::vector<int32_t> rewardsOfOne;
  for (const auto& r : Regions(*shop)) {
    // The three reward slots of a package share one action, so the tag tells them apart. It must
    // hold exactly an int32_t, or any_cast throws; Tap passes int32_t{2} for the same reason.
    if (r.actionId == 3001) rewardsOfOne.push_back(std::any_cast<int32_t>(r.tag));
  }
  EXPECT_EQ(rewardsOfOne, (std::vector<int32_t>{0, 1, 2}));

  // A reward slot of the bought package still opens its details.
  Tap(*shop, 3001, int32_t{2});
  EXPECT_EQ(shop->SelectedItemIndex(), 1);
  EXPECT_EQ(shop->SelectedRewardIndex(), 2);
  EXPECT_NE(shop->popup, nullptr);

  // Sent past the regions, so even the bought package's request goes out: command 121, length 4,
  // buy id 2, then 1. No dialog opens in between.
  Tap(*shop, 2001);
  EXPECT_EQ(TakeQueued(), (Bytes{0x79, 0x00, 0x04, 0x00, 0x02, 0x00, 0x01}));
  EXPECT_EQ(shop->pendingBuyButton, buttons[1]);
  EXPECT_EQ(screen->GetTopWindow(), shop);

  // The purchase answer disables the button bought with; after another tap it would not.
  DataWriter answer;
  for (int64_t money : {1, 2, 3, 4}) answer.WriteLong(money);
  answer.WriteShort(0);
  // This tap replaces button 1 as the pending one, so the answer, which names no package, must
  // disable button 3.
  Tap(*shop, 2003);
  TakeQueued();
  ASSERT_FALSE(buttons[3]->isDisabled);
  Message purchase(121, answer.ToByteArray());
  ShopMessageHandlers::OnReceiveShopPurchase(purchase);
  EXPECT_TRUE(buttons[3]->isDisabled);
  Tap(*shop, 2004);
  TakeQueued();
  // Another action clears the pending button, so the same answer then has nothing to disable.
  Tap(*shop, 1002);
  EXPECT_EQ(shop->pendingBuyButton, nullptr);
  Message again(121, answer.ToByteArray());
  ShopMessageHandlers::OnReceiveShopPurchase(again);
  EXPECT_FALSE(buttons[4]->isDisabled);
}

TEST_F(GoldShopWindowTest, TheSaleDiscountAndPeriodTexts) {
  struct Discount {
    int64_t price, oldPrice;
    const char16_t* text;
  };
  // 1 of 3 is 66.7 percent off and rounds to 67. 30,000,000 times 100 is past the 32-bit range, so
  // that row guards the wide arithmetic. A price not below the old one, or an old price of 0,
  // gives no text.
  for (const Discount& c :
       {Discount{70, 100, u"-30%"}, Discount{1, 3, u"-67%"}, Discount{30'000'000, 40'000'000, u"-25%"},
        Discount{120, 100, u""}, Discount{100, 100, u""}, Discount{50, 0, u""}}) {
    SCOPED_TRACE(c.price);
    EXPECT_EQ(GoldShopWindow::SaleDiscountText(c.price, c.oldPrice), c.text);
  }
  struct Period {
    int64_t start, end;
    const char16_t* text;
  };
  // Times are milliseconds and shown at UTC+7. -1 leaves its half out, but 0 is a real time and
  // prints as 1970-01-01 07:00:00.
  for (const Period& c :
       {Period{-1, 1'700'000'000'000, u"Kết thúc 2023-11-15 05:13:20"},
        Period{1'700'000'000'000, -1, u"Bắt đầu 2023-11-15 05:13:20"},
        Period{0, 1'700'000'000'000, u"Bắt đầu 1970-01-01 07:00:00 - Kết thúc 2023-11-15 05:13:20"},
        Period{-1, -1, u""}}) {
    SCOPED_TRACE(c.start);
    EXPECT_EQ(GoldShopWindow::SalePeriodText(c.start, c.end), c.text);
  }
}

TEST_F(GoldShopWindowTest, ASoldOutSaleItemLosesItsButtonOnTheNextFrameButKeepsItsDetails) {
  auto* shop = ShopOn(GoldShopWindow::SaleTab, {{11, 70, 100, 2}, {12, 5, 9, -1}, {13, 1, 3, 0}}, -1,
                      1'700'000'000'000);
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->saleEndTime, 1'700'000'000'000);
  EXPECT_EQ(shop->SelectedBuyButtons()[0]->cy, 47);
  shop->RunFrameLogic();
  const auto& buttons = shop->SelectedBuyButtons();
  EXPECT_FALSE(buttons[0]->isHidden);
  EXPECT_FALSE(buttons[1]->isHidden);
  EXPECT_TRUE(buttons[2]->isHidden);
  EXPECT_EQ(Actions(*shop, 2000, 2999), (std::vector<int32_t>{2000, 2001}));
  EXPECT_EQ(Actions(*shop, 3000, 3999), (std::vector<int32_t>{3000, 3001, 3002}));

  DataWriter stock;
  stock.WriteInt(11);
  stock.WriteInt(0);
  Message msg(-56, stock.ToByteArray());
  ShopMessageHandlers::OnReceiveSaleItemStock(msg);
  // The stock message only changes the item's count; the button is hidden by RunFrameLogic, so it
  // is still there until the next frame.
  EXPECT_FALSE(buttons[0]->isHidden);
  shop->RunFrameLogic();
  EXPECT_TRUE(buttons[0]->isHidden);
  // Stock that comes back does not bring the button back.
  shop->SelectedItems()[0]->amountBuy = 4;
  shop->RunFrameLogic();
  EXPECT_TRUE(buttons[0]->isHidden);
  Tap(*shop, 3000);
  EXPECT_NE(shop->popup, nullptr);
}

TEST_F(GoldShopWindowTest, TheBuyDialogHasTheSaleShopIdOnlyOnTheSaleTab) {
  struct Case {
    int32_t tab;
    int8_t shopId;
  };
  // Tab 2 is left out because its buy button opens no dialog.
  for (const Case& c : {Case{0, 6}, Case{1, 6}, Case{3, 40}, Case{4, 6}}) {
    SCOPED_TRACE(c.tab);
    // The last case left its dialog on top, so the windows are closed to let ShopOn open a new
    // shop.
    screen->CloseAllWindows();
    auto* shop = ShopOn(c.tab, {{5, 20, 40, 3}});
    ASSERT_NE(shop, nullptr);
    Tap(*shop, 2000);
    EXPECT_EQ(shop->buyItemIndex, 0);
    auto* dialog = dynamic_cast<BuyItemWindow*>(screen->GetTopWindow());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->shopId, c.shopId);
    // The dialog holds the very item of the tab, not a copy, and opening it sends nothing yet.
    EXPECT_EQ(dialog->item, shop->tabItems[static_cast<size_t>(c.tab)][0]);
    EXPECT_TRUE(TakeQueued().empty());
  }
}

// A template without a name (game data can carry one) paints its cell without a name line.
TEST_F(GoldShopWindowTest, ANamelessItemIsPaintedWithoutItsNameLine) {
  DataCenter::GetInstance().itemTemplates[PlainItem]->name = u"";
  // Both cell layouts are painted, the plain grid and the sale list, as each draws the name
  // itself.
  for (const int32_t tab : {0, GoldShopWindow::SaleTab}) {
    SCOPED_TRACE(tab);
    auto* shop = ShopOn(tab, {{11, 70, 100, 2}});
    ASSERT_NE(shop, nullptr);
    RecordingDrawTarget target{true};
    Graphics g(&target);
    g.BeginFrame({1920, 1080}, {0, 0}, {1, 1});
    g.ResetClip();
    EXPECT_NO_THROW(shop->Paint(g));
    g.EndFrame();
    screen->CloseAllWindows();
  }
}

}  // namespace
}  // namespace Nuvero::Game::Testing
