// The whole client in the sample village with the test server's shop counter: the HUD's shop
// button asks for the gold page and the counter's answer opens the gold shop; each further tab
// asks for its page once; on the rank tab a buy button buys its package at once and the counter's
// purchase answer disables it. Tabs 0, 2 and 3 are compared with committed pictures, shown by the
// retained view and by the window's own painting. Then the server opens the top-up points page,
// whose claim button sends the claim and leaves the page open.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "features/ShopVillageFixture.h"
#include "features/shops/GoldShopWindow.h"
#include "features/shops/TopUpPointsWindow.h"
#include "testserver/TopUpPointsDesk.h"
#include "ui/Button.h"
#include "ui/ScreenNotices.h"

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
  // The buy buttons' pictures are cut a pixel apart in the two layers.
  ExpectViewMatchesItsPictureAndTheWindow(*Shop(), "gold_shop_gold.png",
                                          {{330, 240, 672, 66, "the buy buttons' pictures"}});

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
  ExpectViewMatchesItsPictureAndTheWindow(*Shop(), "gold_shop_sale.png");

  ShowTab(Game::GoldShopWindow::RankTab, 3);
  Settle();
  ExpectViewMatchesItsPictureAndTheWindow(*Shop(), "gold_shop_rank.png",
                                          {{586, 369, 264, 78, "the second package's reward slot pictures"}});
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

  // The top-up points page over the shop.
  Screen()->CloseAllWindows();
  Game::ToastMessage::GetInstance().Clear();
  ASSERT_TRUE(server.Send(Tools::TopUpPointsDesk::PageFrame(1234567)));
  const auto page = [&] { return dynamic_cast<Game::TopUpPointsWindow*>(Screen()->topWindow); };
  ASSERT_TRUE(FrameUntil([&] { return page() != nullptr; }, 120));
  Settle();
  ExpectViewMatchesItsPictureAndTheWindow(*page(), "top_up_points.png",
                                          {{970, 121, 70, 70, "the close button's picture"}});
  seen = server.Frames().size();
  Call("/click?text=Nh%E1%BA%ADn%20th%C6%B0%E1%BB%9Fng");
  EXPECT_EQ(Requests({-123}, 1), (std::vector<std::string>{"85 00 01 AD"}));
  EXPECT_NE(page(), nullptr);
}

}  // namespace
}  // namespace Nuvero::Testing
