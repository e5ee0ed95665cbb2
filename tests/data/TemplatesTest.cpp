/*
 * Checks the rules attached to the game's templates: item stacking, reward strings, map sizes,
 * skill use, clan skill levels and quest steps. The tests fill the shared data tables, the player
 * and the clock through the fixture, then call the code that looks things up there, so the tables
 * must be set before the call. Skill tests add a screen that records messages, which makes both
 * warnings and silence testable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "GameDataFixture.h"
#include "core/TextUtils.h"
#include "data/DataTemplateAchievement.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "data/MapTemplate.h"
#include "data/RewardItemString.h"
#include "data/Skill.h"
#include "data/SkillClan.h"
#include "data/SkillTemplate.h"
#include "data/Task.h"
#include "game/GameScreen.h"
#include "screens/SettingsTab.h"
#include "ui/MainScreen.h"

namespace Nuvero::Game::Testing {
namespace {

using TemplatesTest = GameDataTest;

TEST_F(TemplatesTest, ForcedStacking) {
  // For type 30 the name decides: "Bùa may mắn" is forced, a bare lower-case "bùa" is not, and the
  // "VÔ HẠN" name is refused although it also starts with "Bùa". The phrase may stand in the
  // middle, as in "Túi Bùa Bảo Hộ lớn". The same "Bùa nổ" under types 19, 34 and 44 is not forced.
  // Ids 1, 2, 162 and 915 are forced without help from their names.
  const struct {
    int16_t id;
    int8_t type;
    const char16_t* name;
    bool forced;
  } cases[] = {
      {1, 21, u"Đá", true},
      {2, 25, u"", true},
      {162, 3, u"", true},
      {915, 50, u"", true},
      {3, 30, u"Bùa nổ VÔ HẠN", false},
      {4, 30, u"Bùa may mắn", true},
      {5, 30, u"bùa", false},
      {6, 30, u"Túi Bùa Bảo Hộ lớn", true},
      {7, 30, u"Sao Cường Hóa", true},
      {8, 30, u"Bình máu", false},
      {9, 19, u"Bùa nổ", false},
      {10, 34, u"Bùa nổ", false},
      {11, 44, u"Bùa nổ", false},
      {12, 30, u"", false},
  };
  for (const auto& c : cases) {
    ItemTemplate templ(c.id);
    templ.type = c.type;
    templ.name = c.name;
    EXPECT_EQ(ItemTemplate::ShouldForceXepChong(&templ), c.forced) << TextUtils::ToUtf8(c.name);
  }
  EXPECT_FALSE(ItemTemplate::ShouldForceXepChong(nullptr));
}

TEST_F(TemplatesTest, ItemTemplateDebugText) {
  ItemTemplate templ(7);
  templ.name = u"Kiếm";
  templ.detail = u"Sắc";
  templ.isXepChong = true;
  templ.gioiTinh = 2;
  templ.type = 1;
  templ.idClass = 3;
  templ.idIcon = 120;
  templ.levelNeed = 40;
  templ.taiPhuNeed = 5000;
  templ.idMob = -1;
  templ.idChar = 9;
  // Every number set above is different, so two swapped fields would show up in the text.
  EXPECT_EQ(templ.ToString(),
            u"ItemTemplate{id=7, name=Kiếm, detail=Sắc, isXepChong=true, gioiTinh=2, type=1, idClass=3, "
            u"idIcon=120, levelNeed=40, taiPhuNeed=5000, idMob=-1, idChar=9}");
}

TEST_F(TemplatesTest, RewardStrings) {
  // The fields are id, lock, expiry, amount, he and level, with an option text as an optional
  // seventh. The lock flag ignores case, and an amount of 0 becomes 1.
  const auto plain = RewardItemString::CreateRewardItem(u"120@TRUE@-1@0@0@0");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->id, 120);
  EXPECT_TRUE(plain->isLock);
  EXPECT_EQ(plain->expiry, -1);
  EXPECT_EQ(plain->amount, 1);
  EXPECT_EQ(plain->strOptions, u"");

  // Empty fields at the end count as no options, so the reward is built although no template 7 was
  // added.
  const auto timed = RewardItemString::CreateRewardItem(u"7@false@86400000@25@4@12@@");
  ASSERT_NE(timed, nullptr);
  EXPECT_FALSE(timed->isLock);
  EXPECT_EQ(timed->expiry, 86400000);
  EXPECT_EQ(timed->amount, 25);
  EXPECT_EQ(timed->he, 4);
  EXPECT_EQ(timed->level, 12);

  // In order: five fields instead of six, an empty expiry, an id that is not a number, a level and
  // an id too large for their fields, and no text at all. Each gives null, not a partly filled
  // reward.
  for (const char16_t* bad : {u"120@true@-1@0@0", u"120@true@@1@0@0", u"x@true@-1@1@0@0",
                              u"120@true@-1@1@0@300", u"40000@true@-1@1@0@0", u""})
    EXPECT_EQ(RewardItemString::CreateRewardItem(bad), nullptr) << TextUtils::ToUtf8(bad);
  // With options the template must exist.
  EXPECT_EQ(RewardItemString::CreateRewardItem(u"120@true@-1@1@0@0@12,5"), nullptr);
}

TEST_F(TemplatesTest, RewardWithOptionsFollowsThePlayer) {
  Character& player = *Character::GetInstance();
  player.gioiTinh = 1;
  player.idhe = 3;
  AddItemTemplate(0, 2, 20).gioiTinh = 0;  // a shirt for the other sex
  AddItemTemplate(1, 2, 30).gioiTinh = 1;
  AddItemTemplate(2, 2, 20).gioiTinh = 1;  // the first match
  AddItemTemplate(3, 2, 20).gioiTinh = 1;
  AddItemTemplate(4, 13, 10).gioiTinh = 2;  // an explosive tag

  // Template 0 is for the other sex, so a template of the same type and level for the player is
  // looked up. Id 1 fits the sex but has 30 instead of 20, id 2 fits in full, and id 3 would fit
  // too but comes later. The option text is kept through the swap.
  const auto shirt = RewardItemString::CreateRewardItem(u"0@true@-1@1@0@0@12,5");
  ASSERT_NE(shirt, nullptr);
  EXPECT_EQ(shirt->id, 2);
  EXPECT_EQ(shirt->strOptions, u"12,5");
  // Without an option text there is no swap.
  EXPECT_EQ(RewardItemString::CreateRewardItem(u"0@true@-1@1@0@0")->id, 0);

  // The tag keeps its id, but its he of 1 gives way to the player's 3, and the options 99,1 are
  // replaced by a fixed pair.
  const auto tag = RewardItemString::CreateRewardItem(u"4@true@-1@1@1@0@99,1");
  ASSERT_NE(tag, nullptr);
  EXPECT_EQ(tag->he, 3);
  EXPECT_EQ(tag->strOptions, u"56,0,500;59,0,500");

  // Tasks and achievements hand their strItem to the same parser, so the tag's replacement options
  // appear here too. An achievement with no strItem set yields null.
  Task task;
  task.strItem = u"4@true@-1@1@1@0@99,1";
  EXPECT_EQ(task.CreateRewardItem()->strOptions, u"56,0,500;59,0,500");
  DataTemplateAchievement achievement;
  EXPECT_EQ(achievement.CreateRewardItem(), nullptr);
  achievement.strItem = u"4@false@-1@3@0@0";
  EXPECT_EQ(achievement.CreateRewardItem()->amount, 3);
}

TEST_F(TemplatesTest, MapSizes) {
  const struct {
    int32_t id;
    int32_t width;
    int32_t height;
  } defaults[] = {
      {0, 4500, 900},   {46, 4500, 900}, {1, 1032, 824},   {101, 1312, 780}, {54, 1770, 1038},
      {55, 1770, 1038}, {91, 1400, 850}, {751, 1570, 456}, {106, 2070, 750}, {3, 0, 0},
      {50, 0, 0},       {107, 0, 0},     {-1, 0, 0},
  };
  // An id without a default gives 0 for both sizes, and a negative id is accepted.
  for (const auto& d : defaults) {
    EXPECT_EQ(MapTemplate::GetMapWidth(d.id), d.width) << d.id;
    EXPECT_EQ(MapTemplate::GetMapHeight(d.id), d.height) << d.id;
  }
  // A new template starts with the defaults for its id.
  auto resized = std::make_shared<MapTemplate>(2);
  EXPECT_EQ(resized->maxX, 1312);
  EXPECT_EQ(resized->maxY, 780);
  resized->maxX = 2000;
  resized->maxY = 0;  // falls back to the default
  // Templates are found by position, so map 2 must sit in the third slot. The null in slot 1 makes
  // map 1 use its default width.
  Data().mapTemplates = {nullptr, nullptr, resized};
  EXPECT_EQ(MapTemplate::GetMapWidth(2), 2000);
  EXPECT_EQ(MapTemplate::GetMapHeight(2), 780);
  EXPECT_EQ(MapTemplate::GetMapWidth(1), 1032);
  resized->type = 2;
  EXPECT_TRUE(resized->IsMapLang());
  EXPECT_FALSE(resized->IsMapType3());
}

// Stands in as the current screen and keeps what the player would be told. Both lists grow
// together, so the same index gives a message and its color.
class RecordingScreen : public MainScreen {
 public:
  void ShowMessage(const std::u16string& text, int32_t color) override {
    messages.push_back(text);
    colors.push_back(color);
  }
  std::vector<std::u16string> messages;
  std::vector<int32_t> colors;
};

class SkillTest : public GameDataTest {
 protected:
  // The warning switch is static and outlives a test, so it is reset here and again in TearDown.
  // The clock is set to a fixed time so that cooldowns can be checked to the millisecond.
  void SetUp() override {
    GameDataTest::SetUp();
    auto templ = std::make_shared<SkillTemplate>(0);
    templ->name = u"Hỏa Cầu";
    templ->type = 6;
    templ->levelNeed = 10;
    Data().skillTemplates = {templ};
    screen = std::make_shared<RecordingScreen>();
    Data().currentScreen = screen;
    SettingsTab::showMpWarning = false;
    SetTime(100000);
    skill.mpUse = 50;
    skill.coolDown = 1000;
  }
  void TearDown() override {
    SettingsTab::showMpWarning = false;
    GameDataTest::TearDown();
  }
  std::shared_ptr<RecordingScreen> screen;
  Skill skill;
};

TEST_F(SkillTest, CooldownRefusalsAlternateWithoutMessage) {
  Character caster;
  caster.mp = 100;
  caster.mpFull = 100;
  EXPECT_TRUE(skill.CanUse(caster));
  skill.StartCooldown();
  EXPECT_EQ(skill.GetCooldownLeft(), 1000.0f);
  // The refusal count goes up by one, but a refusal that finds it at 1 puts it back to 0. From -3
  // it therefore climbs to -2.
  EXPECT_FALSE(skill.CanUse(caster));
  EXPECT_EQ(skill.failedUseCount, 1);
  EXPECT_FALSE(skill.CanUse(caster));
  EXPECT_EQ(skill.failedUseCount, 0);
  skill.failedUseCount = -3;
  EXPECT_FALSE(skill.CanUse(caster));
  EXPECT_EQ(skill.failedUseCount, -2);
  // The cooldown started at 100000 and lasts 1000, so 101001 is just past its end. A successful
  // check also clears the count.
  SetTime(101001);
  EXPECT_TRUE(skill.CanUse(caster));
  EXPECT_EQ(skill.failedUseCount, 0);
  EXPECT_TRUE(screen->messages.empty());
}

TEST_F(SkillTest, PlayerIsToldWhenMpIsShort) {
  Character& player = *Character::GetInstance();
  player.mp = 10;
  player.mpFull = 100;
  EXPECT_FALSE(skill.CanUse(player));
  EXPECT_TRUE(screen->messages.empty());
  // The skill needs 50 MP and the player has 10. The switch allows one message and is turned off
  // by it, so two refusals leave a single entry.
  SettingsTab::showMpWarning = true;
  EXPECT_FALSE(skill.CanUse(player));
  EXPECT_FALSE(skill.CanUse(player));
  ASSERT_EQ(screen->messages.size(), 1u);
  EXPECT_EQ(screen->messages[0], u"Không đủ Mp sử dụng chiêu Hỏa Cầu");
  EXPECT_EQ(screen->colors[0], static_cast<int32_t>(0xFFFF0000u));
  EXPECT_FALSE(SettingsTab::showMpWarning);
  // A skill beyond the maximum MP is announced on every refusal.
  player.mpFull = 40;
  EXPECT_FALSE(skill.CanUse(player));
  EXPECT_FALSE(skill.CanUse(player));
  EXPECT_EQ(screen->messages.size(), 3u);
}

TEST_F(SkillTest, KindsAndOrderings) {
  EXPECT_TRUE(skill.IsActiveSkill());
  EXPECT_FALSE(skill.IsSupportSkill());
  skill.idTemplate = 11;
  // Being charged follows from the template id alone, while being active needs the template
  // itself.
  EXPECT_TRUE(skill.IsChargedSkill());
  EXPECT_FALSE(skill.IsActiveSkill());  // no template 11

  auto low = std::make_shared<SkillTemplate>(1);
  low->levelNeed = 1;
  auto high = std::make_shared<SkillTemplate>(2);
  high->levelNeed = 40;
  Data().skillTemplates.push_back(low);
  Data().skillTemplates.push_back(high);
  auto make = [](int16_t templ, int16_t id) {
    auto s = std::make_shared<Skill>();
    s->idTemplate = templ;
    s->id = id;
    return s;
  };
  // The levels needed are 40, 10, 1 and 10 in this order. Skills 2 and 4 tie, and the stable sort
  // keeps 2 ahead of 4 in both directions.
  std::vector<std::shared_ptr<Skill>> skills{make(2, 1), make(0, 2), make(1, 3), make(0, 4)};
  auto ids = [&skills] {
    std::vector<int16_t> out;
    for (const auto& s : skills) out.push_back(s->id);
    return out;
  };
  std::stable_sort(skills.begin(), skills.end(), Skill::levelComparator);
  EXPECT_EQ(ids(), (std::vector<int16_t>{3, 2, 4, 1}));
  std::stable_sort(skills.begin(), skills.end(), Skill::levelDescComparator);
  EXPECT_EQ(ids(), (std::vector<int16_t>{1, 2, 4, 3}));
}

TEST_F(TemplatesTest, ClanSkillLevelsAndQuestSteps) {
  SkillClan beast;
  beast.strOptions = u"10,5";
  // Each level adds the base value once more: 5 + 3 * 5 = 20. Level 0 leaves the text alone, and a
  // skill without options still takes the level.
  beast.ApplyLevel(3);
  EXPECT_EQ(beast.strOptions, u"10,20");
  EXPECT_EQ(beast.levelNeed, 3);
  SkillClan base;
  base.strOptions = u"10,5;11,7,100";
  base.ApplyLevel(0);
  EXPECT_EQ(base.strOptions, u"10,5;11,7,100");
  SkillClan empty;
  empty.ApplyLevel(2);
  EXPECT_EQ(empty.levelNeed, 2);
  EXPECT_EQ(empty.strOptions, u"");
  EXPECT_EQ(beast.CloneSkillClan()->strOptions, u"10,20");

  Step step;
  step.idItem = 44;
  step.STR_ITEM = u"77";
  for (int32_t kind : {1, 2, 10, 12, 29}) {
    step.id = kind;
    EXPECT_TRUE(step.RequiresItem()) << kind;
  }
  step.id = 3;
  EXPECT_FALSE(step.RequiresItem());
  EXPECT_EQ(step.GetRequiredItemId(), 44);
  // Kind 10 takes the item id from STR_ITEM and falls back to idItem when that text is not a
  // number, while kind 3 uses idItem directly.
  step.id = 10;
  EXPECT_EQ(step.GetRequiredItemId(), 77);
  step.STR_ITEM = u"bảy";
  EXPECT_EQ(step.GetRequiredItemId(), 44);

  Task task;
  task.vStep = {std::make_shared<Step>(), std::make_shared<Step>()};
  // With two steps, an idStep of 1 still points at the last one and 2 lies past the end. The game
  // screen is shared, so idStep is set back to 0 afterwards.
  GameScreen::GetInstance()->idStep = 1;
  EXPECT_FALSE(task.IsAllStepsDone());
  GameScreen::GetInstance()->idStep = 2;
  EXPECT_TRUE(task.IsAllStepsDone());
  GameScreen::GetInstance()->idStep = 0;
}

}  // namespace
}  // namespace Nuvero::Game::Testing
