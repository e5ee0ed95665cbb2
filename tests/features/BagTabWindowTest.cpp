/*
 * Exercises the window with the bag tab, the windows built on it such as the storage chest and the
 * market, and the dialogs for moving money in and out of the chest. A test fills the bag of the
 * Character singleton, builds a window over it and calls OnClick or OnAction directly, then looks
 * at the popup, the screen's top window or the frames queued on an in-memory connection. The bag
 * has to be filled first, because building the window already sizes the grid, runs the filter and
 * reports the item count. Reading the sent frames also removes them, so each check sees what was
 * sent since the last one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "features/items/BagTabWindow.h"
#include "features/items/ChestMoneyWindows.h"
#include "features/shops/MarketWindow.h"
#include "features/shops/StorageChestWindow.h"
#include "net/NetTestSupport.h"
#include "net/SessionTestSupport.h"
#include "testserver/ClientFrameSplitter.h"
#include "ui/Button.h"
#include "ui/ItemInfoPopup.h"
#include "ui/ItemQuickActionPopup.h"
#include "ui/MainScreen.h"
#include "ui/MenuPopup.h"
#include "ui/OptionList.h"
#include "ui/ScrollView.h"
#include "ui/StandardActionId.h"
#include "ui/TextBox.h"
#include "ui/TooltipPopup.h"
#include "ui/WidgetTestSupport.h"
#include "ui/WindowDragHandle.h"
#include "world/Character.h"

namespace Nuvero::Game::Testing {
namespace {

using Localization::Caption;
using Tools::ToHex;

// index is the slot the item claims to be in. It need not match the cell it is stored in, and the
// test of the sort requests depends on that.
std::shared_ptr<Item> BagItem(int32_t index, bool locked = false) {
  auto item = std::make_shared<Item>(0);
  item->index = index;
  item->isLock = locked;
  return item;
}

// A bag of `length` slots whose first `used` slots hold items.
void FillBag(int32_t length, int32_t used) {
  // Replaces the whole bag in place, so earlier items are gone. `used` must not exceed `length`,
  // and each item's index equals its cell.
  auto& bag = Character::GetInstance()->arrItemBag;
  bag.assign(static_cast<size_t>(length), nullptr);
  for (int32_t i = 0; i < used; ++i) bag[static_cast<size_t>(i)] = BagItem(i);
}

// A filtering window that counts its filter runs and keeps the unlocked items.
class UnlockedOnlyWindow : public BagTabWindow {
 public:
  // One extra tab puts the bag second, so a new window of this type does not open on the bag.
  explicit UnlockedOnlyWindow(MainScreen* screen) : BagTabWindow(screen, {u"Ghép"}) {}
  void RefreshBagItems() override {
    ++filterRuns;
    PackBagItems([](const Item& item) { return !item.isLock; });
  }
  int32_t filterRuns = 0;
};

// Combines the widget setup with a session whose connection never leaves memory, so what the
// windows send can be read back as frames.
class BagTabWindowTest : public WidgetTest, public SessionFixture {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    Character::ResetForTests();
    // Six extension cells, which the grid test below expects to fill two rows.
    Character::GetInstance()->arrItemExtend.assign(6, nullptr);
    screen = std::make_shared<MainScreen>();
    screen->Init();
    connection = std::make_shared<ServerConnection>("memory", 0);
    // The connection must count as established before the session takes it over. If this fails,
    // the rest of the setup is skipped.
    ASSERT_TRUE(connection->TryMarkEstablished());
    Session::GetInstance().InstallConnectionForTests(connection);
  }
  void TearDown() override {
    Character::ResetForTests();
    WidgetTest::TearDown();
  }

  // The frames queued since the last call, as hex, one string per frame.
  std::vector<std::string> SentFrames() { return TakeSentFramesHex(*connection); }

  // Only the action id is set. The windows get the cell from the grid's selectedIndex, which a
  // test sets before the click.
  static TouchRegion Region(int32_t actionId) {
    TouchRegion region;
    region.actionId = actionId;
    return region;
  }

  std::shared_ptr<MainScreen> screen;
  std::shared_ptr<ServerConnection> connection;
};

TEST_F(BagTabWindowTest, TabsFollowTheNumberOfExtraTabs) {
  FillBag(45, 0);
  struct Case {
    std::vector<std::u16string> extra;
    int32_t tabWidth;
    int32_t spacing;
  };
  // The bag adds one tab to those listed. Three tabs of 80 with gaps of 5 take 250 units of the
  // 299 wide window. Four would take 335, so they shrink to 65 with gaps of 4, 272 in all.
  const Case cases[] = {
      {{}, 80, 5},
      {{u"A", u"B"}, 80, 5},
      {{u"A", u"B", u"C"}, 65, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.extra.size());
    auto window = MakeBagTabWindow<BagTabWindow>(screen.get(), c.extra);
    ASSERT_EQ(window->tabs->labels.size(), c.extra.size() + 1);
    EXPECT_EQ(window->tabs->labels.back(), u"Túi");
    EXPECT_EQ(window->tabs->actionId, BagTabWindow::TabListId);
    EXPECT_EQ(window->tabStrip->itemSize, c.tabWidth);
    EXPECT_EQ(window->tabSpacing, c.spacing);
    EXPECT_EQ(window->width, 299);
    EXPECT_EQ(window->height, 212);
    // A new tab list opens on its first tab: the bag only when there is no other.
    EXPECT_EQ(window->GetSelectedTab(), 0);
  }
}

TEST_F(BagTabWindowTest, TheBagAloneShowsItsControlsAndNoTabStripRegion) {
  FillBag(45, 12);
  auto window = MakeBagTabWindow<BagWindow>(screen.get());
  EXPECT_TRUE(window->IsBagTabSelected());
  const auto& controls = window->controls;
  EXPECT_NE(std::find(controls.begin(), controls.end(), window->sortButton), controls.end());
  EXPECT_NE(std::find(controls.begin(), controls.end(), window->securityButton), controls.end());

  std::vector<TouchRegion> regions;
  window->CreateTouchRegions(regions);
  std::vector<int32_t> ids;
  for (const auto& region : regions) ids.push_back(region.actionId);
  // With the bag as the only tab there is nothing to switch, so no region is made for the strip.
  EXPECT_EQ(std::count(ids.begin(), ids.end(), StandardActionId::TabStrip), 0);
  const std::vector<int32_t> tail = {5001, 5002, 5003, 5004, 5005, 5006};
  ASSERT_GE(ids.size(), tail.size());
  // The bag's own regions come last and in this order. Ids 5003 to 5006 belong to the four
  // currency views.
  EXPECT_EQ(std::vector<int32_t>(ids.end() - 6, ids.end()), tail);

  // With an extra tab the strip region leads and the bag regions wait for the bag tab.
  auto tabbed = MakeBagTabWindow<BagTabWindow>(screen.get(), std::vector<std::u16string>{u"A"});
  regions.clear();
  tabbed->CreateTouchRegions(regions);
  ASSERT_FALSE(regions.empty());
  EXPECT_EQ(regions.front().actionId, StandardActionId::TabStrip);
  for (const auto& region : regions) EXPECT_NE(region.actionId, 5001);
  const auto& tabControls = tabbed->controls;
  // The sort button is a control of the window only while the bag tab is selected, and this window
  // has opened on its other tab.
  EXPECT_EQ(std::find(tabControls.begin(), tabControls.end(), tabbed->sortButton), tabControls.end());
}

TEST_F(BagTabWindowTest, AFortyFiveSlotBagHasFiveRowsAndCountsItsItems) {
  FillBag(45, 12);
  auto window = MakeBagTabWindow<BagWindow>(screen.get());
  // A row holds nine cells: 45 make five rows, and 54 make six in a later test.
  EXPECT_EQ(window->BagGridRows(), 5);
  EXPECT_EQ(window->ExtensionGridRows(), 2);
  EXPECT_EQ(BagTabWindow::UsedSlotsText(), u"Ô sử dụng: 12/45");
  // The plain bag shows the bag array itself and leaves nothing out.
  EXPECT_EQ(window->bagItems, Character::GetInstance()->arrItemBag);
  EXPECT_TRUE(window->FindLeftOutCells().empty());
}

TEST_F(BagTabWindowTest, AFilterRunsWhileTheWindowIsBuiltAndTheLeftOutItemsFollow) {
  FillBag(18, 0);
  auto& bag = Character::GetInstance()->arrItemBag;
  // Slots 0, 2 and 5 are locked, 1, 3 and 4 not.
  for (int32_t i = 0; i < 6; ++i) bag[static_cast<size_t>(i)] = BagItem(i, i == 0 || i == 2 || i == 5);
  auto window = MakeBagTabWindow<UnlockedOnlyWindow>(screen.get());
  // In C++, a virtual call from the base constructor would not reach this override. A count of 1
  // therefore means the filter ran once, after the window was fully constructed.
  EXPECT_EQ(window->filterRuns, 1);
  ASSERT_EQ(window->bagItems.size(), 18u);
  // The kept items move up without gaps: slots 1, 3 and 4 land in cells 0, 1 and 2. The array
  // keeps its length of 18, with null after them.
  EXPECT_EQ(window->bagItems[0], bag[1]);
  EXPECT_EQ(window->bagItems[1], bag[3]);
  EXPECT_EQ(window->bagItems[2], bag[4]);
  EXPECT_EQ(window->bagItems[3], nullptr);

  const auto& leftOut = window->FindLeftOutCells();
  ASSERT_EQ(leftOut.size(), 3u);
  // The items left out are shown straight after the three kept ones, in bag order.
  const int32_t cells[] = {3, 4, 5};
  const std::shared_ptr<Item> items[] = {bag[0], bag[2], bag[5]};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(leftOut[i].cell, cells[i]);
    EXPECT_EQ(leftOut[i].item, items[i]);
  }

  // A press on a marked cell opens nothing: the window's own array is empty there.
  window->SelectTab(window->GetLastTabIndex());
  // Cell 3 displays the locked item of slot 0, but bagItems is null at that index, and the click
  // goes by bagItems.
  window->bagGrids[0]->selectedIndex = 3;
  window->OnClick(Region(BagTabWindow::BagGridAction), 0, 0);
  EXPECT_EQ(window->popup, nullptr);
  // An eligible cell opens the item's popup.
  window->bagGrids[0]->selectedIndex = 1;
  window->OnClick(Region(BagTabWindow::BagGridAction), 0, 0);
  auto bar = std::dynamic_pointer_cast<ItemQuickActionPopup>(window->popup);
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(bar->infoPopup, nullptr);
  // Cell 1 leads to bag slot 3, not slot 1. After filtering, a cell number is an index into
  // bagItems and no longer a bag slot.
  EXPECT_EQ(bar->infoPopup->item, bag[3]);
}

TEST_F(BagTabWindowTest, TheBagGridShowsACellTheServerFilledOnTheNextTickAndAFilteredOneDoesNot) {
  FillBag(18, 2);
  auto& bag = Character::GetInstance()->arrItemBag;
  auto window = MakeBagTabWindow<BagWindow>(screen.get());
  auto filtered = MakeBagTabWindow<UnlockedOnlyWindow>(screen.get());
  filtered->SelectTab(0);
  // The bag changes behind the windows' backs, as it does when a server message fills or empties a
  // cell.
  bag[7] = BagItem(7);
  bag[0] = nullptr;
  window->Update();
  filtered->Update();
  EXPECT_EQ(window->bagItems[7], bag[7]);
  EXPECT_EQ(window->bagItems[0], nullptr);
  EXPECT_EQ(filtered->bagItems[7], nullptr);
  // The filtered window keeps its earlier packing, as a tick does not repeat the filter. Its own
  // reference keeps the removed item alive.
  EXPECT_NE(filtered->bagItems[0], nullptr);
}

TEST_F(BagTabWindowTest, ALongerBagRebuildsTheGridOnTheNextTick) {
  FillBag(45, 12);
  auto window = MakeBagTabWindow<BagWindow>(screen.get());
  window->SelectBagCell(7);
  window->Update();
  EXPECT_EQ(window->bagGrids[0]->selectedIndex, 7);
  Character::GetInstance()->arrItemBag.resize(54);
  window->Update();
  EXPECT_EQ(window->BagGridRows(), 6);
  // The selection belonged to the old grid, so it is cleared with the rebuild.
  EXPECT_EQ(window->bagGrids[0]->selectedIndex, -1);
  // Cells beyond a shorter bag count as empty.
  Character::GetInstance()->arrItemBag.resize(3);
  // No tick runs after the bag shrinks, so the grid still has a cell 40 while the bag has three.
  // The click itself has to cope with the index.
  window->bagGrids[0]->selectedIndex = 40;
  window->OnClick(Region(BagTabWindow::BagGridAction), 0, 0);
  EXPECT_EQ(window->popup, nullptr);
}

TEST_F(BagTabWindowTest, TheSilverBarShowsItsNameAndTheChestOffersADeposit) {
  FillBag(45, 0);
  auto window = MakeBagTabWindow<BagWindow>(screen.get());
  window->currencyViews[0]->selectedIndex = 0;
  window->OnClick(Region(5003), 0, 0);
  auto tooltip = std::dynamic_pointer_cast<TooltipPopup>(window->popup);
  ASSERT_NE(tooltip, nullptr);
  EXPECT_EQ(tooltip->Lines(), std::vector<std::u16string>{u"Bạc"});
  EXPECT_EQ(tooltip->width, 60);
  // No selected cell: nothing.
  window->popup.reset();
  window->currencyViews[1]->selectedIndex = -1;
  window->OnClick(Region(5004), 0, 0);
  EXPECT_EQ(window->popup, nullptr);

  auto chest = MakeBagTabWindow<StorageChestWindow>(screen.get());
  EXPECT_EQ(chest->tabs->labels.front(), Caption::storageChest);
  // Storing money is offered on the bag tab, which comes last. The window opens on its chest tab.
  chest->SelectTab(chest->GetLastTabIndex());
  struct Case {
    int32_t view;
    std::u16string label;
    int32_t currency;
  };
  // The order of the views is not the order of the currency numbers. View 1 is gold with currency
  // 2, and view 2 is locked silver with currency 1.
  const Case cases[] = {
      {0, u"Cất Bạc", 0}, {1, u"Cất Vàng", 2}, {2, u"Cất Bạc khóa", 1}, {3, u"Cất Vàng khóa", 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.view);
    chest->currencyViews[static_cast<size_t>(c.view)]->selectedIndex = 0;
    chest->OnClick(Region(5003 + c.view), 0, 0);
    auto menu = std::dynamic_pointer_cast<MenuPopup>(chest->popup);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->options->labels.size(), 1u);
    EXPECT_EQ(menu->options->labels[0], c.label);
    EXPECT_EQ(menu->options->values, std::vector<int32_t>{10000 + c.view});
    // The menu's value carries the view, 10000 plus its number. The window turns it into the
    // currency when it opens the dialog.
    chest->OnAction(10000 + c.view, {}, menu.get());
    auto deposit = std::dynamic_pointer_cast<ChestDepositWindow>(screen->GetTopWindowShared());
    ASSERT_NE(deposit, nullptr);
    EXPECT_EQ(deposit->CurrencyType(), c.currency);
    EXPECT_EQ(deposit->screen, screen.get());
  }
}

TEST_F(BagTabWindowTest, OpeningReportsTheBagAndTheButtonsSendTheirRequests) {
  FillBag(45, 12);
  auto window = MakeBagTabWindow<BagWindow>(screen.get());
  // The body is the number of items as a short: 0x0C is 12.
  EXPECT_EQ(SentFrames(), std::vector<std::string>{ToHex(B({0xC8, 0x00, 0x02, 0x00, 0x0C}))});

  // Two items whose slot lies beyond the bag: one sort request each, then the count.
  auto& bag = Character::GetInstance()->arrItemBag;
  // The bag has 45 slots, 0 to 44, so 45 is the first index outside it. The cells the two items
  // are stored in are valid; only their own index is wrong.
  bag[20] = BagItem(45);
  bag[21] = BagItem(60);
  auto again = MakeBagTabWindow<BagWindow>(screen.get());
  const std::string sort = ToHex(B({0x75, 0x00, 0x01, 0x00}));
  // The sort requests go out before the count, which includes the two misplaced items: 12 + 2 =
  // 14, or 0x0E.
  EXPECT_EQ(SentFrames(), (std::vector<std::string>{sort, sort, ToHex(B({0xC8, 0x00, 0x02, 0x00, 0x0E}))}));

  window->OnClick(Region(BagTabWindow::SortAction), 0, 0);
  window->OnClick(Region(BagTabWindow::SecurityAction), 0, 0);
  EXPECT_EQ(SentFrames(), (std::vector<std::string>{sort, ToHex(B({0x7A, 0x00, 0x01, 0x62}))}));

  // The option menu of the item at bag index 4.
  MenuPopup menu(0, 0, window.get(), std::make_shared<OptionList>(4));
  window->OnAction(30002, {}, &menu);
  EXPECT_EQ(SentFrames(), std::vector<std::string>{ToHex(B({0xE7, 0x00, 0x04, 0x00, 0x04, 0x02, 0xFF}))});
}

TEST_F(BagTabWindowTest, TheDepositSendsItsAmountAndRefusesOneBeyondTheInt) {
  Character::GetInstance()->vang = 1234567;
  auto gold = std::make_shared<ChestDepositWindow>(screen.get(), 2);
  EXPECT_EQ(gold->HaveLine(), u"Hiện đang có: 1.234.567 vàng");
  EXPECT_EQ(gold->PromptLine(), u"Nhập số vàng: ");
  // Twelve digits can exceed a 32-bit amount, so the length limit alone is not enough and the
  // value is checked when the player agrees.
  EXPECT_EQ(gold->amountInput->maxLength, 12);

  struct Case {
    std::u16string text;
    std::vector<std::string> frames;
  };
  // After D2 the body has the currency, 0 for silver, and the amount as four bytes, so 1000 is 00
  // 00 03 E8. An empty box sends 0. The largest int still goes out, and 3000000000 sends nothing.
  const Case cases[] = {
      {u"1000", {ToHex(B({0x85, 0x00, 0x06, 0xD2, 0x00, 0x00, 0x00, 0x03, 0xE8}))}},
      {u"", {ToHex(B({0x85, 0x00, 0x06, 0xD2, 0x00, 0x00, 0x00, 0x00, 0x00}))}},
      {u"2147483647", {ToHex(B({0x85, 0x00, 0x06, 0xD2, 0x00, 0x7F, 0xFF, 0xFF, 0xFF}))}},
      {u"3000000000", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
    auto silver = std::make_shared<ChestDepositWindow>(screen.get(), 0);
    screen->OpenWindow(silver);
    // Typed, as the player does: the box keeps up to 12 digits.
    silver->amountInput->InsertText(c.text, 0, static_cast<int32_t>(c.text.size()));
    TouchRegion agree;
    agree.actionId = ChestMoneyWindow::AgreeAction;
    silver->OnClick(agree, 0, 0);
    EXPECT_EQ(SentFrames(), c.frames);
    // A sent amount closes the dialog; a refused one leaves it open.
    EXPECT_EQ(screen->HasWindow(silver.get()), c.frames.empty());
    // A refused amount leaves its dialog on the screen, so it is closed here before the next case
    // opens another.
    screen->CloseWindow(silver.get());
  }

  // The four amounts differ so that a wrong pick would show. Currency 1 must take the last one,
  // 40.
  auto withdraw = std::make_shared<ChestWithdrawWindow>(screen.get(), 1, 10, 20, 30, 40);
  EXPECT_EQ(withdraw->HaveLine(), u"Hiện đang có: 40 bạc khóa");
  auto odd = std::make_shared<ChestDepositWindow>(screen.get(), 7);
  // An unknown currency gives an empty line rather than some other currency's amount.
  EXPECT_EQ(odd->HaveLine(), u"");
}

TEST_F(BagTabWindowTest, ARefusedAmountToastsAndTheDialogDragsFromAnywhere) {
  // Keeps the toasts shown on it.
  class ToastScreen : public MainScreen {
   public:
    void ShowMessage(const std::u16string& text, int32_t) override { toasts.push_back(text); }
    std::vector<std::u16string> toasts;
  };
  auto& data = DataCenter::GetInstance();
  // DataCenter is shared between tests, so the size is remembered here and put back at the end.
  const int32_t screenWidth = data.widthScreen;
  const int32_t screenHeight = data.heightScreen;
  // Gives the dialog of 220 by 125 enough room to be dragged without meeting an edge.
  data.widthScreen = 800;
  data.heightScreen = 480;
  auto toastScreen = std::make_shared<ToastScreen>();
  toastScreen->Init();
  auto withdraw = std::make_shared<ChestWithdrawWindow>(toastScreen.get(), 1, 10, 20, 30, 40);
  toastScreen->OpenWindow(withdraw);
  withdraw->amountInput->InsertText(u"3000000000", 0, 10);
  withdraw->OnClick(Region(ChestMoneyWindow::AgreeAction), 0, 0);
  EXPECT_EQ(toastScreen->toasts, std::vector<std::u16string>{u"Nhập thông tin chưa đúng"});
  EXPECT_TRUE(SentFrames().empty());
  EXPECT_TRUE(toastScreen->HasWindow(withdraw.get()));

  // One region over the whole dialog, bound to the handle that moves it.
  std::vector<TouchRegion> regions;
  withdraw->CreateTouchRegions(regions);
  ASSERT_EQ(regions.size(), 1u);
  EXPECT_EQ(regions[0].actionId, 0);
  EXPECT_EQ(regions[0].GetWidth(), 220);
  EXPECT_EQ(regions[0].GetHeight(), 125);
  // The handle travels in the region's scrollView field, so dragging the dialog uses the same path
  // as scrolling a list.
  auto* handle = dynamic_cast<WindowDragHandle*>(regions[0].scrollView.get());
  ASSERT_NE(handle, nullptr);
  const int32_t x = withdraw->cx;
  const int32_t y = withdraw->cy;
  handle->OnPointerDragged(-12, -7);
  // The dialog follows the pointer by exactly the dragged distance, in the same direction.
  EXPECT_EQ(withdraw->cx, x - 12);
  EXPECT_EQ(withdraw->cy, y - 7);
  data.widthScreen = screenWidth;
  data.heightScreen = screenHeight;
}

TEST_F(BagTabWindowTest, TheMarketSellsOnlyUnlockedItemsThatNeverExpire) {
  FillBag(9, 0);
  auto& bag = Character::GetInstance()->arrItemBag;
  bag[0] = BagItem(0, true);
  bag[1] = BagItem(1);
  bag[1]->expiry = 5000;
  bag[2] = BagItem(2);
  // Slot 0 is locked and slot 1 has an expiry, so only slot 2 may be sold and it moves up to cell
  // 0. The other two are listed as left out.
  auto market = MakeBagTabWindow<MarketWindow>(screen.get());
  EXPECT_EQ(market->bagItems[0], bag[2]);
  EXPECT_EQ(market->bagItems[1], nullptr);
  EXPECT_EQ(market->FindLeftOutCells().size(), 2u);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
