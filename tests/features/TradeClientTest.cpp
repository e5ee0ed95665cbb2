// The whole client in the sample village with the test server's trade partner: Sasuke invites,
// both sides lock, both agree and the trade is done; then the locked-silver orders open with their
// sell and buy dialogs. The silver dialog, the trade tab with both offers locked, the order list and
// the two dialogs are shown through their retained views and compared with committed pictures and
// with the windows' own painting.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Utils.h"
#include "data/Item.h"
#include "features/SampleVillageFixture.h"
#include "features/shops/LockedSilverTradeWindow.h"
#include "features/shops/TradeSilverWindow.h"
#include "features/shops/TradeWindow.h"
#include "game/GameScreen.h"
#include "testserver/AccountWorld.h"
#include "testserver/TradeDesk.h"
#include "ui/ComboBox.h"
#include "ui/MessageDialog.h"
#include "ui/ScreenNotices.h"
#include "ui/TextBox.h"
#include "views/UguiViews.h"

namespace Nuvero::Testing {
namespace {

class TradeClientTest : public SampleVillageFixture {
 protected:
  void SetUp() override {
    SampleVillageFixture::SetUp();
    server.AddResponder([this](const ClientFrame& frame) { return trades.Answer(frame); });
  }
  void TearDown() override {
    Game::UguiViews::SetEnabled(true);
    SampleVillageFixture::TearDown();
  }
  void ExpectView(const Game::UiContainer& window, const std::string& viewName, const std::string& picture) {
    Settle();
    const auto view = Game::UguiViews::BoundViewOf(&window);
    ASSERT_NE(view, nullptr) << picture;
    EXPECT_EQ(view->ViewName(), viewName);
    ExpectViewMatchesItsPictureAndTheWindow(window, picture);
  }
  template <class T>
  T* Top() const {
    return dynamic_cast<T*>(Screen()->topWindow);
  }
  static void Click(Game::UiContainer& window, int32_t action) {
    window.OnClick(Game::TouchRegion(action, 0, 0, 0, 0, nullptr, &window), 0, 0);
  }
  bool ToastShows(const std::u16string& text) const {
    for (const auto& entry : Game::ToastMessage::GetInstance().queue) {
      if (entry->text == text) return true;
    }
    return false;
  }

  Tools::TradeDesk trades;
};

TEST_F(TradeClientTest, ThePartnerInvitesBothLockAndAgreeAndTheOrdersOpen) {
  ASSERT_TRUE(EnterTheVillage());
  LeaveTheGuidedTasks();
  WarmUpIcons();
  seen = server.Frames().size();
  ASSERT_TRUE(server.Send(Tools::TradeDesk::InviteFrame(u"Sasuke")));
  ASSERT_TRUE(FrameUntil([&] { return Top<Game::MessageDialog>() != nullptr; }));
  auto* invitation = Top<Game::MessageDialog>();
  EXPECT_EQ(invitation->message, u"'Sasuke' muốn mời bạn giao dịch, bạn có đồng ý không?");
  Click(*invitation, 2998);
  EXPECT_EQ(Requests({85}, 1), std::vector<std::string>{"55 00 00"});
  ASSERT_TRUE(FrameUntil([&] { return Top<Game::TradeWindow>() != nullptr; }));
  auto* trade = Top<Game::TradeWindow>();
  EXPECT_EQ(trade->partnerName, u"Sasuke");

  // A potion stack of the bag (cell 1) into the offer, as the item popup's choice puts it, and
  // 1.000 silver through the silver dialog.
  auto& bag = Player()->arrItemBag;
  ASSERT_NE(bag[1], nullptr);
  trade->myOfferItems[0] = bag[1];
  bag[1] = nullptr;
  trade->SelectTab(trade->GetLastTabIndex());
  Click(*trade, Game::TradeWindow::SilverAction);
  auto* dialog = Top<Game::TradeSilverWindow>();
  ASSERT_NE(dialog, nullptr);
  dialog->amountInput->SetText(u"1000");
  ExpectView(*dialog, "Nuvero Trade Silver", "trade_silver_view.png");
  Click(*dialog, Game::TradeSilverWindow::ConfirmAction);
  EXPECT_EQ(Top<Game::TradeWindow>(), trade);
  trade->SelectTab(Game::TradeWindow::TradeTab);
  Click(*trade, Game::TradeWindow::LockAction);
  EXPECT_EQ(Requests({82}, 1), std::vector<std::string>{"52 00 07 00 00 03 E8 01 00 01"});
  ASSERT_TRUE(FrameUntil([&] { return trade->partnerTradeState == Game::TradeWindow::OfferLocked; }));
  // The wait is the device clock's: it is taken as over, so the picture shows "Đồng ý".
  trade->agreeEnableTime = Game::Utils::Time();
  ExpectView(*trade, "Nuvero Trade", "trade_both_locked.png");

  Click(*trade, Game::TradeWindow::LockAction);
  EXPECT_EQ(Requests({81}, 1), std::vector<std::string>{"51 00 00"});
  ASSERT_TRUE(FrameUntil([&] { return ToastShows(u"Giao dịch thành công."); }));
  EXPECT_EQ(Top<Game::TradeWindow>(), nullptr);
  EXPECT_EQ(Player()->bac, Tools::AccountWorld::SampleMoney[0] - 1000 + Tools::TradeDesk::PartnerSilver);
  EXPECT_EQ(bag[1] ? bag[1]->id : -1, 1);

  // The order list, with the three sample orders; no cancel followed the completed trade.
  Game::ToastMessage::GetInstance().Clear();
  ASSERT_TRUE(server.Send(Tools::TradeDesk::OrdersFrame(false, Tools::TradeDesk::SampleOrders())));
  ASSERT_TRUE(FrameUntil([&] { return Top<Game::LockedSilverTradeWindow>() != nullptr; }));
  EXPECT_EQ(Top<Game::LockedSilverTradeWindow>()->Orders().size(), 3u);
  EXPECT_TRUE(Requests({83}, 0).empty());
  auto* orders = Top<Game::LockedSilverTradeWindow>();
  ExpectView(*orders, "Nuvero Locked Silver Trade", "locked_silver_orders.png");

  // The sell dialog at 5.000.000 for "500 vàng", then the buy dialog.
  Click(*orders, Game::LockedSilverTradeWindow::SellAction);
  auto* sell = Top<Game::LockedSilverSellWindow>();
  ASSERT_NE(sell, nullptr);
  sell->amountInput->SetText(u"5000000");
  sell->goldAmountCombo->SetSelectedIndex(4);
  EXPECT_EQ(sell->PromptLines().at(8).text, u"- Tiêu hao 2.500.000.000 bạc khóa");
  ExpectView(*sell, "Nuvero Locked Silver Sell", "locked_silver_sell_view.png");
  Screen()->CloseWindow(sell);
  ASSERT_EQ(Top<Game::LockedSilverTradeWindow>(), orders);
  Click(*orders, Game::LockedSilverTradeWindow::BuyAction);
  auto* buy = Top<Game::LockedSilverBuyWindow>();
  ASSERT_NE(buy, nullptr);
  buy->amountInput->SetText(u"20");
  ExpectView(*buy, "Nuvero Locked Silver Buy", "locked_silver_buy_view.png");
}

}  // namespace
}  // namespace Nuvero::Testing
