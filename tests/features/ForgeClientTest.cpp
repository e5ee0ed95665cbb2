// The whole client in the sample village with the test server's blacksmith: the server hands
// out the elder's kit and opens the enhancement window (function 82); the sword and two stones
// are chosen through the item popup's "Chọn", the enhancement is sent and answered. Then the
// stone combine window (function 81) combines a stack of nine stones into two. The work tabs
// of both windows are compared with committed pictures.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "features/SampleVillageFixture.h"
#include "features/crafting/CuongHoaWindow.h"
#include "features/crafting/GhepDaWindow.h"
#include "game/GameScreen.h"
#include "testserver/ForgeDesk.h"
#include "testserver/ItemEvents.h"
#include "testserver/WorldEvents.h"
#include "ui/ScreenNotices.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "world/Character.h"

namespace Nuvero::Testing {
namespace {

using Game::CuongHoaWindow;
using Game::GhepDaWindow;
using Tools::ForgeDesk;

class ForgeClientTest : public SampleVillageFixture {
 protected:
  void SetUp() override {
    SampleVillageFixture::SetUp();
    server.AddResponder([this](const ClientFrame& frame) { return desk.Answer(frame); });
  }
  template <class TWindow>
  TWindow* Top() const {
    return dynamic_cast<TWindow*>(Screen()->topWindow);
  }
  // The kit's goods and the tables as the served world has them.
  static void AddForgeGoods() {
    auto& data = DataCenter::GetInstance();
    auto& templates = data.itemTemplates;
    if (templates.size() <= static_cast<size_t>(ForgeDesk::Talisman))
      templates.resize(static_cast<size_t>(ForgeDesk::Talisman) + 1);
    const auto stack = [&templates](int16_t id, int8_t type, const std::u16string& name) {
      auto templ = std::make_shared<Game::ItemTemplate>(id);
      templ->type = type;
      templ->isXepChong = true;
      templ->gioiTinh = 2;
      templ->idIcon = 4102;
      templ->name = name;
      templates[static_cast<size_t>(id)] = templ;
    };
    stack(2, 21, u"Đá cường hóa cấp 3");
    stack(3, 21, u"Đá cường hóa cấp 4");
    stack(4, 21, u"Đá cường hóa cấp 5");
    stack(ForgeDesk::Talisman, 25, u"Bùa cường hóa");
    data.pointGhepDa = {10, 10, 50, 50, 200, 800};
    data.bacKhoaGhepDa = {100, 200, 300, 400, 500, 600};
    data.pointUpgradeVuKhi.assign(101, 100);
    data.bacKhoaUpgradeVuKhi.assign(101, 5000);
  }
  static void Press(Game::UiContainer& target, int32_t action) {
    target.OnClick(Game::TouchRegion(action, 0, 0, 0, 0, nullptr, &target), 0, 0);
  }

  ForgeDesk desk;
};

TEST_F(ForgeClientTest, ThePieceIsEnhancedAndTheStonesCombined) {
  ASSERT_TRUE(EnterTheVillage());
  LeaveTheGuidedTasks();
  AddForgeGoods();
  WarmUpIcons();
  Player()->bacKhoa = 1'000'000;
  std::istringstream kit("0/w1/35 2/6/36 3/2/37 162/1/38 2/9/39");
  const auto bagItems = Tools::ItemEvents::Frame("bagitems", kit);
  ASSERT_TRUE(bagItems.has_value());
  ASSERT_TRUE(server.Send(*bagItems));
  ASSERT_TRUE(server.Send(Tools::WorldMessages::OpenFunc(82, {})));
  ASSERT_TRUE(
      FrameUntil([&] { return Top<CuongHoaWindow>() != nullptr && Player()->arrItemBag.at(39) != nullptr; }));
  auto* enhance = Top<CuongHoaWindow>();
  EXPECT_EQ(enhance->tabs->labels.at(0), Game::Localization::Caption::blacksmithFunctions[1]);
  ChooseFromBag<CuongHoaWindow>(35, 112);
  ChooseFromBag<CuongHoaWindow>(37, 112);
  ChooseFromBag<CuongHoaWindow>(36, 112);
  EXPECT_EQ(enhance->enhanceItems[0]->level, 1);
  EXPECT_EQ(Player()->arrItemBag[37]->amount, 1);
  EXPECT_EQ(Player()->arrItemBag[36]->amount, 5);
  enhance->SelectTab(0);
  Game::ToastMessage::GetInstance().Clear();
  Settle();
  EXPECT_EQ(enhance->SuccessRate(), 100);
  // Through its retained view, as the window paints itself; the upgrade glow of the piece and its
  // preview moves on with every painting, so it stands elsewhere in the later picture.
  ExpectViewMatchesItsPictureAndTheWindow(*enhance, "enhance_tab.png",
                                          {{670, 195, 295, 95, "the upgrade glow"}});

  seen = server.Frames().size();
  Press(*enhance, CuongHoaWindow::EnhanceAction);
  EXPECT_EQ(Requests({107}, 1), (std::vector<std::string>{"6B 00 0A 00 00 23 FF FF 02 00 25 00 24"}));
  ASSERT_TRUE(FrameUntil([&] { return Top<CuongHoaWindow>() != nullptr && enhance->resultCode == 1; }));
  EXPECT_EQ(enhance->enhanceItems[0]->level, 2);
  EXPECT_EQ(Player()->arrItemBag[35], nullptr) << "the window holds the new piece";
  EXPECT_EQ(Player()->bacKhoa, 995'000);
  Screen()->CloseWindow(enhance);
  ASSERT_NE(Player()->arrItemBag[35], nullptr);
  EXPECT_EQ(Player()->arrItemBag[35]->level, 2);

  ASSERT_TRUE(server.Send(Tools::WorldMessages::OpenFunc(81, {})));
  ASSERT_TRUE(FrameUntil([&] { return Top<GhepDaWindow>() != nullptr; }));
  auto* combine = Top<GhepDaWindow>();
  ChooseFromBag<GhepDaWindow>(39, 110);
  combine->SelectTab(0);
  Game::ToastMessage::GetInstance().Clear();
  Settle();
  EXPECT_EQ(combine->ResultStoneCount(), 2);
  // Through its retained view, as the window paints itself.
  ExpectViewMatchesItsPictureAndTheWindow(*combine, "stone_combine_tab.png");

  seen = server.Frames().size();
  Press(*combine, GhepDaWindow::CombineAction);
  auto* question = Screen()->topWindow;
  ASSERT_NE(question, combine) << "the unlocked stones are asked about";
  Press(*question, GhepDaWindow::ConfirmAction);
  EXPECT_EQ(Requests({108}, 1), (std::vector<std::string>{"6C 00 04 01 01 00 27"}));
  ASSERT_TRUE(FrameUntil([&] { return Top<GhepDaWindow>() != nullptr && combine->resultItem != nullptr; }));
  EXPECT_EQ(combine->resultItem->id, 3);
  EXPECT_EQ(combine->resultItem->amount, 2);
  EXPECT_EQ(Player()->arrItemBag[39]->id, 3);
}

}  // namespace
}  // namespace Nuvero::Testing
