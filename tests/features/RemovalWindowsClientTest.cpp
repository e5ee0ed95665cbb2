// The whole client in the sample village with the test server's removal desk: the server opens
// the gem removal window (function 90), the gem sword is chosen through the item popup's "Chọn"
// by the debug bridge, "Tách" is confirmed and sent, and the desk's answer shows the sword
// without its gems; then the enhancement removal window (function 84) does the same with the +5
// sword. Each answer is compared with a committed picture.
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
#include "features/crafting/TachCuongHoaWindow.h"
#include "features/crafting/TachNgocKhamWindow.h"
#include "game/GameScreen.h"
#include "testserver/ItemEvents.h"
#include "testserver/RemovalDesk.h"
#include "testserver/WorldEvents.h"
#include "ui/MessageDialog.h"
#include "ui/ScreenNotices.h"
#include "ui/TouchRegion.h"

namespace Nuvero::Testing {
namespace {

using Game::TachCuongHoaWindow;
using Game::TachNgocKhamWindow;
using Tools::RemovalDesk;

class RemovalWindowsClientTest : public SampleVillageFixture {
 protected:
  void SetUp() override {
    SampleVillageFixture::SetUp();
    server.AddResponder([this](const ClientFrame& frame) { return desk.Answer(frame); });
  }
  template <class TWindow>
  TWindow* Top() const {
    return dynamic_cast<TWindow*>(Screen()->topWindow);
  }
  // The kits' goods as the served world has them: the iron sword, the two gems and their
  // options, and the gem and enhancement tables.
  static void AddRemovalGoods() {
    auto& data = Game::DataCenter::GetInstance();
    auto& templates = data.itemTemplates;
    if (templates.size() <= 407) templates.resize(408);
    auto sword = std::make_shared<Game::ItemTemplate>(*templates.at(0));
    sword->id = RemovalDesk::IronSword;
    sword->name = u"Kiếm sắt";
    templates[RemovalDesk::IronSword] = sword;
    auto& options = data.itemOptionTemplates;
    if (options.size() <= 200) options.resize(201);
    for (const auto& [id, name, option] :
         {std::tuple{406, u"Ngọc Hỏa", 199}, std::tuple{407, u"Ngọc Thủy", 200}}) {
      auto gem = std::make_shared<Game::ItemTemplate>(id);
      gem->type = 32;
      gem->isXepChong = true;
      gem->gioiTinh = 2;
      gem->idIcon = 4102;
      gem->name = name;
      templates[static_cast<size_t>(id)] = gem;
      auto gemOption = std::make_shared<Game::ItemOptionTemplate>(option);
      gemOption->name = u"Ngọc: +#";
      gemOption->type = Game::ItemOptionTemplate::TypeGem;
      options[static_cast<size_t>(option)] = gemOption;
    }
    data.ngocKhamUpgrade.clear();
    for (int32_t level = 0; level <= 18; ++level) data.ngocKhamUpgrade.push_back(level);
    data.pointGhepDa = {10, 10, 50, 50};
    data.bacKhoaUpgradeVuKhi = {0};
    data.pointUpgradeVuKhi = {0};
    for (int32_t level = 1; level <= 10; ++level) {
      data.bacKhoaUpgradeVuKhi.push_back(15000 * level);
      data.pointUpgradeVuKhi.push_back(30 * level);
    }
  }
  void SendKit(const std::string& items) {
    std::istringstream kit(items);
    const auto bagItems = Tools::ItemEvents::Frame("bagitems", kit);
    ASSERT_TRUE(bagItems.has_value());
    ASSERT_TRUE(server.Send(*bagItems));
  }
  void Split(Game::EquipBagTabWindow* window, int32_t splitAction, int32_t confirmAction,
             const std::u16string& question) {
    window->OnClick(Game::TouchRegion(splitAction, 0, 0, 0, 0, nullptr, window), 0, 0);
    auto* dialog = dynamic_cast<Game::MessageDialog*>(Screen()->GetTopWindow());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->message, question);
    Screen()->CloseWindow(dialog);
    seen = server.Frames().size();
    window->OnClick(Game::TouchRegion(confirmAction, 0, 0, 0, 0, nullptr, window), 0, 0);
  }

  RemovalDesk desk;
};

TEST_F(RemovalWindowsClientTest, TheServerOpensEachWindowAndARemovalIsChosenSentAndAnswered) {
  ASSERT_TRUE(EnterTheVillage());
  LeaveTheGuidedTasks();
  AddRemovalGoods();
  WarmUpIcons();

  SendKit("160/w:199,30,-1,3;200,10,-1,1/38");
  ASSERT_TRUE(server.Send(Tools::WorldMessages::OpenFunc(90, {})));
  ASSERT_TRUE(FrameUntil([&] {
    const auto& sword = Player()->arrItemBag.at(38);
    return Top<TachNgocKhamWindow>() != nullptr && sword && !sword->strOptions.empty();
  }));
  auto* gems = Top<TachNgocKhamWindow>();
  ASSERT_NE(gems, nullptr);
  SampleVillageFixture::ChooseFromBag(*gems, 38, 147);
  gems->SelectTab(0);
  Settle();
  // Levels 3 and 1 return 0+1+2+3 and 0+1 gems.
  EXPECT_EQ(gems->GoldCost(), 7);
  Split(gems, TachNgocKhamWindow::SplitAction, TachNgocKhamWindow::ConfirmSplitAction,
        u"Tách ngọc khảm sẽ tiêu hao vàng theo cấp ngọc, tối đa 600 vàng. Bạn có muốn tiếp tục không?");
  EXPECT_EQ(Requests({RemovalDesk::GemCommand}, 1), (std::vector<std::string>{"D1 00 05 00 00 26 FF FF"}));
  ASSERT_TRUE(FrameUntil([&] { return gems->isSplitDone; }));
  ASSERT_NE(Player()->arrItemBag[38], nullptr);
  EXPECT_EQ(Player()->arrItemBag[38]->strOptions, u"");
  EXPECT_EQ(gems->equipItems[TachNgocKhamWindow::PreviewSlot], Player()->arrItemBag[38]);
  Game::ToastMessage::GetInstance().Clear();
  Settle();
  ExpectViewMatchesItsPictureAndTheWindow(*gems, "gem_removal_done.png");
  Screen()->CloseWindow(gems);

  SendKit("160/w5/39");
  ASSERT_TRUE(server.Send(Tools::WorldMessages::OpenFunc(84, {})));
  ASSERT_TRUE(
      FrameUntil([&] { return Top<TachCuongHoaWindow>() != nullptr && Player()->arrItemBag.at(39); }));
  auto* enhance = Top<TachCuongHoaWindow>();
  ASSERT_NE(enhance, nullptr);
  SampleVillageFixture::ChooseFromBag(*enhance, 39, 114);
  enhance->SelectTab(0);
  Game::ToastMessage::GetInstance().Clear();
  Settle();
  EXPECT_EQ(enhance->LockedSilverRefund(), 75000);
  // The piece's upgrade glow moves on with every painting, so it stands elsewhere in the later
  // picture.
  ExpectViewMatchesItsPictureAndTheWindow(*enhance, "enhance_removal_tab.png",
                                          {{672, 205, 80, 82, "the upgrade glow"}});
  Split(enhance, TachCuongHoaWindow::SplitAction, TachCuongHoaWindow::ConfirmSplitAction,
        u"Cấp cường hóa sẽ trở về +0 sau khi tách, bạn có muốn tiếp tục không?");
  EXPECT_EQ(Requests({RemovalDesk::EnhanceCommand}, 1), (std::vector<std::string>{"69 00 03 00 00 27"}));
  ASSERT_TRUE(FrameUntil([&] { return enhance->isSplitDone; }));
  ASSERT_NE(Player()->arrItemBag[39], nullptr);
  EXPECT_EQ(Player()->arrItemBag[39]->level, 0);
  EXPECT_EQ(enhance->equipItems[TachCuongHoaWindow::PreviewSlot], Player()->arrItemBag[39]);
}

}  // namespace
}  // namespace Nuvero::Testing
