// The whole client in the sample village with the test server's shop counter: the HUD's shop
// button asks for the gold page and the counter's answer opens the gold shop; each further tab
// asks for its page once; on the rank tab a buy button buys its package at once and the counter's
// purchase answer disables it. Tabs 0, 2 and 3 are compared with committed pictures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/ShopVillageFixture.h"
#include "features/shops/GoldShopWindow.h"
#include "ui/Button.h"

namespace Nuvero::Testing {
namespace {

class GoldShopClientTest : public ShopVillageFixture {
 protected:
  Game::GoldShopWindow* Shop() const { return dynamic_cast<Game::GoldShopWindow*>(Screen()->topWindow); }
  void Call(const std::string& route) {
    const auto answer = Get(route);
    ASSERT_EQ(answer["ok"], true) << route << ": " << answer;
  }
  // Selects a tab through the strip and waits until it is filled.
  void ShowTab(int32_t tab, size_t items) {
    Call("/click?id=1001&item=" + std::to_string(tab));
    ASSERT_TRUE(FrameUntil([&] {
      return Shop() && Shop()->SelectedTab() == tab && !Shop()->IsSelectedTabLoading() &&
             Shop()->SelectedItems().size() == items;
    })) << "tab "
        << tab;
  }
};

TEST_F(GoldShopClientTest, TheHudShopButtonOpensTheGoldShopWhoseTabsFillOnceAndWhoseRankDealsBuyAtOnce) {
  ASSERT_TRUE(EnterTheVillage());
  LeaveTheGuidedTasks();
  WarmUpIcons();

  // The shop button of the HUD's feature icons (the right column's second icon).
  seen = server.Frames().size();
  Call("/tap?x=380&y=39");
  EXPECT_EQ(Requests({122}, 1), (std::vector<std::string>{"7A 00 01 06"}));
  ASSERT_TRUE(FrameUntil([&] { return Shop() != nullptr && Shop()->SelectedItems().size() == 3; }));
  EXPECT_EQ(Shop()->SelectedTab(), 0);
  Settle();
  ExpectMatchesFixture("gold_shop_gold.png");

  // Every other tab asks for its page on its first selection, and only then.
  seen = server.Frames().size();
  ShowTab(1, 1);
  ShowTab(Game::GoldShopWindow::RankTab, 3);
  ShowTab(Game::GoldShopWindow::SaleTab, 3);
  ShowTab(4, 1);
  EXPECT_EQ(Requests({122}, 4),
            (std::vector<std::string>{"7A 00 01 07", "7A 00 01 27", "7A 00 01 28", "7A 00 01 69"}));
  seen = server.Frames().size();
  ShowTab(Game::GoldShopWindow::SaleTab, 3);
  Settle();
  ExpectMatchesFixture("gold_shop_sale.png");

  ShowTab(Game::GoldShopWindow::RankTab, 3);
  Settle();
  ExpectMatchesFixture("gold_shop_rank.png");
  EXPECT_EQ(Requests({122}, 0), std::vector<std::string>{});

  // The first package is bought already; the second buys at once and the answer disables it.
  const auto& buttons = Shop()->SelectedBuyButtons();
  ASSERT_EQ(buttons.size(), 3u);
  EXPECT_TRUE(buttons[0]->isDisabled);
  ASSERT_FALSE(buttons[1]->isDisabled);
  Call("/click?id=2001");
  EXPECT_EQ(Requests({121}, 1), (std::vector<std::string>{"79 00 04 00 7A 00 01"}));
  ASSERT_TRUE(FrameUntil([&] { return Shop() && Shop()->SelectedBuyButtons()[1]->isDisabled; }));
  EXPECT_FALSE(Shop()->SelectedBuyButtons()[2]->isDisabled);
}

}  // namespace
}  // namespace Nuvero::Testing
