// The server's bag messages in the whole client with the bag window open: the village's script
// answers the use of a potion with a stack received into an empty cell (120) and the used stack's
// new amount (116); the window shows both, compared with a committed picture. And the server's
// item-use choices beside a bag cell, whose picks are checked as the server receives them.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "data/Item.h"
#include "features/SampleVillageFixture.h"
#include "features/items/BagTabWindow.h"
#include "testserver/MapWorld.h"
#include "ui/MenuPopup.h"
#include "ui/OptionList.h"
#include "ui/ScreenNotices.h"
#include "ui/ScrollView.h"
#include "ui/TouchRegion.h"

namespace Nuvero::Testing {
namespace {

// The quiet village, with the answers to an item use.
const std::string UsingAnswers = std::string(QuietVillage) +
                                 "on 116 bagitems 1/50/20\n"
                                 "on 116 used 1 0 amount 9\n";

// The quiet village, offering choices for the potion in cell 10 whenever the bag opens.
const std::string OfferingChoices =
    std::string(QuietVillage) + "on -56 itemoptions 10 Mở;Bán;Dùng,Một lần,Hết\n";

class ItemMessagesClientTest : public SampleVillageFixture {
 protected:
  // The village the server hands out, before the player enters it.
  void UseScript(const std::string& script) {
    world =
        std::make_unique<Tools::MapWorld>(std::vector<Tools::MapScript>{Tools::MapScript::Parse(script, {})});
  }
  // Opens the bag and waits for the server's choices beside a cell.
  Game::MenuPopup* OpenBagWithChoices() {
    auto window = Game::MakeBagTabWindow<Game::BagWindow>(Screen().get());
    Screen()->OpenWindow(window);
    FrameUntil([&] { return dynamic_cast<Game::MenuPopup*>(window->popup.get()) != nullptr; });
    return dynamic_cast<Game::MenuPopup*>(window->popup.get());
  }
  static void Pick(Game::MenuPopup& menu, int32_t row) {
    menu.listView->selectedIndex = row;
    menu.OnClick(Game::TouchRegion{}, 0, 0);
  }
};

TEST_F(ItemMessagesClientTest, AUsedPotionsAnswersChangeTheOpenBag) {
  UseScript(UsingAnswers);
  ASSERT_TRUE(EnterTheVillage());
  LeaveTheGuidedTasks();
  // The item and money icons load on threads of their own: the bag stays open until they have come.
  auto window = Game::MakeBagTabWindow<Game::BagWindow>(Screen().get());
  Screen()->OpenWindow(window);
  SettleIcons();
  auto& bag = Player()->arrItemBag;
  ASSERT_NE(bag.at(1), nullptr);
  EXPECT_EQ(bag[1]->GetAmount(), 10);
  ASSERT_EQ(bag.at(20), nullptr);

  // The potion in the second cell, used through the bridge: its quick-action bar's main button.
  const auto& grid = *window->bagGrids[0];
  const int32_t cell = Game::BagTabWindow::CellSize;
  const auto tap = Get("/tap?x=" + std::to_string(window->cx + grid.cx + cell + cell / 2) +
                       "&y=" + std::to_string(window->cy + grid.cy + cell / 2));
  ASSERT_EQ(tap["ok"], true) << tap;
  ASSERT_TRUE(FrameUntil([&] { return Get("/click?id=104")["ok"] == true; }));
  ASSERT_TRUE(FrameUntil([&] { return bag.at(20) != nullptr && bag[1] && bag[1]->GetAmount() == 9; }));
  EXPECT_EQ(bag[20]->GetAmount(), 50);
  EXPECT_EQ(bag[20]->index, 20);

  // The bar closed and the toast gone: the bag grid's new stack in the third row, nine in the second cell.
  window->SetPopup(nullptr);
  window->bagGrids[0]->selectedIndex = -1;
  Game::ToastMessage::GetInstance().Clear();
  Settle();
  ExpectMatchesFixture("bag_item_messages.png");
}

TEST_F(ItemMessagesClientTest, TheServersChoicesBesideTheCellAnswerAtTheServer) {
  UseScript(OfferingChoices);
  ASSERT_TRUE(EnterTheVillage());
  auto* menu = OpenBagWithChoices();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->labels, (std::vector<std::u16string>{u"Mở", u"Bán", u"Dùng"}));
  EXPECT_EQ(menu->options->values, (std::vector<int32_t>{30000, 30001, 30002}));
  Pick(*menu, 1);
  EXPECT_EQ(Requests({-25}, 1), std::vector<std::string>{Hex({0xE7, 0x00, 0x04, 0x00, 0x0A, 0x01, 0xFF})});

  Screen()->CloseWindow(Screen()->topWindow);
  menu = OpenBagWithChoices();
  ASSERT_NE(menu, nullptr);
  Pick(*menu, 2);
  EXPECT_EQ(menu->labels, (std::vector<std::u16string>{u"Một lần", u"Hết"}));
  Pick(*menu, 1);
  EXPECT_EQ(Requests({-25}, 1), std::vector<std::string>{Hex({0xE7, 0x00, 0x04, 0x00, 0x0A, 0x02, 0x01})});
}

}  // namespace
}  // namespace Nuvero::Testing
