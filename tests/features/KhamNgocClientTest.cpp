// The whole client in the sample village with the test server's inlay desk: the server hands out
// the elder's inlay kit and opens the inlay window (function 87); the sword and the gems are
// chosen through the item popup's "Chọn" by the debug bridge, "Khảm" sends them and the desk's
// answer shows the new sword. The work tab is compared with a committed picture.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/ItemOption.h"
#include "data/ItemTemplate.h"
#include "features/SampleVillageFixture.h"
#include "features/crafting/KhamNgocWindow.h"
#include "game/GameScreen.h"
#include "testserver/InlayDesk.h"
#include "testserver/ItemEvents.h"
#include "testserver/WorldEvents.h"
#include "ui/ScreenNotices.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "ui/TouchRegion.h"
#include "world/CompositeEffect.h"

namespace Nuvero::Testing {
namespace {

using Game::KhamNgocWindow;
using Tools::InlayDesk;

class KhamNgocClientTest : public SampleVillageFixture {
 protected:
  void SetUp() override {
    SampleVillageFixture::SetUp();
    server.AddResponder([this](const ClientFrame& frame) { return desk.Answer(frame); });
  }
  KhamNgocWindow* Inlay() const { return dynamic_cast<KhamNgocWindow*>(Screen()->topWindow); }
  // The kit's goods as the served world has them: the iron sword, the fire gem and its option,
  // and the gem table where level L takes L gems.
  static void AddInlayGoods() {
    auto& data = Game::DataCenter::GetInstance();
    auto& templates = data.itemTemplates;
    if (templates.size() <= static_cast<size_t>(InlayDesk::FireGem))
      templates.resize(static_cast<size_t>(InlayDesk::FireGem) + 1);
    auto sword = std::make_shared<Game::ItemTemplate>(*templates.at(0));
    sword->id = InlayDesk::IronSword;
    sword->name = u"Kiếm sắt";
    sword->levelNeed = 5;
    templates[InlayDesk::IronSword] = sword;
    auto gem = std::make_shared<Game::ItemTemplate>(InlayDesk::FireGem);
    gem->type = KhamNgocWindow::GemTemplateType;
    gem->isXepChong = true;
    gem->gioiTinh = 2;
    gem->idIcon = 4102;
    gem->name = u"Ngọc Hỏa";
    templates[InlayDesk::FireGem] = gem;
    auto& options = data.itemOptionTemplates;
    if (options.size() <= static_cast<size_t>(InlayDesk::FireGemOption))
      options.resize(static_cast<size_t>(InlayDesk::FireGemOption) + 1);
    auto option = std::make_shared<Game::ItemOptionTemplate>(InlayDesk::FireGemOption);
    option->name = u"Tấn công (ngọc): +#";
    option->type = Game::ItemOptionTemplate::TypeGem;
    for (int32_t level = 1; level <= 18; ++level) option->strOption += u"10;";
    options[InlayDesk::FireGemOption] = option;
    data.ngocKhamUpgrade.clear();
    for (int32_t level = 0; level <= 18; ++level) data.ngocKhamUpgrade.push_back(level);
  }
  // The bag cell's item through the item popup's "Chọn".
  void ChooseFromBag(size_t cell) {
    auto* window = Inlay();
    ASSERT_NE(window, nullptr);
    SampleVillageFixture::ChooseFromBag(*window, cell, 145);
  }

  InlayDesk desk;
};

TEST_F(KhamNgocClientTest, TheServerOpensTheWindowAndAnInlayIsChosenSentAndAnswered) {
  ASSERT_TRUE(EnterTheVillage());
  LeaveTheGuidedTasks();
  AddInlayGoods();
  WarmUpIcons();
  std::istringstream kit("160/w/35 406/3/36 406/2/37");
  const auto bagItems = Tools::ItemEvents::Frame("bagitems", kit);
  ASSERT_TRUE(bagItems.has_value());
  ASSERT_TRUE(server.Send(*bagItems));
  ASSERT_TRUE(server.Send(Tools::WorldMessages::OpenFunc(87, {InlayDesk::StartExtraKinds})));
  ASSERT_TRUE(FrameUntil([&] { return Inlay() != nullptr && Player()->arrItemBag.at(37) != nullptr; }));
  auto* window = Inlay();
  EXPECT_EQ(window->extraGemSlots, InlayDesk::StartExtraKinds);

  ChooseFromBag(35);
  ChooseFromBag(36);
  ChooseFromBag(37);
  window->SelectTab(0);
  Game::ToastMessage::GetInstance().Clear();
  Settle();
  // Five gems reach level 2 (1 + 2) with two to spare.
  ASSERT_TRUE(window->InlayPreviewInfo().has_value());
  EXPECT_EQ(*window->InlayPreviewInfo(), (KhamNgocWindow::PreviewInfo{InlayDesk::FireGem, 0, 2, 3}));
  ASSERT_NE(window->equipItems[KhamNgocWindow::PreviewSlot], nullptr);
  ExpectViewMatchesItsPictureAndTheWindow(*window, "gem_inlay_tab.png");

  seen = server.Frames().size();
  window->OnClick(Game::TouchRegion(KhamNgocWindow::InlayAction, 0, 0, 0, 0, nullptr, window), 0, 0);
  EXPECT_EQ(Requests({InlayDesk::InlayCommand}, 1),
            (std::vector<std::string>{"D2 00 08 00 00 23 02 00 24 00 25"}));
  ASSERT_TRUE(FrameUntil([&] { return Inlay() != nullptr && Inlay()->blinkTimer > 0; }));
  EXPECT_EQ(Player()->arrItemBag[36], nullptr);
  EXPECT_EQ(Player()->arrItemBag[37], nullptr);
  const auto held = window->equipItems[KhamNgocWindow::EquipSlot];
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->strOptions, u"199,20,-1,2");
  EXPECT_EQ(Player()->arrItemBag[35], nullptr);
  EXPECT_GT(window->blinkTimer, 90);
  Screen()->CloseWindow(window);
  EXPECT_EQ(Player()->arrItemBag[35], held);
}

}  // namespace
}  // namespace Nuvero::Testing
