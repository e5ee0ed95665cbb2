/*
 * Checks the texts, colours and pixel positions shown above monsters and characters against
 * literal values, so a change of rounding or spacing fails here. Most checks are plain calls on
 * fresh objects. Title colours also depend on the game tick in the DataCenter singleton, so the
 * last test sets that tick before it asks for a colour.
 */
#include <gtest/gtest.h>

#include "data/DataCenter.h"
#include "world/Character.h"
#include "world/Mob.h"
#include "world/OverheadIcons.h"

namespace Nuvero::Game {
namespace {

TEST(MobLabelTest, FormatHp) {
  // Shortening starts above one million, not at it: 1000000 stays in full and 1000001 becomes
  // 1000k. Billions show at most one decimal and omit a zero one, so 1050000000 reads 1b.
  struct Case {
    int64_t amount;
    std::u16string text;
  } cases[] = {{999999, u"999999"},   {1000000, u"1000000"}, {1000001, u"1000k"},
               {2500000000, u"2.5b"}, {3000000000, u"3b"},   {1050000000, u"1b"}};
  for (const auto& c : cases) EXPECT_EQ(Mob::FormatHp(c.amount), c.text) << c.amount;
}

TEST(MobLabelTest, SubTextHpTextAndBarWidth) {
  Mob mob;
  mob.level = 12;
  EXPECT_EQ(mob.GetSubText(), u"Lv: 12");
  mob.exp = 1500000;
  EXPECT_EQ(mob.GetSubText(), u"Lv: 12 + 1500k Exp");
  EXPECT_EQ(mob.GetHpText(), u"");
  mob.hp = 1500;
  mob.hpFull = 2000000;
  EXPECT_EQ(mob.GetHpText(), u"1500/2000k");
  // 44 * 1500 / 2000000 is about 0.03, so the bar is empty though the monster still has hit
  // points.
  EXPECT_EQ(mob.GetHpBarWidth(44), 0);
  mob.hp = 3000000;
  EXPECT_EQ(mob.GetHpBarWidth(44), 44);
  // A maximum of zero gives the full width instead of a division by zero.
  mob.hpFull = 0;
  EXPECT_EQ(mob.GetHpBarWidth(44), 44);
}

TEST(MobLabelTest, ThreeOverheadIconsStartAt24LeftAnd17Apart) {
  EXPECT_EQ(OverheadIcons::IconX(100, 3, 0), 76);
  EXPECT_EQ(OverheadIcons::IconX(100, 3, 1), 93);
  EXPECT_EQ(OverheadIcons::IconX(100, 3, 2), 110);
  // A single icon starts at 100 - 7 = 93, where the middle one of three stands.
  EXPECT_EQ(OverheadIcons::IconX(100, 1, 0), 93);
}

TEST(OverheadTextTest, RankTitlesColoursAndPrefixes) {
  Character other(5);
  other.name = u"Naruto";
  other.rank = 15;
  EXPECT_EQ(other.DisplayNameWithRankTitle(), u"[Kage] Naruto");
  DataCenter::GetInstance().gameTick = 0;
  const int32_t first = Character::RankNameColor(15);
  // Tick 3 still has the colour of tick 0; the change comes at tick 4.
  DataCenter::GetInstance().gameTick = 3;
  EXPECT_EQ(Character::RankNameColor(15), first);
  DataCenter::GetInstance().gameTick = 4;
  EXPECT_NE(Character::RankNameColor(15), first);
  EXPECT_EQ(Character::RankNameColor(15), static_cast<int32_t>(0xFFFFA500u));
  DataCenter::GetInstance().gameTick = 0;
  other.rank = 2;
  EXPECT_EQ(other.DisplayNameWithRankTitle(), u"[HVNinja] Naruto");
  EXPECT_EQ(Character::RankNameColor(2), static_cast<int32_t>(0xFFFFFFFFu));
  other.rank = 0;
  EXPECT_EQ(other.DisplayNameWithRankTitle(), u"Naruto");
  // The nameplate draws the bare name where HasRankTitle is false.
  for (int32_t r = -128; r <= 127; ++r)
    EXPECT_EQ(Character::HasRankTitle(static_cast<int8_t>(r)),
              !Character::RankTitle(static_cast<int8_t>(r)).empty())
        << r;
  EXPECT_EQ(Character::ClanRolePrefix(4), u"TP-");
  EXPECT_EQ(Character::ClanRolePrefix(1), u"");
  EXPECT_EQ(Character::CloakTitleFor(12, u"Lửa").text, u"*Lửa*");
  EXPECT_EQ(Character::CloakTitleFor(12, u"Lửa").color, static_cast<int32_t>(0xFFBD0221u));
  EXPECT_EQ(Character::RankIconId(11), 1301);
  EXPECT_EQ(Character::RankIconId(25), 40009);
  EXPECT_EQ(Character::RankIconId(26), -1);
}

}  // namespace
}  // namespace Nuvero::Game
