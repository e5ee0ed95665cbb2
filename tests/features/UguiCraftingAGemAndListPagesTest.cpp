// The inlay, removal, tag and scroll pages and the list pages of the first crafting family, each
// against what its window paints.
#include "features/UguiCraftingAViewsFixture.h"

namespace Nuvero::Game::Testing::UguiCraftingAGemAndListPagesTestFile {
namespace {

using namespace CraftingViews;

// ---- Gem, tag and scroll pages ---------------------------------------------------------------

TEST_F(UguiCraftingAViewsTest, TheInlayPageTurnsThePreviewIntoItsRowsAsTheWindowPaintsThem) {
  // This call has to come first. It grows the item templates to 600, which makes index 120 valid,
  // and it sets the option templates to 170 entries, so running it after the resize to 400 below
  // would cut option 361 off again.
  AddUpgradeData();
  auto& data = DataCenter::GetInstance();
  data.ngocKhamUpgrade.clear();
  // The entry at index n is the gem count for reaching level n: level 17 costs 117, the number the
  // third case expects. Nineteen entries cover levels 0 to 18.
  for (int32_t level = 0; level < 19; ++level) data.ngocKhamUpgrade.push_back(100 + level);
  auto gem = std::make_shared<ItemTemplate>(int16_t{120});
  gem->type = KhamNgocWindow::GemTemplateType;
  gem->name = u"Ngọc lửa";
  data.itemTemplates[120] = gem;
  data.itemOptionTemplates.resize(400);
  data.itemOptionTemplates[361] = std::make_shared<ItemOptionTemplate>(361);
  auto window = Make<KhamNgocWindow>(u"Khảm ngọc");
  auto& page = PageShown<UguiKhamNgocView, UguiKhamNgocPage>(window);
  const int32_t top = window->GetContentTop();

  // The kinds rows: the extra kinds only once some are opened; the piece's own kinds plus those.
  UguiViews::Update();
  // No piece is placed yet, so both kinds rows are hidden and the preview slot carries its
  // caption.
  EXPECT_FALSE(Shown(page.ExtraTypesLine()));
  EXPECT_FALSE(Shown(page.MaxTypesLine()));
  EXPECT_EQ(EmptyText(page.PreviewSlot()), Caption::preview);
  window->equipItems[0] = Piece(45);
  // Two opened kinds give 2/6 in the first row. The second row adds them to the three kinds the
  // piece has of its own, hence 5. Piece(45) uses template 34, whose level need is 40.
  window->extraGemSlots = 2;
  UguiViews::Update();
  EXPECT_EQ(page.ExtraTypesLine().Text(), u"- Đã mở thêm 2/6 loại ngọc khảm");
  EXPECT_EQ(page.ExtraTypesLine().Label()->Color(), UguiCraftingAPageKit::YellowColor);
  EXPECT_EQ(page.MaxTypesLine().Text(), u"- Được khảm tối đa 5 loại ngọc");
  EXPECT_EQ(page.MaxTypesLine().Label()->Y(), top + 74);
  EXPECT_EQ(page.EquipmentSlot().GetItem(), window->equipItems[0]);

  // One state of the window and the rows it must give. The info values are the gem's template id,
  // its current level, the level reached and the gems needed: {120, 3, 5, 12} reads as gem 120
  // going from level 3 to 5 for 12 gems.
  struct Case {
    const char* what;
    std::u16string options;
    KhamNgocWindow::PreviewInfo info;
    int32_t gems;
    int32_t blink;
    // Rows missing from this list must be hidden, so a case also states what the page may not
    // show.
    std::vector<std::pair<const UguiCraftingAText*, std::u16string>> shown;
    // Applies to the target, level and need rows; the note and the two fee rows are yellow in each
    // case that shows them. The case that shows no rows leaves it at 0, which is not read.
    int32_t color;
  };
  // Options are written as id,value. With option 159 a gem at 16 can still go on to 17, while the
  // same preview on a piece without options is at its maximum and shows one yellow line.
  const std::u16string advanced = u"159,1";
  const Case cases[] = {
      {"the placed gems reach level 5",
       u"",
       {120, 3, 5, 12},
       12,
       0,
       {{&page.TargetLine(), u"- Khảm Ngọc lửa cấp 5"},
        {&page.LevelLine(), u"- Cấp hiện tại: 3"},
        {&page.NeedLine(), u"- Cần 12 ngọc khảm"}},
       UguiCraftingAPageKit::WhiteColor},
      {"more gems than needed",
       u"",
       {120, 3, 5, 12},
       20,
       0,
       {{&page.TargetLine(), u"- Khảm Ngọc lửa cấp 5"},
        {&page.LevelLine(), u"- Cấp hiện tại: 3"},
        {&page.NeedLine(), u"- Cần 12 ngọc khảm"},
        {&page.NoteLine(), u"- Sử dụng nhiều hơn sẽ lãng phí"}},
       UguiCraftingAPageKit::WhiteColor},
      {"too few gems for level 17 on a piece of max 17",
       advanced,
       {120, 16, 16, 0},
       3,
       0,
       {{&page.LevelLine(), u"- Khảm Ngọc lửa cấp 17"}, {&page.NeedLine(), u"- Cần 117 ngọc khảm"}},
       UguiCraftingAPageKit::RedColor},
      {"target 17: the first fee",
       advanced,
       {120, 15, 17, 30},
       30,
       0,
       {{&page.TargetLine(), u"- Khảm Ngọc lửa cấp 17"},
        {&page.LevelLine(), u"- Cấp hiện tại: 15"},
        {&page.NeedLine(), u"- Cần 30 ngọc khảm"},
        {&page.SeventeenFeeLine(), u"- Khảm cấp 17: thu phí 300 vàng"}},
       UguiCraftingAPageKit::WhiteColor},
      {"target 18: both fees",
       u"361,1",
       {120, 15, 18, 30},
       30,
       0,
       {{&page.TargetLine(), u"- Khảm Ngọc lửa cấp 18"},
        {&page.LevelLine(), u"- Cấp hiện tại: 15"},
        {&page.NeedLine(), u"- Cần 30 ngọc khảm"},
        {&page.SeventeenFeeLine(), u"- Khảm cấp 17: thu phí 300 vàng"},
        {&page.EighteenFeeLine(), u"- Khảm cấp 18: thu phí 900 vàng"}},
       UguiCraftingAPageKit::WhiteColor},
      {"the gem at the piece's max",
       u"",
       {120, 16, 16, 0},
       3,
       0,
       {{&page.LevelLine(), u"- Khảm Ngọc lửa đã đạt cấp tối đa"}},
       UguiCraftingAPageKit::YellowColor},
      {"a refusal's blink at 12 hides the rows", u"", {120, 3, 5, 12}, 12, 12, {}, 0},
      {"and at 11 shows them",
       u"",
       {120, 3, 5, 12},
       12,
       11,
       {{&page.TargetLine(), u"- Khảm Ngọc lửa cấp 5"},
        {&page.LevelLine(), u"- Cấp hiện tại: 3"},
        {&page.NeedLine(), u"- Cần 12 ngọc khảm"}},
       UguiCraftingAPageKit::WhiteColor},
  };
  // All six rows are checked in each case, in the order in which they stand on the page.
  const std::vector<const UguiCraftingAText*> rows = {&page.TargetLine(),       &page.LevelLine(),
                                                      &page.NeedLine(),         &page.NoteLine(),
                                                      &page.SeventeenFeeLine(), &page.EighteenFeeLine()};
  // The window, piece and page are shared by all cases, so a row that a refresh fails to hide
  // shows up as an error in the next case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    window->equipItems[0]->strOptions = c.options;
    window->inlayPreviewInfo = c.info;
    window->totalGemAmount = c.gems;
    window->blinkTimer = c.blink;
    UguiViews::Update();
    for (const auto* row : rows) {
      const auto found =
          std::find_if(c.shown.begin(), c.shown.end(), [row](const auto& s) { return s.first == row; });
      // A mismatch ends the test here, because the text and colour checks below read the entry
      // that was found. The node's name tells which row was wrong.
      ASSERT_EQ(Shown(*row), found != c.shown.end()) << row->Label()->Node()->Name();
      if (found == c.shown.end()) continue;
      EXPECT_EQ(row->Text(), found->second);
      // These three rows keep their own colour whatever the state of the gems, so the colour of
      // the case is not applied to them.
      const bool feeOrNote =
          row == &page.NoteLine() || row == &page.SeventeenFeeLine() || row == &page.EighteenFeeLine();
      EXPECT_EQ(row->Label()->Color(), feeOrNote ? UguiCraftingAPageKit::YellowColor : c.color);
      EXPECT_EQ(row->Label()->X(), UguiKhamNgocPage::InfoX);
    }
  }
  // The last case shows the need row but no fee row. The position of the eighteen fee is therefore
  // read while it is hidden, and must still be the one it has on the page when shown.
  EXPECT_EQ(page.NeedLine().Label()->Y(), top + 116);
  EXPECT_EQ(page.EighteenFeeLine().Label()->Y(), top + 158);

  // The preview rows at every tick of a refusal's blink: hidden at 12, 2 and 1.
  window->equipItems[0]->strOptions.clear();
  // The options are cleared and the preview set again, so that the blink timer is the one thing
  // that changes in the loop.
  window->inlayPreviewInfo = KhamNgocWindow::PreviewInfo{120, 3, 5, 12};
  for (int32_t blink = 0; blink <= 12; ++blink) {
    window->blinkTimer = blink;
    UguiViews::Update();
    // Zero means that no blink is running, so the rows show. From 12 downwards the row is off at
    // 12, on from 11 to 3, and off for the last two ticks.
    EXPECT_EQ(Shown(page.TargetLine()), blink == 0 || (blink >= 3 && blink <= 11)) << blink;
  }
  // A success leaves no preview: its line blinks.
  window->inlayPreviewInfo.reset();
  // The note row has two uses: with a preview it warns about wasted gems, without one it carries
  // the success message. At 97 it is lit, at 98 it is in the dark part of the blink, and at 0
  // there is no message left to show.
  for (const auto& [blink, shown] : {std::pair{97, true}, std::pair{98, false}, std::pair{0, false}}) {
    window->blinkTimer = blink;
    UguiViews::Update();
    EXPECT_EQ(Shown(page.NoteLine()), shown) << blink;
    if (shown) {
      EXPECT_EQ(page.NoteLine().Text(), u"- Khảm ngọc thành công.");
    }
  }
  // A level the gem table lacks fails the frame: the rows stay hidden and the grid still shows.
  window->blinkTimer = 0;
  // Five entries cover levels 0 to 4. The gem stands at level 10 and its piece allows more, so the
  // page looks up the cost of the next level and finds no entry for it.
  window->inlayPreviewInfo = KhamNgocWindow::PreviewInfo{120, 10, 10, 0};
  data.ngocKhamUpgrade.resize(5);
  {
    // The inner block limits the capture to this one update and puts the former log sink back
    // before the checks that follow. One failed frame must write exactly one line.
    LogLines log;
    UguiViews::Update();
    EXPECT_EQ(log.Containing("khamNgoc"), 1);
  }
  EXPECT_FALSE(Shown(page.LevelLine()));
  // The failure in the info rows must not take the grid with it. The first two of its 16 cells
  // each carry one word of the caption, Ngọc and Khảm.
  auto& cells = page.GemGrid().Cells();
  ASSERT_EQ(cells.CellCount(), 16);
  EXPECT_EQ(EmptyText(cells.CellAt(0).Slot()), u"Ngọc");
  EXPECT_EQ(EmptyText(cells.CellAt(1).Slot()), u"Khảm");
  // TearDown does not clear this table, and the data centre outlives the test, so it is emptied
  // here.
  data.ngocKhamUpgrade.clear();
}

// Takes three windows in turn. PageShown drops the window before it from the stack, so each page
// is refreshed with its own window alone on top of the screen.
TEST_F(UguiCraftingAViewsTest, TheRemovalTagAndScrollPagesShowTheirRowsByTheirWindowsState) {
  AddUpgradeData();
  auto removal = Make<TachNgocKhamWindow>(u"Tách ngọc khảm");
  auto& removalPage = PageShown<UguiTachNgocKhamView, UguiTachNgocKhamPage>(removal);
  removal->goldCost = 600;
  // The empty state comes first and the placed state last, so the checks after the loop run with
  // both pieces in their slots.
  for (const bool placed : {false, true}) {
    removal->equipItems[0] = placed ? Piece(40) : nullptr;
    // A second Piece call makes a separate object. The preview check below can thus tell entry 1
    // from entry 0, although both use the same template.
    removal->equipItems[1] = placed ? Piece(40) : nullptr;
    UguiViews::Update();
    EXPECT_EQ(Shown(removalPage.CostLine()), placed);
  }
  EXPECT_EQ(removalPage.CostLine().Text(), u"- Tiêu hao 600 vàng");
  EXPECT_EQ(removalPage.CostLine().Label()->Color(), UguiCraftingAPageKit::OrangeColor);
  EXPECT_EQ(removalPage.PreviewSlot().GetItem(), removal->equipItems[1]);
  // Filling entry 2 and reading cell 2 shows that the grid keeps the window's order. Unlike the
  // inlay grid, the empty cells here carry no caption.
  removal->gemItems[2] = Stone(3, 4);
  UguiViews::Update();
  EXPECT_EQ(removalPage.GemGrid().Cells().CellAt(2).GetItem(), removal->gemItems[2]);
  EXPECT_EQ(EmptyText(removalPage.GemGrid().Cells().CellAt(0).Slot()), u"");
  // On the bag tab the view keeps the window's bag list as its painting would: only pieces
  // with gems are listed.
  auto& view = ViewOf<UguiTachNgocKhamView>(removal.get());
  // The last tab is the bag tab.
  removal->SelectTab(removal->GetLastTabIndex());
  UguiViews::Update();
  Character::GetInstance()->arrItemBag[4] = Stone(1, 1);
  // Puts a stone without gems into the list after the update has run, so that the direct call to
  // PaintIslands is what has to remove it.
  removal->bagItems.assign(1, Character::GetInstance()->arrItemBag[4]);
  view.PaintIslands();
  // An emptied list and a list with a null first entry both count as the stone being gone.
  EXPECT_TRUE(removal->bagItems.empty() || removal->bagItems.front() == nullptr);

  auto tag = Make<NangCapBuaNoWindow>();
  auto& tagPage = PageShown<UguiNangCapBuaNoView, UguiNangCapBuaNoPage>(tag);
  UguiViews::Update();
  // Without a tag the page shows its hint in place of the method row. Placing one below brings the
  // method row up.
  EXPECT_TRUE(Shown(tagPage.Hint()));
  EXPECT_FALSE(Shown(tagPage.MethodLine()));
  EXPECT_EQ(EmptyText(tagPage.TagSlot()), Caption::explosiveTag);
  auto& crystals = tagPage.CrystalGrid().Cells();
  ASSERT_EQ(crystals.CellCount(), 6);
  EXPECT_EQ(EmptyText(crystals.CellAt(0).Slot()), u"Tinh");
  EXPECT_EQ(EmptyText(crystals.CellAt(1).Slot()), u"thạch");
  tag->tagItems[0] = Stone(2, 1);
  // The timer is set together with the tag, so one update covers both the method row and the lit
  // half of the success message. At 98 the message is dark again, as on the inlay page.
  tag->blinkTimer = 97;
  UguiViews::Update();
  EXPECT_TRUE(Shown(tagPage.MethodLine()));
  EXPECT_EQ(tagPage.MethodLine().Label()->X(), 89);
  EXPECT_EQ(tagPage.SucceededLine().Text(), u"- Nâng cấp thành công.");
  tag->blinkTimer = 98;
  UguiViews::Update();
  EXPECT_FALSE(Shown(tagPage.SucceededLine()));

  auto forge = Make<LuyenBiKipWindow>();
  auto& forgePage = PageShown<UguiLuyenBiKipView, UguiLuyenBiKipPage>(forge);
  // The three rules must stay up at each tick, while the success line is lit at 97 alone: 0 means
  // nothing was forged and 98 falls in the dark part of the blink.
  for (const int32_t blink : {0, 97, 98}) {
    forge->blinkTimer = blink;
    UguiViews::Update();
    EXPECT_EQ(Shown(forgePage.ForgedLine()), blink == 97) << blink;
    EXPECT_TRUE(Shown(forgePage.FirstRule())) << blink;
    EXPECT_TRUE(Shown(forgePage.SecondRule())) << blink;
    EXPECT_TRUE(Shown(forgePage.ThirdRule())) << blink;
  }
  EXPECT_EQ(forgePage.ThirdRule().Label()->Y(), forge->GetContentTop() + 95);
  EXPECT_EQ(EmptyText(forgePage.PreviewSlot()), Caption::viewSlotHint);
  auto& scrolls = forgePage.ScrollGrid().Cells();
  // The caption is spread over the two cells, one word in each.
  ASSERT_EQ(scrolls.CellCount(), 2);
  EXPECT_EQ(EmptyText(scrolls.CellAt(0).Slot()), u"Bí");
  EXPECT_EQ(EmptyText(scrolls.CellAt(1).Slot()), u"kíp");
}

// ---- List pages --------------------------------------------------------------------------------

TEST_F(UguiCraftingAViewsTest, TheEquipmentExchangePageTotalsThePiecesAsTheWindowPaintsThem) {
  // Sizes the template table to 600, so ids 200 to 205 can be stored, and must run before the
  // option table is widened to 400 for id 361.
  AddUpgradeData();
  auto& data = DataCenter::GetInstance();
  // Stores a template and hands it back, so that the caller can set a further field, as the
  // crystal does with its detail.
  const auto add = [&data](int16_t id, int8_t type, int16_t levelNeed) {
    auto templ = std::make_shared<ItemTemplate>(id);
    templ->type = type;
    templ->levelNeed = levelNeed;
    templ->name = u"Giày";
    data.itemTemplates[static_cast<size_t>(id)] = templ;
    return templ;
  };
  // Type 8 pieces turn into Sharingan gems and the type 0 piece into Rinnegan gems. The level
  // needs pick the amount, with 5 lying below the lowest paying level.
  add(200, 8, 55);
  add(201, 8, 65);
  add(202, 8, 75);
  add(203, 0, 55);
  // The value of a crystal is read from the detail text of its template: "100" gives the total of
  // 100 that the cases expect.
  add(204, Item::TypeCrystalValued, 0)->detail = u"100";
  add(205, 8, 5);
  auto lucDao = std::make_shared<ItemOptionTemplate>(361);
  data.itemOptionTemplates.resize(400);
  data.itemOptionTemplates[361] = lucDao;
  const auto piece = [](int16_t id, std::u16string options) {
    auto item = std::make_shared<Item>(id);
    item->strOptions = std::move(options);
    return item;
  };
  auto crystal = std::make_shared<Item>(int16_t{204});
  crystal->expiry = -1;

  auto window = Make<EquipExchangeWindow>(u"Đổi", int8_t{78});
  auto& page = PageShown<UguiEquipExchangeView, UguiEquipExchangePage>(window);
  // The lines start 10 to the right of the item grid.
  const int32_t x = window->itemGrid->width + 10;
  struct Case {
    const char* what;
    std::vector<std::shared_ptr<Item>> items;
    int64_t crystals;
    // One text per gem kind, in the order the window totals them: index 1 is Sharingan and index 3
    // Rinnegan. An empty text means that the line must be hidden.
    std::array<std::u16string, 4> gems;
  };
  // With option 159 a level need of 55 gives 400 gems, and option 361 doubles that to 800. Level
  // needs 65 and 75 both give 600.
  const Case cases[] = {
      {"a Sharingan-type piece of 55 with the advanced marker",
       {crystal, piece(200, u"159,1")},
       100,
       {u"", u"- 400 Ngọc Sharingan (khóa)", u"", u""}},
      {"with the six-paths marker too",
       {crystal, piece(200, u"159,1;361,1")},
       100,
       {u"", u"- 800 Ngọc Sharingan (khóa)", u"", u""}},
      {"level need 65",
       {crystal, piece(201, u"159,1")},
       100,
       {u"", u"- 600 Ngọc Sharingan (khóa)", u"", u""}},
      {"level need 75",
       {crystal, piece(202, u"159,1")},
       100,
       {u"", u"- 600 Ngọc Sharingan (khóa)", u"", u""}},
      {"no crystal value: nothing even with gems", {piece(200, u"159,1")}, 0, {}},
      {"only Rinnegan gems",
       {crystal, piece(203, u"159,1")},
       100,
       {u"", u"", u"", u"- 400 Ngọc Rinnegan (khóa)"}},
      {"below level need 10: a negative total, no line", {crystal, piece(205, u"159,1")}, 100, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases hold one or two items and the copy overwrites just that many entries, so without
    // this the second piece of one case would still count in a case with a single item.
    std::fill(window->exchangeItems.begin(), window->exchangeItems.end(), nullptr);
    std::copy(c.items.begin(), c.items.end(), window->exchangeItems.begin());
    UguiViews::Update();
    // The page is compared with the window's own sum and then with the number written in the case,
    // so an error shared by page and window is caught as well.
    const auto totals = EquipExchangeWindow::Sum(window->exchangeItems);
    EXPECT_EQ(page.crystalTotal, totals.crystals);
    EXPECT_EQ(page.sharinganGems, totals.tokens[1]);
    EXPECT_EQ(page.crystalTotal, c.crystals);
    // A crystal total of zero hides the whole exchange, the gem lines included, even if the pieces
    // are worth gems.
    const bool exchanges = c.crystals > 0;
    EXPECT_EQ(Shown(page.ExchangeLine()), exchanges);
    EXPECT_EQ(Shown(page.CrystalLine()), exchanges);
    EXPECT_EQ(Shown(page.CrystalIcon().Root()), exchanges);
    const auto painted = EquipExchangeWindow::TotalLines(totals);
    // Entry 0 of the painted lines is the crystal line, so the gem lines start at 1.
    size_t next = 1;
    // Moves down for shown lines alone, so hidden kinds leave no gap: when Rinnegan is the one
    // kind present, its line stands at MyobokuY.
    int32_t y = UguiEquipExchangePage::MyobokuY;
    for (size_t kind = 0; kind < 4; ++kind) {
      const bool shown = !c.gems[kind].empty();
      ASSERT_EQ(Shown(page.GemLine(kind)), shown) << kind;
      if (!shown) continue;
      EXPECT_EQ(page.GemLine(kind).Text(), c.gems[kind]);
      EXPECT_EQ(page.GemLine(kind).Label()->Y(), y);
      EXPECT_EQ(page.GemLine(kind).Label()->X(), x);
      // Stops before the index below could run past the end if the window painted fewer lines than
      // the page shows.
      ASSERT_LT(next, painted.size());
      EXPECT_EQ(painted[next++], c.gems[kind]) << "the window paints the same line";
      y += UguiEquipExchangePage::LineSpacing;
    }
    if (exchanges) {
      EXPECT_EQ(page.CrystalLine().Text(), painted.front());
    }
  }
  EXPECT_EQ(page.FunctionLine().Text(), Caption::chooseCrystalExchangeableGear);
  // The expected position comes from a group placed at the window's content top, so the test does
  // not repeat the conversion from window to node coordinates.
  EXPECT_EQ(page.Info()->AnchoredPosition().y,
            UguiDraw::Group(root, "at", 4, window->GetContentTop())->AnchoredPosition().y);

  // An empty function text means no function line, and an empty gold text means neither a gold nor
  // an element line.
  struct FunctionCase {
    int8_t id;
    std::u16string function;
    std::u16string gold;
  };
  for (const FunctionCase& c : {FunctionCase{61, Caption::chooseKazekageGearForToken, u""},
                                FunctionCase{68, Caption::chooseSageGearForElement, u"Cần 350 vàng"},
                                FunctionCase{70, Caption::chooseTsuchikageGearForElement, u"Cần 200 vàng"},
                                FunctionCase{64, u"", u""}}) {
    SCOPED_TRACE(static_cast<int>(c.id));
    // The id is fixed when the window is made, so each id needs a window and page of its own. Id
    // 61 has a function but no gold fee, 68 and 70 have both, and 64 has neither.
    auto other = Make<EquipExchangeWindow>(u"Đổi", c.id);
    auto& otherPage = PageShown<UguiEquipExchangeView, UguiEquipExchangePage>(other);
    UguiViews::Update();
    EXPECT_EQ(Shown(otherPage.FunctionLine()), !c.function.empty());
    if (!c.function.empty()) {
      EXPECT_EQ(otherPage.FunctionLine().Text(), c.function);
    }
    EXPECT_EQ(Shown(otherPage.GoldLine()), !c.gold.empty());
    EXPECT_EQ(Shown(otherPage.ElementLine()), !c.gold.empty());
    if (!c.gold.empty()) {
      EXPECT_EQ(otherPage.GoldLine().Text(), c.gold);
    }
  }
}

// Covers three windows: delivery lines built from the steps of the current quest, the fixed lines
// of the fragment exchange, and the notes of the pill transfer, which do not depend on the slot.
TEST_F(UguiCraftingAViewsTest, TheDeliveryFragmentAndPillPagesShowTheirLinesBesideTheGrid) {
  AddUpgradeData();
  auto& data = DataCenter::GetInstance();
  for (const auto& [id, name] : {std::pair{300, u"Gỗ"}, std::pair{301, u"Quặng"}, std::pair{302, u"Da"}}) {
    auto templ = std::make_shared<ItemTemplate>(static_cast<int16_t>(id));
    templ->name = name;
    data.itemTemplates[static_cast<size_t>(id)] = templ;
  }
  auto task = std::make_shared<Task>();
  // Each entry is a step's kind, item id and required amount. Three of the five steps name an
  // item, those of kinds 1 and 2, and the two without one stand between them to show that they are
  // skipped.
  for (const auto& [kind, item, require] : {std::array{1, 300, 5}, std::array{0, 0, 0}, std::array{2, 301, 3},
                                            std::array{3, 0, 0}, std::array{1, 302, 2}}) {
    auto step = std::make_shared<Step>();
    step->id = kind;
    step->idItem = item;
    step->require = require;
    task->vStep.push_back(step);
  }
  auto window = Make<DeliverItemsWindow>();
  auto& page = PageShown<UguiDeliverItemsView, UguiDeliverItemsPage>(window);
  const int32_t gridWidth = window->itemGrid->width;
  // With no current quest the label still shows, and no requirement line has been made.
  game->taskId = -1;
  UguiViews::Update();
  EXPECT_TRUE(Shown(page.LabelLine()));
  EXPECT_EQ(page.LabelLine().Label()->X(), gridWidth + 10);
  EXPECT_EQ(page.LabelLine().Label()->Y(), 25);
  EXPECT_TRUE(page.RequirementLines().empty());

  data.tasks = {task};
  game->taskId = 0;
  // The steps have indices 0 to 4, so 5 lies past the last one; the requirements of all the steps
  // are listed nonetheless.
  game->idStep = 5;
  UguiViews::Update();
  ASSERT_EQ(page.RequirementLines().size(), 3u);
  const std::u16string texts[] = {u"- 5 Gỗ", u"- 3 Quặng", u"- 2 Da"};
  for (size_t i = 0; i < 3; ++i) {
    const auto& line = *page.RequirementLines()[i];
    EXPECT_TRUE(Shown(line)) << i;
    EXPECT_EQ(line.Text(), texts[i]);
    EXPECT_EQ(line.Label()->X(), gridWidth + 15);
    // The offset follows the line and not the step: steps 0, 2 and 4 land at 40, 55 and 70 without
    // gaps.
    EXPECT_EQ(line.Label()->Y(), 40 + 15 * static_cast<int32_t>(i));
  }
  // Back to a quest without one: the lines stay made and hide.
  game->taskId = -1;
  UguiViews::Update();
  EXPECT_EQ(page.RequirementLines().size(), 3u);
  for (const auto* line : page.RequirementLines()) EXPECT_FALSE(Shown(*line));
  // The shared task list is not reset by TearDown, so the quest is taken out here.
  data.tasks.clear();

  auto fragments = Make<DoiBiKipWindow>();
  auto& fragmentPage = PageShown<UguiDoiBiKipView, UguiDoiBiKipPage>(fragments);
  UguiViews::Update();
  EXPECT_EQ(fragmentPage.RequirementLine().Text(), Caption::placeThousandScrollFragments);
  EXPECT_EQ(fragmentPage.FeeLine().Text(), u"- Lệ phí: 500.000 bạc");
  EXPECT_EQ(fragmentPage.FeeLine().Label()->Y(), 40);
  EXPECT_EQ(fragmentPage.RewardLine().Label()->Color(), UguiCraftingAPageKit::YellowColor);
  EXPECT_EQ(fragmentPage.ItemGrid().Cells().CellCount(), 16);

  auto pills = Make<PillTransferWindow>();
  auto& pillPage = PageShown<UguiPillTransferView, UguiPillTransferPage>(pills);
  // The notes must show with and without a pill. The held state comes last, so the grid check at
  // the end compares a real item and not two null pointers.
  for (const bool held : {false, true}) {
    pills->pillItems[0] = held ? Stone(1, 3) : nullptr;
    UguiViews::Update();
    // Guards the index 3 used after the loop.
    ASSERT_EQ(pillPage.Notes().size(), 4u);
    for (const auto& note : pillPage.Notes()) {
      EXPECT_TRUE(Shown(*note)) << held;
      EXPECT_EQ(note->Label()->X(), 144);
    }
  }
  EXPECT_EQ(pillPage.Notes()[3]->Label()->Y(), pills->GetContentTop() + 68);
  EXPECT_EQ(pillPage.PillGrid().Cells().CellAt(0).GetItem(), pills->pillItems[0]);
}

}  // namespace
}  // namespace Nuvero::Game::Testing::UguiCraftingAGemAndListPagesTestFile
