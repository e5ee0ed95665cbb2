// The whole client in the sample village with the test server's combine and exchange desk: the
// server hands out the elder's kit and opens the combine window (function -13) and then the
// exchange window (function -12); pieces are chosen through the item popup's "Chọn" by the debug
// bridge, previewed, agreed to and answered. Both work tabs, painted by their retained views, are
// compared with committed pictures and with the windows' own painting.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "features/SampleVillageFixture.h"
#include "features/crafting/DoiDoWindow.h"
#include "features/crafting/GhepDoWindow.h"
#include "game/GameScreen.h"
#include "testserver/CombineExchangeDesk.h"
#include "testserver/ItemEvents.h"
#include "ui/ScreenNotices.h"
#include "ui/ScrollView.h"

namespace Nuvero::Testing {
namespace {

using Game::DoiDoWindow;
using Game::GhepDoWindow;
using Tools::CombineExchangeDesk;

class CombineExchangeClientTest : public SampleVillageFixture {
 protected:
  void SetUp() override {
    SampleVillageFixture::SetUp();
    server.AddResponder(&CombineExchangeDesk::Answer);
  }
  template <class TWindow>
  TWindow* Top() const {
    return dynamic_cast<TWindow*>(Screen()->topWindow);
  }
  // The kit's goods as the served world has them: the iron sword, the crystal and the 7x sword.
  static void AddGoods() {
    auto& templates = DataCenter::GetInstance().itemTemplates;
    if (templates.size() <= static_cast<size_t>(CombineExchangeDesk::SwordOf7x))
      templates.resize(static_cast<size_t>(CombineExchangeDesk::SwordOf7x) + 1);
    const auto& wooden = *templates.at(CombineExchangeDesk::WoodenSword);
    for (const auto& [id, name] : {std::pair{CombineExchangeDesk::IronSword, u"Kiếm sắt"},
                                   std::pair{CombineExchangeDesk::SwordOf7x, u"Kiếm 7x"}}) {
      auto sword = std::make_shared<Game::ItemTemplate>(wooden);
      sword->id = id;
      sword->name = name;
      templates[static_cast<size_t>(id)] = sword;
    }
    auto crystal = std::make_shared<Game::ItemTemplate>(CombineExchangeDesk::Crystal);
    crystal->type = 30;
    crystal->isXepChong = true;
    crystal->gioiTinh = 2;
    crystal->idIcon = 4102;
    crystal->name = u"Tinh thể";
    templates[static_cast<size_t>(CombineExchangeDesk::Crystal)] = crystal;
  }
  void SendKit(const std::string& opening) {
    std::istringstream kit("0/w/35 0/w/36 0/w/37 160/w/38 611/20/39 611/15/40");
    const auto bagItems = Tools::ItemEvents::Frame("bagitems", kit);
    ASSERT_TRUE(bagItems.has_value());
    ASSERT_TRUE(server.Send(*bagItems));
    const auto open = CombineExchangeDesk::EventFrame(opening);
    ASSERT_TRUE(open.has_value());
    ASSERT_TRUE(server.Send(*open));
  }
  template <class TWindow>
  static void Press(TWindow& window, int32_t action) {
    window.OnClick(Game::TouchRegion(action, 0, 0, 0, 0, nullptr, &window), 0, 0);
  }
  // Says yes to the question over `window`.
  template <class TWindow>
  void Agree(TWindow& window, int32_t yesAction) {
    auto* question = Screen()->topWindow;
    ASSERT_NE(question, &window);
    question->OnClick(Game::TouchRegion(yesAction, 0, 0, 0, 0, nullptr, question), 0, 0);
  }
};

TEST_F(CombineExchangeClientTest, BothWindowsOpenPreviewAndAreAnsweredByTheServer) {
  ASSERT_TRUE(EnterTheVillage());
  LeaveTheGuidedTasks();
  AddGoods();
  WarmUpIcons();

  // The combine: the main piece is previewed; the count button takes the next two wooden swords
  // from the front of the bag (the sample bag's own, cells 0 and 3).
  SendKit("combineopen");
  ASSERT_TRUE(
      FrameUntil([&] { return Top<GhepDoWindow>() != nullptr && Player()->arrItemBag.at(40) != nullptr; }));
  auto* combine = Top<GhepDoWindow>();
  EXPECT_EQ(combine->tiLe.size(), 3u);
  seen = server.Frames().size();
  ChooseFromBag<GhepDoWindow>(35, 174);
  EXPECT_EQ(Requests({-123}, 1), (std::vector<std::string>{"85 00 04 F4 00 00 23"}));
  ASSERT_TRUE(FrameUntil([&] { return combine->soMonCo == 3 && combine->previewItem != nullptr; }));
  Press(*combine, GhepDoWindow::CMD_SO_MON + 1);
  EXPECT_EQ(combine->PlacedCount(), 3);
  Game::ToastMessage::GetInstance().Clear();
  SettleIcons();
  ExpectViewMatchesItsPictureAndTheWindow(*combine, "combine_tab.png");
  Press(*combine, GhepDoWindow::CMD_GHEP);
  Agree(*combine, GhepDoWindow::CMD_XAC_NHAN);
  EXPECT_EQ(Requests({-123}, 1), (std::vector<std::string>{"85 00 0B F3 03 00 00 23 00 00 00 00 00 03"}));
  ASSERT_TRUE(FrameUntil([&] { return combine->isCombineDone; }));
  EXPECT_TRUE(combine->thanhCong);
  EXPECT_NE(Player()->arrItemBag[35], nullptr);
  EXPECT_EQ(Player()->arrItemBag[0], nullptr);
  EXPECT_EQ(Player()->arrItemBag[3], nullptr);
  EXPECT_NE(Player()->arrItemBag[36], nullptr);
  Screen()->CloseWindow(combine);

  // The exchange: the wooden sword is refused with the server's text, the iron sword previewed.
  SendKit("exchangeopen");
  ASSERT_TRUE(
      FrameUntil([&] { return Top<DoiDoWindow>() != nullptr && Player()->arrItemBag.at(37) != nullptr; }));
  auto* exchange = Top<DoiDoWindow>();
  Player()->bac = 5000;
  Game::ToastMessage::GetInstance().Clear();
  ChooseFromBag<DoiDoWindow>(36, 177);
  ASSERT_TRUE(
      FrameUntil([&] { return exchange->mainItem == nullptr && Player()->arrItemBag.at(36) != nullptr; }));
  ASSERT_FALSE(Game::ToastMessage::GetInstance().queue.empty());
  EXPECT_EQ(Game::ToastMessage::GetInstance().queue.back()->text, CombineExchangeDesk::RefusedPreview);
  seen = server.Frames().size();
  ChooseFromBag<DoiDoWindow>(38, 177);
  EXPECT_EQ(Requests({-123}, 1), (std::vector<std::string>{"85 00 04 F5 00 00 26"}));
  ASSERT_TRUE(FrameUntil([&] { return exchange->previewItem != nullptr; }));
  EXPECT_EQ(exchange->TongTinhThach(), 35);
  Game::ToastMessage::GetInstance().Clear();
  SettleIcons();
  // The result slot stands at a third of a shot pixel: its sides fall a pixel apart in the layers.
  ExpectViewMatchesItsPictureAndTheWindow(*exchange, "exchange_tab.png",
                                          {{501, 232, 5, 70, "the result slot's left side"},
                                           {567, 232, 5, 70, "the result slot's right side"}});
  Press(*exchange, DoiDoWindow::CMD_DOI);
  Agree(*exchange, DoiDoWindow::CMD_XAC_NHAN);
  EXPECT_EQ(Requests({-123}, 1), (std::vector<std::string>{"85 00 0B F6 03 00 00 26 00 00 27 00 00 28"}));
  ASSERT_TRUE(FrameUntil([&] { return exchange->isExchangeDone; }));
  ASSERT_NE(Player()->arrItemBag[38], nullptr);
  EXPECT_EQ(Player()->arrItemBag[38]->id, CombineExchangeDesk::SwordOf7x);
  EXPECT_EQ(Player()->arrItemBag[39], nullptr);
  EXPECT_EQ(Player()->arrItemBag[40], nullptr);
}

}  // namespace
}  // namespace Nuvero::Testing
