// The potential, combat-stat and skill tabs of the character window, and the statistics
// message that fills them.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/CacheStore.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/Skill.h"
#include "data/SkillTemplate.h"
#include "features/items/CharacterWindow.h"
#include "features/items/ItemMessageHandlers.h"
#include "features/items/SkillInfoPopup.h"
#include "game/GameWorldFixture.h"
#include "testserver/WorldEvents.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ScrollView.h"
#include "ui/TabBar.h"
#include "ui/TextBox.h"
#include "ui/TextPopup.h"
#include "ui/TouchRegion.h"

namespace Nuvero::Game::Testing {
namespace {

using Tools::WorldMessages::CharStats;
using Tools::WorldMessages::CharWindowStats;

// Feeds statistics frames to an open character window, presses its buttons by action id, and reads
// the boxes, button states, texts and queued request bytes. A test normally calls Open, which
// builds the window and empties the queue, and then Stats or Receive, because the point buttons
// stay disabled until statistics have arrived. The player, the skill templates and the per-level
// skill data are shared with the window through the screen and DataCenter, so a test that alters
// them does so before it opens the window or refreshes a text or button.
constexpr int16_t FireTemplate = 5;
// Matches the three per-level records put into DataCenter::skills by SetUp.
constexpr int8_t FireMaxLevel = 3;

// levelNeed defaults to 1 whatever the level is, so a player's own skill can be told from the game
// data, where levels 2 and 3 need 10 and 20. The cooldown of 1500 is in milliseconds and reads as
// 1.5 seconds in the description.
std::shared_ptr<Skill> MakeSkill(int16_t templateId, int8_t level, int16_t levelNeed = 1) {
  auto skill = std::make_shared<Skill>();
  skill->idTemplate = templateId;
  skill->level = level;
  skill->levelNeed = levelNeed;
  skill->mpUse = 12;
  skill->coolDown = 1500;
  skill->rangeNgang = 100;
  skill->maxTarget = 3;
  return skill;
}

class CharacterWindowPointsTest : public GameWorldFixture {
 protected:
  void SetUp() override {
    GameWorldFixture::SetUp();
    UseTestFonts();
    Localization::Caption::LoadVN();
    // The class keeps state between windows, so it is reset both before and after a test to keep
    // one test from affecting the next.
    CharacterWindow::ResetForTests();
    auto& data = DataCenter::GetInstance();
    // The popup test compares with this width when it checks that the popup stays on the screen.
    data.widthScreen = 480;
    data.heightScreen = 270;
    // One point of experience per level, so experience stands in for the character level: 15
    // passes a requirement of 10 and fails one of 20.
    data.exps.assign(100, 1);
    data.skillTemplates.clear();
    // Filled from 0 without gaps, because a template is looked up with its id as the index.
    for (int16_t id = 0; id <= FireTemplate; ++id)
      data.skillTemplates.push_back(std::make_shared<SkillTemplate>(id));
    auto& fire = *data.skillTemplates[FireTemplate];
    fire.name = u"Hỏa Độn";
    fire.levelMax = FireMaxLevel;
    data.skills = {MakeSkill(FireTemplate, 1, 1), MakeSkill(FireTemplate, 2, 10),
                   MakeSkill(FireTemplate, 3, 20)};
    Player()->name = u"Lan";
    Player()->idClass = 1;
    Player()->exp = 15;
  }
  void TearDown() override {
    // The window was built on a raw pointer to the screen, so it goes before the base fixture is
    // torn down.
    window.reset();
    CharacterWindow::ResetForTests();
    GameWorldFixture::TearDown();
  }
  // The own window on top of the game screen, on the sheet, with the player's skills.
  void Open(std::vector<std::shared_ptr<Skill>> skills = {}) {
    // Set before the window is created, so that it starts with these skills.
    screen->skills = std::move(skills);
    window = CharacterWindow::CreateForOwnCharacter(screen.get());
    screen->OpenWindow(window);
    window->SelectTab(0);
    // Throws away what opening the window queued, so later byte checks see the tested action
    // alone.
    TakeQueued();
  }
  // The handler fills the window on top of the screen, so Open has to come first.
  void Receive(const std::vector<uint8_t>& frame) {
    // A plain frame: command, 16-bit length, payload.
    Message msg(63, std::vector<uint8_t>(frame.begin() + 3, frame.end()));
    ItemMessageHandlers::OnReceiveCharWindowStats(msg);
  }
  // The four stats become the base values of the boxes, and the minus buttons cannot go below
  // them. The defaults give boxes of 15, 10, 20 and 30.
  void Stats(int16_t points, int16_t strength = 15, int16_t chakra = 10, int16_t mp = 20, int16_t hp = 30) {
    CharStats stats;
    stats.potentialPoints = points;
    stats.strength = strength;
    stats.chakra = chakra;
    stats.mpBase = mp;
    stats.hpBase = hp;
    Receive(CharWindowStats(stats));
  }
  void Click(int32_t actionId) {
    // A made-up region without size: the id is what counts. The click does not depend on the
    // layout or on whether the button is enabled.
    window->OnClick(TouchRegion(actionId, 0, 0, 0, 0, nullptr, window.get()), 0, 0);
  }
  // In the order strength, chakra, MP, HP.
  std::vector<int32_t> Boxes() const {
    std::vector<int32_t> values;
    for (const auto& box : window->statTextBoxes) values.push_back(box->GetIntValue());
    return values;
  }
  // A press on the skill list at x units from its left edge, on row `row`.
  void PressSkillRow(int32_t row, int32_t x) {
    ScrollView& list = *window->GetListViews(CharacterWindow::SkillSideTab)[0];
    list.selectedIndex = row;
    window->RebuildAllTouchRegions();
    // The row comes from selectedIndex, but whether the icon was hit is judged from the release
    // point. That point is in screen units, hence window plus list plus x.
    window->touchRegions->lastReleasePoint.SetXY(window->cx + list.cx + x, window->cy + list.cy);
    Click(CharacterWindow::SkillListAction);
  }
  // Builds into a local vector, leaving the window's own regions alone.
  std::vector<int32_t> RegionIds() {
    std::vector<TouchRegion> regions;
    window->CreateTouchRegions(regions);
    std::vector<int32_t> ids;
    for (const auto& r : regions) ids.push_back(r.actionId);
    return ids;
  }

  std::shared_ptr<CharacterWindow> window;
};

TEST_F(CharacterWindowPointsTest, TheStatsMessageFillsTheWindowAndACutOneChangesNothing) {
  Open();
  CharStats stats;
  stats.defence[6] = 250;
  Receive(CharWindowStats(stats));
  EXPECT_TRUE(window->isInfoLoaded);
  EXPECT_EQ(window->remainingPotentialPoints, 5);
  EXPECT_EQ(window->availablePotentialPoints, 5);
  EXPECT_EQ(window->skillPoints, 2);
  // The boxes show the base values from the message, and strength is 13 because CharStats has its
  // own default, unlike the 15 of the Stats helper.
  EXPECT_EQ(Boxes(), (std::vector<int32_t>{13, 10, 20, 30}));
  // The base value is also the box's lower limit.
  EXPECT_EQ(window->statTextBoxes[2]->minValue, 20);
  EXPECT_EQ(window->attackStats[0], 1000);
  // Index 16 is the last attack row. Checking high indexes as well as 0 shows that the arrays were
  // read in step with the message.
  EXPECT_EQ(window->attackStats[16], 11);
  EXPECT_EQ(window->defenseStats[17], 26);
  // Some values of the message go to the character and not to the window.
  EXPECT_EQ(Player()->speedMove, 2);
  EXPECT_EQ(Player()->levelCheTao, 3);

  // Cut inside defence value 9: read whole or not at all, and one line says so.
  stats.potentialPoints = 40;
  stats.strength = 99;
  // The new 40 and 99 would show up if the handler stored values while reading. It must read the
  // whole message first, and it logs a short one instead of throwing.
  Receive(CharWindowStats(stats, 9));
  EXPECT_EQ(window->remainingPotentialPoints, 5);
  EXPECT_EQ(Boxes(), (std::vector<int32_t>{13, 10, 20, 30}));
  EXPECT_EQ(window->baseStrength, 13);
  int cutLines = 0;
  for (const auto& line : logLines) cutLines += line.find("cắt ngắn") != std::string::npos ? 1 : 0;
  EXPECT_EQ(cutLines, 1);
}

TEST_F(CharacterWindowPointsTest, TheStatsMessageLeavesAnotherTopWindowUnread) {
  Open();
  auto other = std::make_shared<UiWindow>();
  screen->OpenWindow(other);
  ASSERT_NE(screen->GetTopWindow(), window.get());
  CharStats stats;
  const auto frame = CharWindowStats(stats);
  Message msg(63, std::vector<uint8_t>(frame.begin() + 3, frame.end()));
  const int before = msg.Available();
  ItemMessageHandlers::OnReceiveCharWindowStats(msg);
  // Not a single byte may be consumed when another window is on top.
  EXPECT_EQ(msg.Available(), before);
  EXPECT_FALSE(window->isInfoLoaded);
}

TEST_F(CharacterWindowPointsTest, PointButtonsAreBoundByTheRemainingPointsAndTheBaseValues) {
  struct Case {
    int16_t points;
    int32_t action;
    std::vector<int32_t> boxes;
    int32_t left;
  };
  // The +10 button spends what is left when fewer than ten points remain: with 7 points strength
  // goes from 15 to 22 and 0 are left, with 11 it goes to 25 and 1 is left. With 0 points a plus
  // button changes nothing.
  const std::vector<Case> cases = {
      {7, CharacterWindow::StrengthPlus10Action, {22, 10, 20, 30}, 0},
      {11, CharacterWindow::StrengthPlus10Action, {25, 10, 20, 30}, 1},
      {0, CharacterWindow::ChakraPlusAction, {15, 10, 20, 30}, 0},
      {3, CharacterWindow::HpPlusAction, {15, 10, 20, 31}, 2},
      // - at the base value does nothing.
      {3, CharacterWindow::MpMinusAction, {15, 10, 20, 30}, 3},
  };
  for (const auto& c : cases) {
    // A new window for each case, so no spent points carry over.
    Open();
    Stats(c.points);
    Click(c.action);
    EXPECT_EQ(Boxes(), c.boxes) << c.action << " with " << c.points;
    EXPECT_EQ(window->remainingPotentialPoints, c.left) << c.action << " with " << c.points;
  }
  // Spend some, take one back, then cancel: every box and the count come back.
  Open();
  Stats(6);
  Click(CharacterWindow::StrengthPlusAction);
  Click(CharacterWindow::MpPlusAction);
  Click(CharacterWindow::MpPlusAction);
  Click(CharacterWindow::MpMinusAction);
  // Strength 15 + 1 = 16 and MP 20 + 2 - 1 = 21. Two of the six points are spent, so four remain.
  EXPECT_EQ(Boxes(), (std::vector<int32_t>{16, 10, 21, 30}));
  EXPECT_EQ(window->remainingPotentialPoints, 4);
  Click(CharacterWindow::CancelPointsAction);
  EXPECT_EQ(Boxes(), (std::vector<int32_t>{15, 10, 20, 30}));
  EXPECT_EQ(window->remainingPotentialPoints, 6);
}

TEST_F(CharacterWindowPointsTest, AddAndCancelWaitForTheStatsAndAChangedBox) {
  Open();
  auto enabled = [this] {
    // No frame runs in this test, so the button states are refreshed by hand before they are read.
    window->UpdateStatPointButtons();
    return std::make_pair(!window->addStatPointsButton->isDisabled,
                          !window->cancelStatPointsButton->isDisabled);
  };
  // Before the message, even a box that differs keeps both disabled.
  window->statTextBoxes[0]->SetText(5);
  EXPECT_EQ(enabled(), std::make_pair(false, false));
  // The message puts the base values into the boxes, overwriting the 5 typed above. With nothing
  // changed both buttons stay disabled.
  Stats(4);
  EXPECT_EQ(enabled(), std::make_pair(false, false));
  Click(CharacterWindow::ChakraPlusAction);
  EXPECT_EQ(enabled(), std::make_pair(true, true));
}

TEST_F(CharacterWindowPointsTest, AddSendsTheTotalsThatFitSixteenBits) {
  Open();
  Stats(0, 15, 10, 20, 30);
  Click(CharacterWindow::AddPointsAction);
  // Command 0x3E, length 8, then four 16-bit totals, high byte first: 15, 10, 20, 30. Totals are
  // sent, not increments, so unchanged boxes give the base values.
  EXPECT_EQ(TakeQueued(), (Bytes{0x3E, 0x00, 0x08, 0x00, 0x0F, 0x00, 0x0A, 0x00, 0x14, 0x00, 0x1E}));
  // 40000 is above 32767, the largest signed 16-bit value. The whole request is dropped and the
  // value logged, instead of a wrapped number being sent.
  window->statTextBoxes[3]->SetText(40000);
  Click(CharacterWindow::AddPointsAction);
  EXPECT_TRUE(TakeQueued().empty());
  EXPECT_TRUE(Logged("40000"));
}

TEST_F(CharacterWindowPointsTest, TheHelpTextAndStrengthButtonsFollowTheClass) {
  struct Case {
    int8_t idClass;
    size_t help;
    bool strengthShown;
  };
  // Among these classes just class 2 uses the second help text and has no strength button. Class
  // 0, no class yet, counts as a strength class.
  for (const Case c : {Case{0, 0, true}, Case{1, 0, true}, Case{2, 1, false}, Case{5, 0, true}}) {
    Player()->idClass = c.idClass;
    Open();
    EXPECT_EQ(window->IsStrengthClass(), c.help == 0) << int(c.idClass);
    window->GetSubTabBar(0)->tabs->selectedIndex = 0;
    window->GetListViews(CharacterWindow::PotentialSideTab)[0]->selectedIndex = 0;
    Click(CharacterWindow::PotentialListAction);
    auto* help = dynamic_cast<TextPopup*>(window->popup.get());
    ASSERT_NE(help, nullptr) << int(c.idClass);
    EXPECT_EQ(help->width, 205);
    std::u16string shown;
    for (const auto& line : help->lines) shown += line;
    // The text is split into lines for display, so only the opening characters are compared.
    EXPECT_EQ(shown.substr(0, 6), Localization::Caption::potentialStatHelp[c.help].substr(0, 6));
    // The hidden flag of the button is brought up to date here, not by the click.
    window->Update();
    EXPECT_EQ(!window->strengthPlusButton->isHidden, c.strengthShown) << int(c.idClass);
  }
}

TEST_F(CharacterWindowPointsTest, TheStatListsReadTheirRows) {
  Open();
  CharStats stats;
  stats.attack0 = 1000;
  stats.defence[10] = 1234;
  Receive(CharWindowStats(stats));
  // An attack of 1000 is shown as a range that starts at 900, nine tenths of it, with a dot
  // between the thousands.
  EXPECT_EQ(window->AttackRowText(0), u"Tấn công: 900 - 1.000");
  EXPECT_EQ(window->AttackRowText(5).back(), u'%');
  EXPECT_EQ(window->AttackRowText(16).back(), u'%');
  EXPECT_NE(window->AttackRowText(4).back(), u'%');
  EXPECT_EQ(window->DefenseRowText(8).back(), u'%');
  EXPECT_EQ(window->DefenseRowText(10), u"Tăng tương khắc: 1234");
  // One past the last row gives an empty text.
  EXPECT_EQ(window->AttackRowText(17), u"");
  Player()->idhe = 1;
  // Once the player has an element the row names the opposing one and groups the thousands; before
  // that the label is general and the number plain.
  EXPECT_EQ(window->DefenseRowText(10), u"Tương khắc lên hệ Thổ: 1.234");
  EXPECT_EQ(window->DefenseRowText(11).substr(0, 29), u"Giảm tương khắc của hệ Phong:");
  EXPECT_EQ(CharacterWindow::RemainingPointsText(5), u"Điểm còn: 5 điểm");
}

TEST_F(CharacterWindowPointsTest, TheSkillDescriptionFollowsTheLevel) {
  struct Case {
    int8_t level;
    std::vector<std::u16string> present, absent;
  };
  // At level 0 the text describes level 1 as not yet learnt. At level 1 the requirement of 10
  // comes from the game data for level 2. At the maximum there is no next level, so the skill's
  // own requirement of 1 is shown.
  const std::vector<Case> cases = {
      {0, {u"Cấp: 1 (chưa học)", u"Level yêu cầu: 1"}, {u"Cấp hiện tại", u"Cấp kế"}},
      {1, {u"Cấp hiện tại: 1", u"Cấp kế: 2", u"Level yêu cầu: 10", u"Thời gian thi triển: 1.5 giây"}, {}},
      {FireMaxLevel, {u"Đã đạt cấp tối đa", u"Level yêu cầu: 1"}, {u"Cấp kế", u"Level yêu cầu: 10"}},
  };
  for (const auto& c : cases) {
    Open({MakeSkill(FireTemplate, c.level)});
    const std::u16string text = window->BuildSkillInfoText(0);
    // Five characters of colour tag and seven of the name make the twelve compared.
    EXPECT_EQ(text.substr(0, 12), u"c#mocHỏa Độn") << int(c.level);
    for (const auto& part : c.present) EXPECT_NE(text.find(part), std::u16string::npos) << int(c.level);
    for (const auto& part : c.absent) EXPECT_EQ(text.find(part), std::u16string::npos) << int(c.level);
    ASSERT_FALSE(window->skillInfoLines.empty());
    EXPECT_EQ(window->skillInfoLines[0]->id, 0);
    EXPECT_EQ(window->skillInfoLines.back()->id, 1);
  }
  // No first level in the game data, and an index past the list: nothing breaks.
  DataCenter::GetInstance().skills.clear();
  Open({MakeSkill(FireTemplate, 0)});
  const std::u16string own = window->BuildSkillInfoText(0);
  EXPECT_EQ(own.find(u"chưa học"), std::u16string::npos);
  EXPECT_NE(own.find(u"Cấp tối đa: 3"), std::u16string::npos);
  EXPECT_EQ(window->BuildSkillInfoText(4), u"");
  // The index is stored even though no such skill exists, so code that uses selectedSkillIndex has
  // to check its range.
  EXPECT_EQ(window->selectedSkillIndex, 4);
}

TEST_F(CharacterWindowPointsTest, OnlyAPressOnTheIconOpensTheSkillPopup) {
  Open({MakeSkill(FireTemplate, 1), MakeSkill(FireTemplate, 2)});
  // 60 units from the left edge is past the icon: the row gets selected but no popup opens. The
  // press at 10 lands on the icon.
  PressSkillRow(1, 60);
  EXPECT_EQ(window->selectedSkillIndex, 1);
  EXPECT_EQ(dynamic_cast<SkillInfoPopup*>(window->popup.get()), nullptr);
  PressSkillRow(1, 10);
  auto* popup = dynamic_cast<SkillInfoPopup*>(window->popup.get());
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->parent, window.get());
  EXPECT_NE(popup->GetButton(SkillInfoPopup::ChooseButton), nullptr);
  // It stays on the screen.
  EXPECT_LE(window->cx + popup->cx + popup->width, 480);
  // The popup's position is relative to the window, so the window's own is added to get screen
  // units.
  EXPECT_GE(window->cx + popup->cx, 0);
}

TEST_F(CharacterWindowPointsTest, AnotherPlayersHiddenSkillsHaveNoRegion) {
  auto other = std::make_shared<Character>();
  other->idClass = 1;
  // Another player's skills are handed to the window; screen->skills holds those of the own
  // character.
  window = MakeBagTabWindow<CharacterWindow>(screen.get(), other,
                                             std::vector<std::shared_ptr<Skill>>{MakeSkill(FireTemplate, 1)});
  screen->OpenWindow(window);
  window->SelectTab(0);
  window->sideTabBar->tabs->selectedIndex = CharacterWindow::SkillSideTab;
  EXPECT_NE(std::find(RegionIds().begin(), RegionIds().end(), CharacterWindow::SkillListAction),
            RegionIds().end());
  window->hideInfoCheckBox->isChecked = true;
  const auto ids = RegionIds();
  EXPECT_EQ(std::find(ids.begin(), ids.end(), CharacterWindow::SkillListAction), ids.end());
  // The skill list is hidden by the ticked box, not because the character lacks skills.
  EXPECT_TRUE(window->HidesSkillInfo());
}

TEST_F(CharacterWindowPointsTest, ChooseAndAddPointSendTheTemplateAndChooseSavesTheBar) {
  Open({MakeSkill(FireTemplate, 1)});
  Stats(0);
  window->selectedSkillIndex = 0;
  window->ChooseSelectedSkill();
  // Command 0x7E, length 2, then the template id 5 as 16 bits. Neither the row nor the level is
  // sent.
  EXPECT_EQ(TakeQueued(), (Bytes{0x7E, 0x00, 0x02, 0x00, 0x05}));
  ASSERT_TRUE(Player()->selectedSkill);
  EXPECT_EQ(Player()->selectedSkill->idTemplate, FireTemplate);
  // The cache key is built from the character's name, so each name has its own saved bar.
  EXPECT_TRUE(CacheStore::Read(GameScreen::GetSkillCacheKey(u"Lan")).has_value());
  window->AddPointToSelectedSkill();
  // The same payload under command 0x0E.
  EXPECT_EQ(TakeQueued(), (Bytes{0x0E, 0x00, 0x02, 0x00, 0x05}));
}

TEST_F(CharacterWindowPointsTest, AddPointIsDisabledWithoutPointsAtTheMaximumOrBelowTheNextLevel) {
  struct Case {
    int8_t level;
    int16_t points;
    int64_t exp;
    bool disabled;
  };
  // Level 2 of the skill needs character level 10, level 3 needs 20.
  for (const Case c : {Case{1, 1, 15, false}, Case{1, 0, 15, true}, Case{2, 1, 15, true},
                       Case{2, 1, 25, false}, Case{FireMaxLevel, 5, 50, true}}) {
    Player()->exp = c.exp;
    Open({MakeSkill(FireTemplate, c.level)});
    CharStats stats;
    stats.skillPoints = c.points;
    Receive(CharWindowStats(stats));
    window->selectedSkillIndex = 0;
    window->UpdateSkillButtons();
    EXPECT_EQ(window->addSkillPointButton->isDisabled, c.disabled) << int(c.level) << " " << c.points;
    // A button that cannot be used is disabled but stays visible; hiding is kept for a character
    // without a class.
    EXPECT_FALSE(window->addSkillPointButton->isHidden);
  }
  // A class-less character sees neither button.
  Player()->idClass = 0;
  Open({MakeSkill(FireTemplate, 1)});
  window->UpdateSkillButtons();
  EXPECT_TRUE(window->addSkillPointButton->isHidden);
  EXPECT_TRUE(window->chooseSkillButton->isHidden);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
