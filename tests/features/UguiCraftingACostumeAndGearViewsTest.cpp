// The costume combine and split and the enchant pages, the gear combine and split views and the
// registration of both crafting families.
#include "features/UguiCraftingAViewsFixture.h"

namespace Nuvero::Game::Testing::UguiCraftingACostumeAndGearViewsTestFile {
namespace {

using namespace CraftingViews;

// What a costume or enchant page shows, line by line: (text, colour) of each shown line, "" for
// a hidden one.
using ShownLine = std::pair<std::u16string, int32_t>;
// A hidden line gives a fixed pair, colour included, so whatever its label last held does not
// matter and whole pages can be compared as lists.
ShownLine LineOf(const UguiCraftingAText& line) {
  if (!Shown(line)) return {u"", 0};
  return {line.Text(), line.Label()->Color()};
}

// Takes one window through its states in order: empty, with a preview, then combined. Nothing is
// cleared in between, so each later state has to win over what the earlier ones left behind.
TEST_F(UguiCraftingAViewsTest, TheCostumeCombinePageShowsTheFeeWhileAPreviewWaitsAndBlinksOnTheGameTick) {
  using Page = UguiGhepCaiTrangPage;
  auto window = Make<GhepCaiTrangWindow>();
  auto& page = PageShown<UguiGhepCaiTrangView, Page>(window);
  const int32_t top = window->GetContentTop();
  // Reads the page anew at each call, so the same lambda serves after every update.
  const auto rows = [&page] {
    return std::vector<ShownLine>{LineOf(page.FirstInfo()), LineOf(page.SecondInfo()),
                                  LineOf(page.ThirdInfo())};
  };
  const ShownLine hidden{u"", 0};
  EXPECT_EQ(LineOf(page.Hint()), (ShownLine{Caption::placeTwoDifferentCostumes, Page::GreenColor}));
  EXPECT_EQ(page.Hint().Label()->Y(), top + Page::HintOffsetY);
  EXPECT_EQ(rows(), (std::vector<ShownLine>{hidden, hidden, hidden}));
  EXPECT_EQ(EmptyText(page.PreviewSlot()), Caption::preview);

  window->previewItem = Stone(5, 1);
  window->previewItem->level = 5;
  // The window's fields were changed directly, and the page picks them up at this update.
  UguiViews::Update();
  EXPECT_EQ(rows(), (std::vector<ShownLine>{{u"- Lệ phí: 30 vàng", Page::OrangeColor},
                                            {Caption::chooseCostumeThenButton, Page::GreenColor},
                                            {Caption::defaultButtonForCostume, Page::GreenColor}}));
  EXPECT_EQ(page.FirstInfo().Label()->X(), Page::InfoX);
  EXPECT_EQ(page.ThirdInfo().Label()->Y(), top + Page::ThirdInfoOffsetY);
  EXPECT_EQ(page.PreviewSlot().GetItem(), window->previewItem);
  // Each # in the pattern is replaced, not just the first, so "# và #" with 12 becomes "12 và 12".
  EXPECT_EQ(Page::FeeText({u"# và #", 12}), u"12 và 12");

  // Done: the success row alone, in ticks 13 to 19 of every 20; the fee rows stay hidden.
  window->isCombineDone = true;
  // One full cycle of twenty. Tick 52 leaves 12 and is dark; tick 53 leaves 13 and is lit, through
  // 59.
  for (int32_t tick = 40; tick < 60; ++tick) {
    DataCenter::GetInstance().gameTick = tick;
    UguiViews::Update();
    const ShownLine first =
        tick % 20 > 12 ? ShownLine{Caption::combinedSuccessfully, Page::YellowColor} : hidden;
    EXPECT_EQ(rows(), (std::vector<ShownLine>{first, hidden, hidden})) << tick;
  }

  window->materialItems[7] = Stone(6, 1);
  UguiViews::Update();
  auto& cells = page.MaterialGrid().Cells();
  // Asserted, not just expected, because the cells are read by index straight after.
  ASSERT_EQ(cells.CellCount(), 25);
  EXPECT_EQ(cells.CellAt(7).GetItem(), window->materialItems[7]);
  EXPECT_EQ(EmptyText(cells.CellAt(8).Slot()), u"");
}

TEST_F(UguiCraftingAViewsTest, TheCostumeSplitPageMirrorsItsArrowLeftOfTheCostumeAndBlinksTheSplit) {
  using Page = UguiTachCaiTrangPage;
  auto window = Make<TachCaiTrangWindow>();
  auto& page = PageShown<UguiTachCaiTrangView, Page>(window);
  const int32_t top = window->GetContentTop();
  // The arrow positions below are written out as numbers that fit a source grid at 202: the
  // resting arrow at 162 is 40 to its left. If the grid moves, this stops the test before those
  // numbers mislead.
  ASSERT_EQ(window->slotGrids[Page::SourceGridIndex]->cx, 202);
  // A plain group moved to the expected window coordinates. Comparing anchored positions with it
  // lets both go through the same conversion, so the test needs no copy of that arithmetic.
  Node* reference = UguiDraw::Group(root, "reference", 0, 0);
  // The arrow goes one unit left at ticks 3 and 6 and is back at its start at tick 9.
  for (const auto& [tick, x] : {std::pair{0, 162}, std::pair{3, 161}, std::pair{6, 160}, std::pair{9, 162}}) {
    DataCenter::GetInstance().gameTick = tick;
    UguiViews::Update();
    UguiDraw::MoveGroup(reference, x, top + Page::ArrowOffsetY);
    EXPECT_EQ(page.ArrowElement().Root()->AnchoredPosition().x, reference->AnchoredPosition().x) << tick;
    EXPECT_EQ(page.ArrowElement().Root()->AnchoredPosition().y, reference->AnchoredPosition().y) << tick;
  }
  const ShownLine hidden{u"", 0};
  EXPECT_EQ(LineOf(page.Hint()), (ShownLine{Caption::placeCostumeToSplit, Page::GreenColor}));
  EXPECT_EQ(LineOf(page.RestrictionLine()),
            (ShownLine{Caption::onlyCombinedCostumeAllowed, Page::OrangeColor}));
  EXPECT_EQ(page.RestrictionLine().Label()->Y(), top + Page::RestrictionOffsetY);
  EXPECT_EQ(LineOf(page.SucceededLine()), hidden);
  EXPECT_EQ(EmptyText(page.SourceSlot()), Caption::costumeTypeNames.at(0));

  window->isSplitDone = true;
  for (int32_t tick = 0; tick < 20; ++tick) {
    DataCenter::GetInstance().gameTick = tick;
    UguiViews::Update();
    // The restriction line must stay away in the dark ticks too, not just give way while the
    // success line is lit.
    EXPECT_EQ(LineOf(page.RestrictionLine()), hidden) << tick;
    const ShownLine lit{Caption::costumeSplitSucceeded, Page::YellowColor};
    EXPECT_EQ(LineOf(page.SucceededLine()), tick > 12 ? lit : hidden) << tick;
  }

  // Selection 5 of the sideways grid (row 1, column 0) is the cell showing piece 4.
  window->sourceItems[0] = Stone(8, 1);
  window->resultItems[4] = Stone(7, 1);
  window->slotGrids[Page::ResultGridIndex]->selectedIndex = 5;
  UguiViews::Update();
  EXPECT_EQ(page.SourceSlot().GetItem(), window->sourceItems[0]);
  auto& cells = page.ResultGrid().Cells();
  ASSERT_EQ(cells.CellCount(), 20);
  // Checks all twenty cells, so a page that used the selection number directly would fail twice:
  // cell 5 would be marked and cell 4 would not.
  for (size_t i = 0; i < 20; ++i) EXPECT_EQ(Shown(cells.CellAt(i).Slot().Selection()->Root()), i == 4) << i;
}

TEST_F(UguiCraftingAViewsTest, TheEnchantPageShowsThePreviewAndStoneOrTheBlinkingResultOfItsCode) {
  using Page = UguiTinhLuyenPage;
  auto window = Make<TinhLuyenWindow>(u"");
  auto& page = PageShown<UguiTinhLuyenView, Page>(window);
  const auto rows = [&page] {
    return std::vector<ShownLine>{LineOf(page.FirstInfo()), LineOf(page.SecondInfo())};
  };
  const ShownLine hidden{u"", 0};
  // Neither preview nor result: the hint, the empty preview slot and the grid.
  EXPECT_EQ(LineOf(page.Hint()), (ShownLine{TinhLuyenWindow::HINT, Page::GreenColor}));
  EXPECT_EQ(rows(), (std::vector<ShownLine>{hidden, hidden}));
  EXPECT_TRUE(Shown(page.PreviewSlot().Root()));
  EXPECT_EQ(page.PreviewSlot().GetItem(), nullptr);
  EXPECT_EQ(EmptyText(page.PreviewSlot()), Caption::preview);
  EXPECT_EQ(page.MaterialGrid().Cells().CellCount(), 25);

  // The level goes into the first line as "+12". The second line depends on the material grid,
  // which is still empty, so it reports the stone as lacking.
  window->previewItem = Stone(5, 1);
  window->previewItem->level = 12;
  UguiViews::Update();
  EXPECT_EQ(rows(), (std::vector<ShownLine>{{u"- Trang bị +12", Page::OrangeColor},
                                            {u"- Thiếu Đá tinh luyện", Page::OrangeColor}}));
  window->materialItems[3] = Stone(TinhLuyenWindow::ID_DA_TINH_LUYEN, 1);
  // Makes sure that the window itself recognises the stone in slot 3 before the page is asked to
  // say so.
  ASSERT_TRUE(window->HasRefineStone());
  UguiViews::Update();
  EXPECT_EQ(rows(), (std::vector<ShownLine>{{u"- Trang bị +12", Page::OrangeColor},
                                            {u"- Đã đủ Đá tinh luyện", Page::GreenColor}}));

  // Done: the result of its code in the lit ticks, nothing in the others.
  window->isEnchantDone = true;
  const ShownLine success{u"- Làm phép thành công.", Page::YellowColor};
  const ShownLine failed{u"- Làm phép thất bại.", Page::WhiteColor};
  struct Case {
    int32_t code;
    std::vector<ShownLine> lit;
  };
  // Codes 2 and 3 are the failures, each with a second line that tells its outcome. Code 7 stands
  // for values outside that pair: they read as success, just as 0 and 1 do.
  for (const Case& c : {Case{1, {success, hidden}}, Case{0, {success, hidden}}, Case{7, {success, hidden}},
                        Case{2, {failed, {Caption::equipmentUnchanged, Page::WhiteColor}}},
                        Case{3, {failed, {Caption::enhanceLevelDecreased, Page::WhiteColor}}}}) {
    window->ketQua = c.code;
    // Tick 12 is the last dark one, 13 the first lit and 19 the last lit before the cycle starts
    // again.
    for (const auto& [tick, lit] : {std::pair{12, false}, std::pair{13, true}, std::pair{19, true}}) {
      DataCenter::GetInstance().gameTick = tick;
      UguiViews::Update();
      const std::vector<ShownLine> dark = {hidden, hidden};
      EXPECT_EQ(rows(), lit ? c.lit : dark) << c.code << " " << tick;
    }
  }
}

// Pushes one window after another and looks up the view bound to it, then checks the tables
// themselves: their size, that no row lacks its view, and that types outside the tables have none.
TEST_F(UguiCraftingAViewsTest, EveryWindowOfBothFamiliesGetsItsViewByExactTypeAndName) {
  const auto& first = UguiCraftingAViewsRegistration::Rows();
  const auto& second = UguiCraftingBViewsRegistration::Rows();
  ASSERT_EQ(first.size() + second.size(), 35u);
  UguiCraftingBViewsRegistration::Register();
  UguiCraftingAViewsRegistration::Register();
  struct Case {
    std::shared_ptr<UiContainer> window;
    const char* name;
  };
  // Brings the different window types to one pointer type for the table. The object keeps its real
  // type, which is what the view is chosen by.
  const auto make = [](auto window) -> std::shared_ptr<UiContainer> { return window; };
  // The order matters: the leading entries must follow the rows of the second table, since
  // ViewName(i) is compared with entry i. The last four belong to the first table.
  const Case cases[] = {
      {make(Make<GhepCanhWindow>()), "Nuvero Ghep Canh"},
      {make(Make<TachCanhWindow>()), "Nuvero Tach Canh"},
      {make(Make<GhepMatWindow>()), "Nuvero Ghep Mat"},
      {make(Make<TachMatWindow>()), "Nuvero Tach Mat"},
      {make(Make<GhepPetWindow>()), "Nuvero Ghep Pet"},
      {make(Make<TachPetWindow>()), "Nuvero Tach Pet"},
      {make(Make<GhepTantoWindow>()), "Nuvero Ghep Tanto"},
      {make(Make<TachTantoWindow>()), "Nuvero Tach Tanto"},
      {make(Make<GhepThoiTrangWindow>()), "Nuvero Ghep Thoi Trang"},
      {make(Make<TachThoiTrangWindow>()), "Nuvero Tach Thoi Trang"},
      {make(Make<GhepHaoQuangWindow>(44)), "Nuvero Ghep Hao Quang"},
      {make(Make<TachHaoQuangWindow>(44)), "Nuvero Tach Hao Quang"},
      {make(Make<GhepCaiTrangWindow>()), "Nuvero Ghep Cai Trang"},
      {make(Make<TachCaiTrangWindow>()), "Nuvero Tach Cai Trang"},
      {make(Make<TinhLuyenWindow>(u"")), "Nuvero Tinh Luyen"},
      {make(StoneWindow()), "Nuvero Ghep Da"},
  };
  // With sixteen entries this fixes the second table at twelve rows, and the total of 35 then
  // leaves 23 for the first.
  ASSERT_EQ(std::size(cases), second.size() + 4);
  for (size_t i = 0; i < second.size(); ++i)
    EXPECT_EQ(UguiCraftingBViewsRegistration::ViewName(i), cases[i].name);
  for (const Case& c : cases) {
    // Cuts the stack back to its bottom window, so the one pushed next is not stacked on the case
    // before it.
    game->windowStack.resize(1);
    Push(c.window);
    auto view = UguiViews::BoundViewOf(c.window.get());
    ASSERT_NE(view, nullptr) << c.name;
    EXPECT_EQ(view->ViewName(), c.name);
  }
  // Every row of both tables has its view and registers exactly its own window type; a subclass
  // gets none.
  int withViews = 0;
  // Counts the rows that carry a registration function. Adding the second table's size must again
  // give 35, so a single row without one makes the sum fall short.
  for (const auto& row : first) withViews += row.registerView != nullptr ? 1 : 0;
  EXPECT_EQ(withViews + static_cast<int>(second.size()), 35);
  // Not instantiated: its type is enough to ask whether a view registered for GhepCanhWindow is
  // also given to a class derived from it.
  class OwnWings final : public GhepCanhWindow {
   public:
    using GhepCanhWindow::GhepCanhWindow;
  };
  EXPECT_FALSE(UguiViews::HasView(typeid(OwnWings)));
  // The shared base types have no view of their own either, so a window type missing from the
  // tables cannot fall back on one.
  EXPECT_FALSE(UguiViews::HasView(typeid(CombineWindow)));
  EXPECT_FALSE(UguiViews::HasView(typeid(GearSplitWindowBase)));
}

TEST_F(UguiCraftingAViewsTest, OnlyTheGearRegistrationNamesTheGearWindowsAndStartUpRunsIt) {
  const std::type_index gear[] = {
      typeid(GhepCanhWindow),      typeid(TachCanhWindow),     typeid(GhepMatWindow),
      typeid(TachMatWindow),       typeid(GhepPetWindow),      typeid(TachPetWindow),
      typeid(GhepTantoWindow),     typeid(TachTantoWindow),    typeid(GhepThoiTrangWindow),
      typeid(TachThoiTrangWindow), typeid(GhepHaoQuangWindow), typeid(TachHaoQuangWindow)};
  // Counts how many of the twelve types have a view now, so the same question can be put before
  // and after the gear registration.
  const auto registered = [&gear] {
    int n = 0;
    for (const auto& type : gear) n += UguiViews::HasView(type) ? 1 : 0;
    return n;
  };
  // Every other area's registration, as start-up installs them.
  UguiBaseViewsRegistration::Install();
  UguiCharacterViewsRegistration::Install();
  UguiSocialViewsRegistration::Install();
  UguiWelfareViewsRegistration::Install();
  UguiShopViewsRegistration::Install();
  UguiCraftingAViewsRegistration::Install();
  UguiViewRegistry::RegisterAll();
  // Zero after all the other areas have run means that none of them registers a gear window. It
  // also needs a registry without gear views at the start of the test.
  EXPECT_EQ(registered(), 0);
  UguiCraftingBViewsRegistration::Install();
  // Install() alone is not what is checked: the views are counted after RegisterAll() has run the
  // installed registrations.
  UguiViewRegistry::RegisterAll();
  EXPECT_EQ(registered(), 12);
}

TEST_F(UguiCraftingAViewsTest, TheGearViewsReadTheirRowsTextsAndTheAuraViewsCacheTheirsPerType) {
  UguiCraftingBViewsRegistration::Register();
  auto wings = Make<GhepCanhWindow>();
  Push(wings);
  auto& wingsView = ViewOf<UguiGhepCanhView>(wings.get());
  const auto wingsState = wingsView.ReadState(*wings);
  // Compared by address: the state points at the shared captions and at the window's own item
  // list, so reading it copies neither.
  EXPECT_EQ(wingsState.Instruction, &Caption::placeTwoDifferentWings);
  EXPECT_EQ(wingsState.ChooseHint, &Caption::chooseWingsThenButton);
  EXPECT_EQ(wingsState.ButtonHint, &Caption::defaultButtonForWings);
  EXPECT_EQ(wingsState.MaterialItems, &wings->materialItems);

  // Not bound to any window. ReadState gets the window as an argument, so one view can be fed
  // several types in turn and its build count watched.
  UguiGhepHaoQuangView aura;
  struct Case {
    int32_t type;
    const char16_t* hint;
    int builds;
  };
  // The count goes 1, 2, 2, 3, 4: the second 46 in a row reuses the text, while each change of
  // type makes a new one. Type -1 takes the general wording.
  for (const Case& c : {Case{44, u"Chon Aura cung loai", 1}, Case{46, u"Chon Hon Hoan cung loai", 2},
                        Case{46, u"Chon Hon Hoan cung loai", 2}, Case{45, u"Chon Hieu Ung cung loai", 3},
                        Case{-1, u"Chon Hao Quang cung loai", 4}}) {
    auto window = Make<GhepHaoQuangWindow>(c.type);
    const auto state = aura.ReadState(*window);
    EXPECT_EQ(*state.ChooseHint, c.hint) << c.type;
    EXPECT_EQ(*state.ButtonHint, u"de cong chi so");
    // The window paints the same line itself.
    EXPECT_EQ(window->Texts().buttonHint, *state.ButtonHint);
    // The instruction points into the window, so this part of the state is good only as long as
    // the window lives.
    EXPECT_EQ(state.Instruction, &window->title);
    EXPECT_EQ(aura.ChooseHintBuilds(), c.builds) << c.type;
  }

  // The pooled aura combine view bound to a type-44 window, then to a type-46 one.
  game->windowStack.resize(1);
  auto first = Make<GhepHaoQuangWindow>(44);
  Push(first);
  auto& pooled = ViewOf<UguiGhepHaoQuangView>(first.get());
  auto& body = PageOf<UguiCraftingBCombinePage<GhepHaoQuangWindow>>(pooled).Body();
  first->previewItem = Stone(5, 1);
  UguiViews::Update();
  EXPECT_EQ(body.ChooseHint().Text(), u"Chon Aura cung loai");
  // Taking the first window off the stack and updating releases its view. The test still holds
  // that window, so the release follows from the stack and not from the window's destruction.
  game->windowStack.resize(1);
  UguiViews::Update();
  auto second = Make<GhepHaoQuangWindow>(46);
  second->previewItem = Stone(5, 1);
  Push(second);
  // The same view object must come back. This also keeps body, taken from it before, a valid
  // reference for the checks that follow.
  ASSERT_EQ(UguiViews::BoundViewOf(second.get()).get(), &pooled) << "the released view is reused";
  EXPECT_EQ(body.ChooseHint().Text(), u"Chon Hon Hoan cung loai");
  // Taken after the view has settled on type 46, so the update below may not add to it.
  const int builds = pooled.ChooseHintBuilds();
  UguiViews::Update();
  EXPECT_EQ(pooled.ChooseHintBuilds(), builds) << "the same type keeps its text";

  // After a split the aura split view blinks "Dang tach...", the others their success caption.
  UguiTachHaoQuangView auraSplit;
  auto ring = Make<TachHaoQuangWindow>(46);
  EXPECT_EQ(*auraSplit.ReadState(*ring).SuccessText, u"Dang tach...");
  EXPECT_EQ(*auraSplit.ReadState(*ring).RequirementText, u"Chon Hon Hoan da ghep");
  // ReadState ran twice above for the same type, yet the requirement text was built once.
  EXPECT_EQ(auraSplit.RequirementBuilds(), 1);
  UguiTachCanhView wingsSplit;
  auto splitWings = Make<TachCanhWindow>();
  EXPECT_EQ(*wingsSplit.ReadState(*splitWings).SuccessText, u"- Đã tách thành công");
  EXPECT_EQ(*wingsSplit.ReadState(*splitWings).RequirementText, Caption::onlyCombinedWingsAllowed);

  game->windowStack.resize(1);
  ring->isSplitDone = true;
  Push(ring);
  auto& ringView = ViewOf<UguiTachHaoQuangView>(ring.get());
  auto& split = PageOf<UguiCraftingBSplitPage<TachHaoQuangWindow>>(ringView).Body();
  // 15 lies in the lit part of the cycle, 13 to 19, so the success line must be showing and not
  // merely hold its text.
  DataCenter::GetInstance().gameTick = 15;
  UguiViews::Update();
  EXPECT_EQ(split.Success().Text(), u"Dang tach...");
  EXPECT_TRUE(Shown(split.Success().Node()));

  // No effect: the island hidden; once the window drops a finished effect, hidden again.
  const Node* island = split.ResultEffect().Island()->Root();
  // Calls the island pass directly, so the checks that follow depend on that step alone and not on
  // a whole update.
  ringView.PaintIslands();
  EXPECT_FALSE(Shown(island));
  ring->resultEffect = std::make_shared<CompositeEffect>(EquipBagTabWindow::ResultEffectId, 217, 80, 1);
  ringView.PaintIslands();
  EXPECT_TRUE(Shown(island));
  // Dropping the window's pointer stands for the effect having finished. The view must notice on
  // its next paint and not go on showing what it painted before.
  ring->resultEffect.reset();
  ringView.PaintIslands();
  EXPECT_FALSE(Shown(island));
}

TEST_F(UguiCraftingAViewsTest, TheMessageBlinkIsOffForTicksZeroToTwelveOfEachTwentyAndOnAfter) {
  // Three whole cycles, so the rule is checked where it wraps as well: 32 leaves 12 and is off, 33
  // leaves 13 and is on, 40 leaves 0 and is off again.
  for (int32_t tick = 0; tick < 60; ++tick) {
    EXPECT_EQ(UguiCraftingBResult::IsMessageBlinkOn(tick), tick % 20 >= 13) << tick;
    DataCenter::GetInstance().gameTick = tick;
    // The form without an argument takes the tick from the DataCenter, so both forms must agree at
    // the same tick.
    EXPECT_EQ(UguiCraftingBResult::IsMessageBlinkOn(), tick % 20 >= 13) << tick;
  }
}

}  // namespace
}  // namespace Nuvero::Game::Testing::UguiCraftingACostumeAndGearViewsTestFile
