// The whole client in the sample village with the test server's combine desk: the server hands
// out three wings and opens the wings combine window (function -66); the wings are chosen
// through the item popup's "Chọn" by the debug bridge, the combine is agreed to and answered.
// Then a Hokage piece and Byakugan gems go into the Byakugan upgrade window (function 66), which
// sends the upgrade and shows the answer. The work pages, and those of the tanto and costume
// combine windows, are compared with committed pictures and against the windows' own painting.
// Another run takes a Hokage shirt through the Sharingan upgrade window (function 65) and on
// through the six-paths window (function 100), its answered page compared with a picture.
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
#include "features/crafting/CombineWindows.h"
#include "features/crafting/HokageUpgradeWindows.h"
#include "game/GameScreen.h"
#include "testserver/CombineDesk.h"
#include "testserver/ItemEvents.h"
#include "testserver/WorldEvents.h"
#include "ui/ScreenNotices.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "views/UguiViews.h"

namespace Nuvero::Testing {
namespace {

using Game::ByakuganUpgradeWindow;
using Game::CombineWindow;
using Game::HokageUpgradeWindow;
using Game::LucDaoUpgradeWindow;
using Game::SharinganUpgradeWindow;
using Tools::CombineDesk;

constexpr int16_t SharinganGem = 565;
constexpr int16_t SageWeapon = 945;
constexpr int16_t SageGem = 353;
constexpr int16_t FirstTanto = 946;
// Not 948 or 949: those two are painted at level 19, and a costume of a level is not combined.
constexpr int16_t FirstCostume = 950;
constexpr size_t ShirtCell = 42;
constexpr size_t GemCell = 43;

class CombineClientTest : public SampleVillageFixture {
 protected:
  void SetUp() override {
    SampleVillageFixture::SetUp();
    server.AddResponder([this](const ClientFrame& frame) { return desk.Answer(frame); });
  }
  template <class TWindow>
  TWindow* Top() const {
    return dynamic_cast<TWindow*>(Screen()->topWindow);
  }
  // The kits' goods as the served world has them.
  static void AddCombineGoods() {
    auto& data = DataCenter::GetInstance();
    auto& templates = data.itemTemplates;
    if (templates.size() <= static_cast<size_t>(FirstCostume + 1))
      templates.resize(static_cast<size_t>(FirstCostume + 1) + 1);
    const auto gear = [&](int16_t id, int8_t type, int16_t levelNeed, std::u16string name) {
      auto templ = std::make_shared<Game::ItemTemplate>(id);
      templ->type = type;
      templ->levelNeed = levelNeed;
      templ->gioiTinh = 2;
      templ->idIcon = 4101;
      templ->name = std::move(name);
      templates[static_cast<size_t>(id)] = templ;
    };
    gear(CombineDesk::FirstWings, 18, 0, u"Cánh Phượng");
    gear(CombineDesk::FirstWings + 1, 18, 0, u"Cánh Thiên Thần");
    gear(CombineDesk::FirstWings + 2, 18, 0, u"Cánh Ác Quỷ");
    gear(CombineDesk::ByakuganPants, 6, 25, u"Quần Hokage");
    gear(CombineDesk::ByakuganGem, 32, 0, u"Ngọc Byakugan");
    templates[CombineDesk::ByakuganGem]->isXepChong = true;
    templates[CombineDesk::ByakuganGem]->idIcon = 4102;
    gear(CombineDesk::SharinganShirt, 2, 45, u"Áo Hokage");
    // The served world names item 565 so.
    gear(SharinganGem, 30, 0, u"Lệnh bài Kazekage");
    templates[SharinganGem]->isXepChong = true;
    templates[SharinganGem]->idIcon = 4102;
    gear(SageWeapon, 1, 45, u"Kiếm Hokage");
    gear(SageGem, 32, 0, u"Ngọc Myoboku");
    gear(FirstTanto, Game::GhepTantoWindow::TantoType, 0, u"Tanto Lửa");
    gear(FirstTanto + 1, Game::GhepTantoWindow::TantoType, 0, u"Tanto Gió");
    gear(FirstCostume, Game::Item::TypeCaiTrang, 0, u"Cải trang Ninja");
    gear(FirstCostume + 1, Game::Item::TypeCaiTrang, 0, u"Cải trang Hokage");
    templates[SageGem]->isXepChong = true;
    templates[SageGem]->idIcon = 4102;
    auto& options = data.itemOptionTemplates;
    while (options.size() < 400) {
      auto option = std::make_shared<Game::ItemOptionTemplate>(static_cast<int32_t>(options.size()));
      option->name = u"Chỉ số: +#";
      options.push_back(option);
    }
    const std::vector<std::pair<int32_t, int8_t>> kinds = {{2, 2}, {3, 4}, {4, 7}};
    for (const auto& kind : kinds) options[static_cast<size_t>(kind.first)]->type = kind.second;
    options[163]->name = u"Byakugan";
    // The served world's name of the Sharingan marker option.
    options[159]->name = u"Trang bị Kazekage";
    // A costume combined into another adds the option named like it.
    options[200]->name = u"Cải trang Hokage";
  }
  void Send(const std::string& event, const std::string& arguments) {
    std::istringstream in(arguments);
    const auto frame = Tools::ItemEvents::Frame(event, in);
    ASSERT_TRUE(frame.has_value());
    ASSERT_TRUE(server.Send(*frame));
  }
  void Press(HokageUpgradeWindow& window) {
    seen = server.Frames().size();
    window.OnClick(Game::TouchRegion(HokageUpgradeWindow::UpgradeAction, 0, 0, 0, 0, nullptr, &window), 0, 0);
  }
  CombineDesk desk;
};

TEST_F(CombineClientTest, WingsAreCombinedAndAByakuganPieceUpgradedAgainstTheServer) {
  ASSERT_TRUE(EnterTheVillage());
  LeaveTheGuidedTasks();
  AddCombineGoods();
  WarmUpIcons();
  Send("gearitem", "940 35 2,10;3,5");
  Send("gearitem", "941 36 2,6");
  Send("gearitem", "942 37 3,4;4,1");
  ASSERT_TRUE(server.Send(Tools::WorldMessages::OpenFunc(-66, {})));
  ASSERT_TRUE(
      FrameUntil([&] { return Top<Game::GhepCanhWindow>() != nullptr && Player()->arrItemBag.at(37); }));
  auto* wings = Top<Game::GhepCanhWindow>();
  ChooseFromBag(*wings, 35, 150);
  ChooseFromBag(*wings, 36, 150);
  ChooseFromBag(*wings, 37, 150);
  wings->SelectTab(0);
  Frame();
  ASSERT_NE(wings->previewItem, nullptr);
  EXPECT_EQ(wings->previewItem->level, 2);
  EXPECT_EQ(wings->previewItem->strOptions, u"2,16;3,9;4,1");
  Game::ToastMessage::GetInstance().Clear();
  SettleIcons();
  // The preview's upgrade glow moves on with every frame, so the two shots see it apart.
  ExpectViewMatchesItsPictureAndTheWindow(*wings, "combine_wings_tab.png",
                                          {{798, 196, 58, 94, "the preview's moving upgrade glow"}});

  seen = server.Frames().size();
  wings->OnClick(Game::TouchRegion(CombineWindow::CombineAction, 0, 0, 0, 0, nullptr, wings), 0, 0);
  auto* question = Screen()->topWindow;
  ASSERT_NE(question, wings);
  question->OnClick(Game::TouchRegion(2501, 0, 0, 0, 0, nullptr, question), 0, 0);
  EXPECT_EQ(Requests({-66}, 1), (std::vector<std::string>{"BE 00 0A 03 00 00 23 00 00 24 00 00 25"}));
  ASSERT_TRUE(
      FrameUntil([&] { return Top<Game::GhepCanhWindow>() && Top<Game::GhepCanhWindow>()->isCombineDone; }));
  ASSERT_NE(Player()->arrItemBag[35], nullptr);
  EXPECT_EQ(Player()->arrItemBag[35]->level, 2);
  EXPECT_EQ(Player()->arrItemBag[36], nullptr);
  EXPECT_EQ(wings->previewItem, Player()->arrItemBag[35]);

  Send("gearitem", "943 38 148,0;2,10;3,8;4,7");
  Send("bagitems", "563/5/39 563/3/40");
  ASSERT_TRUE(server.Send(Tools::WorldMessages::OpenFunc(66, {})));
  ASSERT_TRUE(
      FrameUntil([&] { return Top<ByakuganUpgradeWindow>() != nullptr && Player()->arrItemBag.at(40); }));
  auto* upgrade = Top<ByakuganUpgradeWindow>();
  ChooseFromBag(*upgrade, 38, 159);
  ChooseFromBag(*upgrade, 39, 159);
  ChooseFromBag(*upgrade, 40, 159);
  upgrade->SelectTab(0);
  Frame();
  ASSERT_NE(upgrade->upgradeItems[1], nullptr);
  EXPECT_EQ(upgrade->upgradeItems[1]->strOptions,
            u"166,60,-1;173,20,-1;2,10;3,8;32,20,-1;42,20,-1;4,7;163,0,-1");
  Game::ToastMessage::GetInstance().Clear();
  SettleIcons();
  ExpectViewMatchesItsPictureAndTheWindow(*upgrade, "byakugan_upgrade_tab.png");

  seen = server.Frames().size();
  upgrade->OnClick(Game::TouchRegion(Game::HokageUpgradeWindow::UpgradeAction, 0, 0, 0, 0, nullptr, upgrade),
                   0, 0);
  EXPECT_EQ(Requests({-35}, 1), (std::vector<std::string>{"DD 00 08 00 00 26 02 00 27 00 28"}));
  ASSERT_TRUE(FrameUntil([&] { return upgrade->isUpgradeDone; }));
  EXPECT_EQ(upgrade->upgradeItems[1], Player()->arrItemBag[38]);
  EXPECT_EQ(Player()->arrItemBag[39], nullptr);
  EXPECT_GT(upgrade->blinkTimer, 0);

  // The sage weapon upgrade (function 64) through its view, as the window paints itself.
  Send("gearitem", "945 41 148,0;0,20");
  Send("bagitems", "353/4/44");
  ASSERT_TRUE(server.Send(Tools::WorldMessages::OpenFunc(64, {})));
  ASSERT_TRUE(FrameUntil([&] {
    return Top<Game::HienNhanUpgradeWindow>() != nullptr && Player()->arrItemBag.at(44) != nullptr;
  }));
  auto* sage = Top<Game::HienNhanUpgradeWindow>();
  ChooseFromBag(*sage, 41, 143);
  ChooseFromBag(*sage, 44, 143);
  ASSERT_NE(sage->upgradeItems[0], nullptr);
  sage->SelectTab(0);
  Game::ToastMessage::GetInstance().Clear();
  SettleIcons();
  ExpectViewMatchesItsPictureAndTheWindow(*sage, "sage_upgrade_tab.png");
  Screen()->CloseWindow(sage);

  // The tanto combine tab (function -53) and the costume combine tab (function 94), each with two
  // pieces chosen (in cells emptied above), through their views, as the windows paint themselves.
  const std::vector<Allowed> glow = {{798, 196, 58, 94, "the preview's moving upgrade glow"}};
  Send("gearitem", "946 36 2,4");
  Send("gearitem", "947 37 3,2");
  ASSERT_TRUE(server.Send(Tools::WorldMessages::OpenFunc(-53, {})));
  ASSERT_TRUE(
      FrameUntil([&] { return Top<Game::GhepTantoWindow>() != nullptr && Player()->arrItemBag.at(37); }));
  auto* tanto = Top<Game::GhepTantoWindow>();
  ChooseFromBag(*tanto, 36, 150);
  ChooseFromBag(*tanto, 37, 150);
  tanto->SelectTab(0);
  Frame();
  ASSERT_NE(tanto->previewItem, nullptr);
  Game::ToastMessage::GetInstance().Clear();
  SettleIcons();
  ExpectViewMatchesItsPictureAndTheWindow(*tanto, "combine_tanto_tab.png", glow);
  Screen()->CloseWindow(tanto);

  Send("gearitem", "950 39 2,5");
  Send("gearitem", "951 40 4,3");
  ASSERT_TRUE(server.Send(Tools::WorldMessages::OpenFunc(94, {})));
  ASSERT_TRUE(
      FrameUntil([&] { return Top<Game::GhepCaiTrangWindow>() != nullptr && Player()->arrItemBag.at(40); }));
  auto* costume = Top<Game::GhepCaiTrangWindow>();
  ChooseFromBag(*costume, 39, 150);
  ChooseFromBag(*costume, 40, 150);
  costume->SelectTab(0);
  Frame();
  ASSERT_NE(costume->previewItem, nullptr);
  EXPECT_EQ(costume->previewItem->level, 1);
  Game::ToastMessage::GetInstance().Clear();
  SettleIcons();
  ExpectViewMatchesItsPictureAndTheWindow(*costume, "combine_costume_tab.png", glow);
}

TEST_F(CombineClientTest, AShirtBecomesSharinganThenSixPathsGearAgainstTheServer) {
  ASSERT_TRUE(EnterTheVillage());
  LeaveTheGuidedTasks();
  AddCombineGoods();
  WarmUpIcons();
  Send("gearitem", "944 42 148,0;2,10;3,8;4,7");
  Send("bagitems", "565/5/43");
  ASSERT_TRUE(server.Send(Tools::WorldMessages::OpenFunc(65, {})));
  ASSERT_TRUE(FrameUntil(
      [&] { return Top<SharinganUpgradeWindow>() != nullptr && Player()->arrItemBag.at(GemCell); }));
  auto* eye = Top<SharinganUpgradeWindow>();
  ChooseFromBag(*eye, ShirtCell, 157);
  ChooseFromBag(*eye, GemCell, 157);
  eye->SelectTab(0);
  Frame();
  ASSERT_NE(eye->upgradeItems[1], nullptr);
  EXPECT_EQ(eye->upgradeItems[1]->strOptions, u"162,1,-1;173,20,-1;2,10;3,8;4,7;159,0,-1");
  Press(*eye);
  EXPECT_EQ(Requests({-35}, 1), (std::vector<std::string>{"DD 00 06 00 00 2A 01 00 2B"}));
  ASSERT_TRUE(FrameUntil([&] { return eye->isUpgradeDone; }));
  const auto shirt = Player()->arrItemBag[ShirtCell];
  ASSERT_NE(shirt, nullptr);
  EXPECT_EQ(shirt->strOptions, u"2,10;3,8;4,7;159,0,-1");
  EXPECT_EQ(eye->upgradeItems[1], shirt);
  EXPECT_EQ(Player()->arrItemBag[GemCell], nullptr);
  Game::ToastMessage::GetInstance().Clear();
  SettleIcons();
  // How far the effect and the notice's blink have run depends on how long the icons took: the
  // picture is taken with the effect over and the notice in a lit tick.
  eye->resultEffect.reset();
  eye->blinkTimer = 104;
  Frame();
  ExpectViewMatchesItsPictureAndTheWindow(*eye, "sharingan_upgrade_done.png");

  Send("bagitems", "565/5/43");
  ASSERT_TRUE(server.Send(Tools::WorldMessages::OpenFunc(100, {})));
  ASSERT_TRUE(
      FrameUntil([&] { return Top<LucDaoUpgradeWindow>() != nullptr && Player()->arrItemBag.at(GemCell); }));
  auto* tier = Top<LucDaoUpgradeWindow>();
  ChooseFromBag(*tier, ShirtCell, 171);
  ChooseFromBag(*tier, GemCell, 171);
  tier->SelectTab(0);
  Frame();
  EXPECT_EQ(tier->upgradeItems[1], nullptr);
  Press(*tier);
  EXPECT_EQ(Requests({-123}, 1), (std::vector<std::string>{"85 00 07 EF 00 00 2A 01 00 2B"}));
  ASSERT_TRUE(FrameUntil([&] { return tier->isUpgradeDone; }));
  ASSERT_NE(Player()->arrItemBag[ShirtCell], nullptr);
  EXPECT_EQ(Player()->arrItemBag[ShirtCell]->strOptions, u"2,10;3,8;4,7;361,0,-1");
  EXPECT_EQ(tier->upgradeItems[1], Player()->arrItemBag[ShirtCell]);
}

}  // namespace
}  // namespace Nuvero::Testing
