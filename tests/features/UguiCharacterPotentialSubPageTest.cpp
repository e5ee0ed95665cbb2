// The potential section of the character view: its row texts (the same as the window's own
// lists), which rows it formats again, the guide link, the remaining points and which of the
// three sub tabs shows.
#include <gtest/gtest.h>

#include "data/Caption.h"
#include "features/CharacterViewTestSupport.h"
#include "features/items/CharacterWindow.h"
#include "features/items/views/UguiCharacterPotentialSubPage.h"
#include "features/items/views/UguiCharacterView.h"
#include "render/GameFont.h"
#include "ui/OptionList.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "views/UguiIcon.h"
#include "views/UguiLabel.h"

namespace Nuvero::Game::Testing {
namespace {

using Localization::Caption;
using Potential = UguiCharacterPotentialSubPage;

// Sets values on a window, runs it through a view for a frame and reads back the labels of the
// potential page. Shown picks the side tab and sub tab, gets the view and runs the first frame;
// Tick runs later ones, and a change made in between reaches the labels with that frame.
// Formatted() is a running count of formatted rows, so tests compare differences to see which rows
// came from the cache. The own Character is a shared instance that tests write to directly.
class UguiCharacterPotentialSubPageTest : public CharacterViewTest {
 protected:
  void SetUp() override {
    CharacterViewTest::SetUp();
    Character::GetInstance()->idClass = 2;
    Character::GetInstance()->idhe = 0;
  }

  std::shared_ptr<CharacterWindow> Open(std::shared_ptr<Character> shown) {
    return Window<CharacterWindow>(std::move(shown), skills);
  }
  // The window on the potential side tab and sub tab `subTab`, shown through a view.
  Potential& Shown(const std::shared_ptr<CharacterWindow>& window, int32_t subTab) {
    // Both tabs are chosen before the first frame, so that frame formats rows of the wanted list
    // alone. The cast below holds because the section at PotentialSideTab is this page.
    window->sideTabBar->SelectTab(CharacterWindow::PotentialSideTab);
    window->GetSubTabBar(0)->tabs->selectedIndex = subTab;
    UguiCharacterView& view = ViewOf(window);
    view.Tick();
    return static_cast<Potential&>(Section(view, CharacterWindow::PotentialSideTab));
  }
  void Tick() { views.back()->Tick(); }
  static std::vector<std::u16string> ShownTexts(UguiCharacterTextList& list) {
    std::vector<std::u16string> texts;
    // Count() covers the labels of the last frame. The index is the place among the shown rows and
    // equals the row number just while the list is scrolled to the top.
    for (int32_t i = 0; i < list.Labels().Count(); ++i)
      texts.push_back(list.Labels()[static_cast<size_t>(i)]->Text());
    return texts;
  }
};

TEST_F(UguiCharacterPotentialSubPageTest, RowsReadAsTheWindowsOwnListsForEveryElement) {
  struct Case {
    int8_t element;
    bool attack;
    int32_t row;
    int64_t value;
    std::u16string text;
  };
  // Attack row 0 is a range whose lower end is nine tenths, cut down to a whole number: 1000 gives
  // 900, while 7 gives 6.3 and reads 6. Other rows carry a percent sign or dots between groups of
  // three digits. Rows 10 and 11 name another element when the character has one; without one they
  // use a plain caption and print the number without dots, 1234 and not 1.234.
  const std::vector<Case> cases = {
      {0, true, 0, 1000, u"Tấn công: 900 - 1.000"},
      {0, true, 0, 7, u"Tấn công: 6 - 7"},
      {0, true, 5, 15, u"Tấn công khi đánh chí mạng: 15%"},
      {0, true, 16, 3, u"Bỏ qua kháng tính: 3%"},
      {0, true, 4, 12500, u"Chí mạng: 12.500"},
      {0, false, 8, 12, u"Phản đòn: 12%"},
      {0, false, 6, 1500, u"Tốc độ di chuyển: 1.500"},
      {1, false, 10, 1234, u"Tương khắc lên hệ Thổ: 1.234"},
      {1, false, 11, 1234, u"Giảm tương khắc của hệ Phong: 1.234"},
      {5, false, 10, 20, u"Tương khắc lên hệ Lôi: 20"},
      {0, false, 10, 1234, u"Tăng tương khắc: 1234"},
      {0, false, 11, 1234, u"Giảm tương khắc: 1234"},
      // Elements the game does not know read as no element; nothing is indexed past the names.
      {6, false, 10, 1234, u"Tăng tương khắc: 1234"},
      {-3, false, 11, 1234, u"Giảm tương khắc: 1234"},
      {127, false, 11, 98765, u"Giảm tương khắc: 98765"},
  };
  for (const auto& c : cases) {
    auto window = Open(Character::GetInstance());
    window->character->idhe = c.element;
    // A page that was never built is enough here: the text methods work without nodes.
    Potential page;
    if (c.attack) {
      window->attackStats[static_cast<size_t>(c.row)] = c.value;
      EXPECT_EQ(page.AttackText(window->attackStats, Caption::attackStatNames, c.row), c.text) << c.row;
      EXPECT_EQ(window->AttackRowText(c.row), c.text) << c.row;
    } else {
      window->defenseStats[static_cast<size_t>(c.row)] = static_cast<int32_t>(c.value);
      EXPECT_EQ(page.DefenseText(window->character.get(), window->defenseStats, c.row), c.text)
          << int(c.element) << " " << c.row;
      EXPECT_EQ(window->DefenseRowText(c.row), c.text) << int(c.element) << " " << c.row;
    }
  }
  // Past the end of the values, and for no character.
  Potential page;
  // Seventeen attack values, so row 17 is the first one past the end and reads as an empty text.
  const std::array<int64_t, 17> attack{};
  EXPECT_EQ(page.AttackText(attack, Caption::attackStatNames, 17), u"");
  const std::array<int32_t, 18> defence{};
  EXPECT_EQ(page.DefenseText(nullptr, defence, 11), u"Giảm tương khắc: 0");
  // No character counts as no element, which is why DefenseText falls back to the plain caption
  // above.
  EXPECT_EQ(Potential::ElementDetail(nullptr, 10), Potential::NoElement);
}

TEST_F(UguiCharacterPotentialSubPageTest, AChangedElementFormatsOnlyTheTwoElementRowsAgain) {
  auto& me = *Character::GetInstance();
  me.idhe = 1;
  auto window = Open(Character::GetInstance());
  // Values of row times 100 keep the rows distinct: row 10 reads 1.000 and row 11 reads 1.100.
  for (size_t i = 0; i < window->defenseStats.size(); ++i)
    window->defenseStats[i] = static_cast<int32_t>(i * 100);
  Potential& page = Shown(window, Potential::DefenseSubTab);
  const int64_t first = page.Formatted();
  const auto before = ShownTexts(page.DefenseList());
  // Rows 10 and 11 have to be in sight, since rows out of sight are not formatted and would leave
  // the count below unchanged.
  ASSERT_GE(before.size(), 12u);
  EXPECT_EQ(before[10], u"Tương khắc lên hệ Thổ: 1.000");
  EXPECT_GT(first, 11);
  // A steady frame formats nothing.
  Tick();
  EXPECT_EQ(page.Formatted(), first);
  me.idhe = 2;
  Tick();
  // The element enters the text of rows 10 and 11 alone, so those two are formatted again and the
  // cached texts of the rest stay valid.
  EXPECT_EQ(page.Formatted(), first + 2);
  const auto after = ShownTexts(page.DefenseList());
  ASSERT_EQ(after.size(), before.size());
  for (size_t r = 0; r < after.size(); ++r) {
    if (r == 10 || r == 11) {
      EXPECT_NE(after[r], before[r]) << r;
    } else {
      EXPECT_EQ(after[r], before[r]) << r;
    }
  }
  EXPECT_EQ(after[10], u"Tương khắc lên hệ Thủy: 1.000");
  EXPECT_EQ(after[11], u"Giảm tương khắc của hệ Lôi: 1.100");
  // One changed value formats its row only.
  window->defenseStats[3] = 7;
  Tick();
  EXPECT_EQ(page.Formatted(), first + 3);
  EXPECT_EQ(ShownTexts(page.DefenseList())[3], u"Kháng Hỏa: 7");
}

TEST_F(UguiCharacterPotentialSubPageTest, OnlyRowsInTheVisiblePartOfTheListAreFormatted) {
  auto window = Own();
  ScrollView& list = *window->GetListViews(CharacterWindow::PotentialSideTab)[Potential::DefenseListIndex];
  ASSERT_EQ(list.itemCount, 18);
  const auto visibleRows = [&] {
    std::vector<int32_t> rows;
    for (int32_t r = 0; r < list.itemCount; ++r)
      if (list.IsPixelVisible(r * list.itemSize)) rows.push_back(r);
    return rows;
  };
  const auto top = visibleRows();
  // Without a row out of sight there would be nothing to scroll in, and the counts below would
  // prove nothing.
  ASSERT_LT(top.size(), 18u);
  Potential& page = Shown(window, Potential::DefenseSubTab);
  EXPECT_EQ(page.Formatted(), static_cast<int64_t>(top.size()));
  EXPECT_EQ(page.DefenseList().Labels().Count(), static_cast<int32_t>(top.size()));
  // Scrolled to the end: the rows that come into sight are formatted, the others kept.
  list.scrollOffset = list.targetOffset = list.itemCount * list.itemSize - list.height;
  const auto bottom = visibleRows();
  ASSERT_EQ(bottom.back(), 17);
  Tick();
  // The first row not seen at the top. Rows from there to 17 are new, so the total becomes 18
  // whatever the list height: with rows 0 to 11 shown first, it is 12 + 18 - 12. This holds as
  // long as the two ranges meet or overlap; a gap would leave rows that were never in sight.
  const auto firstNew = static_cast<int64_t>(top.back() + 1);
  EXPECT_EQ(page.Formatted(), static_cast<int64_t>(top.size()) + 18 - firstNew);
  EXPECT_EQ(page.DefenseList().Labels().Count(), static_cast<int32_t>(bottom.size()));
  EXPECT_EQ(page.DefenseList().Labels()[bottom.size() - 1]->Text(), u"Giảm trừ chí mạng: 0");
}

TEST_F(UguiCharacterPotentialSubPageTest, TheGuideLinkShowsOnlyOnTheOwnSheetOfACharacterWithAClass) {
  struct Case {
    bool own;
    int8_t idClass;
    bool guide;
  };
  // All four combinations of sheet and class: the link needs both the own sheet and a class other
  // than 0.
  for (const auto& c :
       {Case{true, 0, false}, Case{true, 2, true}, Case{false, 2, false}, Case{false, 0, false}}) {
    std::shared_ptr<Character> shown = c.own ? Character::GetInstance() : Other();
    shown->idClass = c.idClass;
    auto window = Open(shown);
    Potential& page = Shown(window, Potential::PointsSubTab);
    EXPECT_EQ(Active(page.Guide()->Node()), c.guide) << c.own << " " << int(c.idClass);
    EXPECT_EQ(Active(page.GuideUnderline().Icon()->Node()), c.guide) << c.own << " " << int(c.idClass);
    if (!c.guide) continue;
    const auto bar = window->GetSubTabBar(0);
    const int32_t x = window->sideTabBar->GetRight() + 8;
    const int32_t top = bar->cy + bar->height;
    EXPECT_EQ(page.Guide()->Text(), u"Hướng dẫn");
    EXPECT_EQ(page.Guide()->X(), x);
    EXPECT_EQ(page.Guide()->Y(), top + 115);
  }
}

TEST_F(UguiCharacterPotentialSubPageTest, ThePointsPanelPlacesItsLabelsAndReadsTheRemainingPoints) {
  auto window = Open(Character::GetInstance());
  window->remainingPotentialPoints = 5;
  Potential& page = Shown(window, Potential::PointsSubTab);
  EXPECT_TRUE(Active(page.Points()));
  EXPECT_FALSE(Active(page.AttackList().Root()));
  EXPECT_FALSE(Active(page.DefenseList().Root()));
  const auto bar = window->GetSubTabBar(0);
  const int32_t x = window->sideTabBar->GetRight() + 8;
  const int32_t top = bar->cy + bar->height;
  const std::u16string names[] = {u"Sức mạnh:", u"Chakra:", u"Mp cơ bản:", u"Hp cơ bản:"};
  const int32_t rows[] = {20, 44, 69, 94};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(page.StatLabel(i)->Text(), names[i]);
    EXPECT_EQ(page.StatLabel(i)->X(), x);
    EXPECT_EQ(page.StatLabel(i)->Y(), top + rows[i]);
  }
  EXPECT_EQ(page.Remaining()->Text(), u"Điểm còn: 5 điểm");
  EXPECT_EQ(page.Remaining()->Y(), window->GetContentTop() + window->GetContentHeight() - 16);
  // Zero is still spelled out; the line does not disappear when the points run out.
  window->remainingPotentialPoints = 0;
  Tick();
  EXPECT_EQ(page.Remaining()->Text(), u"Điểm còn: 0 điểm");
}

TEST_F(UguiCharacterPotentialSubPageTest, TheAttackListShowsItsVisibleRowsWithTheSelectedOneHighlighted) {
  auto window = Open(Character::GetInstance());
  window->attackStats[0] = 1000;
  ScrollView& list = *window->GetListViews(CharacterWindow::PotentialSideTab)[Potential::AttackListIndex];
  list.selectedIndex = 2;
  Potential& page = Shown(window, Potential::AttackSubTab);
  EXPECT_FALSE(Active(page.Points()));
  EXPECT_TRUE(Active(page.AttackList().Root()));
  EXPECT_FALSE(Active(page.DefenseList().Root()));
  auto& labels = page.AttackList().Labels();
  ASSERT_GT(labels.Count(), 3);
  EXPECT_LE(labels.Count(), 17);
  EXPECT_EQ(labels[0]->Text(), u"Tấn công: 900 - 1.000");
  // Label places are counted inside the list, unlike those of the points labels, which add the sub
  // tab bar's position: the second row is at 15 + 7 = 22.
  EXPECT_EQ(labels[1]->Y(), 15 + 7);
  EXPECT_EQ(labels[1]->X(), 10);
  ASSERT_EQ(page.AttackList().Highlights().Count(), 1);
  ASSERT_NE(page.AttackList().ScrollBar(), nullptr);
  // Switching to the defence sub tab hides the attack list and keeps its cache.
  const int64_t formatted = page.Formatted();
  window->GetSubTabBar(0)->tabs->selectedIndex = Potential::DefenseSubTab;
  Tick();
  EXPECT_FALSE(Active(page.AttackList().Root()));
  EXPECT_TRUE(Active(page.DefenseList().Root()));
  window->GetSubTabBar(0)->tabs->selectedIndex = Potential::AttackSubTab;
  // Read before the next frame, so it holds the attack and defence rows formatted so far. The
  // switch back adds nothing to it, which shows that the attack texts outlived the time the list
  // was hidden.
  const int64_t withDefence = page.Formatted();
  EXPECT_GT(withDefence, formatted);
  Tick();
  EXPECT_EQ(page.Formatted(), withDefence);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
