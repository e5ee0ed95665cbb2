// The pages of the disciple window: the texts they show and what their taps do.
#include <gtest/gtest.h>

#include "core/Utils.h"
#include "data/DataNameChar.h"
#include "data/DataNameClass.h"
#include "data/Item.h"
#include "data/PhanThan.h"
#include "data/Skill.h"
#include "data/SkillTemplate.h"
#include "mods/DiscipleTestSupport.h"
#include "mods/DiscipleTexts.h"
#include "mods/HopTheInfo.h"
#include "mods/ModTexts.h"
#include "mods/TabTroThu.h"
#include "ui/Button.h"
#include "ui/ItemInfoPopup.h"
#include "ui/ItemQuickActionPopup.h"
#include "ui/MessageDialog.h"
#include "ui/RadioButton.h"
#include "ui/ScreenNotices.h"
#include "ui/TextBox.h"
#include "ui/TouchRegion.h"

namespace Nuvero::Game::Testing {
namespace {

// Twenty levels of 100 experience each, but 800 for level 12; skill templates 13 (active, three
// levels), 14 (passive, one level) and 15 (support, two levels).
class DisciplePagesTest : public DiscipleFixture {
 protected:
  // The tests' numbers all rest on these tables. The class and element tables have two entries, so
  // index 1 is the named one and anything beyond is missing. The fixture's SetUp runs first, and
  // the text and fusion statics are reset so that no earlier test's values or log memory show
  // through.
  void SetUp() override {
    DiscipleFixture::SetUp();
    DiscipleTexts::ResetForTests();
    auto& data = DataCenter::GetInstance();
    data.exps.assign(20, 100);
    data.exps[12] = 800;
    data.charClassNames = {std::make_shared<DataNameChar>(0), std::make_shared<DataNameChar>(1)};
    data.charClassNames[1]->name = u"Kiếm";
    data.elementNames = {std::make_shared<DataNameClass>(0), std::make_shared<DataNameClass>(1)};
    data.elementNames[1]->name = u"Lôi";
    data.skillTemplates.clear();
    data.skills.clear();
    AddTemplate(13, 0, 3, u"Chidori");
    AddTemplate(14, 5, 1, u"Nội lực");
    AddTemplate(15, 1, 2, u"Hồi phục");
    // Level n of template 13 needs character level 10 * n, so the levels 0 to 3 need 0, 10, 20 and
    // 30. Level 0 stands for the skill before it is learned.
    for (int level = 0; level <= 3; ++level) AddSkill(13, level, 10 * level);
    AddSkill(14, 1, 1);
    AddSkill(15, 1, 1);
    AddSkill(15, 2, 30);
    HopTheInfo::ResetForTests();
  }
  // DataCenter and HopTheInfo outlive a test, so whatever SetUp put there is emptied before the
  // fixture's own teardown; otherwise later tests in the same process would see these tables.
  void TearDown() override {
    auto& data = DataCenter::GetInstance();
    data.exps.clear();
    data.charClassNames.clear();
    data.elementNames.clear();
    data.skillTemplates.clear();
    data.skills.clear();
    HopTheInfo::ResetForTests();
    DiscipleFixture::TearDown();
  }
  // Templates are looked up by position, so the table grows to id + 1 and the slots in between
  // stay null: adding 13 first leaves 0 to 12 empty. Adding an id twice replaces the earlier
  // template.
  static void AddTemplate(int16_t id, int8_t type, int8_t levelMax, std::u16string name) {
    auto templ = std::make_shared<SkillTemplate>(id);
    templ->type = type;
    templ->levelMax = levelMax;
    templ->name = std::move(name);
    templ->idIcon = static_cast<int16_t>(id + 100);
    auto& table = DataCenter::GetInstance().skillTemplates;
    if (table.size() <= static_cast<size_t>(id)) table.resize(static_cast<size_t>(id) + 1);
    table[static_cast<size_t>(id)] = templ;
  }
  static void AddSkill(int16_t templateId, int8_t level, int16_t levelNeed) {
    auto skill = std::make_shared<Skill>();
    // The id joins template and level, so 132 is template 13 at level 2. The behaviour of idSelect
    // in the skill button test depends on this formula.
    skill->id = static_cast<int16_t>(templateId * 10 + level);
    skill->idTemplate = templateId;
    skill->level = level;
    skill->levelNeed = levelNeed;
    skill->mpUse = 5;
    skill->coolDown = 1500;
    skill->rangeNgang = 80;
    skill->maxTarget = 2;
    DataCenter::GetInstance().skills.push_back(skill);
  }
  // The clone lets a window or a test change its skill without touching the shared table. The
  // lookup result is dereferenced unchecked, so the template and level must be among those added
  // in SetUp.
  static std::shared_ptr<Skill> SkillOf(int16_t templateId, int8_t level) {
    return TabTroThu::GetNextSkill(templateId, level)->CloneSkill();
  }
  static std::vector<std::u16string> Texts(const std::vector<DiscipleLine>& lines) {
    std::vector<std::u16string> out;
    for (const auto& line : lines) out.push_back(line.text);
    return out;
  }
  // The own window (the disciple carries the player's name) on `page`, nothing queued.
  std::shared_ptr<TabTroThu> OwnOn(int32_t page) {
    // The matching name is what makes the window count as the player's own, so it must be set
    // before OpenOwn. TakeQueued comes last, after the page change, so that a later comparison
    // sees only the bytes the test itself caused.
    Player()->deTu->name = Player()->name;
    auto window = OpenOwn();
    window->ChonTabCon(page);
    TakeQueued();
    return window;
  }
  static void Act(TabTroThu& window, int32_t action) { window.OnAction(action, {}, nullptr); }
  // Exactly one button ends up selected, as a tap would leave it; an index past the end would
  // clear them all.
  static void Pick(RadioGroup& group, size_t index) {
    for (size_t i = 0; i < group.buttons.size(); ++i) group.buttons[i]->isSelected = i == index;
  }
};

TEST_F(DisciplePagesTest, TheInformationRowsReadTheDisciple) {
  const auto& exps = DataCenter::GetInstance().exps;
  EXPECT_EQ(DiscipleTexts::LevelValue(100, exps), u"1 + 0,00%");
  // Levels 0 to 11 take 12 * 100 = 1200, and the remaining 300 of level 12's 800 are 37,50%. The
  // whole table sums to 19 * 100 + 800 = 2700, and experience that reaches this sum has no level,
  // so no value comes back.
  EXPECT_EQ(DiscipleTexts::LevelValue(1200 + 300, exps), u"12 + 37,50%");
  EXPECT_EQ(DiscipleTexts::LevelValue(0, exps), u"0 + 0,00%");
  EXPECT_FALSE(DiscipleTexts::LevelValue(100 * 19 + 800, exps));

  Character disciple;
  disciple.exp = 1500;
  disciple.idClass = 1;
  disciple.idhe = 1;
  disciple.hp = 12345;
  disciple.hpFull = 20000;
  disciple.taiPhu = 1000000;
  disciple.infoPhanThan = std::make_shared<PhanThan>();
  disciple.infoPhanThan->timeRenLuyen = 180000;
  disciple.infoPhanThan->perBonusExp = 25;
  disciple.infoPhanThan->pointRen[9] = 4321;
  EXPECT_EQ(DiscipleTexts::InfoRow(disciple, 0), u"Cấp độ: 12 + 37,50%");
  EXPECT_EQ(DiscipleTexts::InfoRow(disciple, 1), u"Lớp: Kiếm (Lôi)");
  EXPECT_EQ(DiscipleTexts::InfoRow(disciple, 2), u"HP: 12.345/20.000");
  EXPECT_EQ(DiscipleTexts::InfoRow(disciple, 4), u"Tài phú: 1.000.000");
  // Milliseconds are shown as seconds in words: three minutes.
  EXPECT_EQ(DiscipleTexts::InfoRow(disciple, 5),
            u"Thời gian rèn luyện còn: " + Utils::FormatDurationWords(180));
  EXPECT_EQ(DiscipleTexts::InfoRow(disciple, 6), u"Tăng kinh nghiệm đánh quái: 25%");
  EXPECT_EQ(DiscipleTexts::InfoRow(disciple, 16), u"Điểm rèn túi nhẫn giả: 4.321");

  // A class and an element the game data lacks read empty, logged once.
  disciple.idClass = 7;
  // With two entries in each table, 7 lies past the end and -1 before the start, so both sides of
  // the range check are covered.
  disciple.idhe = -1;
  EXPECT_EQ(DiscipleTexts::InfoRow(disciple, 1), u"Lớp:  ()");
  EXPECT_EQ(DiscipleTexts::InfoRow(disciple, 1), u"Lớp:  ()");
  EXPECT_TRUE(Logged("no class name 7"));
  EXPECT_TRUE(Logged("no element name -1"));

  // At the end of the experience table nothing is shown.
  disciple.exp = 100 * 19 + 800;
  for (int row = 0; row < DiscipleTexts::InfoRows; ++row) EXPECT_FALSE(DiscipleTexts::InfoRow(disciple, row));
}

TEST_F(DisciplePagesTest, TheSkillPanelFollowsTheLevelOfTheSkill) {
  // 500 experience is level 5. The range bonus of 20 is added to the skill's own 80, which gives
  // the 100 in the panel, and the 1500 ms cooldown is printed as 1.5 seconds.
  Character disciple;
  disciple.exp = 100 * 5;
  disciple.attackRangeBonus = 20;
  disciple.idClass = 1;
  // The required level in the third line belongs to the next skill level, 20 for level 2, not to
  // the current one, which needed 10. The last five lines describe that next level.
  const std::vector<std::u16string> current = {u"Chidori",
                                               u"Cấp tối đa: 3",
                                               u"Yêu cầu cấp: 20",
                                               u"Cấp hiện tại: 1",
                                               u"Mp sử dụng: 5",
                                               u"Thời gian thi triển: 1.5 giây",
                                               u"Cự ly đánh: 100",
                                               u"Mục tiêu tối đa: 2",
                                               u"Cấp kế: 2",
                                               u"Mp sử dụng: 5",
                                               u"Thời gian thi triển: 1.5 giây",
                                               u"Cự ly đánh: 100",
                                               u"Mục tiêu tối đa: 2"};
  const auto panel = DiscipleTexts::SkillPanel(*SkillOf(13, 1), disciple);
  EXPECT_EQ(Texts(panel), current);
  EXPECT_EQ(panel[0].color, DiscipleTexts::SkillGreen);
  // Level 5 is below the 20 the next level needs.
  EXPECT_EQ(panel[2].color, DiscipleTexts::Red);

  // At level 3 of 3 the third line tells that the top is reached instead of naming a requirement,
  // and the block for the next level is left out, so 7 lines remain of the 13 above.
  const auto top = Texts(DiscipleTexts::SkillPanel(*SkillOf(13, 3), disciple));
  EXPECT_EQ(top[2], u"Đã đạt cấp tối đa");
  EXPECT_EQ(std::ranges::count(top, u"Cấp kế: 4"), 0);
  EXPECT_EQ(top.size(), 7U);

  // A skill at level 0 has no figures of its own yet: the panel names level 1 as not learned, in
  // red, and closes with a hint in place of the details.
  const auto unlearned = DiscipleTexts::SkillPanel(*SkillOf(13, 0), disciple);
  ASSERT_EQ(unlearned.size(), 5U);
  EXPECT_EQ(unlearned[3].text, u"Cấp: 1 (chưa học)");
  EXPECT_EQ(unlearned[3].color, DiscipleTexts::Red);
  EXPECT_EQ(unlearned[4].text, u"Sau khi học sẽ hiển thị chi tiết chỉ số kỹ năng");

  // A support skill of the party templates: its range line, no attack range or targets.
  const auto support = Texts(DiscipleTexts::SkillPanel(*SkillOf(15, 2), disciple));
  const std::vector<std::u16string> supportLines = {u"Hồi phục",
                                                    u"Cấp tối đa: 2",
                                                    u"Sự dụng hỗ trợ",
                                                    u"Đã đạt cấp tối đa",
                                                    u"Phạm vi hỗ trợ đồng đội: 100",
                                                    u"Mp sử dụng: 5",
                                                    u"Thời gian thi triển: 1.5 giây"};
  EXPECT_EQ(support, supportLines);
  EXPECT_EQ(Texts(DiscipleTexts::SkillPanel(*SkillOf(14, 1), disciple))[2], u"Hỗ trợ tự động");
}

TEST_F(DisciplePagesTest, TheFusionPageAndItsUpgradeQuestion) {
  // guideTop is an output: FusionLines writes where the guide text begins. Until daNhan is set,
  // which SetUp's reset leaves undone, the page consists of the loading line alone.
  int32_t guideTop = 0;
  EXPECT_EQ(Texts(DiscipleTexts::FusionLines(&guideTop)),
            std::vector<std::u16string>{u"Đang tải dữ liệu hợp thể..."});
  HopTheInfo::daNhan = true;
  HopTheInfo::moKhoa = true;
  HopTheInfo::cap = 3;
  HopTheInfo::phanTram = 30;
  HopTheInfo::phanTramSau = 40;
  HopTheInfo::manhCan = 20;
  HopTheInfo::manhCo = 17;
  HopTheInfo::vangCan = 1000000;
  HopTheInfo::vangCo = 2000000;
  // Each need is coloured on its own: 17 shards of 20 are red while the gold, 2000000 of 1000000,
  // is green. Six lines precede the guide, whose length is taken from ModTexts so that rewording
  // it does not break the count.
  const auto lines = DiscipleTexts::FusionLines(&guideTop);
  EXPECT_EQ(guideTop, 102);
  ASSERT_EQ(lines.size(), 6U + ModTexts::hopTheGuideLines.size());
  EXPECT_EQ(lines[0].text, u"Cấm thuật hợp thể: cấp 3/10 - nhận 30% chỉ số đệ tử");
  EXPECT_EQ(lines[3].text, u"Nâng cấp lên cấp 4 (nhận 40%):");
  EXPECT_EQ(lines[4].text, u"  Mảnh đệ tử: 20 (có 17)");
  EXPECT_EQ(lines[4].color, DiscipleTexts::Red);
  EXPECT_EQ(lines[5].text, u"  Vàng: 1.000.000 (có 2.000.000)");
  EXPECT_EQ(lines[5].color, DiscipleTexts::Green);
  EXPECT_EQ(DiscipleTexts::FusionUpgradeQuestion(),
            u"Nâng cấm thuật hợp thể lên cấp 4 tốn 20 Mảnh đệ tử và 1.000.000 vàng?");
  // At the top level a single line replaces the upgrade heading and its needs, so the guide moves
  // up from 102 to 74. The lock text appears in the first line regardless of the level.
  HopTheInfo::cap = 10;
  HopTheInfo::moKhoa = false;
  const auto top = DiscipleTexts::FusionLines(&guideTop);
  EXPECT_EQ(guideTop, 74);
  EXPECT_EQ(top[0].text, ModTexts::hopTheLocked);
  EXPECT_EQ(top[3].text, u"Nâng cấp: Đã đạt cấp tối đa");
}

TEST_F(DisciplePagesTest, PotentialPointsMoveBetweenTheBoxesAndTheUnspentPoints) {
  auto window = OwnOn(TabTroThu::PagePotential);
  auto& strength = *window->textBoxes[0];
  // Simulates a fresh answer from the server: unspent points, and every box at 100 with 100 as its
  // floor. The comma keeps both box calls inside the loop; without it only the text would be set
  // for each box.
  const auto received = [&](int32_t points) {
    window->pointTiemNang = points;
    window->pointSucManh = 100;
    for (const auto& box : window->textBoxes) box->SetText(window->pointSucManh), box->minValue = 100;
  };
  struct Case {
    int32_t points;
    int32_t action;
    int32_t box;
    int32_t left;
  };
  // Points are never created or lost: box gain and points left add up to the start. Plus ten takes
  // what there is, so 7 points give 107 and 0, and 11 give 110 and 1. Minus at the floor of 100
  // changes nothing.
  const Case cases[] = {
      {0, TabTroThu::FirstPlusAction, 100, 0},     {3, TabTroThu::FirstMinusAction, 100, 3},
      {3, TabTroThu::FirstPlusAction, 101, 2},     {7, TabTroThu::FirstPlusTenAction, 107, 0},
      {11, TabTroThu::FirstPlusTenAction, 110, 1}, {0, TabTroThu::FirstPlusTenAction, 100, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.points * 10000 + c.action);
    received(c.points);
    Act(*window, c.action);
    EXPECT_EQ(strength.GetIntValue(), c.box);
    EXPECT_EQ(window->pointTiemNang, c.left);
  }
  // The fourth row's buttons reach the fourth box.
  received(2);
  // Plus and minus ids alternate, so each row is two ids further on and row index 3 is reached
  // with + 6.
  Act(*window, TabTroThu::FirstPlusAction + 6);
  EXPECT_EQ(window->textBoxes[3]->GetIntValue(), 101);

  received(9);
  // The lambda sets only pointSucManh, but cancelling puts all four boxes back to their received
  // values, so the other three need theirs too. Five taps make 105 with 4 left; the cancel returns
  // to 100 and 9 and sends nothing.
  window->pointChakra = window->pointMp = window->pointHp = 100;
  for (int i = 0; i < 5; ++i) Act(*window, TabTroThu::FirstPlusAction);
  Act(*window, TabTroThu::CancelPointsAction);
  EXPECT_EQ(strength.GetIntValue(), 100);
  EXPECT_EQ(window->pointTiemNang, 9);
  EXPECT_TRUE(TakeQueued().empty());

  for (int i = 0; i < 5; ++i) Act(*window, TabTroThu::FirstPlusAction);
  Act(*window, TabTroThu::AddPointsAction);
  // The request carries the four new totals, not the increases, as two bytes each: 105 is 00 69
  // and the untouched boxes are 00 64. With subcommand, id and one more byte that makes the length
  // 14, hex 0E.
  EXPECT_EQ(Hex(TakeQueued()), "89 00 0E 01 00 00 03 E9 01 00 69 00 64 00 64 00 64");
  // Nothing changes until the server answers.
  EXPECT_EQ(window->pointTiemNang, 4);

  // A total past what the request carries is not sent.
  strength.SetText(40000);
  // 40000 is above 32767, the largest signed 16-bit value. The refusal shows in two ways, an empty
  // queue and a log line with the number.
  Act(*window, TabTroThu::AddPointsAction);
  EXPECT_TRUE(TakeQueued().empty());
  EXPECT_TRUE(Logged("40000"));
}

TEST_F(DisciplePagesTest, SkillButtonsAndTheBehaviourChange) {
  // By the table above, 1500 experience reaches level 12: enough for the 10 that learning template
  // 13 asks, too little for the 20 and 30 of its later levels.
  Player()->deTu->exp = 100 * 15;
  auto window = OwnOn(TabTroThu::PageSkills);
  window->skills = {SkillOf(13, 0), SkillOf(14, 1), SkillOf(13, 1), SkillOf(13, 3), SkillOf(13, 2)};
  // 132 is the id of the skill at index 4, so that one counts as already chosen and cannot be
  // chosen again.
  window->idSelect = 132;
  struct Case {
    int32_t index;
    int32_t points;
    bool choose;
    bool add;
  };
  // 0 unlearned, 1 passive at its top, 2 level 1 (next needs 20, the disciple is 15), 3 top level,
  // 4 the chosen skill (next needs 30).
  const Case cases[] = {{0, 1, false, true}, {1, 1, false, false}, {2, 1, true, false},
                        {3, 1, true, false}, {4, 1, false, false}, {0, 0, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index * 10 + c.points);
    window->selectedSkillIndex = c.index;
    window->pointSkill = c.points;
    // The enabled states are worked out in Update, so it has to run after each change of selection
    // or points. Adding needs a free point, a level left to learn and the character level for it;
    // choosing needs a learned, active skill that is not the current one.
    window->Update();
    EXPECT_FALSE(window->select_Skill->isHidden);
    EXPECT_EQ(!window->select_Skill->isDisabled, c.choose);
    EXPECT_EQ(!window->submit_Skill->isDisabled, c.add);
  }
  window->selectedSkillIndex = 2;
  Act(*window, TabTroThu::ChooseSkillAction);
  // Both requests share subcommand 02 and differ in the byte after the id: 02 chooses, 01 adds a
  // point. The skill is named by its template, 13 or 00 0D, not by its own id 131.
  EXPECT_EQ(Hex(TakeQueued()), "89 00 08 02 00 00 03 E9 02 00 0D");
  Act(*window, TabTroThu::AddSkillPointAction);
  EXPECT_EQ(Hex(TakeQueued()), "89 00 08 02 00 00 03 E9 01 00 0D");

  // A tap on the right column selects from the sixth skill on.
  window->tabIconSkills2->selectedIndex = 1;
  // The right column counts from 0 again, so its row 1 is 5 + 1 = 6 in the skill list.
  TouchRegion column;
  column.actionId = TabTroThu::RightSkillsAction;
  window->OnClick(column, 0, 0);
  EXPECT_EQ(window->selectedSkillIndex, 6);

  // Without a class the two buttons are hidden, not merely disabled. The selection goes back to 2
  // first because 6 lies outside the five skills set above.
  Player()->deTu->idClass = 0;
  window->selectedSkillIndex = 2;
  window->Update();
  EXPECT_TRUE(window->select_Skill->isHidden && window->submit_Skill->isHidden);

  Player()->deTu->infoPhanThan = std::make_shared<PhanThan>();
  Player()->deTu->infoPhanThan->type = 1;
  auto other = OwnOn(TabTroThu::PageBehaviour);
  // Picking the behaviour the disciple already has, type 1, leaves nothing to change and keeps the
  // button disabled. Picking 2 enables it, and that index is the last byte of the request.
  Pick(*other->buttonTrangThai, 1);
  other->Update();
  EXPECT_TRUE(other->updateAction->isDisabled);
  Pick(*other->buttonTrangThai, 2);
  other->Update();
  EXPECT_FALSE(other->updateAction->isDisabled);
  Act(*other, TabTroThu::ChangeBehaviourAction);
  EXPECT_EQ(Hex(TakeQueued()), "89 00 06 04 00 00 03 E9 02");
}

TEST_F(DisciplePagesTest, FusionButtonsAndTheUpgradeConfirmation) {
  auto window = OwnOn(TabTroThu::TAB_HOP_THE);
  HopTheInfo::daNhan = true;
  struct Case {
    bool unlocked;
    int32_t cap;
    bool fuseEnabled;
    bool upgradeEnabled;
  };
  // Being locked disables both buttons even at level 3, while the top level 10 takes away only the
  // upgrade. The split button stays hidden throughout because no fusion is active.
  const Case cases[] = {{false, 3, false, false}, {true, 10, true, false}, {true, 3, true, true}};
  for (const auto& c : cases) {
    HopTheInfo::moKhoa = c.unlocked;
    HopTheInfo::cap = c.cap;
    window->Update();
    EXPECT_FALSE(window->btnHopThe->isHidden);
    EXPECT_TRUE(window->btnTachHopThe->isHidden);
    EXPECT_EQ(!window->btnHopThe->isDisabled, c.fuseEnabled);
    EXPECT_EQ(!window->btnNangCapHopThe->isDisabled, c.upgradeEnabled);
  }
  Act(*window, TabTroThu::CMD_HOP_THE);
  EXPECT_EQ(Hex(TakeQueued()), "89 00 06 0D 00 00 03 E9 01");

  HopTheInfo::manhCan = 20;
  HopTheInfo::manhCo = 17;
  HopTheInfo::vangCan = 1000000;
  HopTheInfo::vangCo = 1000000;
  // The stack is compared with its size before the taps, since the disciple window and perhaps
  // others are already on it.
  const size_t windows = screen->windowStack.size();
  Act(*window, TabTroThu::CMD_NANG_CAP_HOP_THE);
  EXPECT_EQ(screen->windowStack.size(), windows);
  bool told = false;
  // The whole queue is searched, as the message need not be the only one waiting. With 17 of 20
  // shards and just enough gold, the expected text names the 3 missing shards alone.
  for (const auto& entry : ToastMessage::GetInstance().queue)
    told |= entry && entry->text == HopTheInfo::MoTaThieu() && entry->color == DiscipleTexts::Red;
  EXPECT_TRUE(told);

  // Now the needs are met exactly, so the tap opens a question and still sends nothing; only the
  // confirming action sends the request.
  HopTheInfo::manhCo = 20;
  Act(*window, TabTroThu::CMD_NANG_CAP_HOP_THE);
  ASSERT_EQ(screen->windowStack.size(), windows + 1);
  EXPECT_NE(dynamic_cast<MessageDialog*>(screen->windowStack.back().get()), nullptr);
  EXPECT_TRUE(TakeQueued().empty());
  Act(*window, TabTroThu::CMD_XAC_NHAN_NANG_CAP);
  EXPECT_EQ(Hex(TakeQueued()), "89 00 05 0E 00 00 03 E9");
}

TEST_F(DisciplePagesTest, EquipmentCellsOpenTheirItems) {
  auto window = OwnOn(TabTroThu::PageEquipment);
  TouchRegion region;
  region.scrollView = window->buttonsItem[2];
  region.actionId = TabTroThu::FirstEquipAction + 2;
  // Preselecting index 0 puts the cell in the state a tap leaves. The cell is empty, so the
  // selection stays but no popup opens.
  window->buttonsItem[2]->selectedIndex = 0;
  window->OnClick(region, 0, 0);
  EXPECT_EQ(window->buttonsItem[2]->selectedIndex, 0);
  EXPECT_EQ(window->popup, nullptr);

  region.scrollView = window->sachKiNang;
  region.actionId = TabTroThu::BookAction;
  window->OnClick(region, 0, 0);
  // Only one cell is selected at a time: the tap on the book sets the equipment cell back to -1.
  EXPECT_EQ(window->sachKiNang->selectedIndex, 0);
  EXPECT_EQ(window->buttonsItem[2]->selectedIndex, -1);
  EXPECT_EQ(window->popup, nullptr);

  // This window shows another player's disciple, so its item may be looked at but not acted on.
  // Slot 1 gets a weapon because a popup needs an item to show.
  auto disciple = MakeDisciple();
  disciple->arrItemBody[1] = std::make_shared<Item>(Weapon);
  auto viewed =
      MakeBagTabWindow<TabTroThu>(screen.get(), TabTroThu::TenTab(u"Naruto", u"Lee"), disciple, true);
  viewed->buttonsItem[1]->selectedIndex = 0;
  region.scrollView = viewed->buttonsItem[1];
  region.actionId = TabTroThu::FirstEquipAction + 1;
  viewed->OnClick(region, 0, 0);
  ASSERT_NE(viewed->popup, nullptr);
  ItemInfoPopup* info = dynamic_cast<ItemInfoPopup*>(viewed->popup.get());
  // The item information may be the popup itself or sit inside a quick action bar; in the second
  // case the first cast gives null and the inner popup is taken, so the check holds for both.
  if (auto* bar = dynamic_cast<ItemQuickActionPopup*>(viewed->popup.get())) info = bar->infoPopup.get();
  ASSERT_NE(info, nullptr);
  EXPECT_TRUE(info->isViewOnly);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
