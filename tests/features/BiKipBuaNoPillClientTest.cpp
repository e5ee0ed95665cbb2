// The whole client in the sample village with the test server's book and tag desk: the server
// hands out each kit of the elder's forge entry and opens its window (functions 76, 83 and 96);
// the items are chosen through the item popup's "Chọn" by the debug bridge, the window's button
// sends them, and the answer (none for the pills) shows on the work tab, compared with a
// committed picture each.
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
#include "features/crafting/LuyenBiKipWindow.h"
#include "features/crafting/NangCapBuaNoWindow.h"
#include "features/crafting/PillTransferWindow.h"
#include "game/GameScreen.h"
#include "testserver/BookTagDesk.h"
#include "testserver/ItemEvents.h"
#include "testserver/WorldEvents.h"
#include "ui/MessageDialog.h"
#include "ui/ScreenNotices.h"
#include "ui/TouchRegion.h"

namespace Nuvero::Testing {
namespace {

using Game::LuyenBiKipWindow;
using Game::NangCapBuaNoWindow;
using Game::PillTransferWindow;
using Tools::BookTagDesk;

class BiKipBuaNoPillClientTest : public SampleVillageFixture {
 protected:
  void SetUp() override {
    SampleVillageFixture::SetUp();
    server.AddResponder([this](const ClientFrame& frame) { return desk.Answer(frame); });
  }
  template <class TWindow>
  TWindow* Top() const {
    return dynamic_cast<TWindow*>(Screen()->topWindow);
  }
  // The kits' goods as the served world has them: two books of two kinds and the forged one,
  // the tag, the iron sword at the crystals' id, the pills, and the books' and tag's options.
  static void AddKitGoods() {
    auto& data = Game::DataCenter::GetInstance();
    auto& templates = data.itemTemplates;
    if (templates.size() <= static_cast<size_t>(BookTagDesk::ForgedBook))
      templates.resize(static_cast<size_t>(BookTagDesk::ForgedBook) + 1);
    const auto add = [&](int16_t id, int8_t type, int16_t levelNeed, bool stacks,
                         const std::u16string& name) {
      auto templ = std::make_shared<Game::ItemTemplate>(id);
      templ->type = type;
      templ->levelNeed = levelNeed;
      templ->isXepChong = stacks;
      templ->gioiTinh = 2;
      templ->idIcon = 4102;
      templ->name = name;
      templates[static_cast<size_t>(id)] = templ;
    };
    add(949, Game::Item::TypeBiKip, 15, false, u"Bí kíp Hỏa Độn");
    add(950, Game::Item::TypeBiKip, 35, false, u"Bí kíp Thủy Độn");
    add(BookTagDesk::ForgedBook, Game::Item::TypeBiKip, 55, false, u"Bí kíp Phong Độn");
    add(BookTagDesk::ExplosiveTag, Game::Item::TypeBuaNo, 10, false, u"Bùa nổ");
    add(NangCapBuaNoWindow::CrystalId, 1, 5, false, u"Kiếm sắt");
    for (const int16_t pill : {171, 354, 355, 363}) add(pill, 30, 0, true, u"Đan dược");
    auto& options = data.itemOptionTemplates;
    if (options.size() <= 145) options.resize(146);
    const auto option = [&](int32_t id, int8_t type, const std::u16string& name) {
      auto templ = std::make_shared<Game::ItemOptionTemplate>(id);
      templ->type = type;
      templ->name = name;
      options[static_cast<size_t>(id)] = templ;
    };
    option(0, 0, u"Tấn công: +#/@");
    option(1, 0, u"Phòng thủ: +#/@");
    option(2, 2, u"Sức mạnh: +#");
    option(128, 0, u"Tu luyện: #/@");
    option(143, 0, u"Chí mạng: +#");
  }
  void Give(const std::string& items) {
    std::istringstream kit(items);
    const auto frame = Tools::ItemEvents::Frame("bagitems", kit);
    ASSERT_TRUE(frame.has_value());
    ASSERT_TRUE(server.Send(*frame));
  }
  static void Click(Game::UiContainer& window, int32_t action) {
    window.OnClick(Game::TouchRegion(action, 0, 0, 0, 0, nullptr, &window), 0, 0);
  }

  BookTagDesk desk;
};

TEST_F(BiKipBuaNoPillClientTest, EachKitIsChosenSentAndAnswered) {
  ASSERT_TRUE(EnterTheVillage());
  LeaveTheGuidedTasks();
  AddKitGoods();
  WarmUpIcons();

  // The forge: two trained books, 15 and 35, forge a new one.
  Give("949/w:128,500,500;2,3,3/36 950/w:128,500,500;2,3,3/37");
  ASSERT_TRUE(server.Send(Tools::WorldMessages::OpenFunc(76, {})));
  ASSERT_TRUE(FrameUntil([&] { return Top<LuyenBiKipWindow>() && Player()->arrItemBag.at(37); }));
  auto* forge = Top<LuyenBiKipWindow>();
  ChooseFromBag(*forge, 36, 138);
  ChooseFromBag(*forge, 37, 138);
  forge->SelectTab(0);
  Frame();
  ASSERT_NE(forge->previewItem, nullptr);
  EXPECT_EQ(forge->previewItem->strOptions, u"128,500,1500;2,3,3;143,15,15");
  Click(*forge, LuyenBiKipWindow::ForgeAction);
  Frame();
  auto* dialog = dynamic_cast<Game::MessageDialog*>(Screen()->topWindow);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->message, u"Bạn có thật sự muốn luyện bí kíp không?");
  Screen()->CloseWindow(dialog);
  seen = server.Frames().size();
  Click(*forge, LuyenBiKipWindow::ConfirmForgeAction);
  EXPECT_EQ(Requests({BookTagDesk::ForgeCommand}, 1),
            (std::vector<std::string>{"A0 00 07 02 00 00 24 00 00 25"}));
  ASSERT_TRUE(FrameUntil([&] { return forge->blinkTimer > 0; }));
  ASSERT_NE(forge->previewItem, nullptr);
  EXPECT_EQ(forge->previewItem->id, BookTagDesk::ForgedBook);
  EXPECT_EQ(Player()->arrItemBag[36], forge->previewItem);
  EXPECT_EQ(Player()->arrItemBag[37], nullptr);
  ASSERT_TRUE(FrameUntil([&] { return forge->blinkTimer == 0 && !forge->resultEffect; }, 300));
  Game::ToastMessage::GetInstance().Clear();
  Settle();
  ExpectViewMatchesItsPictureAndTheWindow(*forge, "secret_book_forged.png");
  Screen()->CloseWindow(forge);

  // The tag: stat 0 raised with two crystals.
  Give("311/w:0,5,10;1,3,10/38 160/w/39 160/w/40");
  ASSERT_TRUE(server.Send(Tools::WorldMessages::OpenFunc(83, {})));
  ASSERT_TRUE(FrameUntil([&] { return Top<NangCapBuaNoWindow>() && Player()->arrItemBag.at(40); }));
  auto* tag = Top<NangCapBuaNoWindow>();
  for (const size_t cell : {38, 39, 40}) ChooseFromBag(*tag, cell, 118);
  tag->SelectTab(0);
  Frame();
  seen = server.Frames().size();
  Click(*tag, NangCapBuaNoWindow::UpgradeAction);
  EXPECT_EQ(Requests({BookTagDesk::UpgradeCommand}, 1),
            (std::vector<std::string>{"6A 00 09 00 00 00 26 02 00 27 00 28"}));
  ASSERT_TRUE(FrameUntil([&] { return tag->blinkTimer > 0; }));
  const auto upgraded = tag->tagItems[0];
  ASSERT_NE(upgraded, nullptr);
  EXPECT_EQ(upgraded->strOptions, u"0,6,10;1,3,10");
  EXPECT_EQ(Player()->arrItemBag[38], nullptr);
  ASSERT_TRUE(FrameUntil([&] { return tag->blinkTimer == 0 && !tag->resultEffect; }, 300));
  Game::ToastMessage::GetInstance().Clear();
  Settle();
  // The chosen radio's dot is drawn by the control mirror a shade apart.
  ExpectViewMatchesItsPictureAndTheWindow(*tag, "explosive_tag_upgraded.png",
                                          {{499, 379, 14, 14, "the chosen radio's dot"}});
  Screen()->CloseWindow(tag);
  EXPECT_EQ(Player()->arrItemBag[38], upgraded);

  // The pills: two of the three pill stacks sent; no answer comes.
  Give("355/3/41 363/2/42 171/5/43 354/1/44");
  ASSERT_TRUE(server.Send(Tools::WorldMessages::OpenFunc(96, {})));
  ASSERT_TRUE(FrameUntil([&] { return Top<PillTransferWindow>() && Player()->arrItemBag.at(44); }));
  auto* pills = Top<PillTransferWindow>();
  ChooseFromBag(*pills, 41, 155);
  ChooseFromBag(*pills, 43, 155);
  pills->SelectTab(0);
  seen = server.Frames().size();
  Click(*pills, PillTransferWindow::AgreeAction);
  EXPECT_EQ(Requests({-123}, 1), (std::vector<std::string>{"85 00 06 CB 02 00 29 00 2B"}));
  Game::ToastMessage::GetInstance().Clear();
  Settle();
  // The window paints its held pills without a clip; the view's grid clips its cells, which
  // samples the first row's top edge a shade apart.
  ExpectViewMatchesItsPictureAndTheWindow(*pills, "pill_transfer_tab.png",
                                          {{262, 163, 328, 8, "the pill grid's top edge"}});
}

}  // namespace
}  // namespace Nuvero::Testing
