// The whole client in the sample village with the test server's refining desk: the server hands
// out the enchanting kit and opens the enchanting window with its guide (function 127); the sword
// and the stones are chosen through the item popup's "Chọn" by the debug bridge, the enchant is
// agreed to and answered. The filled page and the shown result are compared with committed
// pictures and, through the enchanting view, with the window's own painting.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "data/DataCenter.h"
#include "data/ItemTemplate.h"
#include "features/SampleVillageFixture.h"
#include "features/crafting/TinhLuyenWindow.h"
#include "game/GameScreen.h"
#include "testserver/ItemEvents.h"
#include "testserver/RefineDesk.h"
#include "testserver/WorldEvents.h"
#include "ui/ScreenNotices.h"
#include "ui/TouchRegion.h"
#include "ui/UiContainer.h"

namespace Nuvero::Testing {
namespace {

using Game::TinhLuyenWindow;
using Tools::RefineDesk;

class TinhLuyenClientTest : public SampleVillageFixture {
 protected:
  void SetUp() override {
    SampleVillageFixture::SetUp();
    server.AddResponder([this](const ClientFrame& frame) { return desk.Answer(frame); });
  }
  TinhLuyenWindow* Enchanting() const { return dynamic_cast<TinhLuyenWindow*>(Screen()->topWindow); }
  // The kit's goods as the served world has them: the iron sword beside the wooden sword, the
  // refine stone.
  static void AddRefineGoods() {
    auto& templates = Game::DataCenter::GetInstance().itemTemplates;
    if (templates.size() <= static_cast<size_t>(TinhLuyenWindow::ID_DA_TINH_LUYEN))
      templates.resize(static_cast<size_t>(TinhLuyenWindow::ID_DA_TINH_LUYEN) + 1);
    auto sword = std::make_shared<Game::ItemTemplate>(*templates.at(0));
    sword->id = RefineDesk::IronSword;
    sword->name = u"Kiếm sắt";
    templates[RefineDesk::IronSword] = sword;
    auto stone = std::make_shared<Game::ItemTemplate>(TinhLuyenWindow::ID_DA_TINH_LUYEN);
    stone->type = 30;
    stone->isXepChong = true;
    stone->gioiTinh = 2;
    stone->idIcon = 4102;
    stone->name = u"Đá tinh luyện";
    templates[TinhLuyenWindow::ID_DA_TINH_LUYEN] = stone;
  }
  void Press(Game::UiContainer& window, int32_t action) {
    window.OnClick(Game::TouchRegion(action, 0, 0, 0, 0, nullptr, &window), 0, 0);
  }
  // The view against its committed picture and the window's own painting, outside the upgrade
  // glows of the +14 sword and its preview, which move on with every painting.
  void ExpectViewMatchesOutsideTheGlows(const Game::UiContainer& window, const std::string& name) {
    const std::vector<Allowed> glow = {{280, 205, 80, 80, "the sword's moving upgrade glow"},
                                       {780, 205, 80, 80, "the preview's moving upgrade glow"}};
    int w = 0, h = 0;
    const auto pixels = ShotOf(host, name, w, h);
    const auto diff = DifferenceFromFixtureOutside(name, pixels, w, h, glow);
    ASSERT_TRUE(diff.has_value()) << name;
    EXPECT_LE(diff->pixels, VillageShotPixelsOff(w, h)) << name;
    ExpectViewMatchesTheWindow(window, name, glow);
  }

  RefineDesk desk;
};

TEST_F(TinhLuyenClientTest, TheServerOpensTheWindowAndAnEnchantIsChosenSentAndAnswered) {
  ASSERT_TRUE(EnterTheVillage());
  LeaveTheGuidedTasks();
  AddRefineGoods();
  WarmUpIcons();
  std::istringstream kit("160/w14:159,1/4 658/3/9");
  const auto bagItems = Tools::ItemEvents::Frame("bagitems", kit);
  ASSERT_TRUE(bagItems.has_value());
  ASSERT_TRUE(server.Send(*bagItems));
  ASSERT_TRUE(server.Send(Tools::WorldMessages::OpenFunc(127, {0, 0, 1, 'G'})));
  ASSERT_TRUE(FrameUntil([&] { return Enchanting() != nullptr && Player()->arrItemBag.at(9) != nullptr; }));
  auto* window = Enchanting();
  EXPECT_EQ(window->guide, u"G");
  ChooseFromBag(*window, 4, 150);
  ChooseFromBag(*window, 9, 150);
  window->SelectTab(0);
  Game::ToastMessage::GetInstance().Clear();
  Settle();
  ASSERT_NE(window->previewItem, nullptr);
  // Through its retained view, as the window paints itself.
  ExpectViewMatchesOutsideTheGlows(*window, "enchant_filled.png");

  seen = server.Frames().size();
  Press(*window, TinhLuyenWindow::CMD_LAM_PHEP);
  auto* question = Screen()->topWindow;
  ASSERT_NE(question, window);
  Press(*question, TinhLuyenWindow::CMD_CONFIRM);
  EXPECT_EQ(Requests(
                [](const ClientFrame& f) {
                  return f.cmd == RefineDesk::General && f.Sub() == RefineDesk::EnchantSub;
                },
                1),
            (std::vector<std::string>{"85 00 08 F0 02 00 00 04 00 00 09"}));
  ASSERT_TRUE(FrameUntil([&] { return Enchanting() != nullptr && Enchanting()->isEnchantDone; }));
  EXPECT_EQ(window->ketQua, TinhLuyenWindow::KQ_THANH_CONG);
  ASSERT_NE(Player()->arrItemBag[4], nullptr);
  EXPECT_EQ(Player()->arrItemBag[4]->level, 15);
  EXPECT_EQ(Player()->arrItemBag[9], nullptr);
  // The success line shows in 7 ticks of every 20.
  ASSERT_TRUE(FrameUntil([&] { return Game::DataCenter::GetInstance().gameTick % 20 == 15; }));
  Game::ToastMessage::GetInstance().Clear();
  ExpectViewMatchesOutsideTheGlows(*window, "enchant_result.png");
}

}  // namespace
}  // namespace Nuvero::Testing
