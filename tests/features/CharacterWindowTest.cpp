/*
 * Drives the character window through its own touch regions and its per-tick Update, then checks
 * tabs, equipment popups, the combat book, point boxes and the tutorial pointer. The fixture
 * resets the window's static state and the shared Character and DataCenter singletons, so a test
 * sets fields on that character first and builds the window after. A press normally runs Update,
 * has the window list its regions, sets the chosen cell on the region's view and hands the region
 * to OnClick. Results are read back from the window's popup, its selected indexes, the toast queue
 * or the game's window stack.
 */
#include "features/items/CharacterWindow.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "data/Item.h"
#include "data/Task.h"
#include "features/ItemInfoPopupTestSupport.h"
#include "mods/TabTroThu.h"
#include "ui/CheckBox.h"
#include "ui/ItemQuickActionPopup.h"
#include "ui/OptionList.h"
#include "ui/ScreenNotice.h"
#include "ui/ScreenNotices.h"
#include "ui/TabBar.h"
#include "ui/TextBox.h"
#include "ui/TutorialPointer.h"

namespace Nuvero::Game::Testing {
namespace {

constexpr int32_t HeadbandId = 20;
constexpr int32_t WeaponId = 21;
constexpr int32_t BookId = CharacterWindow::CombatBookTemplateId;

// Fixture shared by the window tests. The character it prepares is the process-wide singleton, so
// anything a test changes there outlives its windows; SetUp puts the equipment arrays, name and
// disciple back to a known state.
class CharacterWindowTest : public ItemInfoPopupTest {
 protected:
  void SetUp() override {
    ItemInfoPopupTest::SetUp();
    CharacterWindow::ResetForTests();
    // TearDown empties the disciple hooks, so they have to be installed again for each test.
    TabTroThu::InstallCharacterWindowHooks();
    ToastMessage::GetInstance().Clear();
    AddTemplate(HeadbandId, 0);
    AddTemplate(WeaponId, 1);
    AddTemplate(BookId, 30);
    AddTemplate(1456, 30);
    AddTemplate(1457, 30);
    // The combat book's base option text, "207,0,-1;208,0,-1", uses these two ids. One test
    // empties the option table and checks that no book is built then.
    AddOptionTemplate(207, 0, u"Tấn công");
    AddOptionTemplate(208, 0, u"Phòng thủ");
    auto& me = *Character::GetInstance();
    me.name = u"Sasuke";
    // Nineteen entries cover body slots 0 to 18, the full range SlotIndex can return in the slot
    // map test. The backup set has the same length because the backup grids use the same indexes.
    me.arrItemBody.assign(19, nullptr);
    me.arrItemBody2.assign(19, nullptr);
    me.arrItemHoaQuang.assign(3, nullptr);
    me.deTu = nullptr;
    DataCenter::GetInstance().tutorialPointer = std::make_shared<TutorialPointer>();
  }
  void TearDown() override {
    CharacterWindow::ResetForTests();
    CharacterWindow::discipleHooks = {};
    ToastMessage::GetInstance().Clear();
    ItemInfoPopupTest::TearDown();
  }

  // Builds a separate character, so a window made for it counts as viewed rather than own. Both
  // equipment sets start with 19 empty slots.
  static std::shared_ptr<Character> Other(const std::u16string& name = u"Naruto") {
    auto other = std::make_shared<Character>();
    other->name = name;
    other->arrItemBody.assign(19, nullptr);
    other->arrItemBody2.assign(19, nullptr);
    return other;
  }
  // The caller has to hold the returned pointer: the window is destroyed with its last owner, and
  // GetInstance then gives null. Set deTu before calling, since the tab labels depend on it.
  std::shared_ptr<CharacterWindow> Own() { return Window<CharacterWindow>(Character::GetInstance(), skills); }
  std::shared_ptr<TabTroThu> Disciple(const std::shared_ptr<Character>& disciple) {
    return MakeBagTabWindow<TabTroThu>(Owner(), std::vector<std::u16string>{u"A", u"B"}, disciple, true);
  }
  // A press on the region the window builds for `actionId`, with `cell` selected in its view.
  static void Press(CharacterWindow& window, int32_t actionId, int32_t cell = 0) {
    // Update comes first so the regions are built from a ticked window. The ASSERT below leaves
    // only this helper when the action has no region; the calling test runs on, so later
    // expectations can fail as a consequence.
    window.Update();
    std::vector<TouchRegion> regions;
    window.CreateTouchRegions(regions);
    auto region =
        std::find_if(regions.begin(), regions.end(), [&](const auto& r) { return r.actionId == actionId; });
    ASSERT_NE(region, regions.end()) << actionId;
    // Regions without a scroll view ignore the cell. For the others the selection must be in place
    // before OnClick, which takes no cell argument of its own.
    if (region->scrollView) region->scrollView->selectedIndex = cell;
    window.OnClick(*region, 0, 0);
  }
  // Sends the strip action directly instead of looking up its region. That lets a test press a tab
  // that is hidden, to check that the window itself refuses it.
  static void PressTab(CharacterWindow& window, int32_t tab) {
    window.tabStrip->selectedIndex = tab;
    TouchRegion region;
    region.actionId = CharacterWindow::TabStripAction;
    window.OnClick(region, 0, 0);
  }
  // Every button of the side tabs hidden, every point box greyed out and the "Ẩn" box hidden.
  static bool AllSideTabControlsHidden(CharacterWindow& window) {
    // Returns false at the first control in the wrong state. A false result therefore means that
    // at least one control is usable, not that all of them are.
    window.Update();
    for (const auto& list : window.sideTabBar->tabControls) {
      for (const auto& control : list) {
        const bool box = dynamic_cast<TextBox*>(control.get()) != nullptr;
        if (box ? !control->isDisabled : !control->isHidden) return false;
      }
    }
    return true;
  }
  // Newest toast text, or an empty string when nothing was queued.
  static std::u16string LastToast() {
    const auto& queue = ToastMessage::GetInstance().queue;
    return queue.empty() ? u"" : queue.back()->text;
  }

  GameScreen::List<Skill> skills;
};

// The fusion cell is painted every frame: its item is made again only when
// the id the hooks give changes, and there is none without the hooks.
TEST(KeptFusionItemTest, TheItemIsMadeAgainOnlyWhenItsIdChanges) {
  Character shown;
  int made = 0;
  int32_t id = 7;
  CharacterWindowDiscipleHooks hooks;
  KeptFusionItem kept;
  EXPECT_EQ(kept.For(hooks, shown), nullptr);
  hooks.itemOHopThe = [&](const Character&) {
    ++made;
    return std::make_shared<Item>(id);
  };
  // Without the id hook every call makes its item.
  kept.For(hooks, shown);
  // No id hook means nothing to compare against, so two calls make two items and the count reaches
  // 2.
  kept.For(hooks, shown);
  EXPECT_EQ(made, 2);
  hooks.itemIdOHopThe = [&](const Character&) { return id; };
  // The first call with an id hook still makes an item, the third one. The five frames after it
  // must return that same pointer, which leaves the count at 3.
  const Item* first = kept.For(hooks, shown).get();
  for (int frame = 0; frame < 5; ++frame) EXPECT_EQ(kept.For(hooks, shown).get(), first);
  EXPECT_EQ(made, 3);
  id = 8;
  // Id 8 differs from the kept 7, so this call makes the fourth item. The next line's call reuses
  // it, hence 4 and not 5.
  ASSERT_NE(kept.For(hooks, shown), nullptr);
  EXPECT_EQ(kept.For(hooks, shown)->id, 8);
  EXPECT_EQ(made, 4);
  // Losing the item hook gives null even though the id is unchanged and an item was kept.
  hooks.itemOHopThe = nullptr;
  EXPECT_EQ(kept.For(hooks, shown), nullptr);
}

TEST_F(CharacterWindowTest, TheWindowTablesOfOwnAndViewedCharacters) {
  auto me = Character::GetInstance();
  auto ownDisciple = Other(u"Bé Lee");
  auto viewedDisciple = Other(u"Bé Neji");
  struct Case {
    const char* name;
    std::shared_ptr<Character> shown;
    bool ownDisciple;
    bool viewedDisciple;
    std::vector<std::u16string> tabs;
    bool strip;
    bool bagHidden;
  };
  // Each row lists the shown character, the two disciple switches, then the expected labels, strip
  // and hidden bag. With a disciple the first label becomes the character's name. The bag tab is
  // hidden only for a viewed character with a disciple, while the strip is missing only for a
  // viewed character without one.
  const Case cases[] = {
      {"viewed, no disciple", Other(), false, false, {u"Thông tin", u"Túi"}, false, false},
      {"viewed with a disciple", Other(), false, true, {u"Naruto", u"Đệ Bé Neji", u"Túi"}, true, true},
      {"own, no disciple", me, false, false, {u"Thông tin", u"Túi"}, true, false},
      {"own with a disciple", me, true, false, {u"Sasuke", u"Đệ Bé Lee", u"Túi"}, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Assigned before the window is built, and cleared again for rows without an own disciple, so
    // one row cannot leak into the next.
    me->deTu = c.ownDisciple ? ownDisciple : nullptr;
    auto window = MakeBagTabWindow<CharacterWindow>(Owner(), c.shown, skills,
                                                    c.viewedDisciple ? Disciple(viewedDisciple) : nullptr);
    EXPECT_EQ(window->tabs->labels, c.tabs);
    EXPECT_EQ(window->ShowsTabStrip(), c.strip);
    EXPECT_EQ(window->CoTabDeTu(), c.tabs.size() > 2);
    EXPECT_EQ(window->hiddenTabs.back(), c.bagHidden);
    const bool own = c.shown == me;
    EXPECT_EQ(window->IsOwnCharacter(), own);
    EXPECT_EQ(window->sideTabBar->hiddenTabs[CharacterWindow::DisplaySideTab], !own);
    EXPECT_EQ(AllSideTabControlsHidden(*window), !own);
    EXPECT_EQ(window->GetSelectedTab(), 0);
    EXPECT_EQ(window->GetSelectedSideTab(), 0);
    EXPECT_EQ(CharacterWindow::GetInstance(), window);
    if (c.viewedDisciple) {
      // The disciple's window refers back to the window it was opened from.
      EXPECT_EQ(window->tabDeTuXem->cuaSoChuXem, window.get());
    }
    // Without a strip the tab strip's region is left out.
    std::vector<TouchRegion> regions;
    window->CreateTouchRegions(regions);
    const bool stripRegion = std::any_of(regions.begin(), regions.end(), [](const auto& r) {
      return r.actionId == CharacterWindow::TabStripAction;
    });
    EXPECT_EQ(stripRegion, c.strip);
  }
  // The instance goes with the window.
  me->deTu = nullptr;
  // The returned pointer is dropped at the end of this statement, so the window is already gone
  // when GetInstance is checked.
  Own();
  EXPECT_EQ(CharacterWindow::GetInstance(), nullptr);
}

TEST_F(CharacterWindowTest, TheDiscipleTabLeadsToTheDiscipleWindow) {
  auto game = GameScreen::GetInstance();
  auto me = Character::GetInstance();
  // A viewed disciple shows at the window's place; the window stays on tab 0.
  auto disciple = Disciple(Other(u"Bé Neji"));
  auto viewed = MakeBagTabWindow<CharacterWindow>(Owner(), Other(), skills, disciple);
  // A position away from the origin makes the check on the disciple window's cx and cy meaningful.
  viewed->SetXY(33, 44);
  PressTab(*viewed, 1);
  EXPECT_EQ(viewed->GetSelectedTab(), 0);
  EXPECT_EQ(game->windowStack.back(), disciple);
  EXPECT_EQ(disciple->cx, 33);
  EXPECT_EQ(disciple->cy, 44);
  // A hidden tab is not taken.
  PressTab(*viewed, 2);
  EXPECT_EQ(viewed->GetSelectedTab(), 0);

  // The own disciple opens its window; the bag is tab 1 without one.
  me->deTu = Other(u"Bé Lee");
  auto own = Own();
  // With an own disciple, tab 1 acts as a link: it puts another window on the stack and the
  // selection stays at 0. Without one, the same index is the bag and is really selected.
  PressTab(*own, 1);
  EXPECT_EQ(own->GetSelectedTab(), 0);
  auto* opened = dynamic_cast<TabTroThu*>(game->windowStack.back().get());
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened->_char, me->deTu);
  me->deTu = nullptr;
  auto alone = Own();
  PressTab(*alone, 1);
  EXPECT_EQ(alone->GetSelectedTab(), 1);
  EXPECT_TRUE(alone->IsBagTabSelected());

  // The fusion cell without a disciple: the red notice.
  alone->SelectTab(0);
  Press(*alone, CharacterWindow::CMD_HOP_THE_CELL);
  EXPECT_EQ(LastToast(), u"Bạn chưa có trợ thủ");
  // 0xFFFF0000 does not fit in a positive int32_t, so the cast gives the signed value that the
  // toast's colour field is compared with.
  EXPECT_EQ(ToastMessage::GetInstance().queue.back()->color, static_cast<int32_t>(0xFFFF0000u));
  EXPECT_EQ(alone->hopTheCell->selectedIndex, 0);
}

TEST_F(CharacterWindowTest, TheBagTabSurvivesClosing) {
  auto game = GameScreen::GetInstance();
  // The true, false, true order makes the stored flag change in both directions. It also ends as
  // true, so the viewed window below opens on tab 0 despite a remembered bag tab.
  for (const bool onBag : {true, false, true}) {
    auto window = Own();
    window->SelectTab(onBag ? window->GetLastTabIndex() : 0);
    window->OnClose();
    EXPECT_EQ(game->charWindowOnBagTab, onBag);
    // OnClose stores the choice in the game screen, and a newly built own window reads it from
    // there.
    EXPECT_EQ(Own()->IsBagTabSelected(), onBag);
  }
  // Another player's window always opens on tab 0.
  EXPECT_EQ(Window<CharacterWindow>(Other(), skills)->GetSelectedTab(), 0);
}

TEST_F(CharacterWindowTest, APopupOfAViewedCharacterIsViewOnly) {
  auto other = Other();
  other->arrItemBody[0] = MakeItem(HeadbandId);
  other->arrItemBody[1] = MakeItem(WeaponId);
  auto window = Window<CharacterWindow>(other, skills);
  // The first worn grid with cell 0 is slot 0. The own character's press further down uses the
  // next grid, whose cell 0 is slot 1, where the weapon was put.
  Press(*window, CharacterWindow::FirstWornGridAction);
  auto* bar = dynamic_cast<ItemQuickActionPopup*>(window->popup.get());
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->infoPopup->item, other->arrItemBody[0]);
  EXPECT_TRUE(bar->infoPopup->isViewOnly);
  // The own character's is not.
  Character::GetInstance()->arrItemBody[1] = MakeItem(WeaponId);
  auto own = Own();
  Press(*own, CharacterWindow::FirstWornGridAction + 1);
  bar = dynamic_cast<ItemQuickActionPopup*>(own->popup.get());
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(bar->infoPopup->isViewOnly);
}

TEST_F(CharacterWindowTest, SlotsFollowTheSlotMap) {
  struct Case {
    int32_t grid;
    int32_t cell;
    int32_t index;
  };
  // Grids 0 and 1 interleave: cell 4 gives 2 * 4 = 8 in the first and 2 * 4 + 1 = 9 in the second.
  // Grid 2 holds slots 10 to 13, so its cell 3 is 10 + 3 = 13. Grids 3 to 7 have one cell each,
  // for slots 14 to 18. A cell past a grid's end, an unknown grid or a negative number gives -1.
  const Case cases[] = {{0, 0, 0},  {0, 4, 8},  {0, 5, -1}, {1, 0, 1},   {1, 4, 9},  {2, 0, 10},
                        {2, 3, 13}, {2, 4, -1}, {3, 0, 14}, {4, 0, 15},  {5, 0, 16}, {6, 0, 17},
                        {7, 0, 18}, {7, 1, -1}, {8, 0, -1}, {-1, 0, -1}, {0, -1, -1}};
  for (const auto& c : cases) {
    EXPECT_EQ(CharacterWindow::SlotIndex(c.grid, c.cell), c.index) << c.grid << "/" << c.cell;
  }

  // Each grid opens its own slot's item, the backup grids from the backup set (1026 is the link).
  auto me = Character::GetInstance();
  for (int32_t slot = 0; slot < 19; ++slot) {
    me->arrItemBody[static_cast<size_t>(slot)] = MakeItem(HeadbandId);
    me->arrItemBody2[static_cast<size_t>(slot)] = MakeItem(WeaponId);
  }
  auto window = Own();
  // Worn grids have consecutive actions from 1010, but the backup ones skip 1026, so they need a
  // table instead of 1020 + grid.
  const int32_t backupIds[8] = {1020, 1021, 1022, 1023, 1024, 1025, 1027, 1028};
  for (int32_t grid = 0; grid < 8; ++grid) {
    for (const bool backup : {false, true}) {
      window->sideTabBar->SelectTab(backup ? 1 : 0);
      // The last cell of each grid: 4 for the two five-cell grids, 3 for grid 2 and 0 for the
      // single-cell ones.
      const int32_t cell = grid < 2 ? 4 : grid == 2 ? 3 : 0;
      Press(*window, backup ? backupIds[grid] : 1010 + grid, cell);
      auto* bar = dynamic_cast<ItemQuickActionPopup*>(window->popup.get());
      ASSERT_NE(bar, nullptr) << grid;
      const auto& set = backup ? me->arrItemBody2 : me->arrItemBody;
      EXPECT_EQ(bar->infoPopup->item, set[static_cast<size_t>(CharacterWindow::SlotIndex(grid, cell))])
          << grid;
      EXPECT_EQ(window->slotGrids[backup ? 1 : 0][static_cast<size_t>(grid)]->selectedIndex, cell);
    }
  }
}

TEST_F(CharacterWindowTest, AnEmptyOrShortSlotIsSelectedAndOpensNothing) {
  auto me = Character::GetInstance();
  me->arrItemBody.assign(3, nullptr);
  me->arrItemBody[0] = MakeItem(HeadbandId);
  auto window = Own();
  Press(*window, CharacterWindow::FirstWornGridAction);
  // A popup has to be open here, so that the null checks below show that pressing an empty slot
  // closes it.
  ASSERT_NE(window->popup, nullptr);
  // Slot 2 is empty, slot 10 lies past the server's short array.
  for (const auto& [action, cell] : {std::pair{1010, 1}, std::pair{1012, 0}}) {
    Press(*window, action, cell);
    EXPECT_EQ(window->popup, nullptr);
    EXPECT_EQ(window->slotGrids[0][static_cast<size_t>(action - 1010)]->selectedIndex, cell);
    // One slot is selected at a time.
    EXPECT_EQ(window->slotGrids[0][action == 1010 ? 2 : 0]->selectedIndex, -1);
  }
  // Another player's fusion cell is only selected.
  auto other = Window<CharacterWindow>(Other(), skills);
  Press(*other, CharacterWindow::CMD_HOP_THE_CELL);
  EXPECT_EQ(other->hopTheCell->selectedIndex, 0);
  EXPECT_EQ(other->popup, nullptr);
  EXPECT_TRUE(ToastMessage::GetInstance().queue.empty());
}

TEST_F(CharacterWindowTest, TheCombatBookByLevel) {
  // Expected text before any stage is added. The level is applied after the options are set, so
  // SetLevel can work on them and each case compares with the scaled result.
  auto base = [](int32_t level) {
    Item item(BookId);
    item.strOptions = u"207,0,-1;208,0,-1";
    item.SetLevel(level);
    return item.strOptions;
  };
  auto me = Character::GetInstance();
  me->phanThanSkillLevel = 3;
  me->phanThanSkillMaxLevel = 10;
  me->phanThanSkillExp = 77;
  // The clone part carries the character's own numbers: level 3 and maximum 10 go into 336,
  // experience 77 into 337. It is present from level 18 on but not at 17.
  const std::u16string clone = u";336,3,10;337,77,-1";
  const std::u16string row19 = u";306,200,-1;68,42,-1;69,42,-1;70,42,-1;71,42,-1;72,42,-1;311,300,-1" + clone;
  const std::u16string row30 =
      u";306,310,-1;68,422,-1;69,422,-1;70,422,-1;71,422,-1;72,422,-1;149,115,-1;371,25,-1;0,24000,-1;"
      u"1,24000,-1;151,2400,-1;167,2400,-1;152,2400,-1;311,2500,-1" +
      clone;
  const std::u16string row35 =
      u";306,400,-1;68,412,-1;69,412,-1;70,412,-1;71,412,-1;72,412,-1;149,100,-1;371,25,-1;0,21000,-1;"
      u"1,21000,-1;151,2100,-1;167,2100,-1;152,2100,-1;311,2200,-1" +
      clone;
  const std::u16string row40 =
      u";306,500,-1;68,462,-1;69,462,-1;70,462,-1;71,462,-1;72,462,-1;149,125,-1;371,30,-1;0,26000,-1;"
      u"1,26000,-1;151,2600,-1;167,2600,-1;152,2600,-1;311,2700,-1" +
      clone;
  struct Case {
    int32_t level;
    std::u16string stages;
  };
  // Levels 16 to 19 sit on either side of each early change. From 30 the stages are whole rows,
  // and at 40 they add up with the highest first: row40, row35, row30. Level 99 gives the same
  // rows as 40, so nothing is added after that; only the base part differs.
  const Case cases[] = {
      {16, u""},   {17, u";311,150,-1"},        {18, u";311,300,-1" + clone}, {19, row19},
      {30, row30}, {40, row40 + row35 + row30}, {99, row40 + row35 + row30},
  };
  for (const auto& c : cases) {
    // Set before the window is made, because an open window keeps the book it has already built.
    me->sachChienDau = c.level;
    auto window = Own();
    window->Update();
    ASSERT_NE(window->combatBookItem, nullptr) << c.level;
    EXPECT_EQ(window->combatBookItem->id, BookId);
    EXPECT_EQ(window->combatBookItem->strOptions, base(c.level) + c.stages) << c.level;
  }
  // Level 0: no book, and the cell opens nothing.
  me->sachChienDau = 0;
  auto window = Own();
  Press(*window, CharacterWindow::BookCellAction);
  EXPECT_EQ(window->combatBookItem, nullptr);
  EXPECT_TRUE(window->isBookCellSelected);
  EXPECT_EQ(window->popup, nullptr);
  // A level change while open keeps the item; a new window shows the new level.
  me->sachChienDau = 19;
  // This window was opened at level 0 and had no book; the first Update that sees a level builds
  // it. The change to 40 is then ignored, as the unchanged pointer and the level 19 text show.
  window->Update();
  const auto first = window->combatBookItem;
  me->sachChienDau = 40;
  window->Update();
  EXPECT_EQ(window->combatBookItem, first);
  EXPECT_EQ(first->strOptions, base(19) + row19);
  Press(*window, CharacterWindow::BookCellAction);
  ASSERT_NE(window->popup, nullptr);
  auto reopened = Own();
  reopened->Update();
  EXPECT_EQ(reopened->combatBookItem->strOptions, base(40) + row40 + row35 + row30);
}

TEST_F(CharacterWindowTest, ACombatBookTheGameDataCannotDescribeLeavesTheRestOfTheTickRunning) {
  auto& options = DataCenter::GetInstance().itemOptionTemplates;
  // A copy, not a reference: the table itself is cleared on the next line and needs this copy to
  // be restored.
  const auto known = options;
  options.clear();
  auto me = Character::GetInstance();
  me->sachChienDau = 5;
  auto window = Own();
  ASSERT_NO_THROW(window->Update());
  EXPECT_EQ(window->combatBookItem, nullptr);
  // The steps after the book still ran: the point boxes are disabled every tick.
  for (const auto& box : window->statTextBoxes) EXPECT_TRUE(box->isDisabled);
  // A second tick at the same level must not throw either, since Update runs again and again while
  // the window is open.
  ASSERT_NO_THROW(window->Update());
  // With the options known again, the next level builds the book.
  options = known;
  me->sachChienDau = 6;
  window->Update();
  ASSERT_NE(window->combatBookItem, nullptr);
  EXPECT_EQ(window->combatBookItem->level, 6);
}

TEST_F(CharacterWindowTest, FullEquipmentAtALevel) {
  auto me = Character::GetInstance();
  auto window = Own();
  for (int32_t slot = 0; slot < 10; ++slot) {
    auto item = MakeItem(slot % 2 == 0 ? HeadbandId : WeaponId);
    // Nine items are at level 12 and slot 9 is at 11, so the lowest one decides: 11 passes and 12
    // fails. Slots 10 to 18 stay empty, which shows that only the first ten count.
    item->level = static_cast<int8_t>(slot == 9 ? 11 : 12);
    me->arrItemBody[static_cast<size_t>(slot)] = item;
  }
  EXPECT_TRUE(window->HasFullEquipAtLevel(11));
  EXPECT_FALSE(window->HasFullEquipAtLevel(12));
  me->arrItemBody[3] = nullptr;
  // An empty slot fails even for level 0; it is not treated as an item of level 0.
  EXPECT_FALSE(window->HasFullEquipAtLevel(0));
}

TEST_F(CharacterWindowTest, APointBoxKeepsWithinTheRemainingPoints) {
  auto window = Own();
  window->availablePotentialPoints = 5;
  window->baseStrength = 10;
  window->baseChakra = 20;
  window->baseMp = 30;
  window->baseHp = 40;
  window->remainingPotentialPoints = 5;
  // Same order as the boxes: strength, chakra, MP, HP. Box 1, used below, therefore starts from
  // 20.
  const int32_t bases[4] = {10, 20, 30, 40};
  for (size_t i = 0; i < 4; ++i) {
    window->statTextBoxes[i]->SetText(bases[i]);
    window->statTextBoxes[i]->minValue = bases[i];
  }
  auto& box = *window->statTextBoxes[1];
  struct Case {
    int32_t typed;
    int32_t kept;
    int32_t remaining;
  };
  // Opening the keyboard sets the limit to 20 + 5 = 25, and closing it clamps the text and charges
  // the difference. Typing 23 spends 3 and leaves 2; 99 becomes 25 and leaves 0; 3 rises to the
  // base 20 and leaves all 5.
  for (const auto& c : {Case{23, 23, 2}, Case{99, 25, 0}, Case{3, 20, 5}, Case{25, 25, 0}}) {
    // Both the points and the text go back to the start, or each case would be limited by what the
    // one before it spent.
    window->remainingPotentialPoints = 5;
    box.SetText(20);
    window->OnKeyboardOpen(&box);
    EXPECT_EQ(box.maxValue, 25);
    box.SetText(c.typed);
    window->OnKeyboardClose(&box);
    EXPECT_EQ(box.GetIntValue(), c.kept) << c.typed;
    EXPECT_EQ(window->remainingPotentialPoints, c.remaining) << c.typed;
  }
  // Another text box is left alone.
  TextBox other(0, 0, 50, u"", window.get(), 0, 2);
  other.SetText(999);
  window->OnKeyboardOpen(&other);
  window->OnKeyboardClose(&other);
  EXPECT_EQ(other.GetIntValue(), 999);
  // Still 0 from the last case above, so the foreign box neither took points nor gave any back.
  EXPECT_EQ(window->remainingPotentialPoints, 0);
}

TEST_F(CharacterWindowTest, TheTutorialPointer) {
  auto game = GameScreen::GetInstance();
  auto me = Character::GetInstance();
  auto pointer = DataCenter::GetInstance().tutorialPointer;
  auto window = Own();
  window->SetXY(100, 50);
  const int32_t last = window->GetLastTabIndex();
  // Visibility is cleared before the tick, so a true result means this Update showed the pointer
  // again and not that an earlier one left it on.
  auto pointsAt = [&](int32_t x, int32_t y) {
    pointer->isVisible = false;
    window->Update();
    return pointer->isVisible && pointer->x == x && pointer->y == y;
  };
  auto hidden = [&] {
    pointer->isVisible = false;
    window->Update();
    return !pointer->isVisible;
  };
  // Task 0, step 0: the bag tab, then the cell of item 28 while body slot 1 is empty.
  game->taskId = 0;
  game->idStep = 0;
  AddTemplate(28, 30);
  me->arrItemBag[11] = MakeItem(28);
  // Offsets are taken from the window's corner at (100, 50). Without a disciple the bag is tab 1,
  // so x is 100 + 80 + 55 = 235 and y is 50 + 10 = 60.
  EXPECT_TRUE(pointsAt(100 + 80 * last + 55, 60));
  window->SelectTab(last);
  const auto cell = me->FindBagCellOffset(28);
  // The offset is dereferenced below, so the test stops here if item 28 is not found in the bag.
  ASSERT_TRUE(cell);
  EXPECT_TRUE(pointsAt(100 + (*cell)[0] + 15, 50 + (*cell)[1] + 40));
  // An open popup suppresses the pointer. It is removed again before the next check, so that there
  // only the filled body slot can be the reason.
  window->SetPopup(std::make_shared<Popup>());
  EXPECT_TRUE(hidden());
  window->SetPopup(nullptr);
  me->arrItemBody[1] = MakeItem(WeaponId);
  EXPECT_TRUE(hidden());
  // Task 8, step 10: the first top tab while another is selected.
  game->taskId = 8;
  game->idStep = 10;
  EXPECT_TRUE(pointsAt(160, 60));
  window->SelectTab(0);
  // With the first top tab chosen the target moves inside the window, to 70 right and 120 down
  // from its corner. On the potential side tab, with the add button disabled, it moves again to
  // 286 right and 100 down.
  EXPECT_TRUE(pointsAt(170, 170));
  window->sideTabBar->SelectTab(CharacterWindow::PotentialSideTab);
  window->addStatPointsButton->SetDisabled(true);
  EXPECT_TRUE(pointsAt(386, 150));
  // Other tasks point nowhere.
  game->taskId = 4;
  EXPECT_TRUE(hidden());
}

}  // namespace
}  // namespace Nuvero::Game::Testing
