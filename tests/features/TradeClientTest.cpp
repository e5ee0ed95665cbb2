// The whole client in the sample village with the test server's trade partner: Sasuke invites,
// both sides lock, both agree and the trade is done; then the locked-silver orders open. The trade
// tab with both offers locked and the order list are compared with committed pictures.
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
#include "ui/MessageDialog.h"
#include "ui/ScreenNotices.h"
#include "ui/TextBox.h"

namespace Nuvero::Testing {
namespace {

class TradeClientTest : public SampleVillageFixture {
 protected:
  void SetUp() override {
    SampleVillageFixture::SetUp();
    server.AddResponder([this](const ClientFrame& frame) { return trades.Answer(frame); });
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
  Click(*dialog, Game::TradeSilverWindow::ConfirmAction);
  EXPECT_EQ(Top<Game::TradeWindow>(), trade);
  trade->SelectTab(Game::TradeWindow::TradeTab);
  Click(*trade, Game::TradeWindow::LockAction);
  EXPECT_EQ(Requests({82}, 1), std::vector<std::string>{"52 00 07 00 00 03 E8 01 00 01"});
  ASSERT_TRUE(FrameUntil([&] { return trade->partnerTradeState == Game::TradeWindow::OfferLocked; }));
  // The wait is the device clock's: it is taken as over, so the picture shows "Đồng ý".
  trade->agreeEnableTime = Game::Utils::Time();
  Settle();
  ExpectMatchesFixture("trade_both_locked.png");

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
  Settle();
  ExpectMatchesFixture("locked_silver_orders.png");
}

}  // namespace
}  // namespace Nuvero::Testing
