// The treasure chest's and the welfare window's retained views against their windows: the lit
// cell and its trail, the result, the crafting tab and the shell counter; the welfare page's wheel
// and entry texts, and the reward cells' walk over the selected grid.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Message.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "features/WelfareListFixture.h"
#include "features/WelfareViewFixture.h"
#include "features/events/BachBaoRuongWindow.h"
#include "features/events/PhucLoiWindow.h"
#include "features/events/views/UguiBachBaoRuongView.h"
#include "features/events/views/UguiPhucLoiView.h"
#include "features/events/views/UguiWelfareButton.h"
#include "features/events/views/UguiWelfareIcon.h"
#include "game/GameWorldFixture.h"
#include "game/ShellGameState.h"
#include "platform/RetainedNode.h"
#include "ui/Button.h"
#include "ui/OptionList.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "views/UguiButtonWidget.h"
#include "views/UguiIcon.h"
#include "views/UguiLabel.h"
#include "views/UguiShapes.h"
#include "views/UguiViews.h"
#include "views/ViewTestSupport.h"
#include "world/Character.h"

namespace Nuvero::Game::Testing::UguiChestAndWelfareViewsTestFile {
namespace {

using Localization::Caption;
using ChestView = UguiBachBaoRuongView;
using ShellPage = ChestView::ShellGamePage;
using WelfarePage = UguiPhucLoiView::WelfarePage;

// A missing node counts as hidden, so an EXPECT_FALSE on Shown also passes for a part that was not
// created. Checks that need the part to exist use the true form.
bool Shown(const Engine::Platform::RetainedNode* node) {
  return node != nullptr && node->ActiveInHierarchy();
}

using UguiChestAndWelfareViewsTest = WelfareViewFixture;

// ---- The treasure chest ------------------------------------------------------------------------

class UguiBachBaoRuongViewTest : public UguiChestAndWelfareViewsTest {
 protected:
  // The base fixture runs first because Player() and screen are used below. The shell's template
  // and the bag are in place before the window is made, and the view is bound last because Bind
  // needs the finished window.
  void SetUp() override {
    UguiChestAndWelfareViewsTest::SetUp();
    auto& data = DataCenter::GetInstance();
    // Item templates are looked up by id, so the table must reach ShellItemId itself. One entry
    // fewer would put the assignment below out of range.
    data.itemTemplates.resize(BachBaoRuongWindow::ShellItemId + 1);
    auto shell = std::make_shared<ItemTemplate>(BachBaoRuongWindow::ShellItemId);
    shell->type = 30;
    data.itemTemplates[BachBaoRuongWindow::ShellItemId] = shell;
    // Ten empty slots give a shell count of 0 at the start and leave room for the counter test to
    // fill slot 3.
    Player()->arrItemBag.assign(10, nullptr);
    chest = MakeBagTabWindow<BachBaoRuongWindow>(screen.get());
    chestView = &Bind<ChestView>(chest);
  }
  // The window was built on screen.get(), a plain pointer, so the fixture lets go of it before the
  // base fixture tears down.
  void TearDown() override {
    chest.reset();
    UguiChestAndWelfareViewsTest::TearDown();
  }
  // The pages are found by position: 1 is the shell game and 2 the crafting page. The cast is to a
  // reference, so a changed page order throws std::bad_cast instead of reading the wrong type.
  ShellPage& Shell() { return dynamic_cast<ShellPage&>(*chestView->Pages()[1]); }
  ChestView::CraftPage& Craft() { return dynamic_cast<ChestView::CraftPage&>(*chestView->Pages()[2]); }
  // The ring cell a character-sheet icon stands on, -1 for none.
  int32_t CellOf(const UguiWelfareIcon& icon) const {
    if (!Shown(icon.Icon()->Node())) return -1;
    // Turns a position back into a ring index by trying each cell with the window's own layout:
    // boardX plus cellSize times the column, and the same for the rows. With boardX 20 and
    // cellSize 24, an icon at x 68 stands in column 2.
    for (int32_t i = 0; i < BachBaoRuongWindow::RingCellCount; ++i) {
      if (icon.Applied().X() == chest->boardX + chest->cellSize * chest->BoardCellColumn(i) &&
          icon.Applied().Y() == chest->boardY + chest->cellSize * chest->BoardCellRow(i))
        return i;
    }
    // A shown icon that stands on no ring cell gives -2, which keeps it apart from a hidden one. A
    // misplaced trail icon therefore cannot pass where -1 is expected.
    return -2;
  }
  // Ordered from nearest to farthest. The trail runs backwards round the 22 cells, so with cell 0
  // lit it wraps to 21, 20, 19.
  std::vector<int32_t> TrailCells() {
    return {CellOf(Shell().NearTrail()), CellOf(Shell().MiddleTrail()), CellOf(Shell().FarTrail())};
  }

  std::shared_ptr<BachBaoRuongWindow> chest;
  // Points at the view that Bind returned for chest. The fixture does not own it.
  ChestView* chestView = nullptr;
};

// Each step writes the run's state straight into the window, sets the clock, ticks once and reads
// the page back. The lit cell stays at 0 throughout, so what changes is the icon and the length of
// the trail.
TEST_F(UguiBachBaoRuongViewTest, TheLitCellFlickersWithItsTrailDuringARunAndRestsWithoutIt) {
  EXPECT_EQ(chestView->ViewName(), "Nuvero Bach Bao Ruong");
  ASSERT_EQ(Shell().Cells().size(), 22u);
  EXPECT_FALSE(Shown(Shell().LitGroup()));
  chest->isSpinning = true;
  chest->litCellIndex = 0;
  chest->stepDelay = 0;
  chest->trailCounter = 0;
  struct Step {
    const char* what;
    int32_t trailCounter;
    int32_t stepDelay;
    // The remainder of the clock's milliseconds by five, which picks the lit icon during a run: 0
    // and 2 give 893 here, 3 and 4 give 891.
    int64_t millisMod5;
    int32_t litIcon;
    std::vector<int32_t> trail;
  };
  // The trail loses its farthest icon first as trailCounter goes from 0 to 3. The last row goes
  // back to counter 0 but has stepDelay 2, so there the delay alone takes the trail away.
  const std::vector<Step> steps = {
      {"fast, the full trail", 0, 0, 2, 893, {21, 20, 19}},
      {"the flicker's other icon", 0, 1, 3, 891, {21, 20, 19}},
      {"two steps of trail", 1, 0, 4, 891, {21, 20, -1}},
      {"one step of trail", 2, 1, 0, 893, {21, -1, -1}},
      {"no trail yet", 3, 0, 0, 893, {-1, -1, -1}},
      {"slowed down", 0, 2, 0, 893, {-1, -1, -1}},
  };
  for (const Step& step : steps) {
    chest->trailCounter = step.trailCounter;
    chest->stepDelay = step.stepDelay;
    // Rounds the clock down to a multiple of five and adds the wanted remainder: 1003 with a
    // remainder of 2 becomes 1000 + 2 = 1002. The assertion after it makes sure that Utils::Time()
    // really follows now.
    now = (now / 5) * 5 + step.millisMod5;
    ASSERT_EQ(Utils::Time() % 5, step.millisMod5);
    Tick();
    EXPECT_TRUE(Shown(Shell().LitGroup())) << step.what;
    // Compared by address, so the group has to belong to this very cell object and not merely
    // stand at its position.
    EXPECT_EQ(Shell().LitOwner(), Shell().Cells()[0].get()) << step.what;
    EXPECT_EQ(CellOf(Shell().LitIcon()), 0) << step.what;
    EXPECT_EQ(Shell().LitIcon().Applied().Id(), step.litIcon) << step.what;
    EXPECT_EQ(TrailCells(), step.trail) << step.what;
  }
  // The last step hid the trail, yet the icon can still be asked for its id: hiding leaves the
  // values last applied in place.
  EXPECT_EQ(Shell().MiddleTrail().Applied().Id(), 892);
  // The lit group draws over every cell.
  EXPECT_EQ(Shell().LitGroup()->SiblingIndex(), static_cast<int32_t>(Shell().Board()->Children().size()) - 1);

  // The run stops on cell 9: the trail goes at once, the lit icon rests on 893 whatever the clock.
  chest->trailCounter = 0;
  // Counter 0 with delay 0 gave the full trail during the run, so its absence below can come only
  // from isSpinning being false.
  chest->stepDelay = 0;
  chest->isSpinning = false;
  chest->showLitCell = true;
  chest->litCellIndex = 9;
  // These two remainders gave icon 891 during the run, so they are the ones that would show a
  // flicker still going on at rest.
  for (const int64_t mod : {3, 4}) {
    // The extra five moves the clock into the next block, so it goes forward on both passes: from
    // 1000 to 1008, then to 1014.
    now = (now / 5) * 5 + 5 + mod;
    Tick();
    EXPECT_EQ(CellOf(Shell().LitIcon()), 9);
    EXPECT_EQ(Shell().LitIcon().Applied().Id(), 893);
    EXPECT_EQ(TrailCells(), (std::vector<int32_t>{-1, -1, -1}));
    EXPECT_EQ(Shell().LitOwner(), Shell().Cells()[9].get());
  }
  // Outside the ring, or at rest without a shown cell, there is no lit group.
  for (const auto& [index, spinning, showsLit] :
       {std::tuple{22, true, true}, std::tuple{-1, true, true}, std::tuple{5, false, false}}) {
    // The first two cases have both flags set, so the index alone must hide the group: 22 is one
    // past the last cell and -1 one before the first. The third has a valid index, so there the
    // flags must do it.
    chest->litCellIndex = index;
    chest->isSpinning = spinning;
    chest->showLitCell = showsLit;
    Tick();
    EXPECT_FALSE(Shown(Shell().LitGroup())) << index;
  }
}

// Walks the result line through its states in rising priority: empty, the unlucky text, a won
// reward with its outline, and a waiting chest reward. Each state is laid over the one before it
// without a reset.
TEST_F(UguiBachBaoRuongViewTest, TheResultLineAndItsOutlineFollowTheWindow) {
  const int32_t bx = chest->boardX, by = chest->boardY;
  UguiLabel* text = Shell().ResultText();
  EXPECT_EQ(text->Text(), u"");
  EXPECT_FALSE(Shown(Shell().ResultRect().Root()));
  EXPECT_EQ(text->X(), bx + 110);
  EXPECT_EQ(text->Y(), by + 41);

  chest->resultLevel = -2;
  Tick();
  EXPECT_EQ(text->Text(), Caption::unlucky);
  EXPECT_FALSE(Shown(Shell().ResultRect().Root()));

  // The gift table has to be filled before a won level is set, because the reward text is made
  // from the level and the reward type.
  DataCenter::GetInstance().dataGiftQuaySo = {
      {10, 20, 30}, {1000, 2000, 3000}, {5, 6, 7}, {7, 8, 9}, {2, 4, 1500}};
  chest->resultLevel = 2;
  chest->resultRewardType = 1;
  Tick();
  // The expected text comes from the window itself, so this pins that the view repeats it, not how
  // it is worded.
  EXPECT_EQ(text->Text(), chest->BuildResultRewardText());
  // As a signed 32-bit value, -1 is 0xFFFFFFFF.
  EXPECT_EQ(text->Color(), -1);
  ASSERT_TRUE(Shown(Shell().ResultRect().Root()));

  // A chest reward waiting outranks the result, blinking yellow for six ticks of ten.
  screen->shellGameState->hasChestReward = true;
  for (const auto& [tick, color] :
       {std::pair{5, ChestView::YellowColor}, std::pair{6, ChestView::WhiteColor}}) {
    // Ticks 5 and 6 are the two sides of the colour change. The result set above is still in the
    // window, so the hidden outline shows that the reward message replaces it.
    DataCenter::GetInstance().gameTick = tick;
    Tick();
    EXPECT_EQ(text->Text(), Caption::rewardTreasureChest);
    EXPECT_EQ(text->Color(), color) << tick;
    EXPECT_FALSE(Shown(Shell().ResultRect().Root()));
  }
  // The tick lives in the shared DataCenter, so it is put back for whatever runs next.
  DataCenter::GetInstance().gameTick = 0;
}

TEST_F(UguiBachBaoRuongViewTest, TheCounterFollowsTheBagAndIsRemadeOnlyWhenTheCountChanges) {
  // Binding has already made the text at least once, so the checks below count from this number
  // and not from zero.
  const int32_t made = Shell().CounterTexts();
  EXPECT_EQ(Shell().CounterText()->Text(), u"0");
  Tick();
  EXPECT_EQ(Shell().CounterTexts(), made);
  // A stack of 1250 shells in slot 3, with the item's own index matching its slot. The count jumps
  // from 0 to 1250 but the text is remade just once.
  auto shells = std::make_shared<Item>(BachBaoRuongWindow::ShellItemId, false, 1250);
  shells->index = 3;
  Player()->arrItemBag[3] = shells;
  Tick();
  EXPECT_EQ(Shell().CounterText()->Text(), Utils::NumberFormat(1250));
  EXPECT_EQ(Shell().CounterTexts(), made + 1);
  // A second tick with the same bag tells a text remade on change from one remade each frame.
  Tick();
  EXPECT_EQ(Shell().CounterTexts(), made + 1);
  EXPECT_EQ(Shell().SideTitle()->Text(), Caption::shellGameLabels.at(0));
  EXPECT_EQ(Shell().BetLabelText()->Text(), Caption::shellGameLabels.at(1));
}

TEST_F(UguiBachBaoRuongViewTest, TheCraftingTabHidesTheBoardAndClosesTheWindowWithoutItsTexts) {
  // Selecting the tab changes the window; the tick after it lets the view follow.
  chest->SelectTab(ChestView::CraftTab);
  Tick();
  EXPECT_FALSE(Shown(Shell().Root()));
  ASSERT_TRUE(Shown(Craft().Panel()));
  const auto texts = chest->BuildCraftPanelTexts();
  ASSERT_TRUE(texts.has_value());
  // One y per line in the order of the texts, which is not top to bottom. Three lines are measured
  // from the window's lower edge, so at a height of 300 they stand at 226, 238 and 250, while the
  // sixth is back up at 125.
  const std::vector<int32_t> ys = {55, 70, chest->height - 74, chest->height - 62, chest->height - 50, 125};
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(Craft().Text(i)->Text(), (*texts)[i]) << i;
    EXPECT_EQ(Craft().Text(i)->X(), 100) << i;
    EXPECT_EQ(Craft().Text(i)->Y(), ys[i]) << i;
    EXPECT_EQ(Craft().Text(i)->Color(), static_cast<int32_t>(0xFFFFE6A8u)) << i;
  }
  // Without a player the lines cannot be made: the panel hides and the view's frame logic closes
  // the window, which does not paint.
  chest->player = nullptr;
  Tick();
  EXPECT_FALSE(Shown(Craft().Panel()));
  // chest still holds the window here, so its address cannot have been taken by another object and
  // the comparison means that it left the top.
  EXPECT_NE(screen->topWindow, chest.get());
}

// ---- The welfare window ------------------------------------------------------------------------

class UguiPhucLoiViewTest : public UguiChestAndWelfareViewsTest {
 protected:
  // Builds the window from a message, as the list's bytes describe it, and binds its view. The
  // message is local, so the window must take what it needs from it while it is being constructed.
  UguiPhucLoiView& Open(const WelfareList& list) {
    Message msg(122, list.Bytes());
    welfare = std::make_shared<PhucLoiWindow>(screen.get(), msg);
    return Bind<UguiPhucLoiView>(welfare);
  }
  WelfarePage& Page() {
    // Goes through the fixture's view, so Open has to come first. Both casts are to references and
    // throw if the view or its first page has another type.
    return dynamic_cast<WelfarePage&>(*dynamic_cast<UguiPhucLoiView&>(*view).Pages()[0]);
  }
  // Valid only while an entry is selected. SelectedEntry() is null once the group's entries are
  // gone, so the wheel test checks the pointer itself at that point.
  PhucLoiWindow::PhucLoi& Entry() { return *welfare->SelectedEntry(); }
  // The window gives out its rewards as const. The cast lets a test change the window's own list
  // in place, so the next tick sees the change.
  PhucLoiWindow::RewardList& Rewards() {
    return const_cast<PhucLoiWindow::RewardList&>(*welfare->SelectedRewards());
  }
  // The shown cells: the title's position, whether a claim button shows.
  std::vector<std::pair<std::pair<int32_t, int32_t>, bool>> ShownCells() {
    std::vector<std::pair<std::pair<int32_t, int32_t>, bool>> shown;
    auto& cells = Page().Cells();
    // Goes over all the cells created so far, not just those in use, so a pooled cell left visible
    // by mistake would turn up in the result.
    for (int32_t i = 0; i < cells.Created(); ++i) {
      const auto& cell = *cells[static_cast<size_t>(i)];
      if (!Shown(cell.Root())) continue;
      shown.push_back({{cell.Title()->X(), cell.Title()->Y()}, Shown(cell.ClaimButton().Widget().Root())});
    }
    return shown;
  }
  void TearDown() override {
    welfare.reset();
    UguiChestAndWelfareViewsTest::TearDown();
  }

  std::shared_ptr<PhucLoiWindow> welfare;
};

TEST_F(UguiPhucLoiViewTest, TheWheelShowsItsPointsAndWithoutAnEntryNeitherGroupShows) {
  WelfareList list;
  // The first entry's text makes it a wheel and carries its points, 32800, which the page shows
  // grouped as 32.800. The second is an ordinary entry with two rewards.
  list.Group(u"Vòng quay", {{u"VONG_QUAY_NAP@32800@1", {}}, {u"A@B", {true, false}}});
  auto& v = Open(list);
  EXPECT_EQ(v.ViewName(), "Nuvero Phuc Loi");
  ASSERT_TRUE(Entry().isVongXoay);
  EXPECT_TRUE(Shown(Page().SpinWheel()));
  EXPECT_FALSE(Shown(Page().EntryInfo()));
  EXPECT_EQ(Page().SpinPoints()->Text(), u"Tích lũy: 32.800 điểm vòng quay");
  const int32_t barWidth = welfare->SelectedSubTabBar()->width;
  EXPECT_EQ(Page().SpinPoints()->X(), barWidth + 109);
  EXPECT_EQ(Page().SpinPoints()->Y(), 41);
  EXPECT_EQ(Page().Wheel().Applied().Id(), 710);
  EXPECT_EQ(Page().WheelDetails()->Y(), welfare->height - 54);
  std::u16string count = Caption::topUpSpinCountPrefix;
  count += u"4";
  EXPECT_EQ(Page().SpinCount()->Text(), count);

  // The wheel has no cells. The next entry gone from its group while its rewards stay: both
  // groups hide, the cells still follow the selected rewards.
  EXPECT_TRUE(ShownCells().empty());
  welfare->SelectedSubTabBar()->tabs->selectedIndex = 1;
  Tick();
  ASSERT_EQ(ShownCells().size(), 2u);
  // Clears the entries but not the rewards. Taking one reward away as well brings the cells from
  // two to one, which shows that they still follow the list and were not simply left as they were.
  welfare->Groups()[0]->listPhucLoi.clear();
  ASSERT_EQ(welfare->SelectedEntry(), nullptr);
  Rewards().pop_back();
  Tick();
  EXPECT_FALSE(Shown(Page().SpinWheel()));
  EXPECT_FALSE(Shown(Page().EntryInfo()));
  EXPECT_EQ(ShownCells().size(), 1u);
}

TEST_F(UguiPhucLoiViewTest, AnIntroductionGivesOneLinePerPartAndTheTextsShowWithoutIt) {
  WelfareList list;
  // The first entry's text has three parts split at @, so it must give three lines. The second
  // entry puts a tab beside it.
  list.Group(u"Quà", {{u"Một@Hai@Ba", {true}, 14, true}, {u"Dòng một@Dòng hai", {true}}});
  Open(list);
  ASSERT_TRUE(Entry().isMuaGoi);
  Tick();
  auto& lines = Page().IntroLines();
  ASSERT_EQ(lines.Count(), 3);
  const int32_t barTop = welfare->SelectedSubTabBar()->cy;
  const int32_t left = welfare->SelectedSubTabBar()->width + 10;
  for (int32_t i = 0; i < 3; ++i) {
    // The lines are 15 apart, starting 25 below the bar's top: +25, +40 and +55.
    EXPECT_EQ(lines[static_cast<size_t>(i)]->Y(), barTop + 25 + 15 * i) << i;
    EXPECT_EQ(lines[static_cast<size_t>(i)]->X(), left) << i;
  }
  EXPECT_EQ(lines[2]->Text(), u"Ba");
  EXPECT_FALSE(Shown(Page().FirstText()->Node()));

  // An entry without introduction: its two coloured lines, the intro lines hidden.
  Entry().isMuaGoi = false;
  Entry().text1 = u"Dòng một";
  Entry().color1 = static_cast<int32_t>(0xFFFF0000u);
  Entry().text2 = u"Dòng hai";
  Entry().color2 = static_cast<int32_t>(0xFFFFF600u);
  Entry().isChiTiet = true;
  Tick();
  EXPECT_EQ(lines.Count(), 0);
  // The three lines stay in the pool after Count() drops to 0, so each one created must be checked
  // as hidden.
  for (int32_t i = 0; i < lines.Created(); ++i) EXPECT_FALSE(Shown(lines[static_cast<size_t>(i)]->Node()));
  ASSERT_TRUE(Shown(Page().FirstText()->Node()));
  EXPECT_EQ(Page().FirstText()->Text(), u"Dòng một");
  EXPECT_EQ(Page().FirstText()->Color(), static_cast<int32_t>(0xFFFF0000u));
  // The three parts are placed from the bottom edge, ten apart. At a height of 300 the details
  // stand at 264, this line at 274 and the second at 284.
  EXPECT_EQ(Page().FirstText()->Y(), welfare->height - 26);
  EXPECT_EQ(Page().SecondText()->Color(), static_cast<int32_t>(0xFFFFF600u));
  EXPECT_EQ(Page().SecondText()->Y(), welfare->height - 16);
  ASSERT_TRUE(Shown(Page().EntryDetails()->Node()));
  EXPECT_EQ(Page().EntryDetails()->Y(), welfare->height - 36);
}

TEST_F(UguiPhucLoiViewTest, TheCellsWalkTheVisibleRowsAndStopAtANullRewardOrTheLastButton) {
  WelfareList list;
  // Five rows of four cells; the grid shows two rows, plus one either side.
  list.Group(u"Quà", {{u"A@B", std::vector<bool>(20, false)}});
  Open(list);
  GridView& grid = *welfare->SelectedRewardGrid();
  const int32_t w = welfare->cellWidth, h = welfare->cellHeight;
  // The title is centred in its column and stands 9 below the top of its row. With cells of 60 by
  // 50, column 1 and row 2 give x 60 + 30 = 90 and y 100 + 9 = 109.
  const auto cellAt = [&](int32_t column, int32_t row) {
    return std::pair{std::pair{column * w + w / 2, row * h + 9}, true};
  };
  // The rows from the first up to but not including the second, left to right, which is the order
  // the page hands out its cells.
  const auto rows = [&](int32_t from, int32_t to) {
    std::vector<std::pair<std::pair<int32_t, int32_t>, bool>> cells;
    for (int32_t r = from; r < to; ++r)
      for (int32_t c = 0; c < 4; ++c) cells.push_back(cellAt(c, r));
    return cells;
  };
  int32_t firstVisible = 0;
  while (!grid.IsItemVisible(firstVisible)) ++firstVisible;
  int32_t lastVisible = firstVisible;
  while (lastVisible + 1 < grid.itemCount && grid.IsItemVisible(lastVisible + 1)) ++lastVisible;
  // The last of the five rows must be out of view, or the test could not tell a walk over the
  // visible rows from one over all of them.
  ASSERT_LT(lastVisible, 4);
  EXPECT_EQ(ShownCells(), rows(0, lastVisible + 1));
  const int32_t made = Page().Cells().Created();

  // Scrolled by two rows: the first row goes, the cells are the pool's own again.
  grid.scrollIndex = 2;
  // The offset is in the grid's own length units, so two rows are 2 * itemSize. The index is set
  // with it so that both name the same place.
  grid.scrollOffset = 2 * grid.itemSize;
  Tick();
  int32_t from = 0;
  while (!grid.IsItemVisible(from)) ++from;
  int32_t to = from;
  while (to < grid.itemCount && grid.IsItemVisible(to)) ++to;
  ASSERT_GT(from, 0);
  // The expected positions do not subtract the scroll offset: a cell keeps its place in the grid's
  // content however far that is scrolled.
  EXPECT_EQ(ShownCells(), rows(from, to));
  EXPECT_EQ(Page().Cells().Created(), made);
  grid.scrollIndex = 0;
  grid.scrollOffset = 0;

  // A null reward in the middle ends the walk; so does a reward list shorter than the buttons.
  auto kept = Rewards()[2];
  // Rewards 3 to 19 are still there, so two cells mean that the walk ends at the gap and does not
  // step over it.
  Rewards()[2] = nullptr;
  Tick();
  EXPECT_EQ(ShownCells(), (std::vector{cellAt(0, 0), cellAt(1, 0)}));
  Rewards()[2] = kept;
  // Three rewards against twenty buttons: the shorter list decides, and the walk must not read
  // past its end.
  Rewards().resize(3);
  Tick();
  EXPECT_EQ(ShownCells(), (std::vector{cellAt(0, 0), cellAt(1, 0), cellAt(2, 0)}));
}

TEST_F(UguiPhucLoiViewTest, ClaimButtonsShowAtTheirOwnPlaceDisabledAsTheWindowSetsThem) {
  WelfareList list;
  list.Group(u"Quà", {{u"A@B", {true, false}}});
  Open(list);
  auto& cells = Page().Cells();
  ASSERT_EQ(cells.Count(), 2);
  const auto& buttons = *welfare->SelectedClaimButtons();
  for (size_t i = 0; i < 2; ++i) {
    UguiButtonWidget& widget = cells[i]->ClaimButton().Widget();
    // The same address means that the widget drives the window's own button, so a change of place
    // or state needs no copying back.
    EXPECT_EQ(widget.Control(), buttons[i].get()) << i;
    EXPECT_EQ(widget.PlacedX(), buttons[i]->cx) << i;
    // The view's frame logic disables the button of the reward that cannot be claimed.
    EXPECT_EQ(buttons[i]->isDisabled, i == 1) << i;
  }
  // A cell whose reward has no claim button shows none.
  auto& mutableButtons = const_cast<std::vector<std::shared_ptr<Button>>&>(buttons);
  // Keeps the button alive while its slot in the window's list is empty, so it can be put back at
  // the end.
  const auto second = mutableButtons[1];
  mutableButtons[1] = nullptr;
  Tick();
  EXPECT_FALSE(Shown(cells[1]->ClaimButton().Widget().Root()));
  EXPECT_TRUE(Shown(cells[0]->ClaimButton().Widget().Root()));
  mutableButtons[1] = second;
}

}  // namespace
}  // namespace Nuvero::Game::Testing::UguiChestAndWelfareViewsTestFile
