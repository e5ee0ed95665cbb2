// The disciple window's retained view: which pages and sub-pages show and when they are built,
// the equipment slots, the information rows, the potential and skill pages and the fusion page,
// each read from the window and kept until what it shows changes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/PhanThan.h"
#include "data/Skill.h"
#include "data/SkillTemplate.h"
#include "features/CharacterViewTestSupport.h"
#include "mods/HopTheInfo.h"
#include "mods/ModTexts.h"
#include "mods/TabTroThu.h"
#include "mods/views/UguiTroThuEquipSubPage.h"
#include "mods/views/UguiTroThuHopTheSubPage.h"
#include "mods/views/UguiTroThuInfoSubPage.h"
#include "mods/views/UguiTroThuPotentialSubPage.h"
#include "mods/views/UguiTroThuSkillSubPage.h"
#include "mods/views/UguiTroThuView.h"
#include "ui/Button.h"
#include "ui/OptionList.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "views/UguiItemSlot.h"
#include "views/UguiLabel.h"
#include "views/UguiPanelFrame.h"
#include "views/UguiRichText.h"
#include "views/UguiScrollArea.h"

namespace Nuvero::Game::Testing {
namespace {

using Localization::Caption;

// A fixed starting time, so no result depends on the real clock.
constexpr int64_t Start = 1'700'000'000'000;

// The fixture replaces the clock and fills the shared experience and skill tables that the window
// and its view read. A test makes a disciple, opens a window on the wanted page and passes it to
// ViewOf(), which binds a view and ticks it once. After that it changes the window, the disciple
// or `now` and ticks again. TearDown empties the shared tables and restores the clock, so nothing
// carries over to the next test.
class UguiTroThuViewTest : public CharacterViewTest {
 protected:
  void SetUp() override {
    CharacterViewTest::SetUp();
    // The callback reads `now` through this fixture, so raising the field moves time forward. It
    // also means the source must be replaced before the fixture is destroyed, which TearDown does.
    Utils::SetClockSource({[this] { return now; }, [](int64_t) { return int64_t{0}; }});
    // The fusion state is static and would otherwise carry over from an earlier test.
    HopTheInfo::ResetForTests();
    auto& data = DataCenter::GetInstance();
    // Each entry is the experience needed for that one level, not a running total. The whole table
    // therefore adds up to 1000.
    data.exps = {0, 100, 300, 600};
    auto templ = std::make_shared<SkillTemplate>(1);
    templ->name = u"Chém";
    templ->levelMax = 3;
    templ->idIcon = 1;
    // The null entry fills index 0 so that the template with id 1 sits at index 1.
    data.skillTemplates = {nullptr, templ};
    // Levels 1 and 2 exist as data although the template allows 3; the unlearned skill in the
    // skill page test takes its requirement from level 1.
    for (int8_t level = 1; level <= 2; ++level) data.skills.push_back(MakeSkill(level));
  }
  void TearDown() override {
    auto& data = DataCenter::GetInstance();
    data.exps.clear();
    data.skillTemplates.clear();
    data.skills.clear();
    HopTheInfo::ResetForTests();
    troThuViews.clear();
    Utils::SetClockSource({});
    CharacterViewTest::TearDown();
  }
  // The required level is twice the skill level: 2 for level 1, 4 for level 2 and 0 for level 0,
  // which stands for a skill not yet learned.
  static std::shared_ptr<Skill> MakeSkill(int8_t level) {
    auto skill = std::make_shared<Skill>();
    skill->idTemplate = 1;
    skill->level = level;
    skill->levelNeed = static_cast<int16_t>(level * 2);
    skill->mpUse = 4;
    skill->coolDown = 1500;
    skill->rangeNgang = 60;
    skill->maxTarget = 1;
    return skill;
  }
  // A disciple that wears nothing; named as the player, so the window shows it as the own one.
  static std::shared_ptr<Character> Disciple(int8_t idClass = 1) {
    auto disciple = std::make_shared<Character>();
    disciple->name = Character::GetInstance()->name;
    disciple->idClass = idClass;
    // Level 1 takes 100 of the 250, and the 150 left are half of the 300 in the next entry, so the
    // information page reads level 2 plus 50 percent.
    disciple->exp = 250;
    disciple->infoPhanThan = std::make_shared<PhanThan>();
    return disciple;
  }
  // The window of `disciple` (view-only when `viewed`) on its disciple tab, page `subTab`.
  std::shared_ptr<TabTroThu> Open(const std::shared_ptr<Character>& disciple, int32_t subTab,
                                  bool viewed = false) {
    auto window = Window<TabTroThu>(TabTroThu::TenTab(u"Sasuke", disciple->name), disciple, viewed);
    // Both tabs are chosen before any view exists, so the first Tick() builds the wanted page and
    // no other.
    window->tabs->selectedIndex = TabTroThu::TAB_DE_TU;
    window->navBar1->tabs->selectedIndex = subTab;
    return window;
  }
  // Returns a reference that stays valid because troThuViews owns the view until TearDown; growing
  // the vector moves the pointers, not the views. The window is passed as a plain pointer, so the
  // caller has to hold on to it while it uses the view.
  UguiTroThuView& ViewOf(const std::shared_ptr<TabTroThu>& window) {
    auto view = std::make_shared<UguiTroThuView>();
    view->Show();
    view->BindController(window.get());
    troThuViews.push_back(view);
    view->Tick();
    return *view;
  }
  static UguiTroThuDisciplePage& DisciplePage(UguiTroThuView& view) {
    return static_cast<UguiTroThuDisciplePage&>(*view.Pages()[1]);
  }
  template <typename TPage>
  static TPage& Sub(UguiTroThuView& view, size_t index) {
    // The cast is unchecked: TPage has to match the page at `index`. The order is equipment, info,
    // potential, skills, status, hopThe, as the first test asserts.
    return static_cast<TPage&>(*DisciplePage(view).GetSections().Pages()[index]);
  }
  // The texts of the shown labels of a pool, in order.
  template <typename Pool>
  static std::vector<std::u16string> Texts(Pool& pool) {
    std::vector<std::u16string> texts;
    // Only entries below Count() are in use. The count can fall between ticks, as it does to 0 on
    // the information page, so it is read afresh on each call.
    for (int32_t i = 0; i < pool.Count(); ++i) texts.push_back(pool[static_cast<size_t>(i)]->Text());
    return texts;
  }
  static std::vector<int32_t> Ys(UguiCharacterPool<UguiLabel*>& pool) {
    std::vector<int32_t> ys;
    for (int32_t i = 0; i < pool.Count(); ++i) ys.push_back(pool[static_cast<size_t>(i)]->Y());
    return ys;
  }

  // The time the replaced clock returns; tests raise it to let time pass.
  int64_t now = Start;
  std::vector<std::shared_ptr<UguiTroThuView>> troThuViews;
};

TEST_F(UguiTroThuViewTest, OnlyTheSelectedSubPageShowsAndIsBuiltTheFirstTimeItShows) {
  auto window = Open(Disciple(), TabTroThu::PageEquipment);
  UguiTroThuView& view = ViewOf(window);
  EXPECT_EQ(view.ViewName(), "Nuvero Tro Thu");
  ASSERT_EQ(view.Pages().size(), 2u);
  EXPECT_EQ(view.Pages()[0]->Name(), "bag");
  EXPECT_EQ(view.Pages()[1]->Name(), "disciple");
  EXPECT_TRUE(view.Pages()[1]->IsShown());
  // Held by reference, so the checks after the second Tick() see the new state of the same pages.
  const auto& pages = DisciplePage(view).GetSections().Pages();
  ASSERT_EQ(pages.size(), 6u);
  const char* names[] = {"equipment", "info", "potential", "skills", "status", "hopThe"};
  for (size_t i = 0; i < pages.size(); ++i) {
    EXPECT_EQ(pages[i]->Name(), names[i]);
    EXPECT_EQ(pages[i]->Index(), static_cast<int32_t>(i));
    EXPECT_EQ(pages[i]->IsShown(), i == 0) << names[i];
    EXPECT_EQ(pages[i]->IsBuilt(), i == 0) << names[i];
  }
  EXPECT_TRUE(DisciplePage(view).Panel().Root()->ActiveSelf());

  // The skills page drops the page frame; the page left stays built and is hidden.
  window->navBar1->tabs->selectedIndex = TabTroThu::PageSkills;
  view.Tick();
  EXPECT_FALSE(DisciplePage(view).Panel().Root()->ActiveSelf());
  EXPECT_TRUE(pages[3]->IsShown());
  EXPECT_TRUE(pages[3]->IsBuilt());
  EXPECT_FALSE(pages[0]->IsShown());
  EXPECT_FALSE(Active(pages[0]->Root()));
  EXPECT_TRUE(pages[0]->IsBuilt());
  // Going straight from page 0 to page 3 must not build the pages in between.
  EXPECT_FALSE(pages[1]->IsBuilt());
}

// The skill button is shown by hand first, so finding it hidden at the end proves that the rules
// ran. The Tick() inside ViewOf() leaves it alone; PaintIslands() is the step that applies them,
// and on the information page they hide it.
TEST_F(UguiTroThuViewTest, TheViewRunsTheWindowsButtonRulesEachFrame) {
  auto window = Open(Disciple(), TabTroThu::PageInfo);
  ASSERT_TRUE(window->select_Skill);
  window->select_Skill->SetHidden(false);
  UguiTroThuView& view = ViewOf(window);
  EXPECT_FALSE(window->select_Skill->isHidden);
  view.PaintIslands();
  EXPECT_TRUE(window->select_Skill->isHidden);
}

TEST_F(UguiTroThuViewTest, ADiscipleWithoutWornItemsShowsNineteenNamedSlotsAndTheBook) {
  auto disciple = Disciple();
  // The list is emptied, not filled with null items, so the page must not count on an entry for
  // each slot.
  disciple->arrItemBody.clear();
  auto window = Open(disciple, TabTroThu::PageEquipment);
  UguiTroThuView& view = ViewOf(window);
  auto& page = Sub<UguiTroThuEquipSubPage>(view, 0);
  view.PaintIslands();
  ASSERT_EQ(page.Slots().Used(), 20);
  for (size_t i = 0; i < 20; ++i) {
    const UguiItemSlot& slot = page.Slots().SlotAt(i);
    std::u16string text = slot.EmptyLabel(0)->Text();
    // A slot name may be split over two labels. The second one counts only while it is active, and
    // the two are joined by a space to match the full name.
    if (Active(slot.EmptyLabel(1)->Node())) text += u" " + slot.EmptyLabel(1)->Text();
    EXPECT_EQ(text, i < 19 ? ModTexts::equipSlotNames[i] : u"Sách") << i;
  }
  // The slot places of the window's own painting, for a slot size of 32.
  const std::pair<int32_t, int32_t> places[] = {{18, 10},   {242, 10}, {50, 138},
                                                {210, 106}, {50, 74},  {210, 74}};
  // Paired with `places` by position: slot 0 is at (18, 10) and slot 10 at (50, 138). The places
  // mirror each other, since 18 + 242 and 50 + 210 are both 260, and the inner column lies one
  // slot size of 32 further in.
  const int32_t slotsAt[] = {0, 1, 10, 16, 17, 18};
  for (size_t i = 0; i < std::size(slotsAt); ++i)
    EXPECT_EQ(UguiTroThuEquipSubPage::SlotPosition(slotsAt[i], 32), places[i]) << slotsAt[i];
}

TEST_F(UguiTroThuViewTest, InformationRowsSkipWhatIsOutOfViewAndEndPastTheExperienceTable) {
  auto disciple = Disciple();
  disciple->infoPhanThan->perBonusExp = 10;
  auto window = Open(disciple, TabTroThu::PageInfo);
  UguiTroThuView& view = ViewOf(window);
  auto& page = Sub<UguiTroThuInfoSubPage>(view, 1);
  // A reference to the pool, so the same variable shows the rows after each later Tick().
  auto& labels = page.List().Labels();
  // Stops the test before labels[0] and labels[1] are read from a list that is too short.
  ASSERT_GT(labels.Count(), 3);
  EXPECT_EQ(labels[0]->Text(), ModTexts::troThuInfoLabels[0] + u": 2 + 50,00%");
  EXPECT_EQ(labels[0]->Y(), 6);
  EXPECT_EQ(labels[1]->Y(), 20);
  ASSERT_NE(page.List().ScrollBar(), nullptr);
  EXPECT_TRUE(Active(page.List().ScrollBar()->Root()));
  // Counts formatting work. An equal count after an idle Tick() means the row texts were kept and
  // not built again with the same result.
  const int64_t formatted = page.Formatted();
  view.Tick();
  EXPECT_EQ(page.Formatted(), formatted);

  // Scrolled by three rows: the first row shown is row 2 (a row above the view still counts),
  // still at half the row pitch.
  window->InfoList()->scrollOffset = 3 * window->InfoList()->itemSize;
  view.Tick();
  // A label's place follows its order among the rows shown, not the row number: row 2 now uses
  // labels[0] at 6, where row 0 was before.
  EXPECT_EQ(labels[0]->Y(), 6);
  EXPECT_EQ(labels[1]->Y(), 20);
  EXPECT_NE(labels[0]->Text().find(ModTexts::troThuInfoLabels[2]), std::u16string::npos) << "row 2 first";

  // 0 + 100 + 300 + 600 is 1000, so this experience uses up the whole table and no level is left
  // to show progress in. The page then shows no rows at all, and the scroll bar goes with them.
  disciple->exp = 1000;
  view.Tick();
  EXPECT_EQ(labels.Count(), 0);
  EXPECT_FALSE(Active(page.List().ScrollBar()->Root()));
}

TEST_F(UguiTroThuViewTest, PotentialRowsOfADiscipleWithoutElementAndTheGuideOfTheOwnDisciple) {
  auto disciple = Disciple();
  disciple->idhe = 0;
  auto window = Open(disciple, TabTroThu::PagePotential);
  window->optionTC[10] = 7;
  window->optionTC[11] = 8;
  window->PotentialTabs()->tabs->selectedIndex = UguiTroThuPotentialSubPage::DefenseTab;
  auto list = window->GetPotentialList(UguiTroThuPotentialSubPage::DefenseListIndex);
  // Scrolled before the view exists, so the first Tick() already draws the list from this offset.
  list->scrollOffset = 5 * list->itemSize;
  UguiTroThuView& view = ViewOf(window);
  auto& page = Sub<UguiTroThuPotentialSubPage>(view, 2);
  const auto texts = Texts(page.DefenseList().Labels());
  // Searched by text and not by index, so the test does not fix which label carries the counter.
  EXPECT_NE(std::find(texts.begin(), texts.end(), Caption::increaseElementCounter + u": 7"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), Caption::decreaseElementCounter + u": 8"), texts.end());

  // The guide: the own disciple of a class above 0 only.
  struct Case {
    int8_t idClass;
    bool viewed;
    bool guide;
  };
  for (const Case& c : {Case{1, false, true}, Case{0, false, false}, Case{1, true, false}}) {
    // Each case gets its own window and view, so no guide left from an earlier case can affect the
    // result.
    auto shown = Open(Disciple(c.idClass), TabTroThu::PagePotential, c.viewed);
    shown->pointTiemNang = 3;
    shown->PotentialTabs()->tabs->selectedIndex = UguiTroThuPotentialSubPage::PointsTab;
    UguiTroThuView& v = ViewOf(shown);
    auto& points = Sub<UguiTroThuPotentialSubPage>(v, 2);
    EXPECT_EQ(Active(points.Guide()->Node()), c.guide) << int(c.idClass) << c.viewed;
    // The guide pushes the line with the remaining points down by 21, from 143 to 164. Without it
    // the line moves up and leaves no gap.
    EXPECT_EQ(points.Remaining()->Y(), c.guide ? 164 : 143) << int(c.idClass) << c.viewed;
    EXPECT_EQ(points.Remaining()->Text(), u"Điểm còn: 3" + Caption::pointsSuffix);
  }
}

TEST_F(UguiTroThuViewTest, SkillPageColumnsSelectionAndDescriptions) {
  auto window = Open(Disciple(), TabTroThu::PageSkills);
  // Four skills fit without the second column, so that column and the description area must both
  // stay hidden.
  for (int i = 0; i < 4; ++i) window->skills.push_back(MakeSkill(1));
  UguiTroThuView& view = ViewOf(window);
  auto& page = Sub<UguiTroThuSkillSubPage>(view, 3);
  EXPECT_EQ(page.PrimaryIcons().Count(), 4);
  EXPECT_TRUE(Active(page.Content()));
  EXPECT_FALSE(Active(page.SecondaryArea().Viewport()));
  EXPECT_FALSE(Active(page.InfoArea().Viewport()));

  // Six skills, none chosen: the second column and the prompt.
  window->skills.push_back(MakeSkill(2));
  // Level 0 makes this the unlearned skill. It is added last and so gets index 5, which the final
  // part selects.
  window->skills.push_back(MakeSkill(0));
  // -1 stands for no selection: the prompt takes the place of the description, which must then
  // have no labels.
  window->selectedSkillIndex = -1;
  view.Tick();
  EXPECT_EQ(page.SecondaryIcons().Count(), 5);
  EXPECT_TRUE(Active(page.NoSelection().Root()));
  EXPECT_EQ(page.InfoLabels().Count(), 0);
  ASSERT_FALSE(page.NoSelection().Glyphs().empty());

  // A learned skill below its top level: its cool-down in the shortest form, built once.
  window->selectedSkillIndex = 0;
  view.Tick();
  // The second Tick() changes nothing, so Described() has to stay at 1.
  view.Tick();
  EXPECT_FALSE(Active(page.NoSelection().Root()));
  EXPECT_EQ(page.Described(), 1);
  const auto learned = Texts(page.InfoLabels());
  // The cool-down of 1500 is shown as 1.5, without a trailing zero.
  EXPECT_NE(std::find(learned.begin(), learned.end(),
                      Caption::skillInfoLabels[8] + u"1.5" + Caption::secondsSuffix),
            learned.end());
  const auto ys = Ys(page.InfoLabels());
  // Lines are 13 apart from 10 on: 10, 23, 36. How many there are is left open.
  for (size_t i = 0; i < ys.size(); ++i) EXPECT_EQ(ys[i], 10 + 13 * static_cast<int32_t>(i));

  // An unlearned skill: name, top level, requirement and the two not-learned lines.
  window->selectedSkillIndex = 5;
  view.Tick();
  // The skill's own required level is 0. The 2 shown is that of level 1, the level to be learned
  // next, which is also the level the fourth line names. The 3 is the template's top level.
  const std::vector<std::u16string> unlearned = {
      u"Chém", Caption::skillInfoLabels[4] + u"3", Caption::requiredLevelPrefix + u"2",
      Caption::skillLevelPrefix + u"1" + Caption::notLearnedSuffix, ModTexts::skillStatsShownAfterLearning};
  EXPECT_EQ(Texts(page.InfoLabels()), unlearned);
  EXPECT_EQ(page.Described(), 2);
}

TEST_F(UguiTroThuViewTest, FusionPageLoadingLineTimeTextAndGuidePlace) {
  auto window = Open(Disciple(), TabTroThu::TAB_HOP_THE);
  UguiTroThuView& view = ViewOf(window);
  auto& page = Sub<UguiTroThuHopTheSubPage>(view, 5);
  // SetUp reset the fusion state, so until the fields below are set the page has nothing but its
  // loading line.
  EXPECT_EQ(Texts(page.Lines()), std::vector<std::u16string>{ModTexts::hopTheLoading});

  HopTheInfo::daNhan = true;
  HopTheInfo::moKhoa = true;
  HopTheInfo::bat = true;
  HopTheInfo::cap = 2;
  HopTheInfo::capToiDa = 10;
  HopTheInfo::mienPhiMs = 90'000;
  // 100 of the 90,000 have passed at the first Tick(), leaving 89,900. The next two steps leave
  // 89,500 and 89,100, still within the same second, so the text is kept. The third leaves 88,700,
  // which passes 89,000 and causes exactly one new formatting.
  HopTheInfo::lucNhan = now - 100;
  view.Tick();
  const auto ys = Ys(page.Lines());
  ASSERT_EQ(ys.size(), 6 + ModTexts::hopTheGuideLines.size());
  // Index 6 is the first guide line, right after the six status lines.
  EXPECT_EQ(ys[6], 102);
  const std::u16string first = page.TimeText();
  const int64_t formatted = page.Formatted();
  now += 400;
  view.Tick();
  now += 400;
  view.Tick();
  EXPECT_EQ(page.Formatted(), formatted);
  EXPECT_EQ(page.TimeText(), first);
  now += 400;
  view.Tick();
  EXPECT_EQ(page.Formatted(), formatted + 1);
  EXPECT_NE(page.TimeText(), first);

  // At the top level two status lines fall away, leaving four. The guide has to move up with them,
  // from 102 to 74, which is 14 for each line dropped.
  HopTheInfo::cap = 10;
  view.Tick();
  const auto atTop = Ys(page.Lines());
  ASSERT_EQ(atTop.size(), 4 + ModTexts::hopTheGuideLines.size());
  EXPECT_EQ(atTop[4], 74);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
