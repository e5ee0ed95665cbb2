// The whole client in the sample village with the test server's shop counter: a pharmacy page
// from the server opens the NPC shop, the bridge picks the silver category and buys a potion,
// and the counter's purchase answer closes the buy dialog and fills the bag. The shop and the buy
// dialog with its not-enough line are compared with committed pictures.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "features/ShopVillageFixture.h"
#include "features/shops/BuyItemWindow.h"
#include "features/shops/ShopWindows.h"
#include "testserver/AccountWorld.h"
#include "ui/TextBox.h"

namespace Nuvero::Testing {
namespace {

class ShopClientTest : public ShopVillageFixture {
 protected:
  Game::ShopWindow* Shop() const { return dynamic_cast<Game::ShopWindow*>(Screen()->topWindow); }
  Game::BuyItemWindow* BuyDialog() const { return dynamic_cast<Game::BuyItemWindow*>(Screen()->topWindow); }
  void Click(const std::string& target) {
    const auto click = Get("/click?" + target);
    ASSERT_EQ(click["ok"], true) << target << ": " << click;
  }
};

TEST_F(ShopClientTest, APharmacyPageOpensTheShopWhereThePlayerBuysAPotion) {
  ASSERT_TRUE(EnterTheVillage());
  LeaveTheGuidedTasks();
  WarmUpIcons();
  const auto page = Tools::ShopCounter::PageFrame(1);
  ASSERT_TRUE(page.has_value());
  ASSERT_TRUE(server.Send(*page));
  ASSERT_TRUE(FrameUntil([&] { return Shop() != nullptr; }));
  EXPECT_NE(Get("/state").dump().find("ShopWindow"), std::string::npos);
  EXPECT_EQ(Shop()->SelectedCategory(), 1);

  // The silver category asks for its page; the counter's page fills it.
  seen = server.Frames().size();
  Click("id=1001&item=0");  // "Bạc", the first of the category strip
  EXPECT_EQ(Requests({122}, 1), (std::vector<std::string>{"7A 00 01 00"}));
  ASSERT_TRUE(FrameUntil([&] {
    return Shop() && Shop()->SelectedCategory() == 0 && !Shop()->IsCategoryLoading() &&
           Shop()->CategoryItems().size() == 2;
  }));
  Settle();
  ExpectViewMatchesItsPictureAndTheWindow(*Shop(), "shop_pharmacy.png");

  // The sword in thousands is more than the player's silver: the not-enough line.
  Click("id=2001");
  ASSERT_TRUE(FrameUntil([&] { return BuyDialog() != nullptr; }));
  const auto set = Get("/settext?index=0&value=9999");
  ASSERT_EQ(set["ok"], true) << set;
  ASSERT_TRUE(FrameUntil([&] { return BuyDialog() && BuyDialog()->ShowsShortfallWarning(); }));
  Settle();
  ExpectViewMatchesItsPictureAndTheWindow(*BuyDialog(), "shop_buy_dialog_shortfall.png");
  Click("text=H%E1%BB%A7y");
  ASSERT_TRUE(FrameUntil([&] { return Shop() != nullptr; }));

  // A potion: the purchase goes out and the counter's answer closes the dialog.
  const int32_t before = Player()->arrItemBag[1] ? Player()->arrItemBag[1]->GetAmount() : 0;
  Click("id=2000");
  ASSERT_TRUE(FrameUntil([&] { return BuyDialog() != nullptr; }));
  seen = server.Frames().size();
  Click("text=X%C3%A1c+nh%E1%BA%ADn");
  EXPECT_EQ(Requests({121}, 1), (std::vector<std::string>{"79 00 04 00 01 00 01"}));
  ASSERT_TRUE(FrameUntil([&] { return Shop() != nullptr; }));
  ASSERT_NE(Player()->arrItemBag[1], nullptr);
  EXPECT_EQ(Player()->arrItemBag[1]->GetAmount(), before + 1);
  EXPECT_EQ(Player()->bac, Tools::AccountWorld::SampleMoney[0] - 50);
}

}  // namespace
}  // namespace Nuvero::Testing
