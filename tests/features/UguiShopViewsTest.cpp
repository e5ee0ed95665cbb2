// The shop family's retained views outside the whole client: the registration table, the row
// pool and the goods cell, the NPC shop and menu views and the two exchange counters' views.
#include "features/UguiShopViewsFixture.h"

namespace Nuvero::Game::Testing {
namespace {

// Checks the table from three sides: that it is built once, that each listed window type leads to
// the view of the given name, and that a lookup through a live window uses the window's own type.
TEST_F(UguiShopViewsTest, EachBuiltWindowTypeGetsItsListedViewByExactTypeAndTheFactoriesAreMadeOnce) {
  // SetUp only hands Register to the registry. Called directly twice here, the second call has to
  // find the table already built, or TableBuilds would rise to 2.
  UguiShopViewsRegistration::Register();
  UguiShopViewsRegistration::Register();
  EXPECT_EQ(UguiShopViewsRegistration::TableBuilds(), 1);
  struct Case {
    std::type_index window;
    const char* name;
  };
  // The pairs are written out here rather than taken from Rows(), so a row that is dropped from
  // the table or tied to another view makes the test fail.
  for (const Case& c :
       {Case{typeid(NpcMenuWindow), "Nuvero Npc Menu"}, Case{typeid(ShopWindow), "Nuvero Shop"},
        Case{typeid(GoldShopWindow), "Nuvero Gold Shop"}, Case{typeid(MapWindow), "Nuvero Map"},
        Case{typeid(SettingsTab), "Nuvero Settings"},
        Case{typeid(Npc9ExchangeWindow), "Nuvero Npc9 Exchange"},
        Case{typeid(Npc77ExchangeWindow), "Nuvero Npc77 Exchange"},
        Case{typeid(MarketWindow), "Nuvero Market"}, Case{typeid(TradeWindow), "Nuvero Trade"},
        Case{typeid(TradeSilverWindow), "Nuvero Trade Silver"},
        Case{typeid(LockedSilverTradeWindow), "Nuvero Locked Silver Trade"},
        Case{typeid(LockedSilverBuyWindow), "Nuvero Locked Silver Buy"},
        Case{typeid(LockedSilverSellWindow), "Nuvero Locked Silver Sell"}}) {
    ASSERT_TRUE(UguiViews::HasView(c.window)) << c.name;
    const auto& rows = UguiShopViewsRegistration::Rows();
    bool listed = false;
    // Runs on after a match, so a second row for the same window would have its view name checked
    // as well. Each create() makes a view just to read its name; it is bound to no window.
    for (const auto& row : rows) {
      if (row.window != c.window) continue;
      listed = true;
      EXPECT_EQ(row.create()->ViewName(), c.name);
    }
    EXPECT_TRUE(listed) << c.name;
  }
  // Every row of the table is filled.
  for (const auto& row : UguiShopViewsRegistration::Rows()) EXPECT_TRUE(row.create && row.window);

  // Through the registry: the menu gets its view, a subclass of it none.
  auto menu = Menu(u"", {u"Mua"});
  Push(menu);
  EXPECT_EQ(ViewOf<UguiNpcMenuView>(menu.get()).ViewName(), "Nuvero Npc Menu");
  // Built with the same arguments as the menu above, so the type is the only difference. A lookup
  // that fell back to the base class would bind a menu view here.
  auto own = std::make_shared<OwnNpcMenuWindow>(game.get(), u"", std::vector<std::u16string>{u"Mua"},
                                                std::vector<int32_t>{NpcMenuWindow::NoAction});
  Push(own);
  EXPECT_EQ(UguiViews::BoundViewOf(own.get()), nullptr);
}

// Records what the pool does to a row: `made` is its number in order of creation, from 1, and
// `visible` changes only through the callback given to the pool.
struct PoolRow {
  int32_t made = 0;
  bool visible = false;
};

// Follows one pool through several frames. A frame is Begin, one Take for each key in use, then
// End; row addresses, not contents, tell which row a key was given.
TEST_F(UguiShopViewsTest, TheRowPoolCountsAKeyOnceAndGivesAHiddenRowToTheNextNewKey) {
  int32_t made = 0;
  // The factory ignores its argument and counts its calls in `made`, so the check for 2 near the
  // end proves that key 9 was served without a new row.
  UguiShopsRowPool<PoolRow> pool(
      [&made](int32_t) {
        return std::make_unique<PoolRow>(PoolRow{++made, false});
      },
      [](PoolRow& row, bool visible) { row.visible = visible; });
  pool.Begin();
  // Kept by reference across all the later frames, hidden ones included, so this row must stay at
  // its address. The keys taken are 4, 5, 4: the third Take returns the first row again, which
  // leaves a Count of 2 in order of first use.
  PoolRow& four = pool.Take(4);
  pool.Take(5);
  EXPECT_EQ(&pool.Take(4), &four);
  pool.End();
  ASSERT_EQ(pool.Count(), 2);
  EXPECT_EQ(pool.KeyAt(0), 4);
  EXPECT_EQ(pool.KeyAt(1), 5);
  EXPECT_EQ(&pool.RowAt(0), &four);
  EXPECT_TRUE(four.visible);

  // Key 4 left out: hidden at End, and its row is the next new key's.
  pool.Begin();
  pool.Take(5);
  pool.End();
  EXPECT_FALSE(four.visible);
  EXPECT_EQ(pool.Count(), 1);
  // Key 5 still has its own row from the last frame, so only key 9 needs one. It gets the idle row
  // that key 4 left, and the number of rows made stays at 2.
  pool.Begin();
  pool.Take(5);
  EXPECT_EQ(&pool.Take(9), &four);
  pool.End();
  EXPECT_TRUE(four.visible);
  EXPECT_EQ(made, 2);

  // Hidden rows are kept for later use: both move to the idle side, so 0 active and 2 idle still
  // add up to the 2 made.
  pool.HideAll();
  EXPECT_EQ(pool.Count(), 0);
  EXPECT_FALSE(four.visible);
  EXPECT_EQ(pool.ActiveCount(), 0u);
  EXPECT_EQ(pool.IdleCount(), 2u);
}

// Refreshes one cell twice, first with an item and no button, then with a button and no item, so
// the second pass also shows that nothing of the first item is left behind.
TEST_F(UguiShopViewsTest, AGoodsCellWithoutButtonHidesItsPriceAndANullItemShowsAnEmptySlotAndPriceZero) {
  Templates(3);
  UguiShopsItemCell cell(root, false, 28);
  // The item uses template 2, the last of the three made above. The null button at the end hides
  // both the price and the buy button, although there is an item that could have a price.
  cell.Refresh(96, 50, 96, std::make_shared<Item>(2, false, 1), false, nullptr);
  EXPECT_TRUE(ShownSelf(cell.Frame()->Root()));
  EXPECT_TRUE(ShownSelf(cell.Slot()->Root()));
  EXPECT_TRUE(ShownSelf(cell.PlainName()->Node()));
  EXPECT_EQ(cell.NameText(), u"Vat pham");
  EXPECT_FALSE(ShownSelf(cell.Price()->Node()));
  EXPECT_FALSE(ShownSelf(cell.BuyButton()->Root()));

  // Placed 40 right of and 14 below the cell's corner at (96, 50). The price is positioned from
  // the button, relative to the cell: 136 - 96 = 40 across and 64 - 50 = 14 down, plus
  // PriceOffsetY.
  Button buy(96 + 40, 50 + 14, 0, 0, u"Mua", nullptr, 0, 0);
  // With a button given, the price line is shown even without an item and reads 0, while the slot
  // and the name are emptied.
  cell.Refresh(96, 50, 96, nullptr, false, &buy);
  EXPECT_EQ(cell.Slot()->GetItem(), nullptr);
  EXPECT_EQ(cell.NameText(), u"");
  EXPECT_EQ(cell.PlainName()->Text(), u"");
  EXPECT_EQ(cell.PriceText(), Caption::priceLabel + u" 0");
  EXPECT_TRUE(ShownSelf(cell.Price()->Node()));
  EXPECT_EQ(cell.Price()->X(), 40);
  EXPECT_EQ(cell.Price()->Y(), 14 + UguiShopsItemCell::PriceOffsetY);
  EXPECT_TRUE(ShownSelf(cell.BuyButton()->Root()));
  // The widget works on the caller's own button, not on a copy, so the address has to match.
  EXPECT_EQ(cell.BuyButton()->Control(), &buy);
}

TEST_F(UguiShopViewsTest, TheShineTextLightsThreeLettersThatMoveEveryTwoTicks) {
  UguiShopsShineText shine(root, "notice", GameFont::regular);
  const std::u16string text = u"Khong giam";
  const int32_t color = static_cast<int32_t>(0xFFFFF600u);
  auto& data = DataCenter::GetInstance();
  data.gameTick = 9;
  // The sixth argument is the delay. With 0 no letter is lit, whatever the tick: at tick 9 all
  // letters keep the base colour and stay at y 20.
  shine.Set(&text, 100, 20, 0, color, 0, 1, 3);
  ASSERT_EQ(shine.Glyphs().size(), text.size());
  for (UguiLabel* glyph : shine.Glyphs()) {
    EXPECT_EQ(glyph->Color(), color);
    EXPECT_EQ(glyph->Y(), 20);
  }
  // Ticks 8 and 9 with delay 2: letter 4 is the head, letters 2 to 4 lit, one pixel lower, in white.
  const auto lit = [&](int32_t tick) {
    // The head is the tick divided by the delay, rounded down: 8 / 2 and 9 / 2 give 4, 10 / 2
    // gives 5. At tick 0 the head is letter 0 and the two letters before it do not exist, so one
    // letter is lit. The space at index 5 has a glyph of its own and counts like the others.
    data.gameTick = tick;
    shine.Set(&text, 100, 20, 0, color, 2, 1, 3);
    std::vector<int32_t> on;
    for (size_t i = 0; i < shine.Glyphs().size(); ++i) {
      UguiLabel* glyph = shine.Glyphs()[i];
      if (glyph->Color() != UguiShopsShineText::ShineColor) continue;
      EXPECT_EQ(glyph->Y(), 21);
      on.push_back(static_cast<int32_t>(i));
    }
    return on;
  };
  EXPECT_EQ(lit(8), (std::vector<int32_t>{2, 3, 4}));
  EXPECT_EQ(lit(9), (std::vector<int32_t>{2, 3, 4}));
  EXPECT_EQ(lit(10), (std::vector<int32_t>{3, 4, 5}));
  EXPECT_EQ(lit(0), (std::vector<int32_t>{0}));
  // Five Set calls with the same text so far and a single layout: moving the light changes colour
  // and height only, and the letter offsets are kept.
  EXPECT_EQ(shine.Layouts(), 1);
  // Letters stand at the sum of the widths before them; centred moves the group by half.
  EXPECT_EQ(shine.GlyphOffsets()[1], GameFont::GetWidth(GameFont::regular, u"K"));
  const std::u16string shorter = u"Het";
  // Three letters after ten: the text differs, so a second layout is made. The glyphs that are
  // left over are hidden rather than removed, which is why Glyphs()[3] can still be read below.
  shine.Set(&shorter, 100, 20, UguiShopsShineText::AlignCenter, color, 0, 1, 3);
  EXPECT_EQ(shine.Layouts(), 2);
  EXPECT_FALSE(ShownSelf(shine.Glyphs()[3]->Node()));
  // The width is the sum of the single letters' widths, in keeping with the way the letters are
  // placed one by one.
  EXPECT_EQ(shine.TextWidth(), GameFont::GetWidth(GameFont::regular, u"H") +
                                   GameFont::GetWidth(GameFont::regular, u"e") +
                                   GameFont::GetWidth(GameFont::regular, u"t"));
}

TEST_F(UguiShopViewsTest, TheShopPageShowsOnlyTheStripWhileTheCategoryLoadsAndHidesOnTheBagTab) {
  Templates(3);
  auto shop = std::make_shared<ShopWindow>(game.get(), int8_t{0}, u"Cửa hàng", -1);
  shop->Init();
  ASSERT_NE(shop->CategoryTabs(), nullptr);
  const int32_t category = shop->SelectedCategory();
  // No server answers in the test, so the loading flag is cleared by hand before the goods are
  // filled in; with the flag set the page would show just its strip, as checked further down.
  shop->isTabLoading[static_cast<size_t>(category)] = false;
  std::vector<std::shared_ptr<Item>> goods;
  // Four goods over the three templates: k % 3 gives 0, 1, 2, 0, so no item points at a missing
  // template.
  for (int32_t k = 0; k < 4; ++k) goods.push_back(std::make_shared<Item>(k % 3, false, 1));
  shop->FillTab(category, goods, shop.get(), shop->GetContentTop() + ShopWindow::CategoryStripHeight + 2);
  // Chosen before the first refresh, so that cell 1 has its selection mark when the cells are
  // checked.
  shop->selectedItemIndex = 1;
  Push(shop);
  auto& view = ViewOf<UguiShopView>(shop.get());
  ASSERT_EQ(view.Pages().size(), 2u);
  // The cast is unchecked and relies on the order of the pages: entry 1 holds the goods, entry 0
  // is the page shown on the last tab. The size check above keeps the index in range.
  auto& page = static_cast<UguiShopItemsPage&>(*view.Pages()[1]);
  view.Refresh();
  ASSERT_EQ(page.Cells().Count(), 4);
  EXPECT_EQ(page.Cells().Find(3)->Root()->ActiveSelf(), true);
  EXPECT_TRUE(ShownSelf(page.ItemArea()->Viewport()));
  EXPECT_TRUE(page.Cells().Find(1)->Slot()->Selection() != nullptr);
  // Item 3 sits in the second row, first column.
  const auto* cell3 = page.Cells().Find(3);
  EXPECT_EQ(cell3->Slot()->GetItem(), goods[3]);

  // The goods are still in the window, so it is the flag alone that empties the page. The cells
  // are hidden and not destroyed, so `cell3`, found before, can still be asked whether it is
  // shown.
  shop->isTabLoading[static_cast<size_t>(category)] = true;
  view.Refresh();
  EXPECT_TRUE(ShownSelf(page.CategoryBar()->Root()));
  EXPECT_FALSE(ShownSelf(page.ItemArea()->Viewport()));
  EXPECT_EQ(page.Cells().Count(), 0);
  EXPECT_FALSE(ShownSelf(cell3->Root()));

  // Loading is switched off again first, so that the page can be hidden only because of the tab.
  shop->isTabLoading[static_cast<size_t>(category)] = false;
  shop->SelectTab(shop->GetLastTabIndex());
  view.Refresh();
  EXPECT_FALSE(ShownSelf(page.Root()));
  EXPECT_TRUE(ShownSelf(view.Pages()[0]->Root()));
}

// Uses one open menu for both halves: the options with one selected and another pressed, then the
// prompt as it shrinks from several lines to one.
TEST_F(UguiShopViewsTest, TheMenuShowsTheTextBeforeTheCommaMovesAPressedOptionAndKeepsUnusedPromptLines) {
  const std::u16string words =
      u"Mot hai ba bon nam sau bay tam chin muoi mot hai ba bon nam sau bay tam chin ";
  // The prompt is 100 words long, so that it wraps into at least the three lines asserted below.
  auto menu = Menu(words + words + words + words + words, {u"Mua,12", u"Ban hang"});
  Push(menu);
  auto& view = ViewOf<UguiNpcMenuView>(menu.get());
  const size_t lines = menu->PromptLines().size();
  ASSERT_GE(lines, 3u);
  ScrollView& list = *menu->OptionListView();
  // Selected and pressed are set on different rows so that their effects can be told apart: row 0
  // gets the highlight and row 1 the shift.
  list.selectedIndex = 0;
  list.pressedIndex = 1;
  view.Refresh();
  auto* first = view.OptionRows().Find(0);
  auto* second = view.OptionRows().Find(1);
  ASSERT_TRUE(first != nullptr && second != nullptr);
  // The shown part keeps the option's icon tag and drops what follows the comma.
  EXPECT_EQ(first->LabelText(), MenuOptionText::ShownPart(menu->OptionTexts()[0]));
  EXPECT_TRUE(first->LabelText().ends_with(u"Mua"));
  EXPECT_EQ(first->LabelText().find(u','), std::u16string::npos);
  EXPECT_TRUE(second->LabelText().ends_with(u"Ban hang"));
  EXPECT_EQ(first->Label()->X(), 0);
  EXPECT_EQ(first->Label()->Y(), UguiNpcMenuView::OptionLabelY);
  // The pressed label moves one pixel right and one down. Its y is one row height, for being the
  // second row, plus the usual label offset, plus that 1.
  EXPECT_EQ(second->Label()->X(), 1);
  EXPECT_EQ(second->Label()->Y(), list.itemSize + UguiNpcMenuView::OptionLabelY + 1);
  // The highlight of the selected option: 20 from the list's left edge, 25 narrower than it.
  EXPECT_TRUE(ShownSelf(first->Selection()->Node()));
  EXPECT_FALSE(ShownSelf(second->Selection()->Node()));
  const auto at = first->Selection()->Node()->AnchoredPosition();
  const auto size = first->Selection()->Node()->SizeDelta();
  // The highlight is one row high, so its height divided by itemSize gives the retained units per
  // window pixel, and the test needs no fixed scale. The node's position is its centre; half the
  // width is taken off to get the left edge.
  const float k = size.y / static_cast<float>(list.itemSize);
  EXPECT_FLOAT_EQ(at.x - size.x / 2, UguiNpcMenuView::SelectionX * k);
  EXPECT_FLOAT_EQ(size.x, static_cast<float>(list.width - UguiNpcMenuView::SelectionWidthTrim) * k);

  const auto& labels = view.PromptLabels();
  ASSERT_EQ(labels.size(), lines);
  EXPECT_EQ(labels[0]->Y(), menu->GetContentTop() + UguiNpcMenuView::PromptOffsetY);
  // Prompt lines follow each other at a distance of 14.
  EXPECT_EQ(labels[1]->Y(), menu->GetContentTop() + UguiNpcMenuView::PromptOffsetY + 14);
  EXPECT_EQ(labels[0]->Text(), menu->PromptLines()[0]);

  // Fills the same window again, so the view stays bound and has to cope with fewer lines.
  // `labels` refers to the view's own list: it keeps its old length, with the first label shown
  // and the rest hidden.
  menu->InitMenu(game.get(), u"Mot", {u"Mua,12", u"Ban hang"});
  ASSERT_EQ(menu->PromptLines().size(), 1u);
  view.Refresh();
  ASSERT_EQ(view.PromptLabels().size(), lines);
  EXPECT_TRUE(ShownSelf(labels[0]->Root()));
  for (size_t i = 1; i < lines; ++i) EXPECT_FALSE(ShownSelf(labels[i]->Root()));
}

TEST_F(UguiShopViewsTest, ExchangeTabsCentreOnTheWindowAndARowOfOneInputPlacesItsSigns) {
  Templates(10);
  auto counter = std::make_shared<Npc9ExchangeWindow>(game.get());
  // The first recipe needs two of item 3 for item 5; the second needs one each of items 3 and 4
  // for item 6. One input and two inputs place their signs differently, which is what the row
  // checks compare.
  Recipes(*counter, {u"A", u"B", u"C"},
          std::vector<std::shared_ptr<Npc9Recipe>>{
              std::make_shared<Npc9Recipe>(0, std::vector<int32_t>{3}, std::vector<int32_t>{2}, 5, 1, u"Doi"),
              std::make_shared<Npc9Recipe>(0, std::vector<int32_t>{3, 4}, std::vector<int32_t>{1, 1}, 6, 1,
                                           u"Doi")});
  // Four of the five bag slots stay null, so counting has to step over empty slots. The one filled
  // slot holds seven of item 5, the first recipe's reward, and nothing in the bag is item 3.
  Character::GetInstance()->arrItemBag.assign(5, nullptr);
  Character::GetInstance()->arrItemBag[0] = std::make_shared<Item>(5, false, 7);
  Push(counter);
  auto& view = ViewOf<UguiNpc9ExchangeView>(counter.get());
  view.Refresh();
  const auto& images = view.Tabs()->Images();
  ASSERT_EQ(images.size(), 3u);
  for (size_t k = 0; k < 3; ++k) {
    // Tabs are 72 wide and the group is centred on x 180: three of them take 216, so they begin at
    // 180 - 108 = 72 and the labels, in the middle of each tab, stand at 108, 180 and 252.
    EXPECT_EQ(view.Tabs()->Labels()[k]->X(), 72 * static_cast<int32_t>(k + 1) + 36);
    EXPECT_TRUE(ShownSelf(images[k]->Node()));
  }
  EXPECT_EQ(view.Tabs()->Labels()[0]->Color(), UguiShopsExchangeTabs::SelectedLabelColor);
  EXPECT_EQ(view.Title()->X(), 180);

  auto& row = view.Rows().Find(0)->Row();
  EXPECT_TRUE(ShownSelf(row.Input(0).Group()));
  // A row holds four input groups whatever its recipe needs. With one input the other three are
  // hidden, and so are all the plus signs, as there is nothing to join.
  for (int32_t k = 1; k < 4; ++k) EXPECT_FALSE(ShownSelf(row.Input(k).Group()));
  for (int32_t k = 0; k < 4; ++k) EXPECT_FALSE(ShownSelf(row.Plus(k)->Node()));
  EXPECT_EQ(row.EqualsSign()->X(), 62);
  EXPECT_EQ(row.Reward().X(), 80);
  EXPECT_EQ(row.Locked()->X(), 95);
  // The bag has none of the required item 3, yet the error label stays hidden.
  EXPECT_FALSE(ShownSelf(row.Error()->Node()));
  // NPC 9's reward shows how many the player has of it.
  EXPECT_EQ(row.Reward().Count()->Text(), u"(7)");
  EXPECT_EQ(row.Input(0).Count()->Text(), u"(0)");
  auto& two = view.Rows().Find(1)->Row();
  EXPECT_TRUE(ShownSelf(two.Plus(0)->Node()));
  EXPECT_EQ(two.Plus(0)->X(), 55);
  EXPECT_EQ(two.ButtonWidget()->Control(), two.LegacyButton());

  // Reopened with two tabs: the third tab hides.
  counter->db.tabs = {u"A", u"B"};
  view.Refresh();
  EXPECT_FALSE(ShownSelf(images[2]->Node()));
  EXPECT_FALSE(ShownSelf(view.Tabs()->Labels()[2]->Node()));
  EXPECT_EQ(view.Tabs()->Labels()[0]->X(), 180 - 72 + 36);
}

TEST_F(UguiShopViewsTest, Npc77RowsShowTheServerCountsTheIdOfAnUnknownItemAndReuseScrolledRows) {
  Templates(10);
  auto counter = std::make_shared<Npc77ExchangeWindow>(game.get());
  std::vector<std::shared_ptr<Npc77Recipe>> rows;
  // Eight equal rows are more than the list can show at once, which the scrolling part needs and
  // asserts. The counts 3 and 9 come with the recipe; the bag is not filled here. Item 44 lies
  // beyond the ten templates.
  for (int32_t r = 0; r < 8; ++r) {
    rows.push_back(std::make_shared<Npc77Recipe>(
        0,
        std::vector<std::shared_ptr<Item>>{std::make_shared<Item>(2, true, 1),
                                           std::make_shared<Item>(44, true, 1)},
        std::vector<int32_t>{3, 9}, std::make_shared<Item>(1, true, 1), u"Doi"));
  }
  Recipes(*counter, {u"Su kien"}, rows);
  Push(counter);
  auto& view = ViewOf<UguiNpc77ExchangeView>(counter.get());
  view.Refresh();
  auto& row = view.Rows().Find(0)->Row();
  // Compares pointers: the slot shows the very item held by the recipe.
  EXPECT_EQ(row.Input(0).Slot()->GetItem(), rows[0]->inputItems->at(0));
  EXPECT_EQ(row.Input(0).Count()->Text(), u"(3)");
  // Template 44 is missing: an empty slot labelled with the id, and the server's count.
  EXPECT_EQ(row.Input(1).Slot()->GetItem(), nullptr);
  EXPECT_EQ(row.Input(1).Slot()->EmptyLabel(0)->Text(), u"44");
  EXPECT_EQ(row.Input(1).Count()->Text(), u"(9)");
  EXPECT_EQ(row.Reward().Count()->Text(), u"(0)");

  // Rows out of the list's reach have no retained row; scrolling hands a hidden row to another.
  ScrollView& list = *counter->RecipeScroll();
  // The expected rows are taken from the list's own IsItemVisible, so the test does not depend on
  // how many rows fit.
  std::vector<int32_t> visible;
  for (int32_t r = 0; r < 8; ++r)
    if (list.IsItemVisible(r)) visible.push_back(r);
  ASSERT_LT(visible.size(), 8u);
  EXPECT_EQ(view.Rows().Count(), static_cast<int32_t>(visible.size()));
  auto* firstRow = view.Rows().Find(visible.front());
  // Both values have to agree, three rows down and index 3, because the test sets them directly
  // instead of dragging the list.
  list.scrollOffset = list.itemSize * 3;
  list.scrollIndex = 3;
  view.Refresh();
  EXPECT_EQ(view.Rows().Find(0), nullptr);
  EXPECT_FALSE(ShownSelf(firstRow->Row().Root()));
  // Counted after the scroll, when the first row is hidden but still kept by the pool, so a row
  // made on the way back would show as a higher sum.
  const size_t made = view.Rows().ActiveCount() + view.Rows().IdleCount();
  // Back at the top: the rows hidden a frame ago serve the top rows again, none is made.
  list.scrollOffset = 0;
  list.scrollIndex = 0;
  view.Refresh();
  EXPECT_EQ(view.Rows().ActiveCount() + view.Rows().IdleCount(), made);
  bool reused = false;
  // Which key receives which idle row is not fixed, so the address is looked for among all the
  // rows in use.
  for (int32_t k = 0; k < view.Rows().Count(); ++k) reused = reused || &view.Rows().RowAt(k) == firstRow;
  EXPECT_TRUE(reused);
  EXPECT_TRUE(ShownSelf(firstRow->Row().Root()));
}

// A gold shop whose first tab and tab `tab` hold `count` items of one page (template 2, gold
// prices 10, 20, ...), `tab` selected.
std::shared_ptr<GoldShopWindow> GoldShopOn(GameScreen& game, int32_t tab, int32_t count,
                                           std::vector<std::vector<std::shared_ptr<Item>>> rewards = {}) {
  // The page has to be filled before the window is made and its tab loaded, as both tabs take
  // their items from it.
  game.shopItems.clear();
  for (int32_t k = 0; k < count; ++k) {
    auto item = std::make_shared<Item>(2, false, 1);
    // Prices follow the index, so a test can name them: item 0 costs 10 and item 15 costs 160.
    item->vangBuy = 10 * (k + 1);
    game.shopItems.push_back(item);
  }
  auto shop = std::make_shared<GoldShopWindow>(&game);
  shop->tabBar->SelectTab(tab);
  shop->LoadTabItems(tab, rewards, {});
  return shop;
}

// One view is taken through the sale tab, a grid tab and a loading tab. After each change a single
// Refresh must be enough, with no cells of the former tab left for a frame.
TEST_F(UguiShopViewsTest, TheGoldShopViewFollowsItsTabsInTheSameFrame) {
  Templates(3);
  auto shop = GoldShopOn(*game, GoldShopWindow::SaleTab, 4);
  shop->saleStartTime = 0;
  shop->saleEndTime = 86400000;
  for (size_t k = 0; k < 4; ++k) {
    // Item 1 has no old price, the others 100. For item 0 at a price of 10 the discount is (100 -
    // 10) / 100, shown as -90%; from an old price of 0 no percentage can be worked out.
    shop->tabItems[GoldShopWindow::SaleTab][k]->moneyOld = k == 1 ? 0 : 100;
    shop->tabItems[GoldShopWindow::SaleTab][k]->amountBuy = static_cast<int32_t>(k) + 1;
  }
  Push(shop);
  auto& view = ViewOf<UguiGoldShopView>(shop.get());
  EXPECT_EQ(view.ViewName(), "Nuvero Gold Shop");
  view.Refresh();
  ASSERT_EQ(view.SaleCells().Count(), 4);
  EXPECT_EQ(view.GridCells().Count(), 0);
  EXPECT_TRUE(ShownSelf(view.PeriodLabel()->Node()));
  EXPECT_EQ(view.PeriodLabel()->Text(), GoldShopWindow::SalePeriodText(0, 86400000));
  EXPECT_EQ(view.PeriodLabel()->Y(), shop->height - UguiGoldShopView::PeriodBottomInset);
  auto& first = *view.SaleCells().Find(0);
  EXPECT_EQ(first.OldPrice()->Text(), u"Giá cũ: 100");
  EXPECT_EQ(first.NewPrice()->Text(), u"Giá mới: 10");
  EXPECT_EQ(first.Remaining()->Text(), u"Còn: 1 lượt mua");
  EXPECT_EQ(first.Discount()->Text(), u"-90%");
  EXPECT_TRUE(ShownSelf(first.Remaining()->Node()));
  EXPECT_FALSE(ShownSelf(first.SoldOut()->Node()));
  // An old price of 0: the badge without discount text.
  auto& second = *view.SaleCells().Find(1);
  EXPECT_FALSE(ShownSelf(second.Discount()->Node()));
  EXPECT_TRUE(ShownSelf(second.Badge()->Node()));

  // Stock of the first item drops to 0: only its stock texts and button change, on the next frame.
  const int32_t builds = first.TextBuilds();
  view.Refresh();
  EXPECT_EQ(first.TextBuilds(), builds);
  EXPECT_EQ(second.TextBuilds(), 1);
  // Writes straight into the window's item, as the view has to notice the change by itself in the
  // next refresh.
  shop->tabItems[GoldShopWindow::SaleTab][0]->amountBuy = 0;
  view.Refresh();
  view.PaintIslands();
  EXPECT_EQ(first.TextBuilds(), builds + 1);
  EXPECT_EQ(second.TextBuilds(), 1);
  EXPECT_TRUE(ShownSelf(first.SoldOut()->Node()));
  EXPECT_FALSE(ShownSelf(first.Remaining()->Node()));
  EXPECT_FALSE(ShownSelf(first.BuyButton()->Root()));
  EXPECT_EQ(first.OldPrice()->Text(), u"Giá cũ: 100");
  // The window's own frame logic hid the sold-out button while the view was shown.
  EXPECT_TRUE(shop->SelectedBuyButtons()[0]->isHidden);
  EXPECT_FALSE(shop->SelectedBuyButtons()[1]->isHidden);

  // Back to tab 0: every sale cell and the period line go, grid cells come, in one frame.
  shop->tabBar->SelectTab(0);
  view.Refresh();
  EXPECT_EQ(view.SaleCells().Count(), 0);
  // Hidden cells can no longer be found by their key. `first` still refers to a cell that exists,
  // so its root can be checked below.
  for (int32_t k = 0; k < 4; ++k) EXPECT_EQ(view.SaleCells().Find(k), nullptr);
  EXPECT_FALSE(ShownSelf(first.Root()));
  EXPECT_FALSE(ShownSelf(view.PeriodLabel()->Node()));
  EXPECT_EQ(view.GridCells().Count(), 4);
  EXPECT_TRUE(ShownSelf(view.GridCells().Find(3)->Root()));
  EXPECT_NE(view.GridCells().Find(0)->PlainName(), nullptr);

  // A tab waiting for its page: the frame and the strip only.
  shop->tabBar->SelectTab(1);
  // Set after the tab is selected, to put the tab in its waiting state by hand. A waiting tab is
  // not an empty one, so the notice for a sale without items has to stay hidden as well.
  shop->isTabLoading[1] = true;
  view.Refresh();
  EXPECT_EQ(view.GridCells().Count() + view.SaleCells().Count() + view.RankRows().Count(), 0);
  EXPECT_FALSE(ShownSelf(view.PeriodLabel()->Node()));
  EXPECT_FALSE(ShownSelf(view.NoDiscountLabel()->Root()));
  EXPECT_TRUE(ShownSelf(view.Tabs()->Root()));
}

TEST_F(UguiShopViewsTest, AnEmptySaleShowsTheNoticeAndRankPackagesPastTheFifteenthHaveNoName) {
  Templates(3);
  // Sixteen packages, one more than there are names for, with two rewards each. The last, index
  // 15, is the one without a name, and index 14 is the last that has one.
  std::vector<std::vector<std::shared_ptr<Item>>> rewards(16);
  for (auto& r : rewards) r = {std::make_shared<Item>(1, false, 1), std::make_shared<Item>(2, false, 1)};
  auto shop = GoldShopOn(*game, GoldShopWindow::RankTab, 16, rewards);
  Push(shop);
  auto& view = ViewOf<UguiGoldShopView>(shop.get());
  auto* grid = shop->SelectedGrid().get();
  ASSERT_NE(grid, nullptr);
  // Only rows in reach get elements, so the list is moved down to row 13 to bring both 14 and 15
  // into view. Index and offset are set together so that they agree.
  grid->scrollIndex = 13;
  grid->scrollOffset = 13 * grid->itemSize;
  view.Refresh();
  auto* last = view.RankRows().Find(15);
  auto* named = view.RankRows().Find(14);
  ASSERT_NE(last, nullptr);
  ASSERT_NE(named, nullptr);
  EXPECT_FALSE(ShownSelf(last->PackageName()->Root()));
  EXPECT_TRUE(ShownSelf(named->PackageName()->Root()));
  EXPECT_EQ(last->UsedRewards(), 2);
  EXPECT_TRUE(ShownSelf(last->Reward(1)->Root()));
  EXPECT_EQ(last->Reward(1)->GetItem(), rewards[15][1]);
  EXPECT_TRUE(ShownSelf(last->Price()->Node()));
  EXPECT_EQ(last->Price()->Text(), Caption::priceLabel + u" 160");
  EXPECT_TRUE(ShownSelf(last->BuyButton()->Root()));
  const Button& button = *shop->SelectedBuyButtons()[15];
  // The button's centre is measured from the top of the whole list and the price from the top of
  // its row, so the 15 rows above are taken off.
  EXPECT_EQ(last->Price()->Y(),
            button.cy - 15 * shop->rankRowHeight + UguiGoldShopView::RankRow::PriceOffsetY);

  // The sale tab with no items: the shining notice in the middle, no cells, no scroll bar.
  game->shopItems.clear();
  shop->tabBar->SelectTab(GoldShopWindow::SaleTab);
  shop->LoadTabItems(GoldShopWindow::SaleTab, {}, {});
  view.Refresh();
  EXPECT_TRUE(ShownSelf(view.NoDiscountLabel()->Root()));
  EXPECT_FALSE(ShownSelf(view.PeriodLabel()->Node()));
  EXPECT_EQ(view.SaleCells().Count() + view.RankRows().Count(), 0);
}

TEST_F(UguiShopViewsTest, TheTopUpPointsViewShowsThePointsInTheFirstLineAndOnlyTheLinesInReach) {
  // This view comes with the welfare registration, while SetUp installs just the shop's. Both
  // calls have to come before the window is pushed, or it would find no view.
  UguiWelfareViewsRegistration::Install();
  UguiViewRegistry::RegisterAll();
  // The caption is shared by the whole program. It is lengthened so that the list has lines out of
  // reach, and restored as soon as the window is built, before a check can end the test early. The
  // window has its own wrapped lines by then.
  const std::u16string savedInfo = Caption::accumulatedTopUpRewardsInfo;
  Caption::accumulatedTopUpRewardsInfo +=
      u"\n- 20.000.000: 4.500 vàng khóa\n- 50.000.000: 12.000 vàng khóa\n- 100.000.000: 25.000 vàng khóa"
      u"\n- 200.000.000: 52.000 vàng khóa\n- 500.000.000: 140.000 vàng khóa";
  DataWriter body;
  body.WriteInt(1234567);
  Message msg(122, body.ToByteArray());
  auto page = std::make_shared<TopUpPointsWindow>(game.get(), msg);
  Caption::accumulatedTopUpRewardsInfo = savedInfo;
  Push(page);
  auto& view = ViewOf<UguiTopUpPointsView>(page.get());
  EXPECT_EQ(view.ViewName(), "Nuvero Top Up Points");
  view.Refresh();
  const auto& lines = page->InfoLines();
  ASSERT_GT(lines.size(), 8u);
  ASSERT_GE(view.Lines().Count(), 2);
  const std::u16string first = view.Lines()[0]->Text();
  // rfind with position 0 finds the text only at the very start, so this asks whether the line
  // begins with it. The points 1234567 appear with dots between the thousands.
  EXPECT_EQ(first.rfind(u"Bạn đã tích lũy 1.234.567 điểm nạp, qua ngày đầu tiên của tháng", 0), 0u)
      << first.size();
  // The window's line still has its placeholder; the view puts the number in when it fills the
  // label.
  EXPECT_EQ(first, Utils::ReplaceAll(lines[0], u"1.234.567"));
  // Wrapped before the points went in: only the first line grows.
  EXPECT_EQ(view.Lines()[1]->Text(), lines[1]);
  int32_t inReach = 0;
  // Adds a bool, so each line in reach counts as 1. The check that some line is out of reach keeps
  // the comparison with the label count from passing trivially.
  for (size_t i = 0; i < lines.size(); ++i)
    inReach += page->InfoView()->IsItemVisible(static_cast<int32_t>(i));
  EXPECT_LT(inReach, static_cast<int32_t>(lines.size()));
  EXPECT_EQ(view.Lines().Count(), inReach);
  EXPECT_EQ(view.Lines()[1]->Y(), UguiTopUpPointsView::LineTop + UguiTopUpPointsView::LineSpacing);
  view.Refresh();
  // Refreshed more than once with the same points, the first line has been put together a single
  // time.
  EXPECT_EQ(view.FirstLineBuilds(), 1);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
