// The shop pages of command 122: both layouts into GameScreen.shopItems, the window each page goes
// to, and the food purchase and equipment sale waiting for a shop.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/DataWriter.h"
#include "core/Message.h"
#include "core/NamedSignals.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "features/quests/QuestMessageHandlers.h"
#include "features/shops/BuyItemWindow.h"
#include "features/shops/ShopWindows.h"
#include "game/GameWorldFixture.h"
#include "screens/SettingsTab.h"
#include "ui/Button.h"
#include "ui/OptionList.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "ui/TouchRegion.h"

namespace Nuvero::Game::Testing {
namespace {

class ShopListPagesTest : public GameWorldFixture {
 protected:
  void SetUp() override {
    GameWorldFixture::SetUp();
    NamedSignals::ResetForTests();
    DataCenter::GetInstance().SetScreen(screen);
    Player()->arrItemBag.assign(10, nullptr);
  }
  void TearDown() override {
    NamedSignals::ResetForTests();
    DataCenter::GetInstance().SetScreen(nullptr);
    GameWorldFixture::TearDown();
  }

  void Send(int32_t id, DataWriter& body) {
    Bytes payload{static_cast<uint8_t>(static_cast<int8_t>(id))};
    const auto rest = body.ToByteArray();
    payload.insert(payload.end(), rest.begin(), rest.end());
    Message msg(122, payload);
    QuestMessageHandlers::OnReceiveOpenFunc(msg);
  }
  // An element page of that many items of template `templateId`, buy ids from 1.
  void SendElementPage(int32_t id, int32_t element, int32_t count, int16_t templateId = PlainItem) {
    DataWriter body;
    body.WriteByte(element);
    body.WriteShort(count);
    for (int32_t i = 0; i < count; ++i) {
      body.WriteShort(i + 1);
      body.WriteShort(templateId);
      body.WriteLong(-1);
      body.WriteUTF(u"");
      for (int32_t p = 0; p < 6; ++p) body.WriteInt(100 + p);
    }
    Send(id, body);
  }
  static void WriteListRecord(DataWriter& body, int32_t idBuy, int16_t templateId) {
    body.WriteShort(idBuy);
    body.WriteShort(templateId);
    body.WriteBoolean(false);
    body.WriteLong(-1);
    body.WriteUTF(u"");
    for (int32_t p = 0; p < 5; ++p) body.WriteInt(10 * (p + 1));
  }
  // A list page of items with these buy ids.
  void SendListPage(int32_t id, const std::vector<int32_t>& buyIds, int16_t templateId = PlainItem) {
    DataWriter body;
    body.WriteShort(static_cast<int32_t>(buyIds.size()));
    for (const int32_t idBuy : buyIds) {
      WriteListRecord(body, idBuy, templateId);
      if (id == 40) {
        body.WriteInt(900);
        body.WriteInt(3);
      }
    }
    if (id == 40) {
      body.WriteLong(1000);
      body.WriteLong(2000);
    }
    Send(id, body);
  }
  // What the client sent, less the bag report every bag-tab window makes when it opens.
  Bytes SentRequests() {
    const Bytes all = TakeQueued();
    Bytes kept;
    for (size_t i = 0; i + 3 <= all.size();) {
      const size_t end = i + 3 + (static_cast<size_t>(all[i + 1]) << 8 | all[i + 2]);
      if (all[i] != BagReport)
        kept.insert(kept.end(), all.begin() + static_cast<std::ptrdiff_t>(i),
                    all.begin() + static_cast<std::ptrdiff_t>(std::min(end, all.size())));
      i = end;
    }
    return kept;
  }
  static constexpr uint8_t BagReport = 0xC8;

  ShopWindow* TopShop() const { return dynamic_cast<ShopWindow*>(screen->GetTopWindow()); }
  GoldShopWindow* TopGoldShop() const { return dynamic_cast<GoldShopWindow*>(screen->GetTopWindow()); }
};

TEST_F(ShopListPagesTest, AnElementPageOpensTheShopOfItsTitleOnTheElementsTab) {
  SendElementPage(22, 3, 2);
  auto* shop = TopShop();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->tabs->labels[0], u"Áo");
  EXPECT_EQ(shop->SelectedCategory(), 2);
  ASSERT_EQ(shop->tabItems[2].size(), 2u);
  for (const auto& item : screen->shopItems) {
    EXPECT_TRUE(item->isLock);
    EXPECT_EQ(item->he, 3);
    EXPECT_EQ(item->moneyNew, 105);
  }
  EXPECT_EQ(shop->tabItems[2][0], screen->shopItems[0]);

  struct Case {
    int32_t id;
    const char16_t* title;
    bool locked;
  };
  for (const Case& c : {Case{33, u"Mizukage", false}, Case{35, u"Hiền Nhân", true}}) {
    SCOPED_TRACE(c.id);
    screen->CloseAllWindows();
    SendElementPage(c.id, 1, 1);
    ASSERT_NE(TopShop(), nullptr);
    EXPECT_EQ(TopShop()->tabs->labels[0], c.title);
    EXPECT_EQ(screen->shopItems[0]->isLock, c.locked);
  }

  // An element outside one to five opens nothing and leaves the last page.
  screen->CloseAllWindows();
  SendElementPage(22, 6, 1);
  EXPECT_EQ(screen->GetTopWindow(), screen.get());
  EXPECT_EQ(screen->shopItems.size(), 1u);
  EXPECT_TRUE(Logged("element 6"));
  // Element 0 is the weapons' single silver tab.
  SendElementPage(8, 0, 1);
  ASSERT_NE(TopShop(), nullptr);
  EXPECT_EQ(TopShop()->tabLabels.size(), 1u);
  // Awaited by auto-play: the page fills the list and opens nothing.
  screen->CloseAllWindows();
  NamedSignals::Get("OpenFunc9")->isWait = true;
  SendElementPage(9, 2, 3);
  EXPECT_EQ(screen->GetTopWindow(), screen.get());
  EXPECT_EQ(screen->shopItems.size(), 3u);
}

TEST_F(ShopListPagesTest, APageGoesToTheShopOnTopOnlyWhenItShowsThatShopType) {
  SendListPage(0, {1});
  auto* pharmacy = TopShop();
  ASSERT_NE(pharmacy, nullptr);
  EXPECT_EQ(pharmacy->tabs->labels[0], u"Dược phẩm");
  EXPECT_EQ(pharmacy->tabShopTypes, (std::vector<int8_t>{0, 1}));
  // The grocery's page opens a grocery, not the pharmacy's tab.
  SendListPage(2, {4, 5});
  auto* grocery = TopShop();
  ASSERT_NE(grocery, nullptr);
  EXPECT_NE(grocery, pharmacy);
  EXPECT_EQ(grocery->shopType, 2);
  EXPECT_EQ(grocery->tabs->labels[0], u"Tạp hóa");
  // Type 3 is the grocery's second tab: the open grocery takes it once that tab is selected and
  // empty (the selected tab, filled, keeps its page).
  SendListPage(3, {6});
  EXPECT_EQ(TopShop(), grocery);
  EXPECT_FALSE(grocery->isTabFilled[1]);
}

TEST_F(ShopListPagesTest, TheGoldShopPages) {
  // Without a gold shop a new one opens with the page in its first tab.
  SendListPage(6, {1, 2});
  auto* gold = TopGoldShop();
  ASSERT_NE(gold, nullptr);
  EXPECT_EQ(gold->tabItems[0].size(), 2u);

  // The rank packages sorted by buy id, their rewards and flags along.
  DataWriter rank;
  rank.WriteShort(3);
  for (const int32_t idBuy : {7, 3, 5}) {
    WriteListRecord(rank, idBuy, PlainItem);
    rank.WriteBoolean(idBuy == 3);
    for (int32_t r = 0; r < 3; ++r) {
      rank.WriteShort(PlainItem);
      rank.WriteBoolean(false);
      rank.WriteLong(-1);
      rank.WriteInt(idBuy * 10 + r);
      rank.WriteShort(0);
    }
  }
  // A tab's page fills it while it is the selected, still empty tab.
  gold->tabBar->SelectTab(GoldShopWindow::RankTab);
  gold->RequestSelectedTabItems();
  Send(39, rank);
  ASSERT_EQ(screen->shopItems.size(), 3u);
  EXPECT_EQ(screen->shopItems[0]->idBuy, 3);
  EXPECT_EQ(screen->shopItems[1]->idBuy, 5);
  EXPECT_EQ(screen->shopItems[2]->idBuy, 7);
  ASSERT_EQ(gold->rankPackages.size(), 3u);
  ASSERT_EQ(gold->rankPackages[0].items.size(), 3u);
  EXPECT_EQ(gold->rankPackages[0].items[2]->GetAmount(), 32);
  EXPECT_EQ(gold->rankPackages[2].items[0]->GetAmount(), 70);
  std::vector<bool> bought;
  for (const auto& package : gold->rankPackages) bought.push_back(package.isBuyDisabled);
  EXPECT_EQ(bought, (std::vector<bool>{true, false, false}));
  EXPECT_EQ(gold->tabItems[2].size(), 3u);

  // The sale page brings its times to the shop on top with tab 3.
  gold->tabBar->SelectTab(GoldShopWindow::SaleTab);
  gold->RequestSelectedTabItems();
  SendListPage(40, {9});
  EXPECT_EQ(gold->saleStartTime, 1000);
  EXPECT_EQ(gold->saleEndTime, 2000);
  ASSERT_EQ(gold->tabItems[3].size(), 1u);
  EXPECT_EQ(gold->tabItems[3][0]->amountBuy, 3);
  EXPECT_EQ(gold->tabItems[3][0]->moneyOld, 900);

  // Awaited by auto-play: the page stays in the list, nothing opens.
  screen->CloseAllWindows();
  auto signal = NamedSignals::Get("OpenFunc105");
  signal->isWait = true;
  SendListPage(105, {4});
  EXPECT_EQ(screen->GetTopWindow(), screen.get());
  ASSERT_EQ(screen->shopItems.size(), 1u);
  EXPECT_TRUE(screen->shopItems[0]->isLucDao);
  EXPECT_TRUE(signal->signaled);
}

TEST_F(ShopListPagesTest, AWaitingFoodPurchaseBuysTheFoodOfThePlayersLevelBand) {
  DataCenter::GetInstance().exps.assign(100, 1);
  Player()->exp = 37;
  DataCenter::GetInstance().itemTemplates[Food]->levelNeed = 35;
  struct Case {
    int32_t freeCells;
    uint8_t quantity;
  };
  for (const Case& c : {Case{5, 3}, Case{0, 1}, Case{2, 2}}) {
    SCOPED_TRACE(c.freeCells);
    screen->CloseAllWindows();
    Player()->arrItemBag.assign(10, std::make_shared<Item>(PlainItem));
    for (int32_t i = 0; i < c.freeCells; ++i) Player()->arrItemBag[static_cast<size_t>(i)] = nullptr;
    SettingsTab::pendingAutoBuyFood = true;
    TakeQueued();
    DataWriter body;
    body.WriteShort(2);
    WriteListRecord(body, 11, PlainItem);
    WriteListRecord(body, 12, Food);
    Send(4, body);
    EXPECT_FALSE(SettingsTab::pendingAutoBuyFood);
    EXPECT_EQ(SentRequests(), (Bytes{0x79, 0x00, 0x04, 0x00, 0x0C, 0x00, c.quantity}));
  }
  // No food of the band: nothing is bought, the flag is spent all the same.
  DataCenter::GetInstance().itemTemplates[Food]->levelNeed = 30;
  screen->CloseAllWindows();
  SettingsTab::pendingAutoBuyFood = true;
  TakeQueued();
  SendListPage(4, {12}, Food);
  EXPECT_FALSE(SettingsTab::pendingAutoBuyFood);
  EXPECT_EQ(SentRequests(), Bytes{});
}

TEST_F(ShopListPagesTest, AWaitingSaleSellsThePlainMainEquipmentAndClosesTheShopSoon) {
  Player()->arrItemBag.assign(4, nullptr);
  auto weapon = std::make_shared<Item>(Weapon);
  weapon->index = 1;
  Player()->arrItemBag[1] = weapon;
  auto potion = std::make_shared<Item>(HpPotion);
  potion->index = 2;
  Player()->arrItemBag[2] = potion;
  SettingsTab::pendingAutoSell = true;
  TakeQueued();
  SendListPage(0, {1});
  EXPECT_FALSE(SettingsTab::pendingAutoSell);
  EXPECT_EQ(screen->closeFeatureWindowCountdown, 10);
  const Bytes sent = SentRequests();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent[0], 119);
  // An element page never runs it.
  SettingsTab::pendingAutoSell = true;
  SendElementPage(22, 1, 1);
  EXPECT_TRUE(SettingsTab::pendingAutoSell);
}

// The shop window a page opens: its title, categories and the one filled, and what choosing
// another category asks for.
TEST_F(ShopListPagesTest, APageOpensItsCategoryAndAnotherCategoryAsksForItsPage) {
  struct Case {
    const char* name;
    std::function<void()> send;
    std::u16string title;
    std::vector<std::u16string> labels;
    int32_t opened;
    size_t items;
    int32_t chosen;
    Bytes asked;
  };
  const std::vector<std::u16string> elements{u"Lôi", u"Thổ", u"Thủy", u"Hỏa", u"Phong"};
  const std::vector<Case> cases{
      {"pharmacy in locked silver",
       [this] {
         SendListPage(1, {1, 2});
       },
       u"Dược phẩm",
       {u"Bạc", u"Bạc khóa"},
       1,
       2,
       0,
       Bytes{0x7A, 0x00, 0x01, 0x00}},
      {"weapons of water", [this] { SendElementPage(8, 3, 2); }, u"Binh khí", elements, 2, 2, 0,
       Bytes{0x7A, 0x00, 0x02, 0x08, 0x01}},
      {"weapons without an element",
       [this] { SendElementPage(8, 0, 2); },
       u"Binh khí",
       {u"Bạc"},
       0,
       2,
       0,
       Bytes{}},
      {"outfits' pets",
       [this] { SendListPage(37, {1}); },
       u"Ngoại trang",
       {u"Áo choàng", u"Tanto", u"Bí kíp", u"Thú nuôi", u"Cải trang"},
       3,
       1,
       1,
       Bytes{0x7A, 0x00, 0x01, 0x1E}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    screen->CloseAllWindows();
    c.send();
    auto* shop = TopShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->tabs->labels[0], c.title);
    EXPECT_EQ(shop->tabLabels, c.labels);
    EXPECT_EQ(shop->SelectedCategory(), c.opened);
    EXPECT_FALSE(shop->IsCategoryLoading());
    EXPECT_EQ(shop->CategoryItems().size(), c.items);
    TakeQueued();
    shop->categoryTabs->tabStrip->selectedIndex = c.chosen;
    shop->OnClick(TouchRegion(ShopWindow::CategoryStripAction, 0, 0, 0, 0, nullptr, shop), 0, 0);
    EXPECT_EQ(shop->SelectedCategory(), c.chosen);
    EXPECT_EQ(SentRequests(), c.asked);
    EXPECT_EQ(shop->IsCategoryLoading(), !c.asked.empty());
  }
  // The page asked for fills the chosen category; a filled category is never asked for again.
  SendListPage(30, {5, 6, 7});
  ASSERT_NE(TopShop(), nullptr);
  EXPECT_EQ(TopShop()->CategoryItems().size(), 3u);
  EXPECT_EQ(TopShop()->shopType, 30);
  TopShop()->categoryTabs->tabStrip->selectedIndex = 3;
  TopShop()->OnClick(TouchRegion(ShopWindow::CategoryStripAction, 0, 0, 0, 0, nullptr, TopShop()), 0, 0);
  EXPECT_EQ(SentRequests(), Bytes{});
  EXPECT_EQ(TopShop()->shopType, 37);
}

TEST_F(ShopListPagesTest, SevenItemsMakeThreeRowsAndAnEmptyPageAnEmptyFilledGrid) {
  SendListPage(0, {1, 2, 3, 4, 5, 6, 7});
  auto* shop = TopShop();
  ASSERT_NE(shop, nullptr);
  const auto grid = shop->CategoryGrid();
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->itemCount, 3);
  const auto& buttons = shop->CategoryBuyButtons();
  ASSERT_EQ(buttons.size(), 7u);
  for (int32_t k = 0; k < 7; ++k) {
    EXPECT_EQ(buttons[static_cast<size_t>(k)]->cx, (k % 3) * 96 + 40) << k;
    EXPECT_EQ(buttons[static_cast<size_t>(k)]->cy, (k / 3) * 50 + 14) << k;
    EXPECT_EQ(buttons[static_cast<size_t>(k)]->style, -3) << k;  // priced in gold first
  }
  screen->CloseAllWindows();
  SendListPage(2, {});
  ASSERT_NE(TopShop(), nullptr);
  EXPECT_TRUE(TopShop()->IsTabFilled(0));
  EXPECT_TRUE(TopShop()->CategoryItems().empty());
  ASSERT_NE(TopShop()->CategoryGrid(), nullptr);
  EXPECT_EQ(TopShop()->CategoryGrid()->itemCount, 0);
}

TEST_F(ShopListPagesTest, OnlyCellsWhoseBuyButtonIsWhollyInsideTheGridAreTouchable) {
  SendListPage(0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
  auto* shop = TopShop();
  ASSERT_NE(shop, nullptr);
  const auto grid = shop->CategoryGrid();
  const auto touchable = [&] {
    std::vector<TouchRegion> regions;
    shop->CreateTouchRegions(regions);
    std::vector<int32_t> cells;
    for (const auto& r : regions) {
      if (r.actionId >= ShopWindow::FirstBuyAction && r.actionId < ShopWindow::FirstSlotAction) {
        const int32_t k = r.actionId - ShopWindow::FirstBuyAction;
        cells.push_back(k);
        // The slot region of the same cell: 28 x 28, left of the button.
        const auto slot = std::find_if(regions.begin(), regions.end(), [&](const TouchRegion& s) {
          return s.actionId == ShopWindow::FirstSlotAction + k;
        });
        EXPECT_NE(slot, regions.end());
        if (slot == regions.end()) continue;
        EXPECT_EQ(slot->left, r.left - 35);
        EXPECT_EQ(slot->top, r.top - 9);
        EXPECT_EQ(slot->right - slot->left, 28);
      }
    }
    return cells;
  };
  // Rows 0-2 fill the 150-high view; row 3 is below it.
  EXPECT_EQ(touchable(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
  // Scrolled by 20: the first row's buttons are partly above the view, the last row's still below.
  grid->scrollOffset = 20;
  EXPECT_EQ(touchable(), (std::vector<int32_t>{3, 4, 5, 6, 7, 8}));
  grid->scrollOffset = 50;
  EXPECT_EQ(touchable(), (std::vector<int32_t>{3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

TEST_F(ShopListPagesTest, ASlotOpensTheItemsDetailsAndABuyButtonTheBuyDialogOfTheShopType) {
  UseTestFonts();
  SendListPage(1, {21, 22});
  auto* shop = TopShop();
  ASSERT_NE(shop, nullptr);
  shop->OnClick(TouchRegion(ShopWindow::FirstSlotAction + 1, 0, 0, 0, 0, nullptr, shop), 0, 0);
  EXPECT_EQ(shop->SelectedItemIndex(), 1);
  EXPECT_NE(shop->popup, nullptr);
  shop->OnClick(TouchRegion(ShopWindow::FirstBuyAction + 1, 0, 0, 0, 0, nullptr, shop), 0, 0);
  EXPECT_EQ(shop->SelectedItemIndex(), -1);
  EXPECT_EQ(shop->buyItemIndex, 1);
  auto* dialog = dynamic_cast<BuyItemWindow*>(screen->GetTopWindow());
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->item, shop->CategoryItems()[1]);
  EXPECT_EQ(dialog->shopId, 1);
  // A button past the items does nothing.
  screen->CloseWindow(dialog);
  shop->OnClick(TouchRegion(ShopWindow::FirstBuyAction + 2, 0, 0, 0, 0, nullptr, shop), 0, 0);
  EXPECT_EQ(screen->GetTopWindow(), shop);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
