// The whole client in the sample village with the test server's split desk: the server hands
// out a combined pet and opens the pet split window (function -60); the pet is chosen through the
// item popup's "Chọn" by the debug bridge, the server's parts are shown, the split is agreed to
// and answered. The previewed and the split page, shown through the pet split view,
// are compared with committed pictures and with the window's own painting, and so is the costume
// split window as it opens.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "features/SampleVillageFixture.h"
#include "features/crafting/SplitWindows.h"
#include "game/GameScreen.h"
#include "testserver/ItemEvents.h"
#include "testserver/SplitDesk.h"
#include "testserver/WorldEvents.h"
#include "ui/ScreenNotices.h"

namespace Nuvero::Testing {
namespace {

using Game::GearSplitWindowBase;
using Game::TachPetWindow;
using Tools::SplitDesk;

constexpr int32_t ChooseSource = 153;

class GearSplitClientTest : public SampleVillageFixture {
 protected:
  void SetUp() override {
    SampleVillageFixture::SetUp();
    server.AddResponder([this](const ClientFrame& frame) { return desk.Answer(frame); });
  }
  // The kit's pets as the served world has them.
  static void AddSplitGoods() {
    auto& templates = DataCenter::GetInstance().itemTemplates;
    if (templates.size() <= static_cast<size_t>(SplitDesk::KitPet + 2))
      templates.resize(static_cast<size_t>(SplitDesk::KitPet + 2) + 1);
    const std::u16string names[] = {u"Pet Hồ Ly", u"Pet Gấu Trúc", u"Pet Cóc Núi"};
    for (int16_t i = 0; i < 3; ++i) {
      const int16_t id = static_cast<int16_t>(SplitDesk::KitPet + i);
      auto templ = std::make_shared<Game::ItemTemplate>(id);
      templ->type = 40;
      templ->gioiTinh = 2;
      templ->idIcon = 4101;
      templ->name = names[i];
      templates[static_cast<size_t>(id)] = templ;
    }
  }
  void Send(const std::string& event, const std::string& arguments) {
    std::istringstream in(arguments);
    const auto frame = Tools::ItemEvents::Frame(event, in);
    ASSERT_TRUE(frame.has_value());
    ASSERT_TRUE(server.Send(*frame));
  }
  SplitDesk desk;
};

TEST_F(GearSplitClientTest, APetIsPreviewedAndSplitAgainstTheServer) {
  ASSERT_TRUE(EnterTheVillage());
  LeaveTheGuidedTasks();
  AddSplitGoods();
  WarmUpIcons();
  Send("bagitems", "946/w2:2,10;3,5/35");
  ASSERT_TRUE(server.Send(Tools::WorldMessages::OpenFunc(-60, {})));
  ASSERT_TRUE(FrameUntil([&] {
    return dynamic_cast<TachPetWindow*>(Screen()->topWindow) != nullptr &&
           Player()->arrItemBag.at(SplitDesk::PetCell);
  }));
  auto* pets = dynamic_cast<TachPetWindow*>(Screen()->topWindow);
  ChooseFromBag(*pets, SplitDesk::PetCell, ChooseSource);
  EXPECT_EQ(Requests({-61}, 1), (std::vector<std::string>{"C3 00 03 00 00 23"}));
  ASSERT_TRUE(FrameUntil([&] { return pets->serverResultItems.has_value(); }));
  pets->SelectTab(0);
  Frame();
  for (int16_t k = 0; k < 3; ++k) {
    ASSERT_NE(pets->resultItems[static_cast<size_t>(k)], nullptr) << k;
    EXPECT_EQ(pets->resultItems[static_cast<size_t>(k)]->id, SplitDesk::KitPet + k);
    EXPECT_TRUE(pets->resultItems[static_cast<size_t>(k)]->isLock);
  }
  Game::ToastMessage::GetInstance().Clear();
  SettleIcons();
  // The upgrade glow of the pet and the first part's sparkle move on with every frame, so the
  // two shots see them apart.
  ExpectViewMatchesItsPictureAndTheWindow(*pets, "gear_split_pet_preview.png",
                                          {{798, 196, 58, 94, "the pet's moving upgrade glow"},
                                           {456, 212, 68, 72, "the first part's moving sparkle"}});

  seen = server.Frames().size();
  pets->OnClick(Game::TouchRegion(GearSplitWindowBase::SplitAction, 0, 0, 0, 0, nullptr, pets), 0, 0);
  auto* question = Screen()->topWindow;
  ASSERT_NE(question, pets);
  question->OnClick(Game::TouchRegion(pets->Member().confirmAction, 0, 0, 0, 0, nullptr, question), 0, 0);
  EXPECT_EQ(Requests({-60}, 1), (std::vector<std::string>{"C4 00 03 00 00 23"}));
  ASSERT_TRUE(FrameUntil([&] { return pets->isSplitDone; }));
  EXPECT_EQ(Player()->arrItemBag[SplitDesk::PetCell], nullptr);
  ASSERT_NE(pets->sourceItems[0], nullptr);
  EXPECT_EQ(pets->sourceItems[0]->level, 0);
  EXPECT_EQ(pets->sourceItems[0]->index, -1);
  SettleIcons();
  // How far the effect and the success line's blink have run depends on how long the icons
  // took: the picture is taken with the effect over and the line in a lit tick.
  pets->resultEffect.reset();
  ASSERT_TRUE(FrameUntil([] { return DataCenter::GetInstance().gameTick % 20 > 12; }));
  ExpectViewMatchesItsPictureAndTheWindow(*pets, "gear_split_pet_done.png");

  // The costume split (function 95) as it opens, through its view: the empty costume slot and the
  // line that only combined costumes are taken.
  Screen()->CloseWindow(pets);
  ASSERT_TRUE(server.Send(Tools::WorldMessages::OpenFunc(95, {})));
  ASSERT_TRUE(
      FrameUntil([&] { return dynamic_cast<Game::TachCaiTrangWindow*>(Screen()->topWindow) != nullptr; }));
  auto* costume = dynamic_cast<Game::TachCaiTrangWindow*>(Screen()->topWindow);
  costume->SelectTab(0);
  Game::ToastMessage::GetInstance().Clear();
  Settle();
  ExpectViewMatchesItsPictureAndTheWindow(*costume, "gear_split_costume_tab.png");
}

}  // namespace
}  // namespace Nuvero::Testing
