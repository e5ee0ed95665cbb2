// The character window's retained view: which pages and sections show for which window, when
// sections are built and refreshed, the pooled view bound to a second window, what the summary
// section shows of titles, tailed beast, pet and aura, and the equipment and display sections.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/TextUtils.h"
#include "data/Caption.h"
#include "data/DanhHieu.h"
#include "data/SkillClan.h"
#include "features/CharacterViewTestSupport.h"
#include "features/items/CharacterWindow.h"
#include "features/items/views/UguiCharacterDisplaySubPage.h"
#include "features/items/views/UguiCharacterEquipSubPage.h"
#include "features/items/views/UguiCharacterSummarySubPage.h"
#include "features/items/views/UguiCharacterView.h"
#include "features/items/views/UguiCharacterViewsRegistration.h"
#include "mods/HopTheInfo.h"
#include "mods/TabTroThu.h"
#include "ui/OptionList.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "views/UguiIcon.h"
#include "views/UguiItemSlot.h"
#include "views/UguiLabel.h"
#include "views/UguiScrollArea.h"
#include "views/ViewTestSupport.h"

namespace Nuvero::Game::Testing::UguiCharacterViewTestFile {
namespace {

using Localization::Caption;

// SetUp registers the three ids below as item templates, so that a test can make worn items from
// them.
constexpr int32_t TailedBeastId = 476;
constexpr int32_t PetId = 30;
constexpr int32_t AuraId = 31;

// The tests put the player's or the window's data in place first, then tick the view by hand and
// read its parts. A later change to that data is looked for after the next Tick, which stands for
// the next frame.
class UguiCharacterViewTest : public CharacterViewTest {
 protected:
  void SetUp() override {
    CharacterViewTest::SetUp();
    // The fusion cell of the main set is expected to show an item with this id, although no test
    // puts one there.
    AddTemplate(HopTheInfo::ITEM_CAM_THUAT, 30);
    AddTemplate(TailedBeastId, 30);
    AddTemplate(PetId, 30);
    auto aura = AddTemplate(AuraId, 30);
    // A range of four frames, 200 to 203. The aura test gives its window another range, so its
    // expected frames tell which of the two was used.
    aura->idMob = 200;
    aura->idChar = 203;
    // Three empty aura slots, so that a test can write to index 0 directly.
    Character::GetInstance()->arrItemHoaQuang.assign(3, nullptr);
  }

  // The cast is unchecked: the section at SummarySideTab has to be the summary section, or every
  // use of the result is undefined.
  static UguiCharacterSummarySubPage& Summary(UguiCharacterView& view) {
    return static_cast<UguiCharacterSummarySubPage&>(Section(view, CharacterWindow::SummarySideTab));
  }
  // The own window on the summary side tab and sub tab `subTab`, shown through a view.
  UguiCharacterView& SummaryOn(const std::shared_ptr<CharacterWindow>& window, int32_t subTab) {
    // Both the side tab and the sub tab are set before the view is fetched, so the single Tick
    // below already refreshes the wanted group. Bar 1 holds the sub tabs of the summary.
    window->sideTabBar->SelectTab(CharacterWindow::SummarySideTab);
    window->subTabBars[1]->tabs->selectedIndex = subTab;
    UguiCharacterView& view = ViewOf(window);
    view.Tick();
    return view;
  }
  // The window on side tab `sideTab`, shown through a view.
  UguiCharacterView& SideTabOn(const std::shared_ptr<CharacterWindow>& window, int32_t sideTab) {
    window->sideTabBar->SelectTab(sideTab);
    UguiCharacterView& view = ViewOf(window);
    view.Tick();
    return view;
  }
  // Serves the main and the backup set, which share one page type. The cast is unchecked, so
  // `sideTab` must be EquipmentSideTab or BackupSideTab.
  static UguiCharacterEquipSubPage& Equip(UguiCharacterView& view, int32_t sideTab) {
    return static_cast<UguiCharacterEquipSubPage&>(Section(view, static_cast<size_t>(sideTab)));
  }
  static UguiCharacterDisplaySubPage& Display(UguiCharacterView& view) {
    return static_cast<UguiCharacterDisplaySubPage&>(Section(view, CharacterWindow::DisplaySideTab));
  }
  // The empty label a slot shows, its two lines joined again.
  static std::u16string EmptyText(const UguiItemSlot& slot) {
    // A slot whose first line is hidden counts as having no label. The second line is read only
    // while it is active, so a one-line label such as "Mắt" comes back without a trailing space,
    // and text left in a hidden line does not count.
    if (!Active(slot.EmptyLabel(0)->Node())) return u"";
    std::u16string text = slot.EmptyLabel(0)->Text();
    if (Active(slot.EmptyLabel(1)->Node())) text += u" " + slot.EmptyLabel(1)->Text();
    return text;
  }
  static std::vector<std::u16string> EmptyTexts(const UguiCharacterSlotList& slots) {
    std::vector<std::u16string> texts;
    // Goes up to Used, not PoolSize: the pool may hold slots from an earlier page that are no
    // longer in use.
    for (int32_t i = 0; i < slots.Used(); ++i)
      texts.push_back(EmptyText(slots.SlotAt(static_cast<size_t>(i))));
    return texts;
  }
};

TEST_F(UguiCharacterViewTest, AViewedCharacterWithoutADiscipleHasACentredFrameAndNoStrip) {
  auto window = Window<CharacterWindow>(Other(), skills);
  UguiCharacterView& view = ViewOf(window);
  view.Tick();
  EXPECT_EQ(view.ViewName(), "Nuvero Character");
  EXPECT_TRUE(view.Frame()->IsVisible());
  EXPECT_EQ(view.Frame()->Title()->Text(), u"Xem thông tin");
  EXPECT_FALSE(view.TabStrip()->IsVisible());
  // The view's pages are numbered apart from the window's top tabs: page 0 is the bag and page 1
  // the information, while the bag is the last top tab and the information is tab 0.
  ASSERT_EQ(view.Pages().size(), 2u);
  EXPECT_EQ(Page(view, 0).Name(), "bag");
  EXPECT_FALSE(Page(view, 0).IsShown());
  EXPECT_TRUE(Page(view, 1).IsShown());
  // The sections under "info", in side-tab order.
  const auto& sections = Info(view).GetSections()->Pages();
  ASSERT_EQ(sections.size(), 7u);
  const char* names[] = {"mainSet", "backupSet", "potential", "skills", "noiTai", "summary", "display"};
  for (size_t i = 0; i < 7; ++i) {
    // A section's index is also its side tab number. The Section helpers rely on this, so a
    // section added or moved here has to keep step with the side tabs.
    EXPECT_EQ(sections[i]->Name(), names[i]);
    EXPECT_EQ(sections[i]->Index(), static_cast<int32_t>(i));
  }
  EXPECT_TRUE(sections[0]->IsShown());
}

TEST_F(UguiCharacterViewTest, TheOwnBagTabShowsOnlyTheBagPageAndKeepsTheSections) {
  auto window = Own();
  UguiCharacterView& view = ViewOf(window);
  view.Tick();
  ASSERT_TRUE(Section(view, 0).IsBuilt());
  EXPECT_TRUE(view.TabStrip()->IsVisible());
  // The bag is the last top tab, whatever the number of tabs before it.
  window->tabs->selectedIndex = window->GetLastTabIndex();
  view.Tick();
  EXPECT_TRUE(Page(view, 0).IsShown());
  EXPECT_FALSE(Page(view, 1).IsShown());
  EXPECT_FALSE(Active(Page(view, 1).Root()));
  // Hiding the information page switches off its root but leaves the section's own state alone.
  // IsShown on a section therefore means chosen within its page, not visible on screen.
  EXPECT_TRUE(Section(view, 0).IsBuilt());
  EXPECT_TRUE(Section(view, 0).IsShown());
  EXPECT_TRUE(view.Frame()->IsVisible());
  EXPECT_EQ(view.Frame()->Title()->Text(), u"");
}

TEST_F(UguiCharacterViewTest, AMiddleTopTabShowsNeitherPageButFrameAndStrip) {
  // With deTu set before the window is made, the last top tab is 2 instead of 1. Index 1 then
  // belongs to neither the information nor the bag, and the view has no page for it.
  Character::GetInstance()->deTu = Other();
  auto window = Own();
  ASSERT_EQ(window->GetLastTabIndex(), 2);
  window->tabs->selectedIndex = 1;
  UguiCharacterView& view = ViewOf(window);
  view.Tick();
  EXPECT_FALSE(Page(view, 0).IsShown());
  EXPECT_FALSE(Page(view, 1).IsShown());
  EXPECT_TRUE(view.Frame()->IsVisible());
  EXPECT_TRUE(view.TabStrip()->IsVisible());
}

TEST_F(UguiCharacterViewTest, ASideTabSwitchBuildsAndRefreshesTheNewSectionInThatFrame) {
  auto window = Own();
  UguiCharacterView& view = ViewOf(window);
  view.Tick();
  // Sections are built when first shown: the tick on the equipment tab has left the summary
  // unbuilt.
  EXPECT_FALSE(Summary(view).IsBuilt());
  window->sideTabBar->SelectTab(CharacterWindow::SummarySideTab);
  // One Tick has to do three things: build the new section, fill it and hide the old one. Were the
  // filling left to the next tick, the section would show one frame without its content.
  view.Tick();
  EXPECT_TRUE(Summary(view).IsBuilt());
  EXPECT_TRUE(Summary(view).IsShown());
  // Refreshed: the titles sub tab chose its group.
  EXPECT_TRUE(Active(Summary(view).Titles()));
  EXPECT_FALSE(Section(view, 0).IsShown());
  EXPECT_FALSE(Active(Section(view, 0).Root()));
  // A side tab outside the seven shows none.
  window->sideTabBar->tabs->selectedIndex = 9;
  // The index was written straight into the tab list, without SelectTab. The view has to take a
  // number with no section as "show none" and not use it to index the seven.
  view.Tick();
  for (const auto& section : Info(view).GetSections()->Pages()) EXPECT_FALSE(section->IsShown());
}

TEST_F(UguiCharacterViewTest, ASecondWindowReusesThePooledViewAndShowsItsOwnFrameAtOnce) {
  // Here UguiViews makes and binds the view itself, which needs the registration.
  UguiCharacterViewsRegistration::Register();
  auto first = Own();
  screen->windowStack.push_back(first);
  UguiViews::Update();
  const auto view = UguiViews::BoundViewOf(first.get());
  ASSERT_NE(view, nullptr);
  screen->CloseWindow(first.get());
  // This update runs after the close and before the second window opens, so the first window's
  // view is back in the pool when the second one asks for a view.
  UguiViews::Update();
  auto second = Window<CharacterWindow>(Other(), skills);
  screen->windowStack.push_back(second);
  UguiViews::Update();
  // The same object must come back. Otherwise the checks below would look at a fresh view and say
  // nothing about what the first window left behind.
  ASSERT_EQ(UguiViews::BoundViewOf(second.get()), view);
  auto& character = static_cast<UguiCharacterView&>(*view);
  // No further tick comes between binding and these checks: the update that binds the view must
  // already have replaced the first window's title and hidden its tab strip.
  EXPECT_EQ(character.Frame()->Title()->Text(), u"Xem thông tin");
  EXPECT_FALSE(character.TabStrip()->IsVisible());
}

TEST_F(UguiCharacterViewTest, ThreeTitlesTakeSixRowsWithTheMarkOnTheSelectedOne) {
  auto& me = *Character::GetInstance();
  // An expiry of -1 means that the title never runs out and gives the text "Vĩnh viễn". The middle
  // title has a real time.
  for (int32_t expiry : {-1, 1700000000, -1}) {
    auto title = std::make_shared<DanhHieu>();
    // The letter comes from the list's size before the push, so from an empty list the names are
    // "Danh A", "Danh B" and "Danh C".
    title->name = u"Danh " + std::u16string(1, static_cast<char16_t>(u'A' + me.danhHieuList.size()));
    title->expireTime = expiry;
    me.danhHieuList.push_back(title);
  }
  me.selectDanhHieu = 1;
  auto window = Own();
  // Two list rows for each title, one for the name and one for the expiry: 3 titles make 6 rows.
  ASSERT_EQ(window->GetListViews(5)[0]->itemCount, 6);
  UguiCharacterView& view = SummaryOn(window, 0);
  auto& rows = Summary(view).TitleRows();
  ASSERT_EQ(rows.Count(), 3);
  for (int32_t i = 0; i < 3; ++i) {
    auto& row = *rows[static_cast<size_t>(i)];
    EXPECT_EQ(row.Name()->Y(), 17 * 2 * i + 8);
    EXPECT_EQ(row.Expiry()->Y(), 17 * 2 * i + 25);
    EXPECT_EQ(Active(row.Mark().Icon()->Node()), i == 1) << i;
  }
  EXPECT_EQ(rows[0]->Expiry()->Text(), u"Hạn sử dụng: Vĩnh viễn");
  // Checked only for not being the permanent text; the wording of the date is left open.
  EXPECT_NE(rows[1]->Expiry()->Text(), u"Hạn sử dụng: Vĩnh viễn");
  EXPECT_FALSE(Active(Summary(view).Beast()));
  EXPECT_FALSE(Active(Summary(view).Notice().Root()));
}

TEST_F(UguiCharacterViewTest, WithoutATailedBeastOnlyTheNoticeShows) {
  auto window = Own();
  UguiCharacterView& view = SummaryOn(window, 1);
  auto& summary = Summary(view);
  // A null NoticeText means that there is no notice. The assertion has to stop the test here,
  // because the next line dereferences the pointer.
  ASSERT_NE(summary.NoticeText(), nullptr);
  EXPECT_EQ(*summary.NoticeText(), u"Chưa có vĩ thú");
  EXPECT_TRUE(Active(summary.Notice().Root()));
  EXPECT_FALSE(Active(summary.Beast()));
  EXPECT_FALSE(Active(summary.Titles()));
  // One glyph for each character, spaces included: 4 + 1 + 2 + 1 + 2 + 1 + 3 = 14 for "Chưa có vĩ
  // thú".
  EXPECT_EQ(summary.Notice().Glyphs().size(), 14u);
}

TEST_F(UguiCharacterViewTest, FourBeastSkillsGiveSixLockedSlotsAndFourIcons) {
  auto& me = *Character::GetInstance();
  auto beast = MakeItem(TailedBeastId);
  beast->expiry = -1;
  // Slot 10 of the worn items is where the summary looks for the tailed beast. With it empty the
  // sub tab shows the notice instead.
  me.arrItemBody[10] = beast;
  auto window = Own();
  // The skills are put into the window after it is made, in place of what it holds, so that there
  // are exactly four.
  window->viThuSkills.clear();
  for (int32_t i = 0; i < 4; ++i) {
    auto skill = std::make_shared<SkillClan>();
    skill->idIcon = 700 + i;
    window->viThuSkills.push_back(skill);
  }
  UguiCharacterView& view = SummaryOn(window, 1);
  auto& summary = Summary(view);
  EXPECT_EQ(summary.NoticeText(), nullptr);
  EXPECT_TRUE(Active(summary.Beast()));
  // The number of slots does not follow the number of skills: four skills still give six slots,
  // and only the icons below count four.
  ASSERT_EQ(summary.BeastSlots().Used(), 6);
  const auto& grid = *window->GetSlotGrids(5)[0];
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(summary.BeastSlots().SlotAt(i).EmptyLabel(1)->Text(), u"mở");
    // The view's positions are the window's units times 4. Slots are 32 units apart, so slot 1
    // lies 128 to the right of slot 0 and slot 5 lies 640.
    EXPECT_EQ(summary.BeastSlots().SlotAt(i).Root()->AnchoredPosition().x,
              static_cast<float>((grid.cx + 32 * static_cast<int32_t>(i)) * 4));
  }
  EXPECT_EQ(summary.BeastIcons().Count(), 4);
  // No description lines: the info area stays hidden.
  EXPECT_FALSE(Active(summary.InfoArea().Viewport()));
}

TEST_F(UguiCharacterViewTest, APetWithoutTickSpeedStepsAFrameATickAndShowsEightSlots) {
  auto& me = *Character::GetInstance();
  me.arrItemPet = {MakeItem(PetId), nullptr, nullptr, nullptr};
  auto window = Own();
  // A speed of 0 must not stop the animation or be used as a divisor: it steps one frame a tick.
  window->tickSpeed = 0;
  window->frameStart = 10;
  window->frameEnd = 13;
  UguiCharacterView& view = SummaryOn(window, 2);
  auto& summary = Summary(view);
  std::vector<int32_t> frames;
  for (int32_t tick = 0; tick < 6; ++tick) {
    DataCenter::GetInstance().gameTick = tick;
    // The frame follows gameTick and not the number of Tick calls, so the tick already made in
    // SummaryOn does not shift the series. The range 10 to 13 includes both ends, four frames, and
    // tick 4 is back at 10.
    view.Tick();
    frames.push_back(summary.Preview().Frame());
  }
  EXPECT_EQ(frames, (std::vector<int32_t>{10, 11, 12, 13, 10, 11}));
  EXPECT_TRUE(summary.PreviewShown());
  EXPECT_EQ(summary.CreatureSlots().Used(), 8);
  EXPECT_EQ(summary.CreatureSlots().SlotAt(1).EmptyLabel(1)->Text(), u"mở");
  // A negative first frame means that there is nothing to draw. The preview goes, but the eight
  // slots stay.
  window->frameStart = -1;
  view.Tick();
  EXPECT_FALSE(summary.PreviewShown());
  EXPECT_FALSE(Active(summary.Preview().Icon()->Node()));
  EXPECT_EQ(summary.CreatureSlots().Used(), 8);
}

TEST_F(UguiCharacterViewTest, AnAuraTemplateWithMobAndCharFramesCyclesThemWithoutOffset) {
  auto& me = *Character::GetInstance();
  me.arrItemHoaQuang[0] = MakeItem(AuraId);
  auto window = Own();
  // This range of 1 to 2 must lose to the template's 200 to 203.
  window->frameStart = 1;
  window->frameEnd = 2;
  window->tickSpeed = 1;
  // Offsets that are not zero, so that the centre checked below would be off by 7 and 9 if the
  // aura used them.
  window->dxPet = 7;
  window->dyPet = 9;
  UguiCharacterView& view = SummaryOn(window, 3);
  auto& summary = Summary(view);
  std::vector<int32_t> frames;
  for (int32_t tick : {0, 4, 5, 10, 15, 19, 20}) {
    DataCenter::GetInstance().gameTick = tick;
    view.Tick();
    frames.push_back(summary.Preview().Frame());
  }
  // Each frame lasts five ticks here: 200 + (tick / 5) % 4. Tick 4 is still 200, tick 19 gives 19
  // / 5 = 3 and so 203, and tick 20 starts again at 200.
  EXPECT_EQ(frames, (std::vector<int32_t>{200, 200, 201, 202, 203, 203, 200}));
  const auto& grid = *window->GetSlotGrids(5)[0];
  // Measured from the first slot grid, 97 to the right and 127 down, with neither dxPet nor dyPet
  // added.
  EXPECT_EQ(summary.Preview().CenterX(), 32 + grid.cx + 65);
  EXPECT_EQ(summary.Preview().CenterY(), 32 + grid.cy + 95);
  ASSERT_EQ(summary.CreatureSlots().Used(), 3);
  EXPECT_EQ(summary.CreatureSlots().SlotAt(1).EmptyLabel(1)->Text(), u"Ứng");
}

TEST_F(UguiCharacterViewTest, LeavingThePetForTheTitlesHidesPreviewSlotsAndIconsInThatFrame) {
  auto& me = *Character::GetInstance();
  me.arrItemPet = {MakeItem(PetId), nullptr, nullptr, nullptr};
  auto window = Own();
  window->frameStart = 10;
  window->frameEnd = 13;
  // Two of the four entries are not zero, and a zero entry takes no icon, so two icons are
  // expected.
  window->skillIcon = {5, 6, 0, 0};
  UguiCharacterView& view = SummaryOn(window, 2);
  auto& summary = Summary(view);
  ASSERT_EQ(summary.CreatureIcons().Count(), 2);
  ASSERT_TRUE(Active(summary.Preview().Icon()->Node()));
  window->subTabBars[1]->tabs->selectedIndex = 0;
  view.Tick();
  EXPECT_FALSE(Active(summary.Preview().Icon()->Node()));
  // Leaving the page returns the slots to the pool without destroying them. Used is then 0, which
  // is why the loops below go over PoolSize and Created: a slot or icon no longer in use could
  // still be active and stay on the screen.
  EXPECT_EQ(summary.CreatureSlots().Used(), 0);
  for (size_t i = 0; i < summary.CreatureSlots().PoolSize(); ++i)
    EXPECT_FALSE(Active(summary.CreatureSlots().SlotAt(i).Root()));
  for (int32_t i = 0; i < summary.CreatureIcons().Created(); ++i)
    EXPECT_FALSE(Active(summary.CreatureIcons()[static_cast<size_t>(i)]->Icon()->Node()));
  EXPECT_TRUE(Active(summary.Titles()));
}

// ---- Equipment and display sections ---------------------------------------------------------------

TEST_F(UguiCharacterViewTest, TheBackupSetHasNoBookAuraEffectFusionOrLinkAndWearsTheBackupItems) {
  auto& me = *Character::GetInstance();
  // One item in each set, at different places, so that a page reading the wrong set would show up
  // in both column checks below.
  me.arrItemBody[0] = MakeItem(PetId);
  me.arrItemBody2[1] = MakeItem(PetId);
  auto window = Own();
  // The window has both cells. Their absence on the backup page is therefore the page's own choice
  // and not a lack in the window.
  ASSERT_NE(window->BookCell(), nullptr);
  ASSERT_NE(window->HopTheCell(), nullptr);
  UguiCharacterView& view = SideTabOn(window, CharacterWindow::EquipmentSideTab);
  for (const int32_t tab : {CharacterWindow::EquipmentSideTab, CharacterWindow::BackupSideTab}) {
    SCOPED_TRACE(tab);
    const bool main = tab == CharacterWindow::EquipmentSideTab;
    window->sideTabBar->SelectTab(tab);
    view.Tick();
    // Painting the preview is a step apart from Tick, and PaintedSet is read after it.
    view.PaintIslands();
    auto& page = Equip(view, tab);
    EXPECT_EQ(page.Name(), main ? "mainSet" : "backupSet");
    EXPECT_EQ(page.IsMainSet(), main);
    const auto labels = EmptyTexts(page.Slots());
    const auto has = [&](const std::u16string& label) {
      return std::find(labels.begin(), labels.end(), label) != labels.end();
    };
    // Book, columns, special row, five cells, then aura, effect and fusion on the main set.
    EXPECT_EQ(page.Slots().Used(), main ? 23 : 19);
    for (const std::u16string label : {u"Sách", u"Aura", u"Hiệu ứng"}) {
      EXPECT_EQ(has(label), main) << TextUtils::ToUtf8(label);
    }
    // The fusion cell shows the disciple hook's item, last.
    const auto& last = page.Slots().SlotAt(static_cast<size_t>(page.Slots().Used() - 1)).GetItem();
    EXPECT_EQ(last != nullptr && last->id == HopTheInfo::ITEM_CAM_THUAT, main);
    // The backup page does not have these labels at all: it returns null and not a hidden label,
    // so callers must test the pointer.
    EXPECT_EQ(page.HopTheLevel() != nullptr, main);
    EXPECT_EQ(page.ViewInfo() != nullptr, main);
    EXPECT_EQ(page.ViewInfoUnderline() != nullptr, main);
    // The set's own items fill the columns: the main set's head band, the backup set's weapon.
    const size_t first = main ? 1 : 0;
    EXPECT_EQ(page.Slots().SlotAt(first).GetItem(), main ? me.arrItemBody[0] : nullptr);
    EXPECT_EQ(page.Slots().SlotAt(first + 5).GetItem(), main ? nullptr : me.arrItemBody2[1]);
    // Compares addresses: the preview must have painted this very list, not one with equal
    // contents.
    EXPECT_EQ(page.Preview().PaintedSet(), main ? &me.arrItemBody : &me.arrItemBody2);
    if (main) {
      EXPECT_EQ(page.ViewInfo()->Text(), u"Xem thông tin");
    }
  }
}

TEST_F(UguiCharacterViewTest, TheFusionLevelShowsWhenLevelledOrActiveInItsColourBesideTheCell) {
  // `text` may be null only where `shown` is false. The loop leaves such a case before it builds a
  // string from it.
  struct Case {
    int32_t level;
    bool active;
    bool shown;
    const char16_t* text;
    int32_t color;
  };
  // Active decides the colour whatever the level, and a level above 0 is enough to show the label.
  // The hidden case stands between shown ones, so the label must also come back after being
  // switched off.
  const Case cases[] = {{0, true, true, u"C0", static_cast<int32_t>(0xFF00FF00u)},
                        {3, false, true, u"C3", static_cast<int32_t>(0xFFFFF600u)},
                        {0, false, false, nullptr, 0},
                        {12, true, true, u"C12", static_cast<int32_t>(0xFF00FF00u)}};
  auto& me = *Character::GetInstance();
  auto window = Own();
  UguiCharacterView& view = SideTabOn(window, CharacterWindow::EquipmentSideTab);
  // Fetched once and used for all cases: the page changes this label in place and does not make a
  // new one.
  UguiLabel* label = Equip(view, 0).HopTheLevel();
  ASSERT_NE(label, nullptr);
  const GridView& cell = *window->HopTheCell();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    me.hopTheLevel = c.level;
    me.hopTheActive = c.active;
    view.Tick();
    EXPECT_EQ(Active(label->Node()), c.shown);
    if (!c.shown) continue;
    EXPECT_EQ(label->Text(), std::u16string(c.text));
    EXPECT_EQ(label->Color(), c.color);
    EXPECT_EQ(label->X(), cell.cx + 30);
    EXPECT_EQ(label->Y(), cell.cy + 4);
    EXPECT_EQ(label->Align(), 1);
  }
}

TEST_F(UguiCharacterViewTest, ATwelveItemSetFillsTheFirstTwoSpecialSlotsAndLeavesTheRestLabelled) {
  auto& me = *Character::GetInstance();
  me.arrItemBody.clear();
  // Shorter than the usual 19 places. Items 0 to 9 fill the two columns and 10 and 11 the first
  // two special slots; for the places past the end the page must show empty slots and not read
  // beyond the list.
  for (int32_t i = 0; i < 12; ++i) me.arrItemBody.push_back(MakeItem(PetId));
  auto window = Own();
  UguiCharacterView& view = SideTabOn(window, CharacterWindow::EquipmentSideTab);
  const auto& slots = Equip(view, 0).Slots();
  ASSERT_EQ(slots.Used(), 23);
  // After the book and the two columns: the special row, then the five single cells.
  const auto special = [&](size_t i) -> const UguiItemSlot& { return slots.SlotAt(11 + i); };
  EXPECT_EQ(special(0).GetItem(), me.arrItemBody[10]);
  EXPECT_EQ(special(1).GetItem(), me.arrItemBody[11]);
  // Labels of special slots 2 to 8: the last two of the row of four, then the five single cells.
  // Entry `i - 2` belongs to slot `i`.
  const char16_t* emptyLabels[] = {u"Áo choàng",  u"Bùa nổ", u"Cải trang", u"Tanto",
                                   u"Thời trang", u"Mắt",    u"Cánh"};
  for (size_t i = 2; i < 9; ++i) {
    EXPECT_EQ(special(i).GetItem(), nullptr) << i;
    EXPECT_EQ(EmptyText(special(i)), std::u16string(emptyLabels[i - 2])) << i;
  }
  const auto& grids = window->GetSlotGrids(0);
  // The special row is one grid, so its second slot lies 32 units right of the grid's start. The
  // single cells have grids of their own, and special slot 6 sits exactly at the start of grid 6.
  EXPECT_EQ(special(1).Root()->AnchoredPosition().x, static_cast<float>((grids[2]->cx + 32) * 4));
  EXPECT_EQ(special(6).Root()->AnchoredPosition().x, static_cast<float>(grids[6]->cx * 4));
}

TEST_F(UguiCharacterViewTest, TheDisplayOptionsTickHiddenPartsOverTheSelectedRowsHighlight) {
  auto& me = *Character::GetInstance();
  // The mask hides option 0 while row 2 is selected, so the tick and the highlight fall on
  // different rows and cannot be mistaken for each other.
  me.selectCaiTrang = CharacterWindow::DisplayOptionMask(0);
  auto window = Own();
  window->GetListViews(CharacterWindow::DisplaySideTab)[0]->selectedIndex = 2;
  UguiCharacterView& view = SideTabOn(window, CharacterWindow::DisplaySideTab);
  auto& page = Display(view);
  auto& rows = page.Rows();
  // Rows 0 to 8 lie within the list's pixel rows; 9 and 10 are below it.
  ASSERT_EQ(rows.Count(), 9);
  for (int32_t i = 0; i < rows.Count(); ++i) {
    SCOPED_TRACE(i);
    auto& row = *rows[static_cast<size_t>(i)];
    EXPECT_EQ(page.RowOption(i), i);
    EXPECT_EQ(row.Label()->Text(), Caption::hideOptions[static_cast<size_t>(i)]);
    EXPECT_EQ(row.CheckShown(), i == 0);
    EXPECT_EQ(Active(row.Check().Icon()->Node()), i == 0);
    EXPECT_EQ(row.HighlightShown(), i == 2);
    EXPECT_EQ(Active(row.Highlight().Icon()->Node()), i == 2);
    // Rows are 25 units apart, scaled by 4, and y grows upwards: row 3 is at -300.
    EXPECT_EQ(row.Group()->AnchoredPosition().y, static_cast<float>(-25 * i * 4));
    EXPECT_EQ(row.Label()->Y(), 12);
  }
  EXPECT_EQ(rows[0]->Label()->Text(), u"Ẩn Cánh");
  // The highlight lies beneath the box and the label.
  auto& selected = *rows[2];
  // Siblings are drawn in index order, so the lower index lies underneath. A highlight placed
  // later would cover the box and the label.
  EXPECT_LT(selected.Highlight().Icon()->Node()->SiblingIndex(),
            selected.Box().Icon()->Node()->SiblingIndex());
  EXPECT_LT(selected.Highlight().Icon()->Node()->SiblingIndex(), selected.Label()->Node()->SiblingIndex());
  // Another part hidden and the selection moved: the rows follow in the next frame.
  me.selectCaiTrang = CharacterWindow::DisplayOptionMask(3);
  window->GetListViews(CharacterWindow::DisplaySideTab)[0]->selectedIndex = 0;
  view.Tick();
  EXPECT_FALSE(rows[0]->CheckShown());
  EXPECT_TRUE(rows[3]->CheckShown());
  EXPECT_TRUE(rows[0]->HighlightShown());
  EXPECT_FALSE(Active(rows[2]->Highlight().Icon()->Node()));
}

TEST_F(UguiCharacterViewTest, TheBodyAlternatesPoseFramesEveryEightTicksOnBothBodyPages) {
  auto window = Own();
  UguiCharacterView& view = SideTabOn(window, CharacterWindow::EquipmentSideTab);
  for (const int32_t tab : {CharacterWindow::EquipmentSideTab, CharacterWindow::DisplaySideTab}) {
    SCOPED_TRACE(tab);
    window->sideTabBar->SelectTab(tab);
    view.Tick();
    // The equipment and display pages have a preview each, so it is fetched again after the
    // switch.
    auto& preview =
        tab == CharacterWindow::DisplaySideTab ? Display(view).Preview() : Equip(view, tab).Preview();
    std::vector<int32_t> frames;
    for (const int32_t tick : {0, 7, 8, 15, 16, 23, 24, 800, 808}) {
      DataCenter::GetInstance().gameTick = tick;
      view.Tick();
      view.PaintIslands();
      frames.push_back(preview.PoseFrame());
    }
    // The pose is (tick / 8) % 2: ticks 0 to 7 give 0, 8 to 15 give 1, and 808 / 8 = 101 is odd
    // and gives 1. The large ticks show that the rhythm holds far from the start.
    EXPECT_EQ(frames, (std::vector<int32_t>{0, 0, 1, 1, 0, 0, 1, 0, 1}));
    // The display page has no set of its own and paints the main one.
    EXPECT_EQ(preview.PaintedSet(), &Character::GetInstance()->arrItemBody);
  }
}

}  // namespace
}  // namespace Nuvero::Game::Testing::UguiCharacterViewTestFile
