// The whole client in the sample village with the test server's market: the HUD's market button
// opens the market, whose pages the server sends; a listing is bought and a bag item put up for
// sale. Both inner tabs of the market, shown through the market's retained view, are compared with
// committed pictures and with the window's own painting; so is a storage chest that keeps money.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Utils.h"
#include "data/Item.h"
#include "data/MarketListing.h"
#include "features/SampleVillageFixture.h"
#include "features/shops/MarketWindow.h"
#include "features/shops/StorageChestWindow.h"
#include "game/GameScreen.h"
#include "testserver/AccountWorld.h"
#include "testserver/MarketDesk.h"
#include "ui/ComboBox.h"
#include "ui/OptionList.h"
#include "ui/ScreenNotices.h"
#include "ui/TabBar.h"
#include "ui/TextBox.h"
#include "views/UguiViews.h"

namespace Nuvero::Testing {
namespace {

class MarketClientTest : public SampleVillageFixture {
 protected:
  void SetUp() override {
    SampleVillageFixture::SetUp();
    // The listings last from the client's clock, so the pictures keep their remaining time.
    market.SetClock([] { return Game::Utils::Time() / 1000; });
    server.AddResponder([this](const ClientFrame& frame) { return market.Answer(frame); });
  }
  void TearDown() override {
    Game::UguiViews::SetEnabled(true);
    SampleVillageFixture::TearDown();
  }
  Game::MarketWindow* Market() const { return dynamic_cast<Game::MarketWindow*>(Screen()->topWindow); }
  void Click(Game::UiContainer& window, int32_t action) {
    window.OnClick(Game::TouchRegion(action, 0, 0, 0, 0, nullptr, &window), 0, 0);
  }
  bool ToastShows(const std::u16string& text) const {
    for (const auto& entry : Game::ToastMessage::GetInstance().queue) {
      if (entry->text == text) return true;
    }
    return false;
  }

  // The top edge of the inner buy / sell strip is cut a pixel apart in the two layers.
  static inline const Allowed InnerStripEdge{255, 124, 772, 8, "the inner strip's top edge"};

  Tools::MarketDesk market{Tools::AccountWorld::SampleMoney[0], Tools::AccountWorld::SampleMoney[1]};
};

TEST_F(MarketClientTest, TheHudOpensTheMarketAListingIsBoughtAndABagItemListed) {
  ASSERT_TRUE(EnterTheVillage());
  LeaveTheGuidedTasks();
  WarmUpIcons();
  seen = server.Frames().size();
  Screen()->OnAction(1035, {}, nullptr);
  EXPECT_EQ(Requests({101, 100}, 2), (std::vector<std::string>{"65 00 04 00 00 00 00", "64 00 00"}));
  ASSERT_TRUE(FrameUntil([&] { return Market() != nullptr && Market()->listings.size() == 2; }));
  Settle();
  EXPECT_EQ(Game::UguiViews::BoundViewOf(Market())->ViewName(), "Nuvero Market");
  ExpectViewMatchesItsPictureAndTheWindow(*Market(), "market_buy.png", {InnerStripEdge});

  // The first listing, asked about and agreed to.
  auto* shown = Market();
  Click(*shown, Game::MarketWindow::FirstRowButtonAction);
  auto* question = Screen()->topWindow;
  ASSERT_NE(question, shown);
  // The question's agree button: the question leaves, then the market hears the answer.
  question->OnClick(Game::TouchRegion(Game::MarketWindow::ConfirmBuyAction, 0, 0, 0, 0, nullptr, question), 0,
                    0);
  ASSERT_EQ(Market(), shown);
  EXPECT_EQ(Requests({98}, 1), (std::vector<std::string>{"62 00 08 00 00 00 00 00 00 00 4D"}));
  ASSERT_TRUE(FrameUntil([&] { return Player()->bac == Tools::AccountWorld::SampleMoney[0] - 5000; }));
  ASSERT_TRUE(
      FrameUntil([&] { return Market()->listings.size() == 2 && Market()->listings[0]->listingId == 78; }));

  // A bag item the market takes goes into the sell slot, as the item popup's choice puts it.
  auto& bag = Player()->arrItemBag;
  size_t cell = 0;
  while (cell < bag.size() && !(bag[cell] && Game::MarketWindow::CanSell(*bag[cell]))) ++cell;
  ASSERT_LT(cell, bag.size());
  Market()->sellItem = bag[cell];
  bag[cell] = nullptr;
  Market()->marketTabs->SelectTab(1);
  Market()->BindCurrentList();
  Market()->sellPriceInput->SetText(u"5000");
  Market()->comboBoxes[1]->SetSelectedIndex(2);
  Settle();
  ExpectViewMatchesItsPictureAndTheWindow(*Market(), "market_sell.png", {InnerStripEdge});
  Click(*Market(), Game::MarketWindow::SellAction);
  EXPECT_EQ(Requests({99}, 1).size(), 1u);
  ASSERT_TRUE(FrameUntil([&] { return ToastShows(u"Vật phẩm đã được gởi bán."); }));
  EXPECT_EQ(Market()->sellItem, nullptr);
  ASSERT_TRUE(FrameUntil([&] { return Market()->ownListings.size() == 1; }));
  EXPECT_EQ(Market()->ownListings[0]->price, 5000);

  // The server opens the chest with the money it keeps in place of the market.
  Screen()->CloseAllWindows();
  Game::ToastMessage::GetInstance().Clear();
  ASSERT_TRUE(server.Send(Tools::MarketDesk::ChestFrame(true)));
  ASSERT_TRUE(
      FrameUntil([&] { return dynamic_cast<Game::StorageChestWindow*>(Screen()->topWindow) != nullptr; }));
  auto* chest = dynamic_cast<Game::StorageChestWindow*>(Screen()->topWindow);
  EXPECT_TRUE(chest->hasStoredCurrency);
  EXPECT_EQ(chest->storedSilver, 2750000);
  EXPECT_EQ(chest->StorageGrid()->itemCount, 3);
  Settle();
  ExpectMatchesFixture("storage_chest_money.png");
}

}  // namespace
}  // namespace Nuvero::Testing
