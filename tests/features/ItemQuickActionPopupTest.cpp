/*
 * Checks the small bar that first stands in for an item's full popup: which buttons it takes over,
 * where it is placed, and when it expands, closes or acts at once. The tests hand an
 * ItemQuickActionPopup a popup with known buttons, then read the bar's state and the clicks it
 * passes on to that popup. The bar remembers the last tapped item and its time beyond its own
 * life, so a bar built earlier affects the next one. That memory is reset around each test, and
 * time moves only when a test advances the clock. The popup must be complete before the bar is
 * built, since the constructor already picks the buttons and may perform the main action.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ItemInfoPopupTestSupport.h"
#include "data/Caption.h"
#include "features/crafting/CraftingWindows.h"
#include "game/GameScreen.h"
#include "render/Graphics.h"
#include "render/RecordingDrawTarget.h"
#include "ui/ItemQuickActionPopup.h"
#include "ui/ScrollView.h"
#include "ui/TouchRegion.h"
#include "ui/TutorialPointer.h"

namespace Nuvero::Game::Testing::ItemQuickActionPopupTestFile {
namespace {

using Localization::Caption;

constexpr int32_t StoneId = 30;

// An item popup with buttons given by hand that records the clicks reaching it.
class ClickLoggingPopup : public ItemInfoPopup {
 public:
  using ItemInfoPopup::ItemInfoPopup;
  // Does not call the base handler, so a forwarded click leaves its action id here and has no
  // further effect.
  void OnClick(const TouchRegion& region, int32_t, int32_t) override { clicks.push_back(region.actionId); }
  std::vector<int32_t> clicks;
};

class ItemQuickActionPopupTest : public ItemInfoPopupTest {
 protected:
  void SetUp() override {
    ItemInfoPopupTest::SetUp();
    // Forgets the last tap of an earlier test, which could otherwise turn the first bar here into
    // a double tap.
    ItemQuickActionPopup::ResetForTests();
    AddTemplate(StoneId, Item::TypeStone, 0, true)->name = u"Đá";
    // This height and the window's width of 300 are the limits that the edge test's expected
    // position is worked out from.
    DataCenter::GetInstance().heightScreen = 270;
    window = std::make_shared<RecordingWindow>(Owner());
    window->SetSize(300, 200);
  }
  void TearDown() override {
    ItemQuickActionPopup::ResetForTests();
    ItemInfoPopupTest::TearDown();
  }
  // A popup over `item` in the window with a close button and buttons of these texts and ids.
  std::shared_ptr<ClickLoggingPopup> Info(const std::shared_ptr<Item>& item,
                                          const std::vector<std::pair<std::u16string, int32_t>>& rows,
                                          UiContainer* parent = nullptr) {
    auto popup = std::make_shared<ClickLoggingPopup>();
    popup->parent = parent != nullptr ? parent : window.get();
    popup->item = item;
    popup->SetXY(20, 30);
    popup->SetSize(250, 142);
    // The close button comes first, so the given rows start at index 1 and it counts toward the
    // number of buttons.
    popup->actionButtons.push_back(std::make_shared<Button>(0, 0, 0, 0, u"", window.get(), 100, 52));
    for (const auto& [text, id] : rows)
      popup->actionButtons.push_back(std::make_shared<Button>(0, 0, 0, 0, text, window.get(), id, 15));
    // The views are made from the finished list, so this has to follow the last button added.
    popup->buttonViews = Popup::CreateButtonViews(popup->actionButtons);
    popup->textView = std::make_shared<ScrollView>(1, 4, 4, 225, 105, 15, 1);
    return popup;
  }
  static std::vector<std::u16string> Texts(const ItemQuickActionPopup& bar) {
    std::vector<std::u16string> texts;
    // Skips the close button at index 0 and empty slots, leaving the captions in bar order.
    for (size_t i = 1; i < bar.Buttons().size(); ++i)
      if (bar.Buttons()[i]) texts.push_back(bar.Buttons()[i]->text);
    return texts;
  }

  // Counts milliseconds and moves only when a test adds to it, which makes the limits of 100 and
  // 1000 exact.
  ManualClock clock;
  std::shared_ptr<RecordingWindow> window;
};

TEST_F(ItemQuickActionPopupTest, TheMainActionAndTheSecondaryAction) {
  auto stone = MakeItem(StoneId, 3);
  // The rows are the popup's buttons after the close button; expanded means that the full popup
  // shows at once and the bar has no buttons of its own.
  struct Case {
    std::vector<std::pair<std::u16string, int32_t>> rows;
    bool expanded;
    std::vector<std::u16string> bar;
  };
  // "View" always follows the main action. A third button appears for the default option and for
  // split, but not for "Vứt bỏ". "Cất vào" alone makes two buttons with the close button and
  // expands; one more row makes three and gives a bar.
  const std::vector<Case> cases = {
      {{{Caption::choose, 112}}, false, {Caption::choose, Caption::view}},
      // "Cất vào" counts only from three buttons on.
      {{{Caption::putIn, 120}}, true, {}},
      {{{Caption::putIn, 120}, {u"Vứt bỏ", 9}}, false, {Caption::putIn, Caption::view}},
      {{{Caption::takeOut, 121}, {Caption::defaultOption, 7}},
       false,
       {Caption::takeOut, Caption::view, Caption::defaultOption}},
      {{{Caption::choose, 112}, {Caption::split, 8}},
       false,
       {Caption::choose, Caption::view, Caption::split}},
      {{{u"Sử dụng", 5}}, true, {}},
  };
  for (const auto& c : cases) {
    // The same stone is used in each round and the clock stands still, so without this reset the
    // second round would count as a double tap.
    ItemQuickActionPopup::ResetForTests();
    auto bar = std::make_shared<ItemQuickActionPopup>(100, 40, Info(stone, c.rows));
    EXPECT_EQ(bar->IsExpanded(), c.expanded) << c.rows.size();
    EXPECT_EQ(Texts(*bar), c.bar);
  }
  ItemQuickActionPopup::ResetForTests();
  auto bar = std::make_shared<ItemQuickActionPopup>(100, 40, Info(stone, {{Caption::choose, 112}}));
  // The main action keeps the popup's own id, while view and close have the bar's ids 101 and 100.
  // The close button sits 17 in from the bar's right end.
  EXPECT_EQ(bar->Buttons()[1]->actionId, 112);
  EXPECT_EQ(bar->Buttons()[2]->actionId, 101);
  EXPECT_EQ(bar->Buttons()[0]->actionId, 100);
  EXPECT_EQ(bar->Buttons()[0]->cx, bar->BarWidth() - 17);
}

TEST_F(ItemQuickActionPopupTest, AStoneInAnEnhancementWindowsBagIsChosenByTheBarOrByASecondTap) {
  auto forge = Window<CuongHoaWindow>(u"Cường hóa");
  Select(*forge, 1, 0);
  auto stone = MakeItem(StoneId, 3);
  // The buttons come from MakeItemInfoPopup here, not from rows given by the test, so this also
  // checks that the stone gets the choose action in this window.
  auto first = MakeItemInfoPopup<ClickLoggingPopup>(10, 20, 7, forge.get(), stone);
  auto bar = std::make_shared<ItemQuickActionPopup>(100, 40, first);
  EXPECT_FALSE(bar->IsExpanded());
  EXPECT_EQ(Texts(*bar), (std::vector<std::u16string>{Caption::choose, Caption::view}));
  EXPECT_EQ(bar->Buttons()[1]->actionId, 112);
  clock.now += 999;
  auto second = MakeItemInfoPopup<ClickLoggingPopup>(10, 20, 7, forge.get(), stone);
  auto twice = std::make_shared<ItemQuickActionPopup>(100, 40, second);
  EXPECT_TRUE(twice->IsDoubleTapped());
  // The second tap acts through the popup it opened itself; the first popup receives nothing.
  EXPECT_EQ(second->clicks, (std::vector<int32_t>{112}));
  EXPECT_TRUE(first->clicks.empty());
}

TEST_F(ItemQuickActionPopupTest, ABarNearTheRightEdgeOrTheBottomMovesIn) {
  auto bar =
      std::make_shared<ItemQuickActionPopup>(200, 250, Info(MakeItem(StoneId), {{Caption::choose, 112}}));
  EXPECT_EQ(bar->BarWidth(), 157);
  // At x 200 a bar 157 wide would end at 357, past the window's 300. It moves to 136, which leaves
  // 7 free on the right. In the same way y goes from 250 to 212.
  EXPECT_EQ(bar->barX, 136);
  EXPECT_EQ(bar->barY, 270 - 50 - 8);
}

TEST_F(ItemQuickActionPopupTest, ASecondTapWithinASecondPerformsTheMainAction) {
  auto stone = MakeItem(StoneId, 3);
  auto bar = std::make_shared<ItemQuickActionPopup>(100, 40, Info(stone, {{Caption::choose, 112}}));
  EXPECT_FALSE(bar->IsDoubleTapped());
  // One millisecond below the limit, so the next tap on the same stone still counts as the second.
  clock.now += 999;
  auto second = Info(stone, {{Caption::choose, 112}});
  auto twice = std::make_shared<ItemQuickActionPopup>(100, 40, second);
  EXPECT_TRUE(twice->IsDoubleTapped());
  EXPECT_EQ(second->clicks, (std::vector<int32_t>{112}));
  // The double tap leaves the first tap's time: 1000 ms after it opens an ordinary bar.
  clock.now += 1;
  // This tap comes 1 ms after the double tap. Had the double tap restarted the time, this one
  // would count as another and click again.
  auto third = Info(stone, {{Caption::choose, 112}});
  auto later = std::make_shared<ItemQuickActionPopup>(100, 40, third);
  EXPECT_FALSE(later->IsDoubleTapped());
  EXPECT_TRUE(third->clicks.empty());
  // A double-tapped bar draws nothing and leaves its window on its first paint.
  window->AddControl(twice);
  // The bar is entered both as a control and as the window's popup, because its first paint has to
  // undo both.
  window->popup = twice;
  RecordingDrawTarget target(false);
  Graphics g(&target);
  g.BeginFrame({1280, 720}, {0, 0}, {1, 1});
  twice->Paint(g);
  g.EndFrame();
  EXPECT_EQ(target.DrawCalls(), 0);
  EXPECT_EQ(window->popup, nullptr);
  // The test's own pointer keeps the bar alive after the window lets go of it, so the search
  // compares against a valid object.
  EXPECT_EQ(std::find(window->controls.begin(), window->controls.end(), twice), window->controls.end());
}

TEST_F(ItemQuickActionPopupTest, AReplacedItemIsNeverTappedTwice) {
  auto bar =
      std::make_shared<ItemQuickActionPopup>(100, 40, Info(MakeItem(StoneId), {{Caption::choose, 112}}));
  // The first item is gone (the popup held the last reference); an equal one is another item.
  bar.reset();
  // The clock has not moved since the first tap, so only the item's identity prevents a double
  // tap.
  auto again = Info(MakeItem(StoneId), {{Caption::choose, 112}});
  auto next = std::make_shared<ItemQuickActionPopup>(100, 40, again);
  EXPECT_FALSE(next->IsDoubleTapped());
  EXPECT_TRUE(again->clicks.empty());
}

TEST_F(ItemQuickActionPopupTest, TheOpenDelayTheExpansionAndForwardedActions) {
  auto info = Info(MakeItem(StoneId), {{Caption::choose, 112}});
  auto bar = std::make_shared<ItemQuickActionPopup>(100, 40, info);
  window->AddControl(bar);
  window->popup = bar;
  clock.now += 99;
  EXPECT_FALSE(ItemQuickActionPopup::HasOpenDelayElapsed());
  std::vector<TouchRegion> regions;
  bar->CreateTouchRegions(regions);
  // One region each for close, choose and view, in that order, then one for the bar as a whole.
  ASSERT_EQ(regions.size(), 4u);
  EXPECT_EQ(regions.back().actionId, 1011);
  EXPECT_EQ(regions.back().right, bar->BarWidth());
  clock.now += 1;
  EXPECT_TRUE(ItemQuickActionPopup::HasOpenDelayElapsed());

  // A touch on the bar's own area, beside the buttons, must not expand it.
  bar->OnClick(regions.back(), 0, 0);
  EXPECT_FALSE(bar->IsExpanded());
  bar->OnClick(regions[2], 0, 0);  // "Xem"
  EXPECT_TRUE(bar->IsExpanded());
  // The expanded bar takes the popup's position on its next update, and its own region grows from
  // the bar's width to the popup's.
  bar->Update();
  EXPECT_EQ(bar->cx, info->cx);
  regions.clear();
  bar->CreateTouchRegions(regions);
  EXPECT_EQ(regions.back().actionId, 1011);
  EXPECT_EQ(regions.back().right, info->width);
  // Reuses a real region and changes only its action, to show that the expanded bar passes the
  // action on to the popup.
  TouchRegion action = regions.front();
  action.actionId = 112;
  bar->OnClick(action, 0, 0);
  EXPECT_EQ(info->clicks, (std::vector<int32_t>{112}));

  // A new stone, so this bar is no double tap although the clock stands still. The single 112
  // recorded below therefore comes from the click alone.
  auto otherInfo = Info(MakeItem(StoneId), {{Caption::choose, 112}});
  auto other = std::make_shared<ItemQuickActionPopup>(100, 40, otherInfo);
  window->AddControl(other);
  std::vector<TouchRegion> barRegions;
  other->CreateTouchRegions(barRegions);
  other->OnClick(barRegions[1], 0, 0);  // the main action
  EXPECT_EQ(otherInfo->clicks, (std::vector<int32_t>{112}));
  EXPECT_EQ(std::find(window->controls.begin(), window->controls.end(), other), window->controls.end());
}

TEST_F(ItemQuickActionPopupTest, TheTutorialHandPointsAtTheBar) {
  auto game = GameScreen::GetInstance();
  auto pointer = std::make_shared<TutorialPointer>();
  DataCenter::GetInstance().tutorialPointer = pointer;
  window->SetXY(10, 5);
  auto info = Info(MakeItem(28), {{Caption::choose, 112}});
  AddTemplate(28, Item::TypeStone, 0, true);
  auto bar = std::make_shared<ItemQuickActionPopup>(100, 40, info);
  window->AddControl(bar);
  window->popup = bar;
  game->taskId = 0;
  game->idStep = 0;
  pointer->isVisible = false;
  bar->Update();
  EXPECT_TRUE(pointer->isVisible);
  // The hand uses screen coordinates while the bar's are relative to its window, so the window's
  // 10 and 5 are added. The target lies 28 right of and 35 below the bar's lower right corner.
  const int32_t tx = 10 + bar->cx + bar->width + 28;
  const int32_t ty = 5 + bar->cy + bar->height + 35;
  EXPECT_EQ(pointer->x, tx);
  EXPECT_EQ(pointer->y, ty);
  // The pointer is shared through the data center, so it is removed here to keep it out of later
  // tests.
  DataCenter::GetInstance().tutorialPointer.reset();
}

TEST_F(ItemQuickActionPopupTest, TheTutorialHandInTheDeliveryWindow) {
  auto game = GameScreen::GetInstance();
  auto pointer = std::make_shared<TutorialPointer>();
  DataCenter::GetInstance().tutorialPointer = pointer;
  auto delivery = Window<DeliverItemsWindow>();
  delivery->SetXY(12, 8);
  delivery->SetSize(300, 200);
  // Both windows stand at the same place, so the third case differs from the first by the parent
  // window alone.
  window->SetXY(12, 8);
  struct Case {
    const char* name;
    int32_t task, step;
    bool inDelivery, shown;
  };
  // Only the first case shows the hand; each of the others changes one condition of it: the step,
  // the window or the task.
  const Case cases[] = {
      {"task 10, step 5, delivery", 10, 5, true, true},
      {"task 10, step 4, delivery", 10, 4, true, false},
      {"task 10, step 5, another window", 10, 5, false, false},
      {"task 13, step 5, delivery", 13, 5, true, false},
  };
  for (const auto& c : cases) {
    // The two window classes are separate types, so one branch is cast to give the conditional a
    // common pointer type.
    UiContainer* parent = c.inDelivery ? static_cast<UiContainer*>(delivery.get()) : window.get();
    // Each round makes a new stone, so no bar is taken for a second tap without a reset.
    auto bar = std::make_shared<ItemQuickActionPopup>(
        100, 40, Info(MakeItem(StoneId), {{Caption::choose, 112}}, parent));
    parent->AddControl(bar);
    parent->popup = bar;
    game->taskId = c.task;
    game->idStep = c.step;
    // Hidden and set to zero first, so no case can pass on what the previous round left in the
    // pointer.
    pointer->isVisible = false;
    pointer->x = pointer->y = 0;
    bar->Update();
    EXPECT_EQ(pointer->isVisible, c.shown) << c.name;
    if (c.shown) {
      // Here the hand points inside the bar, 70 left of its right edge and 12 above its bottom,
      // again with the window's 12 and 8 added.
      EXPECT_EQ(pointer->x, 12 + bar->cx + bar->width - 70) << c.name;
      EXPECT_EQ(pointer->y, 8 + bar->cy + bar->height - 12) << c.name;
    }
    // Takes this round's bar out before the next one is added, since three of the cases share the
    // delivery window.
    parent->RemoveControl(bar.get());
  }
  DataCenter::GetInstance().tutorialPointer.reset();
}

}  // namespace
}  // namespace Nuvero::Game::Testing::ItemQuickActionPopupTestFile
