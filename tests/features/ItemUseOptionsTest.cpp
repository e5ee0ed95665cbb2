// The item-use choices of command -25: the menu beside the bag cell and its answers, the option
// menu on the bare game screen, and the windows under which nothing shows.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ItemMessagesFixture.h"
#include "data/Item.h"
#include "features/items/BagTabWindow.h"
#include "features/items/ItemMessageHandlers.h"
#include "ui/ChatTabWindow.h"
#include "ui/MenuPopup.h"
#include "ui/OptionList.h"
#include "ui/ScrollView.h"
#include "ui/WindowRegistry.h"

namespace Nuvero::Game::Testing {
namespace {

struct OpenedMenu {
  std::u16string prompt;
  std::vector<std::u16string> options;
  int32_t ownerId;
};

// Puts plain items in cells 10 and 40 of a 48-cell bag and swaps the option menu opener for a
// recorder. A test sends command -25 and then looks at the popup of the open bag window or, with
// no window up, at `opened`.
class ItemUseOptionsTest : public ItemMessagesFixture {
 protected:
  void SetUp() override {
    ItemMessagesFixture::SetUp();
    UseTestFonts();
    Bag().assign(48, nullptr);
    for (const int32_t cell : {10, 40}) {
      auto item = std::make_shared<Item>(PlainItem);
      item->index = cell;
      Bag()[static_cast<size_t>(cell)] = item;
    }
    WindowRegistry::SetOptionMenuOpener([this](MainScreen& on, const std::u16string& prompt,
                                               const std::vector<std::u16string>& options, int32_t owner) {
      EXPECT_EQ(&on, screen.get());
      opened.push_back({prompt, options, owner});
    });
  }
  void TearDown() override {
    // The opener set in SetUp captures this fixture, so the registry is reset while the fixture is
    // still alive; otherwise a later test could call into a destroyed one.
    WindowRegistry::ResetForTests();
    ItemMessagesFixture::TearDown();
  }

  static std::vector<std::shared_ptr<Item>>& Bag() { return Character::GetInstance()->arrItemBag; }
  std::shared_ptr<BagWindow> OpenBag() {
    auto window = MakeBagTabWindow<BagWindow>(screen.get());
    screen->OpenWindow(window);
    // Drops whatever opening the window queued, so a later TakeQueued shows what the pick itself
    // sent.
    TakeQueued();
    return window;
  }
  // Semicolons separate the choices and commas split a choice into its label and sub-choices:
  // "Mở;Dùng,Một lần,Hết" is two choices, the second with two sub-choices.
  void SendOptions(int16_t cell, const std::u16string& options) {
    DataWriter body;
    body.WriteShort(cell);
    body.WriteUTF(options);
    Send(-25, body);
  }
  // Null when there is no popup and also when the popup is of another type, so check the result
  // before using it.
  static MenuPopup* Menu(BagTabWindow& window) { return dynamic_cast<MenuPopup*>(window.popup.get()); }
  // Picks row `row` of the menu as a tap does.
  static void Pick(MenuPopup& menu, int32_t row) {
    menu.listView->selectedIndex = row;
    menu.OnClick(TouchRegion{}, 0, 0);
  }

  std::vector<OpenedMenu> opened;
};

TEST_F(ItemUseOptionsTest, TwoChoicesBesideTheCellAndTheSecondSendsItsIndex) {
  auto window = OpenBag();
  SendOptions(10, u"Mở;Bán");
  auto* menu = Menu(*window);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->labels, (std::vector<std::u16string>{u"Mở", u"Bán"}));
  // A row's value is 30000 plus the row; the bag cell travels apart from it, in actionId.
  EXPECT_EQ(menu->options->values, (std::vector<int32_t>{30000, 30001}));
  EXPECT_EQ(menu->options->actionId, 10);
  EXPECT_EQ(window->bagGrids[0]->selectedIndex, 10);
  Pick(*menu, 1);
  // E7 is command -25 and 00 04 the payload length: cell 10 as 00 0A, choice 1, and FF, which is
  // -1, for no sub-choice.
  EXPECT_EQ(TakeQueued(), (Bytes{0xE7, 0x00, 0x04, 0x00, 0x0A, 0x01, 0xFF}));
  EXPECT_TRUE(opened.empty());
}

TEST_F(ItemUseOptionsTest, AChoiceWithSubChoicesShowsItsLabelThenSendsTheSubChoice) {
  auto window = OpenBag();
  SendOptions(10, u"Mở;Dùng,Một lần,Hết");
  auto* menu = Menu(*window);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->labels, (std::vector<std::u16string>{u"Mở", u"Dùng"}));
  // This pick only swaps the labels inside the same popup, so `menu` stays valid and nothing is
  // sent until a sub-choice is picked.
  Pick(*menu, 1);
  EXPECT_EQ(menu->labels, (std::vector<std::u16string>{u"Một lần", u"Hết"}));
  EXPECT_TRUE(TakeQueued().empty());
  Pick(*menu, 1);
  EXPECT_EQ(TakeQueued(), (Bytes{0xE7, 0x00, 0x04, 0x00, 0x0A, 0x01, 0x01}));
}

TEST_F(ItemUseOptionsTest, TheMenuOpensOneCellRightOfAScrolledCell) {
  auto window = OpenBag();
  const auto& grid = window->bagGrids[0];
  ASSERT_EQ(grid->columns, 9);
  ASSERT_NE(grid->orientation, 0);
  grid->scrollIndex = 2;
  // A screen the menu fits on where it opens.
  auto& data = DataCenter::GetInstance();
  const auto kept = std::make_pair(data.widthScreen, data.heightScreen);
  data.widthScreen = 1280;
  data.heightScreen = 720;
  SendOptions(40, u"Mở");
  // Restored before any assertion can leave the test early, so the shared screen size does not
  // leak into other tests.
  std::tie(data.widthScreen, data.heightScreen) = kept;
  auto* menu = Menu(*window);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(grid->scrollIndex, 2);
  // With nine columns cell 40 is row 4, column 4. Scrolled by two rows it shows in row 2, and one
  // cell to its right is column 5.
  EXPECT_EQ(menu->cx, grid->cx + 5 * grid->itemSize);
  EXPECT_EQ(menu->cy, grid->cy + 2 * grid->itemSize);
}

TEST_F(ItemUseOptionsTest, NothingShowsBeyondTheGridForAnEmptyCellOrUnderAnotherWindow) {
  auto window = OpenBag();
  // The bag grew past the grid the window built.
  Bag().resize(60);
  auto beyond = std::make_shared<Item>(PlainItem);
  beyond->index = 58;
  Bag()[58] = beyond;
  // Three different refusals: 58 holds an item but lies past the grid built for 48 cells, 11 is
  // empty, and 70 is past the end of the 60-cell bag.
  SendOptions(58, u"Mở");
  SendOptions(11, u"Mở");
  SendOptions(70, u"Mở");
  EXPECT_EQ(window->popup, nullptr);

  screen->CloseWindow(window.get());
  auto chat = std::make_shared<ChatTabWindow>(screen.get());
  screen->OpenWindow(chat);
  const size_t controls = chat->controls.size();
  SendOptions(10, u"Mở");
  EXPECT_EQ(chat->controls.size(), controls);
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(TakeQueued().empty());
}

TEST_F(ItemUseOptionsTest, OnTheBareGameScreenTheChoicesOpenTheOptionMenuOfTheShortcutItemOwner) {
  SendOptions(10, u"Mở;Bán");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].prompt, u"");
  EXPECT_EQ(opened[0].options, (std::vector<std::u16string>{u"Mở", u"Bán"}));
  EXPECT_EQ(opened[0].ownerId, 30000);
}

TEST_F(ItemUseOptionsTest, OptionsCutShortShowNothing) {
  DataWriter body;
  // The text claims 20 bytes and one follows, so reading it fails before any menu may open.
  body.WriteShort(10);
  body.WriteShort(20);
  body.WriteByte('a');
  Send(-25, body);
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(Logged("bad message -25"));
}

}  // namespace
}  // namespace Nuvero::Game::Testing
