// The retained views of the first crafting family outside the whole client: the element kit
// (arrow, composed lines, grids, effect), the page contract, the registration table and the
// exchange, combine, stone combine and tag exchange pages, the enhancement family's pages and the
// gem upgrade pages.
#include "features/UguiCraftingAViewsFixture.h"

namespace Nuvero::Game::Testing::UguiCraftingAViewsTestFile {
namespace {

using namespace CraftingViews;

// The offset is the tick modulo 9, divided by 3 in whole numbers: ticks 3 to 5 give 1, so 209,
// ticks 6 to 8 give 2, so 208, and tick 9 wraps to 0 and back to 210.
TEST_F(UguiCraftingAViewsTest, TheArrowStepsLeftEveryThreeTicksAndIsBackAtRestEveryNine) {
  auto arrow = UguiCraftingAArrow::Create(root, "arrow", 0);
  // A plain group moved to the expected logical point goes through the same kit placement as the
  // arrow. Comparing anchored positions with it keeps the conversion from game to canvas
  // coordinates out of the test.
  Node* reference = UguiDraw::Group(root, "reference", 0, 0);
  const int32_t expected[] = {210, 210, 210, 209, 209, 209, 208, 208, 208, 210};
  for (int32_t tick = 0; tick < 10; ++tick) {
    // Place takes no tick, so the shared game clock has to be set before it. XAt below is given
    // the tick directly and must agree with the placed arrow.
    DataCenter::GetInstance().gameTick = tick;
    arrow->Place(210, 54);
    UguiDraw::MoveGroup(reference, expected[tick], 54);
    EXPECT_EQ(UguiCraftingAArrow::XAt(210, tick), expected[tick]) << tick;
    EXPECT_EQ(arrow->Root()->AnchoredPosition().x, reference->AnchoredPosition().x) << tick;
    EXPECT_EQ(arrow->Root()->AnchoredPosition().y, reference->AnchoredPosition().y) << tick;
  }
}

// The memo is observed from outside through the composed counter, which rises when one of the
// counting composers runs. A line that recomposed without need would still show the right text, so
// the text checks alone could not catch it.
TEST_F(UguiCraftingAViewsTest, ALineComposesOnlyWhenItsKeyOrComposerChangesOrAfterAPlainShow) {
  auto line = UguiCraftingAText::Plain(root, "line");
  // A new line starts hidden and becomes visible with its first Show.
  EXPECT_FALSE(Shown(*line));
  const std::u16string label = u"Tỉ lệ thành công:";
  line->Show(LabelValue{label, 40}, &CountedText, 149, 20, UguiCraftingAPageKit::OrangeColor);
  // An equal key made of another string object of the same content.
  const std::u16string sameLabel = label;
  // Only y differs from the first call. The equal key must save the composition, yet the position
  // still has to be applied, so the count stays at 1 while Y moves from 20 to 30.
  line->Show(LabelValue{sameLabel, 40}, &CountedText, 149, 30, UguiCraftingAPageKit::OrangeColor);
  EXPECT_EQ(composed, 1);
  EXPECT_EQ(line->Text(), u"Tỉ lệ thành công: 40");
  EXPECT_EQ(line->Label()->Text(), u"Tỉ lệ thành công: 40");
  EXPECT_EQ(line->Label()->Y(), 30);
  EXPECT_TRUE(Shown(*line));

  struct Case {
    const char* what;
    int64_t value;
    UguiCraftingAText::Composition<LabelValue>::Composer composer;
    bool plainBefore;
    int expectedCompositions;
    std::u16string text;
  };
  // The cases run in order on one line and the counts are running totals. The first show above
  // already made 1, so a case that repeats the total is one that reused the memo.
  const Case cases[] = {
      {"same key and composer", 40, &CountedText, false, 1, u"Tỉ lệ thành công: 40"},
      {"another value", 55, &CountedText, false, 2, u"Tỉ lệ thành công: 55"},
      {"another composer of the same text", 55, &OtherCountedText, false, 3, u"Tỉ lệ thành công: 55"},
      {"a plain show in between", 55, &OtherCountedText, true, 4, u"Tỉ lệ thành công: 55"},
      {"then the same again", 55, &OtherCountedText, false, 4, u"Tỉ lệ thành công: 55"},
  };
  for (const Case& c : cases) {
    if (c.plainBefore) {
      // A plain text overwrites the label, so the remembered composition no longer describes what
      // is on screen. If the memo survived this call, the next Show with the old key would leave
      // this text standing.
      line->Show(u"trơn", 0, 0, UguiCraftingAPageKit::WhiteColor);
      EXPECT_EQ(line->Text(), u"trơn") << c.what;
    }
    line->Show(LabelValue{label, c.value}, c.composer, 149, 30, UguiCraftingAPageKit::OrangeColor);
    EXPECT_EQ(composed, c.expectedCompositions) << c.what;
    EXPECT_EQ(line->Text(), c.text) << c.what;
  }
  // A key of another type starts a memo of its own.
  line->Show(int8_t{12}, &UguiCraftingAPageKit::LevelText, 0, 0, UguiCraftingAPageKit::WhiteColor);
  EXPECT_EQ(line->Text(), u"(+12)");
  // LevelText is not a counting composer, so the total is still 4 here. Going back to the old key
  // must compose again and give 5, because the level key replaced the earlier memo.
  line->Show(LabelValue{label, 55}, &OtherCountedText, 149, 30, UguiCraftingAPageKit::OrangeColor);
  EXPECT_EQ(composed, 5);
}

TEST_F(UguiCraftingAViewsTest, TheSharedComposersWriteTheirTexts) {
  using Kit = UguiCraftingAPageKit;
  EXPECT_EQ(Kit::LabelValueText({u"Cấp", 1234567}), u"Cấp 1234567");
  // This composer groups the digits in threes with dots, while LabelValueText above writes the
  // same number ungrouped. Swapping the two changes what the player reads without any compile
  // error.
  EXPECT_EQ(Kit::LabelFormattedValueText({u"Bạc:", 1234567}), u"Bạc: 1.234.567");
  EXPECT_EQ(Kit::PrefixValueSuffixText({u"+", 7, u" sao"}), u"+7 sao");
  EXPECT_EQ(Kit::LevelText(int8_t{-1}), u"(+-1)");
  EXPECT_EQ(Kit::DashText(u"Đủ"), u"- Đủ");
  // Each # in the template takes the same value, and a template without one, as in the next check,
  // comes back unchanged.
  EXPECT_EQ(Kit::TemplateText({u"# và #", u"5"}), u"5 và 5");
  EXPECT_EQ(Kit::TemplateText({u"không", u"5"}), u"không");
  EXPECT_EQ(Kit::EmptySlotLabel(3, 1), u"");
  // The size of 29 is odd on purpose: half of it is 14 in whole numbers, so the centre is 10 + 14
  // = 24 across and 20 + 14 = 34 down.
  GridView odd(1, 10, 20, 29, 29, 29, 1, 1);
  EXPECT_EQ(Kit::CenterX(odd), 24);
  EXPECT_EQ(Kit::CenterY(odd), 34);
}

const std::u16string& FirstCellLabel(int32_t index, int32_t) {
  // The label is returned by reference, so it has to outlive the call. A local string without
  // static would leave the grid with a dangling reference.
  static const std::u16string first = u"Chính";
  // Cells other than the first fall back to the kit's common label, which keeps the signature that
  // LabelAt expects.
  return index == 0 ? first : UguiCraftingAPageKit::EmptySlotLabel(index, 0);
}

TEST_F(UguiCraftingAViewsTest, AGridShowsEveryCellOfItsRowsAndSelectsByItsNumbering) {
  auto grid = UguiCraftingAGrid::Create(root, "grid");
  grid->LabelAt = &FirstCellLabel;
  // Three items on a 2 x 2 grid: the fourth cell shows empty.
  GridView square(1, 0, 0, 64, 64, 32, 2, 2);
  // The list is shorter than the grid and also holds a null, so two kinds of empty cell are
  // covered: index 0 has a null entry and index 3 has no entry at all.
  std::vector<std::shared_ptr<Item>> three = {nullptr, Stone(1, 2), Stone(2, 1)};
  grid->Refresh(&square, &three);
  auto& cells = grid->Cells();
  ASSERT_EQ(cells.CellCount(), 4);
  EXPECT_EQ(cells.CellAt(0).GetItem(), nullptr);
  // The null entry still gets a cell, and that cell shows the label supplied through LabelAt.
  EXPECT_EQ(cells.CellAt(0).Slot().EmptyLabel(0)->Text(), u"Chính");
  EXPECT_EQ(cells.CellAt(2).GetItem(), three[2]);
  EXPECT_EQ(cells.CellAt(3).GetItem(), nullptr);
  // Without a grid there is no layout, so no cell is in use even though items are passed. The
  // cells made before stay in the pool and can still be reached by index, but they must be hidden.
  grid->Refresh(nullptr, &three);
  EXPECT_EQ(cells.CellCount(), 0);
  EXPECT_FALSE(Shown(cells.CellAt(0).Root()));

  // A 5-row, 4-column grid: row 1, column 2 is cell order 6.
  struct Case {
    bool byItemCount;
    int32_t selected;
    bool cellSelected;
  };
  GridView wide(0, 0, 0, 128, 160, 32, 5, 4);
  // Cell 6 is 1 * 4 + 2, counting by columns. The other numbering multiplies the row by the five
  // rows instead, so the same cell is 1 * 5 + 2 = 7. The two false cases prove that a number from
  // one scheme does not light this cell in the other.
  for (const Case& c :
       {Case{true, 7, true}, Case{true, 6, false}, Case{false, 6, true}, Case{false, 7, false}}) {
    grid->SelectsByItemCount = c.byItemCount;
    wide.selectedIndex = c.selected;
    grid->Refresh(&wide, nullptr);
    // The selection check below reads cell 6, so the count is asserted first. Without items the
    // grid still lays out 5 * 4 = 20 cells.
    ASSERT_EQ(cells.CellCount(), 20);
    EXPECT_EQ(Shown(cells.CellAt(6).Slot().Selection()->Root()), c.cellSelected)
        << c.byItemCount << " " << c.selected;
  }

  // Eight rows of which four are in view: the rows scrolled out have no cells.
  GridView tall(1, 0, 0, 64, 64, 32, 8, 2);
  grid->SelectsByItemCount = false;
  grid->CullsHiddenRows = true;
  grid->Refresh(&tall, nullptr);
  // Four rows of two columns make 8 cells, and without culling all eight rows make 16. The pool
  // already holds 20 cells from the wide grid, so the ninth one exists and has to be hidden.
  EXPECT_EQ(cells.CellCount(), 8);
  EXPECT_FALSE(Shown(cells.CellAt(8).Root()));
  grid->CullsHiddenRows = false;
  grid->Refresh(&tall, nullptr);
  EXPECT_EQ(cells.CellCount(), 16);
}

// A page decides on each refresh which lines it shows, and a line that was not shown during that
// refresh is hidden afterwards. The second half checks that this clean-up also happens when the
// refresh is cut short by an error.
TEST_F(UguiCraftingAViewsTest, APageHidesTheLinesItDidNotShowAndGoesOnAfterAFailingRefresh) {
  auto window = StoneWindow();
  BlinkPage page;
  page.Build(root);
  int shownTicks = 0;
  for (int32_t tick = 0; tick < 14; ++tick) {
    DataCenter::GetInstance().gameTick = tick;
    page.Refresh(*window);
    EXPECT_TRUE(Shown(*page.always));
    // The blinking line is dark for ticks 0 to 2 and lit for 3 to 13, which makes the 11 lit ticks
    // counted below.
    EXPECT_EQ(Shown(*page.blink), tick % 14 > 2) << tick;
    if (Shown(*page.blink)) ++shownTicks;
  }
  EXPECT_EQ(shownTicks, 11);
  page.fail = true;
  // Tick 5 lies in the lit part of the blink, so the blinking line is expected to be visible and
  // its state says something about the failed refresh.
  DataCenter::GetInstance().gameTick = 5;
  {
    // The block limits the log capture to the failing refresh. The error must end as one log entry
    // and not leave Refresh, or a single broken page would stop the frame.
    LogLines log;
    page.Refresh(*window);
    EXPECT_EQ(log.Containing("refresh failed"), 1);
  }
  EXPECT_TRUE(Shown(*page.always));
  EXPECT_TRUE(Shown(*page.blink));
  // The failure comes before this line is shown. It must be hidden rather than keep what an
  // earlier frame left on it, while the two lines reached before the failure stay up.
  EXPECT_FALSE(Shown(*page.late));
  // Lines are made when the page is built, so a failed refresh neither adds nor drops one.
  EXPECT_EQ(page.Lines().size(), 3u);
  // The next frame renders in full.
  page.fail = false;
  page.Refresh(*window);
  EXPECT_TRUE(Shown(*page.late));
}

// Composition has to finish before the line changes anything, so that an exception leaves text,
// position and memo as they were. The second part shows that a line remembers one key at a time,
// whatever its type.
TEST_F(UguiCraftingAViewsTest, AThrowingComposerLeavesTheLineAndEverySwitchOfKeyTypeComposesAgain) {
  auto line = UguiCraftingAText::Plain(root, "line");
  const LabelValue level{u"Cấp", 3};
  line->Show(level, &CountedText, 10, 20, UguiCraftingAPageKit::WhiteColor);
  EXPECT_THROW(line->Show(LabelValue{u"Cấp", 4}, &ThrowingText, 30, 40, UguiCraftingAPageKit::RedColor),
               std::runtime_error);
  // The throwing composer counts itself before it throws, so the total of 2 proves that it was
  // really called and that the line did not simply reuse its memo.
  EXPECT_EQ(composed, 2);
  EXPECT_EQ(line->Text(), u"Cấp 3");
  EXPECT_EQ(line->Label()->Text(), u"Cấp 3");
  // Y is still 20 and not the 40 of the failed call, so the position is not applied ahead of the
  // composition.
  EXPECT_EQ(line->Label()->Y(), 20);
  // What the line held before the failure is still its memo.
  line->Show(level, &CountedText, 10, 20, UguiCraftingAPageKit::WhiteColor);
  EXPECT_EQ(composed, 2);

  // Each round shows a level key and then a label key, and each of them pushes out the other's
  // memo. Both counters therefore rise by one per round: after round 3 there are 3 level
  // compositions and 2 + 3 = 5 label compositions.
  for (int round = 1; round <= 3; ++round) {
    line->Show(int8_t{5}, &CountedLevelText, 0, 0, UguiCraftingAPageKit::WhiteColor);
    EXPECT_EQ(line->Text(), u"(+5)");
    line->Show(level, &CountedText, 0, 0, UguiCraftingAPageKit::WhiteColor);
    EXPECT_EQ(line->Text(), u"Cấp 3");
    EXPECT_EQ(composedLevels, round);
    EXPECT_EQ(composed, 2 + round);
  }
}

TEST_F(UguiCraftingAViewsTest, TheTableHas23RowsAndTheWindowsWithPagesGetTheirViewsByExactType) {
  const auto& rows = UguiCraftingAViewsRegistration::Rows();
  ASSERT_EQ(rows.size(), 23u);
  // The row numbers must run from 1 without gaps or repeats and match the order of the table, so a
  // row inserted in the middle means renumbering the ones after it.
  for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].number, static_cast<int32_t>(i) + 1);
  UguiCraftingAViewsRegistration::Register();
  // Both registrations are needed for the list below. Other tests here reach DoiBuaNoWindow with
  // the base registration alone, and DoiDoWindow and GhepDaWindow with the crafting one alone.
  UguiBaseViewsRegistration::Register();
  struct Case {
    // A type_index stands for one exact type, so an entry for a base window does not answer for a
    // window derived from it. Each concrete window needs its own registration.
    std::type_index window;
    std::shared_ptr<UguiView<>> view;
    const char* name;
  };
  for (const Case& c :
       {Case{typeid(DoiDoWindow), std::make_shared<UguiDoiDoView>(), "Nuvero Doi Do"},
        Case{typeid(GhepDoWindow), std::make_shared<UguiGhepDoView>(), "Nuvero Ghep Do"},
        Case{typeid(GhepDaWindow), std::make_shared<UguiGhepDaView>(), "Nuvero Ghep Da"},
        Case{typeid(DoiBuaNoWindow), std::make_shared<UguiDoiBuaNoView>(), "Nuvero Doi Bua No"}}) {
    EXPECT_TRUE(UguiViews::HasView(c.window)) << c.name;
    EXPECT_EQ(c.view->ViewName(), c.name);
  }
  int waiting = 0;
  // A row without a registration function stands for a window that has no page yet, so the sum
  // counts such rows.
  for (const auto& row : rows) waiting += row.registerView == nullptr ? 1 : 0;
  // Every row has its page now.
  EXPECT_EQ(waiting, 0);

  auto window = StoneWindow();
  // Pushing the window goes the whole way from its type through the registry to a bound view,
  // which the lookups above do not cover.
  Push(window);
  EXPECT_EQ(ViewOf<UguiGhepDaView>(window.get()).ViewName(), "Nuvero Ghep Da");
}

// Pages are built on first display and then kept. Switching tabs only changes the visibility of
// their roots, so node pointers held by a page stay valid across switches.
TEST_F(UguiCraftingAViewsTest, TheExchangePageIsBuiltOnceAndFollowsTheSelectedTab) {
  UguiCraftingAViewsRegistration::Register();
  auto window = Make<DoiDoWindow>(u"", 30, 5, 100000, 3, std::vector<int32_t>{20}, u"");
  // The bag tab is chosen before the push. With the default tab the exchange page might be built
  // on the first frame, and its unbuilt state could not be observed.
  window->SelectTab(1);
  Push(window);
  auto& view = ViewOf<UguiDoiDoView>(window.get());
  auto& page = PageOf<UguiDoiDoPage>(view);
  auto& bag = PageOf<UguiBagTabPage<DoiDoWindow>>(view);
  // Never shown: never built.
  EXPECT_FALSE(page.IsBuilt());
  EXPECT_TRUE(bag.IsShown());

  window->SelectTab(0);
  // SelectTab only changes the window. The view picks the new tab up on the next update, so each
  // switch in this test is followed by one.
  UguiViews::Update();
  ASSERT_TRUE(page.IsBuilt());
  EXPECT_TRUE(page.IsShown());
  EXPECT_FALSE(bag.IsShown());
  EXPECT_FALSE(Shown(bag.Root()));
  // The address of the first line is kept for the last check. The same address after leaving the
  // tab and coming back means that the page was not built a second time.
  const auto* firstLine = page.Lines().front().get();
  EXPECT_EQ(page.Lines().front()->Text(), DoiDoWindow::HINT);

  window->SelectTab(1);
  UguiViews::Update();
  EXPECT_FALSE(Shown(page.Root()));
  EXPECT_TRUE(Shown(bag.Root()));
  window->SelectTab(0);
  UguiViews::Update();
  EXPECT_TRUE(Shown(page.Root()));
  EXPECT_EQ(page.Lines().front().get(), firstLine);
}

// The window's public fields are set directly and one update is run per state, so the page is
// checked against known values without going through the item handling.
TEST_F(UguiCraftingAViewsTest, TheStonePageShowsItsLinesOnlyForTwoStonesWithPointsAndBlinksTheWarning) {
  UguiCraftingAViewsRegistration::Register();
  auto window = StoneWindow();
  Push(window);
  auto& view = ViewOf<UguiGhepDaView>(window.get());
  auto& page = PageOf<UguiGhepDaPage>(view);
  ASSERT_TRUE(page.IsBuilt());
  const auto lines = [&page] {
    return std::vector<bool>{Shown(page.FirstInfo()), Shown(page.SecondInfo()), Shown(page.ThirdInfo())};
  };
  const std::vector<bool> none = {false, false, false};
  const std::vector<bool> all = {true, true, true};

  struct Case {
    const char* what;
    int64_t points;
    int32_t stones;
    std::vector<bool> shown;
  };
  // Both conditions are needed: 8 points with a single stone show nothing, and so do three stones
  // worth 0 points. The last case leaves the page in its visible state, which the text checks
  // below rely on.
  for (const Case& c : {Case{"one stone", 8, 1, none}, Case{"stones of no points", 0, 3, none},
                        Case{"two stones", 8, 2, all}}) {
    window->totalStonePoints = c.points;
    window->stoneCount = c.stones;
    window->resultLevelIndex = 1;
    window->resultStoneCount = 1;
    window->successRate = 50;
    window->silverCost = 25000;
    UguiViews::Update();
    EXPECT_EQ(lines(), c.shown) << c.what;
  }
  // The level index is not the level itself: for the window built by StoneWindow, index 1 is shown
  // as stone level 3.
  EXPECT_EQ(page.FirstInfo().Text(), Caption::combineIntoStoneLevel + u" 3");
  EXPECT_EQ(page.SecondInfo().Text(), Caption::successRateLabel + u" 50%");
  // The cost caption depends on which silver the window is set to use, so the expected text asks
  // the window instead of assuming one kind.
  const auto& cost =
      window->SilverTypeIndex() == 0 ? Caption::silverCostLabel : Caption::lockedSilverCostLabel;
  EXPECT_EQ(page.ThirdInfo().Text(), cost + u" 25.000");

  // The count is added only when more than one stone results: a count of 1 gave the bare level
  // above, and 3 adds (x3).
  window->resultStoneCount = 3;
  UguiViews::Update();
  EXPECT_EQ(page.FirstInfo().Text(), Caption::combineIntoStoneLevel + u" 3 (x3)");

  // Past the highest level: the warning alone, blinking with the countdown, steady at 0.
  window->resultLevelIndex = 3;
  // The lit values are those that leave 6 to 9 when divided by 10: 16 leaves 6 and 9 leaves 9,
  // while 15 leaves 5 and 10 leaves 0. A countdown of 0 would be dark by that rule, so the page
  // has to treat it separately as steady.
  for (const auto& [countdown, shown] : {std::pair{0, true}, std::pair{16, true}, std::pair{15, false},
                                         std::pair{10, false}, std::pair{9, true}}) {
    window->maxLevelWarningTicks = countdown;
    UguiViews::Update();
    // The rate and cost lines stay hidden in both halves of the blink, so the warning does not
    // alternate with them.
    EXPECT_EQ(lines(), (std::vector<bool>{shown, false, false})) << countdown;
    if (shown) {
      EXPECT_EQ(page.FirstInfo().Text(), Caption::stoneExceedsMax);
    }
  }

  // The result effect's island is shown only while the window has an effect.
  const Node* island = page.ResultEffect().Island()->Root();
  window->resultEffect = std::make_shared<CompositeEffect>(GhepDaWindow::ResultEffectId, 207, 63, 1);
  // The visibility of an effect island is settled when islands are painted, so this is called
  // directly after the window's effect has changed, and again after it is cleared.
  view.PaintIslands();
  EXPECT_TRUE(Shown(island));
  window->resultEffect.reset();
  view.PaintIslands();
  EXPECT_FALSE(Shown(island));
  EXPECT_EQ(page.StoneGrid().Cells().CellCount(), GhepDaWindow::StoneCellCount);
}

// The fee line is checked for its memo and the bag tab for its filter. The bag part matters
// because the view, and not the window's own painting, has to keep the filter running.
TEST_F(UguiCraftingAViewsTest, TheTagExchangeFeeIsMadeOnlyWhenItsCaptionChangesAndTheBagStaysFiltered) {
  UguiBaseViewsRegistration::Register();
  auto window = Make<DoiBuaNoWindow>();
  Push(window);
  auto& view = ViewOf<UguiDoiBuaNoView>(window.get());
  auto& page = PageOf<UguiDoiBuaNoExchangePage>(view);
  // Three updates with an unchanged caption must compose the fee once, so the count below is 1 and
  // not 3 or more.
  for (int i = 0; i < 3; ++i) UguiViews::Update();
  EXPECT_EQ(page.FeeCompositions(), 1);
  EXPECT_EQ(page.Fee().Text(), u"- Lệ phí: 1.000.000 bạc");
  // The caption is shared by the whole process, so the original is saved here and put back below,
  // or later tests would read the changed text.
  const std::u16string saved = Caption::feeSilverFormat;
  Caption::feeSilverFormat = u"Phí # bạc";
  UguiViews::Update();
  UguiViews::Update();
  // The caption is restored before the checks but no update follows, so the page still holds the
  // text and the count from the changed caption.
  Caption::feeSilverFormat = saved;
  EXPECT_EQ(page.FeeCompositions(), 2);
  EXPECT_EQ(page.Fee().Text(), u"Phí 1.000.000 bạc");

  // On the bag tab the view runs the window's frame logic: only maxed tags are listed.
  window->SelectTab(window->GetLastTabIndex());
  UguiViews::Update();
  Character::GetInstance()->arrItemBag[4] = Stone(1, 1);
  // A stone that the filter should reject is placed straight into the window's list. If the frame
  // logic did not run on the bag tab, it would still be there after painting.
  window->bagItems.assign(1, Character::GetInstance()->arrItemBag[4]);
  view.PaintIslands();
  // The filter may shorten the list or leave an empty entry, and both count as the stone being
  // gone.
  EXPECT_TRUE(window->bagItems.empty() || window->bagItems.front() == nullptr);
}

TEST_F(UguiCraftingAViewsTest, TheEquipmentTabShowsTheSixteenSlotsOfTheSelectedSet) {
  UguiBaseViewsRegistration::Register();
  auto& player = *Character::GetInstance();
  // The player is a shared singleton, so both sets are given a known size and emptied before the
  // one item is put in.
  player.arrItemBody.assign(16, nullptr);
  player.arrItemBody2.assign(16, nullptr);
  auto tag = Stone(3, 1);
  // Indexes 0 to 4 are clothes, 5 to 9 weapons and accessories and 10 to 13 specials, so 13 is the
  // last special. The slot with the same number must show it, which ties the slot order to the
  // order of the body array.
  player.arrItemBody[13] = tag;
  auto window = Make<DoiBuaNoWindow>();
  window->SelectTab(EquipBagTabWindow::EquipmentTab);
  Push(window);
  auto& view = ViewOf<UguiDoiBuaNoView>(window.get());
  auto& page = PageOf<UguiEquipmentTabPage<DoiBuaNoWindow>>(view);
  ASSERT_TRUE(page.IsShown());
  auto& body = page.Body();
  // Five clothes, five weapons and accessories, four specials, two costumes.
  ASSERT_EQ(body.UsedSlots(), 16);
  EXPECT_EQ(body.SlotAt(13).GetItem(), tag);
  EXPECT_EQ(body.SlotAt(0).GetItem(), nullptr);
  EXPECT_TRUE(Shown(body.SlotAt(0).EmptyLabel(0)->Node()));
  // The equipment tab was selected before the push, so the exchange page has not been shown and
  // must not have been built.
  EXPECT_FALSE(PageOf<UguiDoiBuaNoExchangePage>(view).IsBuilt());

  window->SelectTab(0);
  UguiViews::Update();
  EXPECT_FALSE(Shown(page.Root()));
  EXPECT_TRUE(PageOf<UguiDoiBuaNoExchangePage>(view).IsShown());
}

// The page has to repeat two pieces of window arithmetic: the success rate with its talisman bonus
// and cap, and the division of the cost between locked and ordinary silver. The end of the test
// covers a piece at its maximum and an empty slot.
TEST_F(UguiCraftingAViewsTest, TheEnhancementRateAndCostRowsFollowTheWindowsCappingAndSilverSplit) {
  AddUpgradeData();
  auto window = Make<CuongHoaWindow>(u"Cường hóa");
  auto& page = PageShown<UguiCuongHoaView, UguiCuongHoaPage>(window);
  auto& player = *Character::GetInstance();
  window->canEnhance = true;
  window->enhanceItems[0] = Piece(50, 11);

  struct RateCase {
    int32_t previewLevel;
    int64_t stoneRate;
    bool talisman;
    std::u16string shown;
  };
  // The talisman adds 3 before the cap, so 40 becomes 43 and 98 becomes 101, shown as 100. Without
  // a talisman a preview of level 12 stops at 99, while level 10 or no preview allows 100, as with
  // the stone rate of 120.
  for (const RateCase& c :
       {RateCase{12, 98, true, u"100"}, RateCase{12, 100, false, u"99"}, RateCase{10, 100, false, u"100"},
        RateCase{12, 40, true, u"43"}, RateCase{0, 120, false, u"100"}}) {
    // Slot 1 holds the preview piece and slot 2 the talisman. Both are set in each case, so
    // nothing is carried over from the one before.
    window->enhanceItems[1] = c.previewLevel > 0 ? Piece(50, c.previewLevel) : nullptr;
    window->enhanceItems[2] = c.talisman ? Stone(5, 1) : nullptr;
    window->successRate = c.stoneRate;
    UguiViews::Update();
    EXPECT_EQ(page.FirstPlain().Text(), Caption::successRateLabel + u" " + c.shown + u" %") << c.stoneRate;
    EXPECT_EQ(page.FirstPlain().Label()->Color(), UguiCraftingAPageKit::OrangeColor);
    EXPECT_EQ(Shown(page.PreviewLevel()), c.previewLevel > 0);
  }
  EXPECT_EQ(page.SourceLevel().Text(), u"(+11)");

  struct CostCase {
    int64_t locked;
    std::u16string silver;
    std::u16string lockedSilver;
  };
  window->silverCost = 5000000;
  // Locked silver is spent first, up to the cost, and ordinary silver pays the rest. With
  // 3.000.000 locked the rest is 2.000.000. With 6.000.000 the locked part stops at the cost of
  // 5.000.000 and the rest is 0, not negative.
  for (const CostCase& c :
       {CostCase{3000000, u" 2.000.000", u" 3.000.000"}, CostCase{6000000, u" 0", u" 5.000.000"},
        CostCase{5000000, u" 0", u" 5.000.000"}, CostCase{0, u" 5.000.000", u" 0"}}) {
    player.bacKhoa = c.locked;
    UguiViews::Update();
    EXPECT_EQ(page.SecondPlain().Text(), Caption::silverCostLabel + c.silver) << c.locked;
    EXPECT_EQ(page.ThirdPlain().Text(), Caption::lockedSilverCostLabel + c.lockedSilver) << c.locked;
    // The locked silver row stays visible even when its share is 0.
    EXPECT_TRUE(Shown(page.ThirdPlain()));
  }

  // A piece at its highest level: the max line alone.
  window->enhanceItems[0] = Piece(50, 16);
  UguiViews::Update();
  EXPECT_TRUE(Shown(page.FirstRich()));
  // The maximum message uses a rich line while the cost rows use plain ones, so the page must hide
  // the plain rows and not merely overwrite them.
  EXPECT_EQ(page.FirstRich().Text(), Caption::enhanceAlreadyMax);
  EXPECT_FALSE(Shown(page.FirstPlain()));
  EXPECT_FALSE(Shown(page.ThirdPlain()));

  // No piece: no level and no rows.
  window->enhanceItems[0].reset();
  UguiViews::Update();
  // The preview piece was cleared by the last rate case, so both level texts have nothing to show
  // here either.
  for (const auto* line : {&page.SourceLevel(), &page.PreviewLevel(), &page.FirstPlain(), &page.FirstRich(),
                           &page.SecondPlain(), &page.ThirdPlain()})
    EXPECT_FALSE(Shown(*line));
  EXPECT_EQ(page.StoneGrid().Cells().CellCount(), CuongHoaWindow::StoneCellCount);
}

// One timer drives both messages, but in different rhythms: the result has a period of 14 ticks
// and the shortage row a period of 10. A timer of 0 means that no blink is running.
TEST_F(UguiCraftingAViewsTest, TheEnhancementResultAndShortageRowsBlinkWithTheWindowsTimer) {
  AddUpgradeData();
  auto window = Make<CuongHoaWindow>(u"Cường hóa");
  auto& page = PageShown<UguiCuongHoaView, UguiCuongHoaPage>(window);
  window->enhanceItems[0] = Piece(50, 11);
  window->enhanceItems[1] = Piece(50, 12);
  window->silverCost = 5000000;
  window->canEnhance = true;
  window->resultCode = 1;
  for (int32_t blink = 0; blink <= 28; ++blink) {
    window->blinkTimer = blink;
    UguiViews::Update();
    // The result is lit at 8 to 13 and again at 22 to 27. At 14 and 28 the remainder is 0, so it
    // is dark, and the explicit test for 0 keeps an idle timer from counting as a blink.
    const bool result = blink > 0 && blink % 14 >= 8;
    EXPECT_EQ(Shown(page.FirstRich()), result) << blink;
    EXPECT_EQ(Shown(page.SecondRich()), result) << blink;
    // The normal rows return only at 0. In the dark part of a blink, for example at 3, neither the
    // result nor the rate and cost rows are shown.
    EXPECT_EQ(Shown(page.FirstPlain()), blink == 0) << blink;
    EXPECT_EQ(Shown(page.ThirdPlain()), blink == 0) << blink;
  }
  struct ResultCase {
    int32_t code;
    std::u16string first;
    std::u16string second;
    int32_t color;
  };
  // 13 lies in the lit part of the blink, so the lines are visible while the result codes are
  // tried one after another.
  window->blinkTimer = 13;
  // Codes 2 and 3 share the failure line and differ in the second one, and the second line is
  // yellow only for code 1.
  for (const ResultCase& c :
       {ResultCase{1, Caption::enhanceSucceeded, Caption::equipmentLeveledUp,
                   UguiCraftingAPageKit::YellowColor},
        ResultCase{2, Caption::enhanceFailed, Caption::equipmentUnchanged, UguiCraftingAPageKit::WhiteColor},
        ResultCase{3, Caption::enhanceFailed, Caption::enhanceLevelDecreased,
                   UguiCraftingAPageKit::WhiteColor}}) {
    window->resultCode = c.code;
    UguiViews::Update();
    EXPECT_EQ(page.FirstRich().Text(), c.first) << c.code;
    EXPECT_EQ(page.SecondRich().Text(), c.second) << c.code;
    EXPECT_EQ(page.SecondRich().RichText()->Argb(), c.color) << c.code;
  }
  // Another code shows nothing during the blink.
  window->resultCode = 4;
  UguiViews::Update();
  for (const auto* line :
       {&page.FirstPlain(), &page.FirstRich(), &page.SecondPlain(), &page.SecondRich(), &page.ThirdPlain()})
    EXPECT_FALSE(Shown(*line));

  // Unable to enhance: the red shortage row at 0 and at remainders 6 to 9 of 10.
  window->canEnhance = false;
  // The row is lit at 0, 6 to 9 and 16 to 19. At 10 and 20 the remainder is 0 but the timer is
  // not, so the row is dark there.
  for (int32_t blink = 0; blink <= 20; ++blink) {
    window->blinkTimer = blink;
    UguiViews::Update();
    EXPECT_EQ(Shown(page.FirstPlain()), blink == 0 || blink % 10 >= 6) << blink;
    EXPECT_FALSE(Shown(page.SecondPlain())) << blink;
  }
  // The amount is the whole cost of 5000000 written without dots, unlike the cost rows of the
  // page, which group the digits.
  EXPECT_EQ(page.FirstPlain().Text(), Caption::needPrefix + u"5000000" + Caption::lockedSilverDotSuffix);
  EXPECT_EQ(page.FirstPlain().Label()->Color(), UguiCraftingAPageKit::RedColor);
}

// Three pages with small state are covered in turn, each with its own window. Their lines follow a
// placed item, a finished action or the game tick.
TEST_F(UguiCraftingAViewsTest, TheSplitTransferAndRefinePagesShowTheirLinesByTheirWindowsState) {
  AddUpgradeData();
  auto split = Make<TachCuongHoaWindow>(u"Tách cường hóa");
  auto& splitPage = PageShown<UguiTachCuongHoaView, UguiTachCuongHoaPage>(split);
  split->lockedSilverRefund = 1500000;
  // The filled state comes first and the empty one last, so the lines are hidden when the loop
  // ends. The text checks after it rely on a hidden line keeping its last text.
  for (const bool placed : {true, false}) {
    split->equipItems[0] = placed ? Piece(40, 9) : nullptr;
    UguiViews::Update();
    EXPECT_EQ(Shown(splitPage.RefundLine()), placed);
    EXPECT_EQ(Shown(splitPage.FirstNote()), placed);
    EXPECT_EQ(Shown(splitPage.SecondNote()), placed);
  }
  EXPECT_EQ(splitPage.RefundLine().Text(), u"- Bạc khóa thu được: 1.500.000");
  EXPECT_EQ(splitPage.RefundLine().Label()->Color(), UguiCraftingAPageKit::OrangeColor);
  EXPECT_EQ(splitPage.SecondNote().Text(), Caption::splitEnhanceNoteLines[1]);

  auto transfer = Make<DichChuyenTrangBiWindow>(u"Dịch chuyển");
  auto& transferPage = PageShown<UguiDichChuyenTrangBiView, UguiDichChuyenTrangBiPage>(transfer);
  // Only the target slot is filled, so the page must show one level and hide the other instead of
  // treating the two as a pair.
  transfer->transferItems[1] = Piece(40, 7);
  UguiViews::Update();
  EXPECT_TRUE(Shown(transferPage.TargetLevel()));
  EXPECT_EQ(transferPage.TargetLevel().Text(), u"(+7)");
  EXPECT_FALSE(Shown(transferPage.SourceLevel()));
  EXPECT_EQ(transferPage.FirstInfo().Text(), Caption::transferRequiresSameType);
  // The hint is centred between margins of 4 on both sides: the inner width is halved and shifted
  // back by 4. A width of 200 would give 96 + 4 = 100.
  EXPECT_EQ(transferPage.Hint().Label()->X(), (transfer->width - 8) / 2 + 4);
  transfer->isTransferDone = true;
  UguiViews::Update();
  // The same line changes its text and colour once the transfer is done, so it is set anew on the
  // refresh and not fixed when the page is built.
  EXPECT_EQ(transferPage.SecondInfo().Text(), Caption::enhanceLevelsSwapped);
  EXPECT_EQ(transferPage.SecondInfo().RichText()->Argb(), UguiCraftingAPageKit::YellowColor);

  auto refine = Make<LegacyTinhLuyenWindow>(u"Tinh luyện");
  auto& refinePage = PageShown<UguiLegacyTinhLuyenView, UguiLegacyTinhLuyenPage>(refine);
  UguiViews::Update();
  EXPECT_TRUE(Shown(refinePage.FirstRule()));
  EXPECT_FALSE(Shown(refinePage.RefinedLine()));
  refine->isRefineDone = true;
  // 24 ticks cover one and a half periods of 16: lit for 0 to 7, dark for 8 to 15 and lit again
  // from 16. The rule line stays hidden even in the dark part, so the two do not alternate.
  for (int32_t tick = 0; tick < 24; ++tick) {
    DataCenter::GetInstance().gameTick = tick;
    UguiViews::Update();
    EXPECT_EQ(Shown(refinePage.RefinedLine()), tick < 8 || tick >= 16) << tick;
    EXPECT_FALSE(Shown(refinePage.FirstRule())) << tick;
  }
}

// The same page structure is filled by windows with different cost tables, so known amounts are
// checked here as literal texts. The next test compares pages and windows across the range of
// requirements.
TEST_F(UguiCraftingAViewsTest, TheTieredUpgradePagesShowTheCostsOfThePieceByItsTierAsTheirWindowsDo) {
  AddUpgradeData();
  auto sharingan = Make<SharinganUpgradeWindow>();
  auto& sharinganPage = PageShown<UguiSharinganUpgradeView, UguiSharinganUpgradePage>(sharingan);
  struct Case {
    int32_t levelNeed;
    std::u16string gems;
    std::u16string silver;
  };
  // The two costs do not move together: from 65 to 75 the gems stay at 700 while the silver goes
  // from 40.000.000 to 15.000.000. They have to be worked out separately, not from one shared tier
  // factor.
  for (const Case& c : {Case{45, u"400", u"15.000.000"}, Case{55, u"500", u"20.000.000"},
                        Case{65, u"700", u"40.000.000"}, Case{75, u"700", u"15.000.000"}}) {
    sharingan->upgradeItems[0] = Piece(c.levelNeed);
    UguiViews::Update();
    EXPECT_EQ(sharinganPage.GemCostLine().Text(), u"- Cần " + c.gems + u" Ngọc Sharingan") << c.levelNeed;
    EXPECT_EQ(sharinganPage.SilverCostLine().Text(), u"- Cần " + c.silver + u" bạc khóa") << c.levelNeed;
  }
  const auto& gems = sharinganPage.GemGrid().Cells();
  ASSERT_EQ(gems.CellCount(), 6);
  // The gem's name is spread over two neighbouring cells, one word in each, so the label depends
  // on the cell's index.
  EXPECT_EQ(gems.CellAt(2).Slot().EmptyLabel(0)->Text(), u"Ngọc");
  EXPECT_EQ(gems.CellAt(3).Slot().EmptyLabel(0)->Text(), u"Sharingan");

  auto byakugan = Make<ByakuganUpgradeWindow>();
  auto& byakuganPage = PageShown<UguiByakuganUpgradeView, UguiByakuganUpgradePage>(byakugan);
  byakugan->upgradeItems[0] = Piece(45);
  UguiViews::Update();
  EXPECT_EQ(byakuganPage.Hint().Text(), u"Đặt vào trang bị Hokage và Ngọc Byakugan");
  EXPECT_EQ(byakuganPage.Note().Text(), u"- Cần trang bị Hokage (quần, móc sắt, túi) trên cấp 40");
  EXPECT_EQ(byakuganPage.GemCostLine().Text(), u"- Cần 400 Ngọc Byakugan");
  EXPECT_EQ(byakuganPage.SilverCostLine().Text(), u"- Cần 25.000.000 bạc khóa");
  EXPECT_EQ(byakuganPage.Note().Label()->X(), 89);

  // The success notice with the marker option's name, in the upper part of each blink period.
  for (int32_t blink = 0; blink <= 14; ++blink) {
    byakugan->blinkTimer = blink;
    UguiViews::Update();
    EXPECT_EQ(Shown(byakuganPage.ForgedLine()), blink >= 3 && blink <= 13) << blink;
  }
  // The loop ended on 14, where the notice is dark. 13 brings it back so that its text belongs to
  // a visible line.
  byakugan->blinkTimer = 13;
  UguiViews::Update();
  EXPECT_EQ(byakuganPage.ForgedLine().Text(), u"Đã luyện thành công Ấn 4");

  auto lucDao = Make<LucDaoUpgradeWindow>();
  auto& lucDaoPage = PageShown<UguiLucDaoUpgradeView, UguiLucDaoUpgradePage>(lucDao);
  lucDao->upgradeItems[0] = Piece(30);
  UguiViews::Update();
  EXPECT_EQ(lucDaoPage.Hint().Text(), Caption::placeSageOrDojutsuGear);
  EXPECT_EQ(lucDaoPage.GemCostLine().Text(), u"- Cần 450 ngọc cùng loại với trang bị");
  EXPECT_EQ(lucDaoPage.SilverCostLine().Text(), u"- Cần 45.000.000 bạc khóa");
  // The piece is unchanged, so the difference comes from the mode alone: 2.000 more gems, from 450
  // to 2.450, and 100.000.000 more silver, from 45.000.000 to 145.000.000. The hint changes with
  // it.
  lucDao->isLucDao = true;
  UguiViews::Update();
  EXPECT_EQ(lucDaoPage.Hint().Text(), UguiLucDaoUpgradePage::LucDaoHintText);
  EXPECT_EQ(lucDaoPage.GemCostLine().Text(), u"- Cần 2.450 ngọc cùng loại với trang bị");
  EXPECT_EQ(lucDaoPage.SilverCostLine().Text(), u"- Cần 145.000.000 bạc khóa");
  // No piece: both cost lines hidden, the rest stays.
  lucDao->upgradeItems[0].reset();
  UguiViews::Update();
  // The costs depend on the piece's level requirement, so without a piece there is no number to
  // show.
  EXPECT_FALSE(Shown(lucDaoPage.GemCostLine()));
  EXPECT_FALSE(Shown(lucDaoPage.SilverCostLine()));
  EXPECT_TRUE(Shown(lucDaoPage.Note()));
}

// The page and the window's own painting must show the same numbers for every requirement.
template <typename TPage, typename TWindow>
void ExpectPageCostsMatchTheWindow(TPage& page, TWindow& window, const char* what) {
  // Steps of five from 0 to 95 give twenty requirements, enough to cross tiers such as the change
  // between 45, 55, 65 and 75 seen above.
  for (int32_t levelNeed = 0; levelNeed < 100; levelNeed += 5) {
    // This is a free function and not a member of the fixture, so it needs the fixture's static
    // maker of pieces.
    const auto piece = UguiCraftingAViewsTest::PieceForTests(levelNeed);
    // The page takes the piece and the window a bare number. Reading that number back from the
    // piece's template makes sure that both sides answer for the same requirement.
    EXPECT_EQ(page.GemCost(window, *piece), window.GemsShown(piece->GetItemTemplate()->levelNeed))
        << what << levelNeed;
    EXPECT_EQ(page.SilverCost(window, *piece), window.SilverShown(piece->GetItemTemplate()->levelNeed))
        << what << levelNeed;
  }
}

TEST_F(UguiCraftingAViewsTest, EveryUpgradePageCostsWhatItsWindowPaintsAndItsViewRegisters) {
  AddUpgradeData();
  UguiCraftingAViewsRegistration::Register();
  // These pages are not built or bound to a view. Their cost, note and option methods take the
  // window as an argument or need nothing, so they can be called without any nodes.
  UguiSharinganUpgradePage sharinganPage;
  UguiByakuganUpgradePage byakuganPage;
  UguiRinneganUpgradePage rinneganPage;
  UguiHienNhanUpgradePage sagePage;
  UguiLucDaoUpgradePage lucDaoPage;
  auto sharingan = Make<SharinganUpgradeWindow>();
  auto byakugan = Make<ByakuganUpgradeWindow>();
  auto rinnegan = Make<RinneganUpgradeWindow>();
  auto sage = Make<HienNhanUpgradeWindow>();
  auto lucDao = Make<LucDaoUpgradeWindow>();
  ExpectPageCostsMatchTheWindow(sharinganPage, *sharingan, "sharingan ");
  ExpectPageCostsMatchTheWindow(byakuganPage, *byakugan, "byakugan ");
  ExpectPageCostsMatchTheWindow(rinneganPage, *rinnegan, "rinnegan ");
  ExpectPageCostsMatchTheWindow(sagePage, *sage, "sage ");
  // The window has three modes: neither flag, the first or the second. Both flags are written on
  // each pass, so a mode does not leak into the next one.
  for (const auto& [isLucDao, isThienDao] :
       {std::pair{false, false}, std::pair{true, false}, std::pair{false, true}}) {
    lucDao->isLucDao = isLucDao;
    lucDao->isThienDao = isThienDao;
    ExpectPageCostsMatchTheWindow(lucDaoPage, *lucDao,
                                  isLucDao     ? "luc dao "
                                  : isThienDao ? "thien dao "
                                               : "six ");
  }
  // The marker options the notices name are the windows' own.
  EXPECT_EQ(sharinganPage.ForgedOptionTemplateId(), sharingan->Kind()->forgedOptionTemplateId);
  EXPECT_EQ(byakuganPage.ForgedOptionTemplateId(), byakugan->Kind()->forgedOptionTemplateId);
  EXPECT_EQ(rinneganPage.ForgedOptionTemplateId(), rinnegan->Kind()->forgedOptionTemplateId);
  EXPECT_EQ(sagePage.ForgedOptionTemplateId(), sage->Kind()->forgedOptionTemplateId);
  EXPECT_EQ(lucDaoPage.ForgedOptionTemplateId(), lucDao->Kind()->forgedOptionTemplateId);
  // The window kind holds a pointer to its requirement text, which is dereferenced so that the
  // contents are compared and not the addresses.
  EXPECT_EQ(sharinganPage.NoteText(*sharingan), *sharingan->Kind()->requirementLine);
  EXPECT_EQ(byakuganPage.NoteText(*byakugan), *byakugan->Kind()->requirementLine);
  EXPECT_EQ(rinneganPage.NoteText(*rinnegan), *rinnegan->Kind()->requirementLine);
  EXPECT_EQ(sagePage.NoteText(*sage), *sage->Kind()->requirementLine);

  struct Case {
    std::type_index window;
    std::shared_ptr<UguiView<>> view;
    const char* name;
  };
  // The views are created only to read their names, while the registry is asked by window type.
  // The pages use different windows, so a type left out of the registration shows up here by name.
  for (const Case& c :
       {Case{typeid(CuongHoaWindow), std::make_shared<UguiCuongHoaView>(), "Nuvero Cuong Hoa"},
        Case{typeid(TachCuongHoaWindow), std::make_shared<UguiTachCuongHoaView>(), "Nuvero Tach Cuong Hoa"},
        Case{typeid(DichChuyenTrangBiWindow), std::make_shared<UguiDichChuyenTrangBiView>(),
             "Nuvero Dich Chuyen Trang Bi"},
        Case{typeid(SharinganUpgradeWindow), std::make_shared<UguiSharinganUpgradeView>(),
             "Nuvero Sharingan Upgrade"},
        Case{typeid(ByakuganUpgradeWindow), std::make_shared<UguiByakuganUpgradeView>(),
             "Nuvero Byakugan Upgrade"},
        Case{typeid(RinneganUpgradeWindow), std::make_shared<UguiRinneganUpgradeView>(),
             "Nuvero Rinnegan Upgrade"},
        Case{typeid(HienNhanUpgradeWindow), std::make_shared<UguiHienNhanUpgradeView>(),
             "Nuvero Hien Nhan Upgrade"},
        Case{typeid(LucDaoUpgradeWindow), std::make_shared<UguiLucDaoUpgradeView>(),
             "Nuvero Luc Dao Upgrade"},
        Case{typeid(LegacyTinhLuyenWindow), std::make_shared<UguiLegacyTinhLuyenView>(),
             "Nuvero Legacy Tinh Luyen"}}) {
    EXPECT_TRUE(UguiViews::HasView(c.window)) << c.name;
    EXPECT_EQ(c.view->ViewName(), c.name);
  }
  // Bound to its window, the view shows the page on tab 0 with the window's values.
  sage->upgradeItems[0] = Piece(40);
  // The piece was placed before the push, so the first frame of the view already has a cost to
  // show and no extra update is needed.
  Push(sage);
  auto& view = ViewOf<UguiHienNhanUpgradeView>(sage.get());
  auto& page = PageOf<UguiHienNhanUpgradePage>(view);
  ASSERT_TRUE(page.IsShown());
  EXPECT_EQ(page.GemCostLine().Text(), u"- Cần 400 Ngọc Myoboku");
  EXPECT_EQ(page.GemGrid().Cells().CellAt(1).Slot().EmptyLabel(0)->Text(), u"Myoboku");
}

// The slots are a pool filled in order from the body array and laid out by the window's grids. The
// test changes the array's length, the grid's columns, the selection and the chosen set, and
// checks that the pool is reused throughout.
TEST_F(UguiCraftingAViewsTest, TheEquipmentTabFollowsTheSetItsGridsAndItsSelection) {
  UguiBaseViewsRegistration::Register();
  auto& player = *Character::GetInstance();
  auto worn = Stone(2, 1);
  auto backup = Stone(4, 1);
  // A set of ten entries: the specials and the costumes show their empty labels.
  player.arrItemBody.assign(10, nullptr);
  // Index 9 is the last entry of this short set, right at the border between entries that exist
  // and slots that have none.
  player.arrItemBody[9] = worn;
  player.arrItemBody2.assign(16, nullptr);
  player.arrItemBody2[0] = backup;
  auto window = Make<DoiBuaNoWindow>();
  window->SelectTab(EquipBagTabWindow::EquipmentTab);
  Push(window);
  auto& view = ViewOf<UguiDoiBuaNoView>(window.get());
  auto& body = PageOf<UguiEquipmentTabPage<DoiBuaNoWindow>>(view).Body();
  ASSERT_EQ(body.UsedSlots(), 16);
  EXPECT_EQ(body.SlotAt(9).GetItem(), worn);
  // These slots have no entry in the array. They must be treated as empty without reading past its
  // end, and still show their labels.
  for (size_t i = 10; i < 16; ++i) {
    EXPECT_EQ(body.SlotAt(i).GetItem(), nullptr) << i;
    ASSERT_NE(body.SlotAt(i).EmptyLabel(0), nullptr) << i;
    EXPECT_TRUE(Shown(body.SlotAt(i).EmptyLabel(0)->Node())) << i;
  }
  // Slot 10 is the first special and slot 15 the second costume, so the label index starts again
  // with each group: 0 for the former and 1 for the latter.
  EXPECT_EQ(EmptyText(body.SlotAt(10)), Caption::specialSlotNames[0]);
  EXPECT_EQ(EmptyText(body.SlotAt(15)), Caption::costumeTypeNames[1]);

  // The special row shows at most four of its columns.
  auto& special = *window->equipGrids[0][UguiEquipmentTabBody::SpecialRowGrid];
  // The other groups take 12 slots and the special row adds its columns up to four: 6 columns
  // count as 4 and give 16, while 2 give 14. The following groups move up, so the slots in use
  // have no gap.
  for (const auto& [columns, used] : {std::pair{6, 16}, std::pair{2, 14}, std::pair{4, 16}}) {
    special.columns = columns;
    UguiViews::Update();
    EXPECT_EQ(body.UsedSlots(), used) << columns;
    // With 14 slots in use the last one remains in the pool from the earlier frame and has to be
    // hidden.
    EXPECT_EQ(Shown(body.SlotAt(15).Root()), used == 16) << columns;
  }

  // The first costume's cell 0 selected: its slot (the fifteenth) is the one highlighted.
  window->equipGrids[0][UguiEquipmentTabBody::FirstCostumeGrid]->selectedIndex = 0;
  UguiViews::Update();
  // Five clothes, five weapons and accessories and four specials come first, so the first costume
  // has index 14. Its own cell number 0 must not light slot 0.
  for (size_t i = 0; i < 16; ++i) EXPECT_EQ(Shown(body.SlotAt(i).Selection()->Root()), i == 14) << i;
  // The selection is cleared so that it plays no part in the checks of the backup set.
  window->equipGrids[0][UguiEquipmentTabBody::FirstCostumeGrid]->selectedIndex = -1;

  // The backup set fills the same slots.
  const size_t pool = body.PoolSize();
  // The slot's node is remembered to show that changing sets puts new items into the same nodes
  // instead of creating others.
  const Node* first = body.SlotAt(0).Root();
  window->EquipSetTabs()->tabs->selectedIndex = 1;
  UguiViews::Update();
  EXPECT_EQ(body.UsedSlots(), 16);
  EXPECT_EQ(body.PoolSize(), pool);
  EXPECT_EQ(body.SlotAt(0).Root(), first);
  EXPECT_EQ(body.SlotAt(0).GetItem(), backup);
  // The worn item was in this slot a frame ago, and the backup set has nothing at index 9, so a
  // reused slot must also be emptied.
  EXPECT_EQ(body.SlotAt(9).GetItem(), nullptr);

  // Neither set: no slot and an empty figure, the set tabs still shown.
  window->EquipSetTabs()->tabs->selectedIndex = -1;
  UguiViews::Update();
  // The character figure is drawn as an island, so it needs this call besides the update to become
  // hidden.
  view.PaintIslands();
  EXPECT_EQ(body.UsedSlots(), 0);
  // The loop runs over the pool and not over the used slots, because the used count is 0 and would
  // leave nothing to check.
  for (size_t i = 0; i < body.PoolSize(); ++i) EXPECT_FALSE(Shown(body.SlotAt(i).Root())) << i;
  ASSERT_NE(body.Character(), nullptr);
  EXPECT_FALSE(Shown(body.Character()->Root()));
  EXPECT_TRUE(Shown(body.SetTabs().Root()));
}

TEST_F(UguiCraftingAViewsTest, TheCombinePageShowsTheFeeWhileAPreviewWaitsAndBlinksTheSuccess) {
  // The shared combine body is tried through a small test view registered here for one concrete
  // window, so the registration table is not involved.
  UguiViews::RegisterView<GhepPetWindow, CombineTestView<GhepPetWindow>>();
  auto window = Make<GhepPetWindow>();
  Push(window);
  auto& view = ViewOf<CombineTestView<GhepPetWindow>>(window.get());
  auto& body = PageOf<UguiCraftingBCombinePage<GhepPetWindow>>(view).Body();
  // The four status lines are read together in a fixed order: success, fee, hint to choose, hint
  // for the button. One comparison then also catches a line that should have been hidden.
  const auto status = [&body] {
    return std::vector<bool>{Shown(body.Success().Node()), Shown(body.Fee().Node()),
                             Shown(body.ChooseHint().Node()), Shown(body.ButtonHint().Node())};
  };
  EXPECT_EQ(body.Instruction().Text(), window->Texts().instruction);
  EXPECT_EQ(body.Instruction().Y(), window->GetContentTop() + UguiCraftingBCombineBody::InstructionY);
  // Without a preview item and before any combining there is nothing to report, so the four lines
  // are hidden.
  EXPECT_EQ(status(), (std::vector<bool>{false, false, false, false}));
  ASSERT_NE(body.PreviewSlot().EmptyLabel(0), nullptr);
  EXPECT_EQ(EmptyText(body.PreviewSlot()), Caption::preview);

  window->previewItem = Stone(5, 1);
  struct Case {
    int8_t level;
    const char16_t* fee;
    int compositions;
  };
  // Each level appears twice in a row: the repeat must not compose the fee again, so the count
  // goes 1, 1, 2, 2. Level 0 still shows a fee line, with 0 in it.
  for (const Case& c : {Case{0, u"- Lệ phí: 0 vàng", 1}, Case{0, u"- Lệ phí: 0 vàng", 1},
                        Case{10, u"- Lệ phí: 60 vàng", 2}, Case{10, u"- Lệ phí: 60 vàng", 2}}) {
    window->previewItem->level = c.level;
    UguiViews::Update();
    EXPECT_EQ(status(), (std::vector<bool>{false, true, true, true})) << c.level;
    EXPECT_EQ(body.Fee().Text(), c.fee);
    EXPECT_EQ(body.FeeCompositions(), c.compositions) << c.level;
  }
  EXPECT_EQ(body.ChooseHint().Text(), window->Texts().chooseHint);
  EXPECT_EQ(body.ButtonHint().Y(), window->GetContentTop() + UguiCraftingBCombineBody::ButtonHintY);
  // The preview slot shows the window's own item object, so the level changed above was read from
  // the same item.
  EXPECT_EQ(body.PreviewSlot().GetItem(), window->previewItem);

  // Done: the success line alone, lit in ticks 13 to 19 of every 20.
  window->isCombineDone = true;
  int lit = 0;
  // One full period from 20 to 39 is enough: the message is lit at 33 to 39, which makes the 7
  // ticks counted.
  for (int32_t tick = 20; tick < 40; ++tick) {
    DataCenter::GetInstance().gameTick = tick;
    UguiViews::Update();
    const bool on = tick % 20 >= 13;
    // The preview item is still set, so the finished state has to take precedence over the fee and
    // both hints, also while the success line is dark.
    EXPECT_EQ(status(), (std::vector<bool>{on, false, false, false})) << tick;
    lit += on ? 1 : 0;
  }
  EXPECT_EQ(lit, 7);
  EXPECT_EQ(body.Success().Text(), Caption::combinedSuccessfully);

  window->materialItems[6] = Stone(6, 1);
  window->slotGrids[CombineWindow::MaterialGrid]->selectedIndex = 6;
  UguiViews::Update();
  auto& cells = body.MaterialGrid().Cells();
  ASSERT_EQ(cells.CellCount(), 25);
  EXPECT_EQ(cells.CellAt(6).GetItem(), window->materialItems[6]);
  // On this grid selection 6 is cell 6, unlike the result grid of the split page below, where the
  // two numbers differ.
  EXPECT_TRUE(Shown(cells.CellAt(6).Slot().Selection()->Root()));
}

// The split body works relative to the window: the arrow follows the source grid, the lines follow
// the finished flag and the result cells follow the window's own selection numbering.
TEST_F(UguiCraftingAViewsTest, TheSplitPageMovesItsArrowAndNumbersTheResultCellsAsTheWindowDoes) {
  UguiViews::RegisterView<TachPetWindow, SplitTestView<TachPetWindow>>();
  auto window = Make<TachPetWindow>();
  Push(window);
  auto& view = ViewOf<SplitTestView<TachPetWindow>>(window.get());
  auto& body = PageOf<UguiCraftingBSplitPage<TachPetWindow>>(view).Body();
  const int32_t top = window->GetContentTop();
  const auto& source = *window->slotGrids[GearSplitWindowBase::MainGrid];
  Node* reference = UguiDraw::Group(root, "reference", 0, 0);
  for (int32_t tick = 0; tick < 9; ++tick) {
    DataCenter::GetInstance().gameTick = tick;
    UguiViews::Update();
    // The arrow starts 40 to the left of the source grid's centre and moves one further every
    // three ticks. Nine ticks stay within one cycle, so tick / 3 needs no wrap: tick 8 gives a
    // step of 2.
    UguiDraw::MoveGroup(reference, source.cx - 40 - tick / 3, top + 25);
    EXPECT_EQ(body.Arrow().Root()->AnchoredPosition().x, reference->AnchoredPosition().x) << tick;
    EXPECT_EQ(body.Arrow().Root()->AnchoredPosition().y, reference->AnchoredPosition().y) << tick;
  }

  // Not split: the requirement line always; split: the success line blinks.
  for (int32_t tick = 0; tick < 20; ++tick) {
    DataCenter::GetInstance().gameTick = tick;
    UguiViews::Update();
    EXPECT_TRUE(Shown(body.Requirement().Node())) << tick;
    EXPECT_FALSE(Shown(body.Success().Node())) << tick;
  }
  EXPECT_EQ(body.Requirement().Text(), window->Texts().requirement);
  ASSERT_NE(body.SourceSlot().EmptyLabel(0), nullptr);
  EXPECT_EQ(EmptyText(body.SourceSlot()), Caption::costumeTypeNames[0]);
  window->isSplitDone = true;
  for (int32_t tick = 0; tick < 20; ++tick) {
    DataCenter::GetInstance().gameTick = tick;
    UguiViews::Update();
    EXPECT_FALSE(Shown(body.Requirement().Node())) << tick;
    // The blink is compared with the shared rule instead of fixed ticks, so the page follows that
    // rule if it changes. The requirement stays hidden in the dark part as well.
    EXPECT_EQ(Shown(body.Success().Node()), UguiCraftingBResult::IsMessageBlinkOn(tick)) << tick;
  }
  EXPECT_EQ(body.Success().Text(), window->Texts().success);

  // A press on row 1, column 0 of the 5 x 4 grid is selection 5: the cell showing item 4.
  auto& parts = *window->slotGrids[GearSplitWindowBase::PartsGrid];
  // The selection number is row times the five rows plus column, 1 * 5 + 0 = 5, while the cell
  // order is row times the four columns plus column, 1 * 4 + 0 = 4. Using the selection directly
  // as a cell index would highlight the neighbour.
  EXPECT_EQ(UguiCraftingBSplitBody::ResultSelectionIndex(parts, 1, 0), 5);
  window->resultItems[4] = Stone(7, 1);
  parts.selectedIndex = 5;
  UguiViews::Update();
  auto& cells = body.ResultGrid().Cells();
  ASSERT_EQ(cells.CellCount(), 20);
  // The whole grid is walked because a wrong numbering would light another cell, which a check of
  // cell 4 alone would not reveal.
  for (int32_t i = 0; i < 20; ++i) {
    EXPECT_EQ(Shown(cells.CellAt(static_cast<size_t>(i)).Slot().Selection()->Root()), i == 4) << i;
  }
  EXPECT_EQ(cells.CellAt(4).GetItem(), window->resultItems[4]);

  // The result effect's island follows the window's effect.
  const Node* island = body.ResultEffect().Island()->Root();
  window->resultEffect = std::make_shared<CompositeEffect>(EquipBagTabWindow::ResultEffectId, 217, 80, 1);
  // As on the stone page, the island changes with the painting step, so it is called after the
  // effect is set and again after it is cleared.
  view.PaintIslands();
  EXPECT_TRUE(Shown(island));
  window->resultEffect.reset();
  view.PaintIslands();
  EXPECT_FALSE(Shown(island));
}


}  // namespace
}  // namespace Nuvero::Game::Testing::UguiCraftingAViewsTestFile
