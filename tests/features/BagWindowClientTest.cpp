// The bag in the whole client on the sample village. The test server's sample character
// carries a 45-slot bag with 12 items, two extension-bag items and money in the four
// currencies; the bag window's requests are checked as the server receives them, the bridge
// opens the bag from the HUD's bag button, and the bag window and the market's filtered bag
// are compared with committed pictures.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "data/Item.h"
#include "features/SampleVillageFixture.h"
#include "features/items/BagTabWindow.h"
#include "features/shops/MarketWindow.h"
#include "game/HudPanel.h"
#include "support/BridgeClient.h"
#include "support/Fixtures.h"
#include "testserver/MapWorld.h"
#include "ui/Button.h"
#include "ui/ItemInfoPopup.h"
#include "ui/ItemQuickActionPopup.h"
#include "ui/MenuPopup.h"
#include "ui/OptionList.h"
#include "ui/ScreenNotices.h"
#include "ui/ScrollView.h"

namespace Nuvero::Testing {
namespace {

using Tools::AccountWorld;
using Tools::ToHex;

// The cell a tap at the middle of an unscrolled grid selects (orientation 1: rows of cells).
int32_t MiddleCell(const Game::GridView& grid) {
  const int32_t a = std::max(1, grid.itemSize);
  if (grid.orientation == 1) return grid.width / 2 / a + grid.width / a * (grid.height / 2 / a);
  return grid.width / 2 / a + grid.height / 2 / a * grid.itemCount;
}

// Moves the item in slot `from` to slot `to` of the list, swapping with what stands there.
void MoveItem(std::vector<std::shared_ptr<Game::Item>>& items, size_t from, size_t to) {
  if (from == to) return;
  std::swap(items.at(from), items.at(to));
  for (size_t i : {from, to})
    if (items[i]) items[i]->index = static_cast<int32_t>(i);
}

class BagWindowClientTest : public SampleVillageFixture {
 protected:
  // The bag's requests (count, sort, security code, item-use option) the server received
  // since the last call, as hex, in order; frames until `count` of them have arrived.
  std::vector<std::string> BagRequests(size_t count) { return Requests({-56, 117, 122, -25}, count); }
};

TEST_F(BagWindowClientTest, TheSampleBagAndTheBagWindowsRequestsAtTheServer) {
  ASSERT_TRUE(EnterTheVillage());
  const auto& bag = Player()->arrItemBag;
  ASSERT_EQ(bag.size(), static_cast<size_t>(AccountWorld::SampleBagSize));
  EXPECT_EQ(Game::BagTabWindow::CountUsedBagSlots(), 12);
  EXPECT_EQ(Game::BagTabWindow::UsedSlotsText(), u"Ô sử dụng: 12/45");
  ASSERT_NE(Player()->arrItemExtend.at(0), nullptr);
  ASSERT_NE(Player()->arrItemExtend.at(1), nullptr);
  EXPECT_TRUE(Player()->arrItemExtend[1]->isLock);
  EXPECT_EQ(Player()->bac, 1250000);
  EXPECT_EQ(Player()->bacKhoa, 32500);
  EXPECT_EQ(Player()->vang, 4800);
  EXPECT_EQ(Player()->vangKhoa, 150);

  const std::string count = Hex({0xC8, 0x00, 0x02, 0x00, 0x0C});
  const std::string sort = Hex({0x75, 0x00, 0x01, 0x00});
  auto window = Game::MakeBagTabWindow<Game::BagWindow>(Screen().get());
  Screen()->OpenWindow(window);
  EXPECT_EQ(BagRequests(1), std::vector<std::string>{count});

  // Two items whose slot number lies beyond the bag: a sort request for each, then the count.
  bag[10]->index = 45;
  bag[11]->index = 50;
  auto again = Game::MakeBagTabWindow<Game::BagWindow>(Screen().get());
  EXPECT_EQ(BagRequests(3), (std::vector<std::string>{sort, sort, count}));
  bag[10]->index = 10;
  bag[11]->index = 11;

  Game::TouchRegion region;
  region.actionId = Game::BagTabWindow::SortAction;
  window->OnClick(region, 0, 0);
  region.actionId = Game::BagTabWindow::SecurityAction;
  window->OnClick(region, 0, 0);
  EXPECT_EQ(BagRequests(2), (std::vector<std::string>{sort, Hex({0x7A, 0x00, 0x01, 0x62})}));

  // The option menu of the item at bag index 4, its third option.
  Game::MenuPopup menu(0, 0, window.get(), std::make_shared<Game::OptionList>(4));
  window->OnAction(30002, {}, &menu);
  EXPECT_EQ(BagRequests(1), std::vector<std::string>{Hex({0xE7, 0x00, 0x04, 0x00, 0x04, 0x02, 0xFF})});
}

TEST_F(BagWindowClientTest, TheBagButtonThroughTheBridgeAndThePictures) {
  ASSERT_TRUE(EnterTheVillage());
  // The item and money icons load on threads of their own: a first bag, open until they have
  // come, has them all in hand before the pictures.
  auto warmUp = Game::MakeBagTabWindow<Game::BagWindow>(Screen().get());
  Screen()->OpenWindow(warmUp);
  BagRequests(1);
  SettleIcons();
  Screen()->CloseWindow(warmUp.get());
  Settle();

  const auto click = Get("/click?id=7004");
  ASSERT_EQ(click["ok"], true) << click;
  ASSERT_TRUE(FrameUntil([&] { return dynamic_cast<Game::BagWindow*>(Screen()->topWindow) != nullptr; }));
  EXPECT_EQ(Get("/state")["activeWindow"], "BagWindow");
  EXPECT_EQ(BagRequests(1), std::vector<std::string>{Hex({0xC8, 0x00, 0x02, 0x00, 0x0C})});
  Settle();
  // The bag grid's first three rows, the extension grid, the used slots and the four money bars.
  ExpectMatchesFixture("bag_window.png");

  // The market's bag: what it can sell first, the locked sword after it with the mark.
  Screen()->CloseWindow(Screen()->topWindow);
  auto market = Game::MakeBagTabWindow<Game::MarketWindow>(Screen().get());
  Screen()->OpenWindow(market);
  market->SelectTab(market->GetLastTabIndex());
  ASSERT_EQ(market->FindLeftOutCells().size(), 1u);
  EXPECT_EQ(market->FindLeftOutCells()[0].cell, 11);
  Settle();
  ExpectMatchesFixture("bag_market.png");
}

TEST_F(BagWindowClientTest, ABagCellTappedThroughTheBridgeOpensThePopupOrTheQuickActionBar) {
  ASSERT_TRUE(EnterTheVillage());
  Game::ItemQuickActionPopup::ResetForTests();
  // The bridge taps a grid in its middle: the middle cells hold a bag item and the unlocked
  // extension-bag item.
  int32_t bagCell = 0;
  int32_t extensionCell = 0;
  {
    auto probe = Game::MakeBagTabWindow<Game::BagWindow>(Screen().get());
    bagCell = MiddleCell(*probe->bagGrids[0]);
    extensionCell = MiddleCell(*probe->bagGrids[1]);
  }
  auto& bag = Player()->arrItemBag;
  auto& extension = Player()->arrItemExtend;
  ASSERT_LT(static_cast<size_t>(extensionCell), extension.size());
  if (!bag.at(static_cast<size_t>(bagCell))) MoveItem(bag, 0, static_cast<size_t>(bagCell));
  ASSERT_FALSE(extension.at(0)->isLock);
  MoveItem(extension, 0, static_cast<size_t>(extensionCell));
  const auto bagItem = bag[static_cast<size_t>(bagCell)];
  const auto extensionItem = extension[static_cast<size_t>(extensionCell)];
  ASSERT_NE(bagItem, nullptr);

  ASSERT_EQ(Get("/click?id=7004")["ok"], true);
  ASSERT_TRUE(FrameUntil([&] { return dynamic_cast<Game::BagWindow*>(Screen()->topWindow) != nullptr; }));
  auto* window = dynamic_cast<Game::BagWindow*>(Screen()->topWindow);
  Settle();
  auto shownBar = [&] { return std::dynamic_pointer_cast<Game::ItemQuickActionPopup>(window->popup); };

  // The plain bag offers no main action: the full popup at once.
  const auto tapBag = Get("/click?id=5001");
  ASSERT_EQ(tapBag["ok"], true) << tapBag;
  ASSERT_TRUE(FrameUntil([&] { return shownBar() != nullptr; }));
  auto bar = shownBar();
  EXPECT_TRUE(bar->IsExpanded());
  EXPECT_EQ(bar->infoPopup->item, bagItem);
  window->RemoveControl(bar.get());
  window->popup.reset();
  bar.reset();
  Frame();

  const auto tapExtension = Get("/click?id=5002");
  ASSERT_EQ(tapExtension["ok"], true) << tapExtension;
  ASSERT_TRUE(FrameUntil([&] { return shownBar() != nullptr; }));
  bar = shownBar();
  EXPECT_FALSE(bar->IsExpanded());
  EXPECT_FALSE(bar->IsDoubleTapped());
  EXPECT_EQ(bar->infoPopup->item, extensionItem);
  std::vector<std::u16string> texts;
  for (const auto& button : bar->Buttons())
    if (button && !button->text.empty()) texts.push_back(button->text);
  EXPECT_EQ(texts, (std::vector<std::u16string>{u"Cất vào", u"Xem"}));
  Game::ItemQuickActionPopup::ResetForTests();
}

TEST_F(BagWindowClientTest, UsingAPotionThroughTheBridge) {
  ASSERT_TRUE(EnterTheVillage());
  auto window = Game::MakeBagTabWindow<Game::BagWindow>(Screen().get());
  Screen()->OpenWindow(window);
  ASSERT_EQ(BagRequests(1).size(), 1u);
  Settle();
  // The potions lie in the slots that are not a multiple of 3: the second cell holds one.
  const auto& potion = Player()->arrItemBag.at(1);
  ASSERT_NE(potion, nullptr);
  const auto& grid = *window->bagGrids[0];
  const int32_t cell = Game::BagTabWindow::CellSize;
  const int32_t x = window->cx + grid.cx + cell + cell / 2;
  const int32_t y = window->cy + grid.cy + cell / 2;
  const auto tap = Get("/tap?x=" + std::to_string(x) + "&y=" + std::to_string(y));
  ASSERT_EQ(tap["ok"], true) << tap;

  // The quick-action bar's main button is "Sử dụng" once the bar has shown.
  nlohmann::json click;
  ASSERT_TRUE(FrameUntil([&] {
    click = Get("/click?id=104");
    return click["ok"] == true;
  }));
  EXPECT_NE(click["text"].get<std::string>().find("Sử dụng"), std::string::npos) << click;
  std::string use;
  ASSERT_TRUE(FrameUntil([&] {
    const auto frames = server.Frames();
    for (; seen < frames.size(); ++seen)
      if (frames[seen].cmd == 116) use = ToHex(frames[seen].raw);
    return !use.empty();
  }));
  EXPECT_EQ(use, Hex({0x74, 0x00, 0x02, 0x00, static_cast<uint8_t>(potion->index)}));
}

}  // namespace
}  // namespace Nuvero::Testing
