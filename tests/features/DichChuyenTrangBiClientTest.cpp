// The whole client in the sample village with the test server's transfer desk: the server hands
// out the elder's transfer kit and opens the transfer window (function 85); the pieces and the
// talisman are chosen through the item popup's "Chọn" by the debug bridge, the transfer is agreed
// to and answered. The equipment tab and the transfer tab are compared with committed pictures.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "data/Caption.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "features/SampleVillageFixture.h"
#include "features/crafting/DichChuyenTrangBiWindow.h"
#include "game/GameScreen.h"
#include "testserver/ItemEvents.h"
#include "testserver/TransferDesk.h"
#include "testserver/WorldEvents.h"
#include "ui/OptionList.h"
#include "ui/ScreenNotices.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"

namespace Nuvero::Testing {
namespace {

using Game::DichChuyenTrangBiWindow;
using Tools::TransferDesk;

class DichChuyenTrangBiClientTest : public SampleVillageFixture {
 protected:
  void SetUp() override {
    SampleVillageFixture::SetUp();
    server.AddResponder([this](const ClientFrame& frame) { return desk.Answer(frame); });
  }
  DichChuyenTrangBiWindow* Transfer() const {
    return dynamic_cast<DichChuyenTrangBiWindow*>(Screen()->topWindow);
  }
  // The kit's goods as the served world has them: the iron sword beside the wooden sword, the
  // three talismans.
  static void AddTransferGoods() {
    auto& templates = DataCenter::GetInstance().itemTemplates;
    if (templates.size() <= static_cast<size_t>(TransferDesk::IronSword))
      templates.resize(static_cast<size_t>(TransferDesk::IronSword) + 1);
    auto sword = std::make_shared<Game::ItemTemplate>(*templates.at(TransferDesk::WoodenSword));
    sword->id = TransferDesk::IronSword;
    sword->name = u"Kiếm sắt";
    sword->levelNeed = 5;
    templates[TransferDesk::IronSword] = sword;
    for (const int16_t id :
         {TransferDesk::MediumTalisman, TransferDesk::AdvancedTalisman, TransferDesk::PlainTalisman}) {
      auto talisman = std::make_shared<Game::ItemTemplate>(id);
      talisman->type = 25;
      talisman->isXepChong = true;
      talisman->gioiTinh = 2;
      talisman->idIcon = 4102;
      talisman->name = u"Bùa Dịch Chuyển";
      templates[static_cast<size_t>(id)] = talisman;
    }
  }
  void ChooseFromBag(size_t cell) {
    auto* window = Transfer();
    ASSERT_NE(window, nullptr);
    SampleVillageFixture::ChooseFromBag(*window, cell, 116);
  }

  TransferDesk desk;
};

TEST_F(DichChuyenTrangBiClientTest, TheServerOpensTheWindowAndATransferIsChosenSentAndAnswered) {
  ASSERT_TRUE(EnterTheVillage());
  LeaveTheGuidedTasks();
  AddTransferGoods();
  WarmUpIcons();
  std::istringstream kit("0/w5/30 160/w/31 159/3/32 157/1/33 158/1/34");
  const auto bagItems = Tools::ItemEvents::Frame("bagitems", kit);
  ASSERT_TRUE(bagItems.has_value());
  ASSERT_TRUE(server.Send(*bagItems));
  ASSERT_TRUE(server.Send(Tools::WorldMessages::OpenFunc(85, {})));
  ASSERT_TRUE(FrameUntil([&] { return Transfer() != nullptr && Player()->arrItemBag.at(34) != nullptr; }));
  auto* window = Transfer();
  window->SelectTab(Game::EquipBagTabWindow::EquipmentTab);
  EXPECT_EQ(window->tabs->labels.at(0), Game::Localization::Caption::transfer);
  // The kit's arrival notice goes before the pictures.
  Game::ToastMessage::GetInstance().Clear();
  SettleIcons();
  ExpectMatchesFixture("transfer_equipment_tab.png");

  ChooseFromBag(30);
  ChooseFromBag(31);
  ChooseFromBag(32);
  EXPECT_EQ(window->transferItems[0]->level, 5);
  EXPECT_EQ(window->transferItems[1]->id, TransferDesk::IronSword);
  EXPECT_EQ(window->transferItems[2]->amount, 1);
  EXPECT_EQ(Player()->arrItemBag[32]->amount, 2);
  window->SelectTab(0);
  Game::ToastMessage::GetInstance().Clear();
  Settle();
  // The source piece's upgrade glow moves on with every painting, so it stands elsewhere in the
  // later picture.
  ExpectViewMatchesItsPictureAndTheWindow(*window, "transfer_tab.png",
                                          {{490, 205, 80, 82, "the upgrade glow"}});

  seen = server.Frames().size();
  window->OnClick(Game::TouchRegion(DichChuyenTrangBiWindow::TransferAction, 0, 0, 0, 0, nullptr, window), 0,
                  0);
  auto* question = Screen()->topWindow;
  ASSERT_NE(question, window);
  question->OnClick(Game::TouchRegion(DichChuyenTrangBiWindow::ConfirmAction, 0, 0, 0, 0, nullptr, question),
                    0, 0);
  EXPECT_EQ(Requests({104}, 1), (std::vector<std::string>{"68 00 08 00 00 1E 00 00 1F 00 20"}));
  ASSERT_TRUE(FrameUntil([&] { return Transfer() != nullptr && Transfer()->isTransferDone; }));
  EXPECT_EQ(Player()->arrItemBag[30]->level, 0);
  EXPECT_EQ(Player()->arrItemBag[31]->level, 5);
  EXPECT_EQ(Player()->arrItemBag[32]->amount, 2);
  EXPECT_EQ(window->transferItems[1], Player()->arrItemBag[31]);

  Game::ToastMessage::GetInstance().Clear();
  window->OnClick(Game::TouchRegion(DichChuyenTrangBiWindow::TransferAction, 0, 0, 0, 0, nullptr, window), 0,
                  0);
  ASSERT_FALSE(Game::ToastMessage::GetInstance().queue.empty());
  EXPECT_EQ(Game::ToastMessage::GetInstance().queue.back()->text,
            Game::Localization::Caption::enhanceTransferred);
}

}  // namespace
}  // namespace Nuvero::Testing
