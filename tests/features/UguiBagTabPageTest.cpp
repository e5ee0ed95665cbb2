// The bag page of the bag-tab windows' retained views: the frame of a bag-only window, the bag
// items a window's own list leaves out, the used-slot count and the money amounts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/ItemInfoPopupTestSupport.h"
#include "features/items/BagTabWindow.h"
#include "features/items/views/UguiBagTabView.h"
#include "platform/RetainedNode.h"
#include "views/UguiIcon.h"
#include "views/UguiItemGrid.h"
#include "views/UguiItemSlot.h"
#include "views/UguiLabel.h"
#include "views/UguiWindowFrame.h"
#include "views/ViewTestSupport.h"

namespace Nuvero::Game::Testing {
namespace {

// The fixture inherits from neither RenderTest nor ViewTest, so this struct and the next one give
// it access to their resets.
struct BagRetainedResets : RenderTest {
  static void Run() { ResetAll(); }
};
struct BagViewResets : ViewTest {
  static void Run() { ResetViews(); }
};

// The base template supplies the behaviour under test; a concrete view adds just its name.
class BagOnlyView : public UguiBagTabView<BagWindow> {
 public:
  std::string ViewName() const override { return "Nuvero Bag"; }
};

// A bag-tab window with two tabs of its own before the bag.
class TwoTabBagWindow : public BagTabWindow {
 public:
  // Only the window's own titles are passed. The bag tab follows them, which makes it index 2
  // here.
  explicit TwoTabBagWindow(MainScreen* screen) : BagTabWindow(screen, {u"Bán", u"Mua"}) {}
};
class TwoTabBagView : public UguiBagTabView<TwoTabBagWindow> {
 public:
  std::string ViewName() const override { return "Nuvero Two Tab Bag"; }
};

class UguiBagTabPageTest : public ItemInfoPopupTest {
 protected:
  // Both resets come before the base fixture's setup, so that it starts without retained nodes or
  // views from an earlier test.
  void SetUp() override {
    BagRetainedResets::Run();
    BagViewResets::Run();
    ItemInfoPopupTest::SetUp();
    // Templates 20 to 25 exist, and the tests keep their item ids within that range.
    for (int32_t id = 20; id < 26; ++id) AddTemplate(id, 30);
    auto& me = *Character::GetInstance();
    // The 48 empty slots are the total in the "12/48" text checked below.
    me.arrItemBag.assign(48, nullptr);
  }
  // The views are dropped before the resets, which run in the reverse order of SetUp.
  void TearDown() override {
    views.clear();
    BagViewResets::Run();
    ItemInfoPopupTest::TearDown();
    BagRetainedResets::Run();
  }
  // Binds the view by hand instead of through the view registry. The fixture keeps a shared
  // pointer to it, so the returned reference stays valid until TearDown clears the list.
  BagOnlyView& ViewOf(const std::shared_ptr<BagWindow>& window) {
    auto view = std::make_shared<BagOnlyView>();
    view->Show();
    view->BindController(window.get());
    views.push_back(view);
    return *view;
  }
  // The unchecked cast relies on the bag page being the first page, as it is for a window without
  // tabs of its own.
  static UguiBagTabPageBody& Body(BagOnlyView& view) {
    return static_cast<UguiBagTabPage<BagWindow>&>(*view.Pages()[0]).Body();
  }

  std::vector<std::shared_ptr<BagOnlyView>> views;
};

TEST_F(UguiBagTabPageTest, ABagOnlyWindowHasTheBagFrameNoStripAndItsBagPage) {
  auto window = Window<BagWindow>();
  BagOnlyView& view = ViewOf(window);
  view.Tick();
  EXPECT_TRUE(BagOnlyView::IsBagOnly(*window));
  EXPECT_EQ(view.Frame()->Title()->Text(), u"Túi");
  EXPECT_FALSE(view.TabStrip()->IsVisible());
  ASSERT_EQ(view.Pages().size(), 1u);
  EXPECT_TRUE(view.Pages()[0]->IsShown());
}

TEST_F(UguiBagTabPageTest, AWindowWithTabsOfItsOwnHasTheTabbedFrameAndTheBagPageOnItsLastTabOnly) {
  auto window = Window<TwoTabBagWindow>();
  auto view = std::make_shared<TwoTabBagView>();
  view->Show();
  view->BindController(window.get());
  // Two tabs of its own at 0 and 1 put the bag at 2, the index the loop below compares with.
  ASSERT_EQ(window->GetLastTabIndex(), 2);
  EXPECT_FALSE(TwoTabBagView::IsBagOnly(*window));
  ASSERT_EQ(view->Pages().size(), 1u);
  // Tab 0 comes again after the bag tab to check that the page is hidden once it has been shown.
  for (int32_t tab : {0, 1, 2, 0}) {
    window->tabs->selectedIndex = tab;
    view->Tick();
    EXPECT_TRUE(view->Frame()->IsVisible()) << tab;
    // The tabbed frame has an empty title, unlike the bag-only window's "Túi".
    EXPECT_EQ(view->Frame()->Title()->Text(), u"") << tab;
    EXPECT_TRUE(view->TabStrip()->IsVisible()) << tab;
    EXPECT_EQ(view->Pages()[0]->IsShown(), tab == 2) << tab;
  }
}

TEST_F(UguiBagTabPageTest, BagItemsTheWindowLeavesOutAreShadedInItsFirstFreeCells) {
  auto& me = *Character::GetInstance();
  for (int32_t i = 0; i < 4; ++i) me.arrItemBag[static_cast<size_t>(i)] = MakeItem(20 + i);
  auto window = Window<BagWindow>();
  // The window lists the first and third only, packed to the front.
  window->bagItems.assign(48, nullptr);
  // Slots 0 and 2 of the bag go to places 0 and 1 of the list. That leaves out slots 1 and 3, and
  // makes 2 and 3 the first free places.
  window->bagItems[0] = me.arrItemBag[0];
  window->bagItems[1] = me.arrItemBag[2];
  BagOnlyView& view = ViewOf(window);
  view.Tick();
  const UguiItemGrid& grid = *Body(view).BagGrid();
  // Every cell of the shown rows, then the two left out.
  ASSERT_GE(grid.CellCount(), 3);
  const auto count = static_cast<size_t>(grid.CellCount());
  EXPECT_EQ(grid.CellAt(0).GetItem(), me.arrItemBag[0]);
  EXPECT_EQ(grid.CellAt(1).GetItem(), me.arrItemBag[2]);
  // The ordinary cell stays empty; the item left out is drawn by an extra cell placed over it.
  EXPECT_EQ(grid.CellAt(2).GetItem(), nullptr);
  // The extra cells come after the ordinary ones, so they are found from the end of the grid. They
  // keep the bag's order: slot 1 first, then slot 3.
  const UguiItemGridCell& second = grid.CellAt(count - 1);
  const UguiItemGridCell& first = grid.CellAt(count - 2);
  EXPECT_EQ(first.GetItem(), me.arrItemBag[1]);
  EXPECT_EQ(second.GetItem(), me.arrItemBag[3]);
  // In cells 2 and 3, where the window shows nothing.
  EXPECT_EQ(first.Root()->AnchoredPosition(), grid.CellAt(2).Root()->AnchoredPosition());
  EXPECT_EQ(second.Root()->AnchoredPosition(), grid.CellAt(3).Root()->AnchoredPosition());
  for (const UguiItemGridCell* cell : {&first, &second}) {
    ASSERT_NE(cell->Shade(), nullptr);
    EXPECT_TRUE(cell->Shade()->Node()->ActiveInHierarchy());
  }
}

TEST_F(UguiBagTabPageTest, CountsAndMoneyAreWrittenOnlyWhenTheyChange) {
  auto& me = *Character::GetInstance();
  // Fills every fourth slot from 0 to 44, so the count of 12 can come only from counting filled
  // slots and not from the position of the last one. The ids repeat after six to stay within the
  // templates.
  for (int32_t i = 0; i < 12; ++i) me.arrItemBag[static_cast<size_t>(i * 4)] = MakeItem(20 + i % 6);
  me.bac = 1500000;
  me.vang = 730;
  auto window = Window<BagWindow>();
  BagOnlyView& view = ViewOf(window);
  view.Tick();
  UguiBagTabPageBody& body = Body(view);
  EXPECT_EQ(body.SlotsUsed()->Text(), u"Ô sử dụng: 12/48");
  // Amounts are grouped in thousands with dots. Index 0 is bac and index 2 is vang.
  EXPECT_EQ(body.Money(0).Label()->Text(), u"1.500.000");
  EXPECT_EQ(body.Money(2).Label()->Text(), u"730");
  // The counter is static and so covers all retained nodes. It is read after the first tick, when
  // the texts are already in place, and a refresh with unchanged data must leave it as it is.
  const auto writes = Engine::Platform::RetainedNode::Writes();
  body.Refresh(*window);
  EXPECT_EQ(Engine::Platform::RetainedNode::Writes(), writes);
  // A new gold amount rewrites that amount only.
  me.vang = 731;
  body.Refresh(*window);
  EXPECT_EQ(body.Money(2).Label()->Text(), u"731");
  EXPECT_EQ(body.Money(0).Label()->Text(), u"1.500.000");
  // Slot 1 was empty, as only multiples of four were filled, so the count rises from 12 to 13.
  me.arrItemBag[1] = MakeItem(20);
  body.Refresh(*window);
  EXPECT_EQ(body.SlotsUsed()->Text(), u"Ô sử dụng: 13/48");
}

}  // namespace
}  // namespace Nuvero::Game::Testing
