// The skill and inner-power sections of the character view: the hidden-information notice, the
// level texts of the skill rows, the outline of the described skill, and the own inner-power panel
// with its arrows, current slot, description and price bands.
#include <gtest/gtest.h>

#include "data/Caption.h"
#include "data/DanhHieu.h"
#include "data/Skill.h"
#include "data/SkillTemplate.h"
#include "features/CharacterViewTestSupport.h"
#include "features/items/CharacterWindow.h"
#include "features/items/SkillInfoPopup.h"
#include "features/items/views/UguiCharacterNoiTaiSubPage.h"
#include "features/items/views/UguiCharacterSkillSubPage.h"
#include "features/items/views/UguiCharacterView.h"
#include "render/GameFont.h"
#include "render/UguiGlyphText.h"
#include "ui/CheckBox.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "views/UguiIcon.h"
#include "views/UguiLabel.h"
#include "views/UguiPanelFrame.h"
#include "views/UguiPendingElements.h"
#include "views/UguiRichText.h"
#include "views/UguiScrollArea.h"
#include "views/UguiShapes.h"
#include "views/ViewTestSupport.h"

namespace Nuvero::Game::Testing {
namespace {

// Opens a window for the own or another character on the skill or inner-power side tab and reads
// the page's nodes after a frame. OpenOn does the setup and the first frame; tests then change the
// window or the slots held by GameScreen and call view->Tick() before they look again. Pool rows
// are counted by what the last frame handed out, and Rebuilds() and DetailWraps() show whether a
// steady frame repeated work.
constexpr int32_t Yellow = static_cast<int32_t>(0xFFFFF600u);
constexpr int32_t White = -1;

class UguiCharacterSkillPagesTest : public CharacterViewTest {
 protected:
  // Templates sit in the table at their own id, so it has four places with 0 left null, and the
  // names end in B, C and D for ids 1 to 3. An id such as 9 lies past the table and gives a skill
  // without a template.
  void SetUp() override {
    CharacterViewTest::SetUp();
    auto& templates = DataCenter::GetInstance().skillTemplates;
    templates.assign(4, nullptr);
    for (int16_t id = 1; id <= 3; ++id) {
      auto templ = std::make_shared<SkillTemplate>(id);
      templ->name = u"Chiêu " + std::u16string(1, static_cast<char16_t>(u'A' + id));
      templ->levelMax = 5;
      templ->idIcon = static_cast<int16_t>(600 + id);
      templates[static_cast<size_t>(id)] = templ;
    }
  }
  // `view` does not own what it points to, so it is dropped before the base tears down. The
  // templates live in the shared DataCenter and would reach the next test if they stayed.
  void TearDown() override {
    view = nullptr;
    CharacterViewTest::TearDown();
    DataCenter::GetInstance().skillTemplates.clear();
  }

  static std::shared_ptr<Skill> MakeSkill(int16_t templateId, int8_t level) {
    auto skill = std::make_shared<Skill>();
    skill->idTemplate = templateId;
    skill->level = level;
    return skill;
  }
  // The prices come in the order gold, locked silver, locked gold, which differs from the order in
  // which the page shows them. A price of 0 gets no band.
  static std::shared_ptr<NoiTaiSlot> Slot(bool opened, const std::u16string& name, int64_t gold,
                                          int64_t lockedSilver, int64_t lockedGold,
                                          const std::u16string& detail = u"Tăng sát thương") {
    return std::make_shared<NoiTaiSlot>(opened, 9, name, detail, gold, lockedSilver, lockedGold);
  }
  // The window of `shown` on side tab `sideTab`, shown through a view after one frame.
  std::shared_ptr<CharacterWindow> OpenOn(const std::shared_ptr<Character>& shown, int32_t sideTab) {
    // The side tab is chosen before the first frame. `view` then points to the newest view, and
    // Section, SkillPage and NoiTaiPage read through it, so this has to be called before them.
    auto window = Window<CharacterWindow>(shown, skills);
    window->sideTabBar->SelectTab(sideTab);
    view = &ViewOf(window);
    view->Tick();
    return window;
  }
  UguiCharacterSubPage<CharacterWindow>& Section(size_t index) const {
    return CharacterViewTest::Section(*view, index);
  }
  UguiCharacterSkillSubPage& SkillPage() const {
    return static_cast<UguiCharacterSkillSubPage&>(Section(CharacterWindow::SkillSideTab));
  }
  UguiCharacterNoiTaiSubPage& NoiTaiPage() const {
    return static_cast<UguiCharacterNoiTaiSubPage&>(Section(CharacterWindow::NoiTaiSideTab));
  }
  static bool Shown(const UguiLabel* label) { return label->Node()->ActiveSelf(); }
  // The slots belong to the shared GameScreen, not to the window, so a replaced list shows at the
  // next frame without opening the window again.
  static void UseSlots(GameScreen::List<NoiTaiSlot> slots) {
    GameScreen::GetInstance()->arrNoiTaiSlot = std::move(slots);
  }

  UguiCharacterView* view = nullptr;
};

TEST_F(UguiCharacterSkillPagesTest, OnlyAViewedCharacterWithTheBoxCheckedHidesItsSkillsAndInnerPowers) {
  struct Case {
    bool own;
    bool checked;
    bool hidden;
  };
  // The four combinations show that the box works for another character's sheet alone; on the own
  // sheet it hides nothing, checked or not.
  for (const Case c : {Case{true, true, false}, Case{true, false, false}, Case{false, false, false},
                       Case{false, true, true}}) {
    SCOPED_TRACE(testing::Message() << "own " << c.own << " checked " << c.checked);
    skills = {MakeSkill(1, 2)};
    auto shown = c.own ? Character::GetInstance() : Other();
    shown->arrNoiTai = {std::make_shared<NoiTai>(1, 5, u"Hỏa Tâm", u"Tăng 5% sát thương hệ Hỏa")};
    auto window = OpenOn(shown, CharacterWindow::SkillSideTab);
    window->hideInfoCheckBox->isChecked = c.checked;
    view->Tick();
    auto& page = SkillPage();
    EXPECT_EQ(Shown(page.HiddenText()), c.hidden);
    EXPECT_EQ(Active(page.Points()->Root()), !c.hidden);
    EXPECT_EQ(Active(page.ListArea().Viewport()), !c.hidden);
    if (c.hidden) {
      EXPECT_EQ(page.HiddenText()->Text(), u"Thông tin chiêu thức đã bị ẩn");
      EXPECT_EQ(page.HiddenText()->X(), window->sideTabBar->GetRight() + 15);
      EXPECT_EQ(page.HiddenText()->Y(), window->sideTabBar->cy + 25);
    } else {
      EXPECT_EQ(page.Rows().Count(), 1);
    }

    // The inner-power side tab: the viewed character's list panel holds the same notice.
    window->sideTabBar->SelectTab(CharacterWindow::NoiTaiSideTab);
    view->Tick();
    auto& noiTai = NoiTaiPage();
    // The own sheet shows the unlock panel and another character's the list, so the notice and the
    // list are checked in the second case alone.
    EXPECT_EQ(Active(noiTai.Unlock()), c.own);
    EXPECT_EQ(Active(noiTai.Others()), !c.own);
    if (!c.own) {
      EXPECT_EQ(Shown(noiTai.HiddenText()), c.hidden);
      EXPECT_EQ(Active(noiTai.ListArea().Viewport()), !c.hidden);
      if (c.hidden) {
        EXPECT_EQ(noiTai.HiddenText()->Text(), u"Thông tin chiêu thức đã bị ẩn");
      } else {
        ASSERT_EQ(noiTai.Rows().Count(), 1);
        EXPECT_EQ(noiTai.Rows()[0]->Name()->Text(), u"Hỏa Tâm");
        EXPECT_EQ(noiTai.Rows()[0]->Detail()->Text(), u"Tăng 5% sát thương hệ Hỏa");
      }
    }
    // The next round builds a window and a view of its own, so the old ones are dropped by hand
    // here, and `view` is cleared because its target went with `views`.
    screen->windowStack.clear();
    views.clear();
    view = nullptr;
    ViewResets::Run();
  }
}

TEST_F(UguiCharacterSkillPagesTest, ASkillAtItsMaximumReadsSoInYellowTheOthersTheirLevelInWhite) {
  // Level 5 equals levelMax and counts as the maximum; level 0 is an ordinary level and is still
  // written as a number.
  skills = {MakeSkill(1, 5), MakeSkill(2, 3), MakeSkill(3, 0)};
  auto window = OpenOn(Character::GetInstance(), CharacterWindow::SkillSideTab);
  window->skillPoints = 5;
  view->Tick();
  auto& page = SkillPage();
  ASSERT_EQ(page.Rows().Count(), 3);
  const struct {
    const char16_t* detail;
    int32_t color;
  } expected[] = {{u"Đã đạt cấp tối đa", Yellow}, {u"Cấp hiện tại: 3", White}, {u"Cấp hiện tại: 0", White}};
  // The colour is read from the glyph element itself, so pending elements are flushed before it.
  UguiPendingElements::Flush();
  for (size_t i = 0; i < 3; ++i) {
    const auto& row = *page.Rows()[i];
    EXPECT_EQ(row.Detail()->Text(), expected[i].detail) << i;
    // Yellow has no blue, white all of it.
    EXPECT_FLOAT_EQ(row.Detail()->Glyphs()->GetColor().b, expected[i].color == White ? 1.0f : 0.0f) << i;
    EXPECT_EQ(row.Name()->Text(), DataCenter::GetInstance().skillTemplates[i + 1]->name);
    // Rows are 26 apart and lower rows have a smaller y, scaled by the zoom: row 2 is at -52 times
    // the zoom.
    EXPECT_FLOAT_EQ(row.Group()->AnchoredPosition().y, -26.0f * static_cast<float>(i) * UguiDraw::Zoom());
  }
  EXPECT_EQ(page.Points()->Text(), u"Điểm còn: 5 điểm");
  EXPECT_EQ(page.Points()->Argb(), static_cast<int32_t>(0xFFFFE6A8u));
  EXPECT_EQ(page.Points()->X(), window->sideTabBar->GetRight() + 8);
  EXPECT_EQ(page.Points()->Y(), window->GetContentTop() + window->GetContentHeight() - 16);
  // Steady frames format nothing again.
  const int32_t rebuilds = page.Points()->Rebuilds();
  view->Tick();
  view->Tick();
  EXPECT_EQ(page.Points()->Rebuilds(), rebuilds);
  window->skillPoints = 4;
  view->Tick();
  EXPECT_EQ(page.Points()->Text(), u"Điểm còn: 4 điểm");
}

TEST_F(UguiCharacterSkillPagesTest, OnlyShownListRowsAreHandedOutAndAnUnknownSkillKeepsItsFrameAlone) {
  // Twenty skills: the second has no template, the third is an empty place.
  for (int16_t i = 0; i < 20; ++i) skills.push_back(i == 2 ? nullptr : MakeSkill(i == 1 ? 9 : 1, 1));
  auto window = OpenOn(Character::GetInstance(), CharacterWindow::SkillSideTab);
  auto& list = *window->GetListViews(CharacterWindow::SkillSideTab)[0];
  int32_t shown = 0;
  // Row i starts at pixel 26 * i. Entry 2 is left out because it is null, but it still takes up
  // its 26 pixels in the list.
  for (int32_t i = 0; i < 20; ++i) shown += i != 2 && list.IsPixelVisible(26 * i) ? 1 : 0;
  ASSERT_LT(shown, 19);
  auto& rows = SkillPage().Rows();
  EXPECT_EQ(rows.Count(), shown);
  // Entry 1 has id 9, past the template table, so its name, level text and icon stay empty while
  // the frame is still drawn.
  auto& unknown = *rows[1];
  EXPECT_EQ(unknown.Name()->Text(), u"");
  EXPECT_EQ(unknown.Detail()->Text(), u"");
  EXPECT_FALSE(Active(unknown.Icon().Icon()->Node()));
  EXPECT_TRUE(Active(unknown.Frame()->Root()));
  // Row 2 shows skill 3: the empty place takes no row.
  EXPECT_FLOAT_EQ(rows[2]->Group()->AnchoredPosition().y, -26.0f * 3 * UguiDraw::Zoom());
  EXPECT_TRUE(Active(rows[2]->Icon().Icon()->Node()));
  // Scrolled to the end, the pool hands out the rows of the last entries only.
  list.scrollOffset = 26 * 14;
  view->Tick();
  int32_t shownAtEnd = 0;
  for (int32_t i = 0; i < 20; ++i) shownAtEnd += i != 2 && list.IsPixelVisible(26 * i) ? 1 : 0;
  EXPECT_EQ(rows.Count(), shownAtEnd);
  // This pool row held the unknown skill before the scroll, so its name has to be written anew for
  // the entry it now shows.
  EXPECT_EQ(rows[1]->Name()->Text(), DataCenter::GetInstance().skillTemplates[1]->name);
}

TEST_F(UguiCharacterSkillPagesTest, TheOutlineFollowsTheDescribedSkillWhileItsPopupIsOpen) {
  skills = {MakeSkill(1, 1), MakeSkill(2, 1), MakeSkill(3, 1)};
  auto window = OpenOn(Character::GetInstance(), CharacterWindow::SkillSideTab);
  auto& outline = SkillPage().Selection();
  EXPECT_FALSE(Active(outline.Root()));
  window->selectedSkillIndex = 1;
  window->popup = std::make_shared<SkillInfoPopup>(0, 0, 220, window.get(), u"Chiêu", true, true, true);
  view->Tick();
  EXPECT_TRUE(Active(outline.Root()));
  const float zoom = static_cast<float>(UguiDraw::Zoom());
  EXPECT_FLOAT_EQ(outline.Root()->AnchoredPosition().y, -26.0f * zoom);
  // The popup stays open while the index moves, so the outline follows the index and not the
  // opening of the popup: from 26 down to 52.
  window->selectedSkillIndex = 2;
  view->Tick();
  EXPECT_FLOAT_EQ(outline.Root()->AnchoredPosition().y, -52.0f * zoom);
  // The selected row is framed as such.
  EXPECT_EQ(SkillPage().Rows()[2]->Frame()->Fill()->Node()->ActiveSelf(), true);
  window->popup.reset();
  view->Tick();
  EXPECT_FALSE(Active(outline.Root()));
}

TEST_F(UguiCharacterSkillPagesTest, TheArrowsShowForMoreThanOneSlotAndAPageBeyondShowsTheLast) {
  struct Case {
    size_t slots;
    int32_t page;
    bool arrows;
    const char16_t* name;
  };
  auto window = OpenOn(Character::GetInstance(), CharacterWindow::NoiTaiSideTab);
  auto& page = NoiTaiPage();
  // With three slots, page 5 is past the end and shows slot 2, the last, while noiTaiPage itself
  // stays 5. One slot leaves nothing to page through, so the arrows hide.
  for (const Case c : {Case{1, 0, false, u"Ô 0"}, Case{3, 5, true, u"Ô 2"}, Case{3, 1, true, u"Ô 1"},
                       Case{2, 0, true, u"Ô 0"}}) {
    SCOPED_TRACE(testing::Message() << c.slots << " slots, page " << c.page);
    GameScreen::List<NoiTaiSlot> slots;
    for (size_t i = 0; i < c.slots; ++i)
      slots.push_back(Slot(true, u"Ô " + std::u16string(1, static_cast<char16_t>(u'0' + i)), 1000, 0, 0));
    UseSlots(slots);
    window->noiTaiPage = c.page;
    view->Tick();
    EXPECT_EQ(Active(page.PreviousArrow().Icon()->Node()), c.arrows);
    EXPECT_EQ(Active(page.NextArrow().Icon()->Node()), c.arrows);
    EXPECT_EQ(page.SlotName()->Text(), c.name);
    // The view only reads the window.
    EXPECT_EQ(window->noiTaiPage, c.page);
  }
  EXPECT_EQ(UguiCharacterNoiTaiSubPage::CurrentSlot(*window, {}), nullptr);
}

TEST_F(UguiCharacterSkillPagesTest, AClosedSlotShowsTheMarkAndTheEmptyNameWithoutDescriptionButWithBands) {
  // A closed slot still has prices, here 1000 gold, 500000 locked silver and 200 locked gold, so
  // its bands show although its description does not.
  UseSlots({Slot(false, u"", 1000, 500000, 200)});
  auto window = OpenOn(Character::GetInstance(), CharacterWindow::NoiTaiSideTab);
  auto& page = NoiTaiPage();
  EXPECT_TRUE(Active(page.SlotGroup()));
  EXPECT_FALSE(Shown(page.NoData()));
  EXPECT_TRUE(Shown(page.LockedMark()));
  EXPECT_EQ(page.LockedMark()->Text(), u"???");
  EXPECT_FALSE(Active(page.SlotIcon().Icon()->Node()));
  EXPECT_EQ(page.SlotName()->Text(), u"[Chưa có nội tại]");
  EXPECT_FALSE(Shown(page.DetailLine(0)));
  EXPECT_FALSE(Shown(page.DetailLine(1)));
  // Three prices: locked silver first, then gold, then locked gold, 23 apart from T + 92.
  const int32_t top = window->GetContentTop();
  const struct {
    const char16_t* price;
    const char16_t* currency;
  } expected[] = {{u"500.000", u"Bạc Khóa"}, {u"1.000", u"Vàng"}, {u"200", u"Vàng Khóa"}};
  for (size_t i = 0; i < 3; ++i) {
    auto& band = page.Band(i);
    EXPECT_TRUE(Active(band.Group())) << i;
    EXPECT_EQ(band.Price()->Text(), expected[i].price);
    EXPECT_EQ(band.Currency()->Text(), expected[i].currency);
    EXPECT_EQ(band.Price()->Y(), top + 92 + 23 * static_cast<int32_t>(i) + 10);
  }
  // Opened, the slot shows its icon instead of the mark.
  UseSlots({Slot(true, u"Hỏa Tâm", 1000, 0, 0)});
  view->Tick();
  EXPECT_FALSE(Shown(page.LockedMark()));
  EXPECT_TRUE(Active(page.SlotIcon().Icon()->Node()));
  EXPECT_TRUE(Shown(page.DetailLine(0)));
}

TEST_F(UguiCharacterSkillPagesTest, GoldAndLockedGoldOnlyGiveTwoBandsGoldFirst) {
  UseSlots({Slot(true, u"Hỏa Tâm", 2000, 0, 30)});
  auto window = OpenOn(Character::GetInstance(), CharacterWindow::NoiTaiSideTab);
  auto& page = NoiTaiPage();
  // The page keeps three bands; with two prices the third is hidden, not removed.
  ASSERT_EQ(page.BandCount(), 3u);
  EXPECT_EQ(page.Band(0).Currency()->Text(), u"Vàng");
  EXPECT_EQ(page.Band(0).Price()->Text(), u"2.000");
  EXPECT_EQ(page.Band(1).Currency()->Text(), u"Vàng Khóa");
  EXPECT_EQ(page.Band(1).Price()->Text(), u"30");
  EXPECT_FALSE(Active(page.Band(2).Group()));
  const int32_t top = window->GetContentTop();
  EXPECT_EQ(page.Band(0).Price()->Y(), window->GetNoiTaiBandY(2, 0) + 10);
  // Two bands take 46 of the 69 pixels that three would take. Half of the 23 left over, cut to 11,
  // moves this band down, so its text is at top + 92 + 23 + 11 + 10 = top + 136.
  EXPECT_EQ(page.Band(1).Price()->Y(), top + 92 + 23 + (69 - 46) / 2 + 10);
  // Centred on the panel's column, as the window's band regions are.
  const int32_t a = window->sideTabBar->GetRight();
  const int32_t centerX = a + (window->width - a - 16) / 2 + 8;
  EXPECT_EQ(page.Band(0).Price()->X(), centerX - 90);
  EXPECT_EQ(page.Band(0).Currency()->X(), centerX + 90);
}

TEST_F(UguiCharacterSkillPagesTest, ADescriptionOfThreeWrappedLinesShowsTwoAndIsWrappedOnce) {
  std::u16string detail;
  auto window = OpenOn(Character::GetInstance(), CharacterWindow::NoiTaiSideTab);
  const int32_t a = window->sideTabBar->GetRight();
  // The width has to match the one the page wraps at, or the lines compared below would differ. It
  // depends on the window, which is why the window is opened before the slot is made.
  const int32_t width = window->width - a - 16 - 24;
  // Words until the text wraps to three lines at the page's width.
  while (GameFont::WrapTextToArray(GameFont::regular, detail, width).size() < 3)
    detail += u"Tăng sát thương ";
  const auto lines = GameFont::WrapTextToArray(GameFont::regular, detail, width);
  // The loop adds a short phrase per round, so the text should stop at exactly three lines and not
  // jump past them.
  ASSERT_EQ(lines.size(), 3u);
  UseSlots({Slot(true, u"Hỏa Tâm", 1000, 0, 0, detail)});
  view->Tick();
  auto& page = NoiTaiPage();
  const int32_t top = window->GetContentTop();
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_TRUE(Shown(page.DetailLine(i)));
    EXPECT_EQ(page.DetailLine(i)->Text(), lines[i]);
    // The third line has no label of its own: the two shown sit at 72 and 83 below the content
    // top.
    EXPECT_EQ(page.DetailLine(i)->Y(), top + 72 + 11 * static_cast<int32_t>(i));
  }
  EXPECT_EQ(page.DetailWraps(), 1);
  view->Tick();
  view->Tick();
  EXPECT_EQ(page.DetailWraps(), 1);
  // A new slot object with the same text keeps the lines; another text wraps again.
  UseSlots({Slot(true, u"Hỏa Tâm", 1000, 0, 0, detail)});
  view->Tick();
  EXPECT_EQ(page.DetailWraps(), 1);
  UseSlots({Slot(true, u"Hỏa Tâm", 1000, 0, 0, u"Ngắn")});
  view->Tick();
  EXPECT_EQ(page.DetailWraps(), 2);
  EXPECT_TRUE(Shown(page.DetailLine(0)));
  EXPECT_FALSE(Shown(page.DetailLine(1)));
}

TEST_F(UguiCharacterSkillPagesTest, WithoutSlotsOnlyTheNoDataTextTheLinksAndTheWarningShow) {
  // An empty list also clears slots that another test may have left in the shared GameScreen.
  UseSlots({});
  auto window = OpenOn(Character::GetInstance(), CharacterWindow::NoiTaiSideTab);
  auto& page = NoiTaiPage();
  EXPECT_TRUE(Shown(page.NoData()));
  EXPECT_EQ(page.NoData()->Text(), u"Máy chủ chưa gửi dữ liệu nội tại.");
  EXPECT_EQ(page.NoData()->Y(), window->GetContentTop() + 70);
  EXPECT_FALSE(Active(page.SlotGroup()));
  EXPECT_FALSE(Active(page.PreviousArrow().Icon()->Node()));
  EXPECT_EQ(page.GuideLink()->Text(), u"Hướng dẫn");
  EXPECT_EQ(page.ListLink()->Text(), u"D sách nội tại");
  EXPECT_EQ(page.ListLink()->X(), window->width - 9);
  // The expected lines are taken from the window, so the test does not depend on where the font
  // breaks them; the second label shows when there is more than one.
  const auto& warning = window->GetNoiTaiWarningLines();
  ASSERT_FALSE(warning.empty());
  EXPECT_EQ(page.WarningLine(0)->Text(), warning[0]);
  EXPECT_EQ(Shown(page.WarningLine(1)), warning.size() > 1);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
