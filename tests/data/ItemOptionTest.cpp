/*
 * Checks how one option entry, a comma-separated list of numbers that starts with the option id,
 * is parsed, written back, turned into display text and compared with the gem limit of an item.
 * The display texts come from the option, item and skill tables, so the fixture and some tests
 * fill those tables before they ask for a text. Entries are joined with semicolons into the option
 * string of an item, which ParseList splits again. The level-step lists of option templates are
 * checked here too, because they use the same semicolon form.
 */
#include "data/ItemOption.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameDataFixture.h"
#include "core/Errors.h"
#include "core/TextUtils.h"
#include "data/Item.h"
#include "data/SkillTemplate.h"

namespace Nuvero::Game::Testing {
namespace {

class ItemOptionTest : public GameDataTest {
 protected:
  void SetUp() override {
    GameDataTest::SetUp();
    // In these names "#" stands for the value of the entry and "@" for a second part: the maximum
    // in GetValueMaxText, a skill name in GetTextForClass. The second argument is the kind, which
    // affects how the number is scaled.
    AddOptionTemplate(12, 0, u"Tấn công +#");
    AddOptionTemplate(20, 0, u"Phòng thủ +#");
    AddOptionTemplate(30, 54, u"Chí mạng #%");
    AddOptionTemplate(31, 52, u"+# cấp @");
    AddOptionTemplate(98, 0, u"Hồi phục #%");
    AddOptionTemplate(340, 0, u"Ghép #");
    AddOptionTemplate(55, 0, u"# / @");
    AddItemTemplate(5, 14, 0, u"Cải trang Hokage");
  }
};

TEST_F(ItemOptionTest, ParsesAndWritesAnEntry) {
  const ItemOption gem(u"199,35,-1,4");
  EXPECT_EQ(gem.values, (std::vector<int32_t>{199, 35, -1, 4}));
  EXPECT_EQ(gem.GetId(), 199);
  EXPECT_EQ(gem.GetValue(), 35);
  EXPECT_EQ(gem.GetMaxValue(), -1);
  EXPECT_EQ(gem.GetGemLevel(), 4);
  // Gem options and gem items map both ways: option 199 belongs to item 406, and below item 1198
  // gives option 426. An id without a partner gives -1 in either direction.
  EXPECT_EQ(gem.GetGemItemId(), 406);
  EXPECT_EQ(gem.ToOptionString(), u"199,35,-1,4");

  // A missing third number reads as -1, the same as an explicit -1, so callers cannot tell the two
  // apart.
  EXPECT_EQ(ItemOption(u"12,5").GetMaxValue(), -1);
  EXPECT_EQ(ItemOption::CreateGemOption(1198).ToOptionString(), u"426,0,-1,0");
  EXPECT_EQ(ItemOption::GetOptionIdForGem(826), 344);
  EXPECT_EQ(ItemOption::GetOptionIdForGem(405), -1);
  EXPECT_EQ(ItemOption(u"12,1").GetGemItemId(), -1);
}

TEST_F(ItemOptionTest, MalformedEntriesAndShortEntriesFail) {
  // In turn: no number at all, an empty field in the middle, a letter, the wrong separator, and a
  // trailing comma that leaves an empty last field.
  for (const char16_t* text : {u"", u"12,,5", u"12,a", u"12;5", u"12,5,"})
    EXPECT_THROW(ItemOption{text}, InvalidDataException) << TextUtils::ToUtf8(text);
  // Parsing accepts short entries; the failure comes when the missing number is asked for. The
  // maximum is the exception, since it falls back to -1.
  EXPECT_THROW(ItemOption(u"12").GetValue(), IndexOutOfRangeException);
  EXPECT_THROW(ItemOption(u"12,5,10").GetGemLevel(), IndexOutOfRangeException);
  // An option id outside the table fails every text operation.
  EXPECT_THROW(ItemOption(u"500,5").GetText(), IndexOutOfRangeException);
  EXPECT_THROW(ItemOption(u"-1,5").GetText(), IndexOutOfRangeException);
  // A whole text keeps empty entries, which then fail.
  EXPECT_THROW(ItemOption::ParseList(u"12,5;;20,1"), InvalidDataException);
  // Empty text means an empty list here, although the constructor for a single entry rejects the
  // same text.
  EXPECT_TRUE(ItemOption::ParseList(u"").empty());
  EXPECT_EQ(ItemOption::ParseList(u"12,5;20,1").size(), 2u);
}

TEST_F(ItemOptionTest, DisplayTextOfOptionStrings) {
  // A value or maximum of -1 counts as absent: with one of them left the other is shown alone,
  // with neither the text is empty. Equal numbers collapse to one, and thousands are grouped with
  // dots. Option 340 treats a non-zero value as an item id and shows that item's name, so 5 finds
  // the template added in SetUp.
  const struct {
    const char16_t* entry;
    const char16_t* text;
  } cases[] = {
      {u"12,5,10", u"Tấn công +(5-10)"},
      {u"12,1500,20000", u"Tấn công +(1.500-20.000)"},
      {u"12,7,7", u"Tấn công +7"},
      {u"12,1500", u"Tấn công +1.500"},
      {u"12,5,-1", u"Tấn công +5"},
      {u"12,-1,10", u"Tấn công +10"},
      {u"12,-1", u""},
      {u"12,-1,-1", u""},
      {u"340,0", u"Ghép 0"},
      {u"340,5", u"Đã ghép với Cải trang Hokage"},
  };
  for (const auto& c : cases) EXPECT_EQ(ItemOption(c.entry).GetText(), c.text) << TextUtils::ToUtf8(c.entry);
  // Combined with an item that is not in the table.
  EXPECT_THROW(ItemOption(u"340,900").GetText(), IndexOutOfRangeException);
}

TEST_F(ItemOptionTest, TextForClassValueMaxAndUpgradePreview) {
  auto skill = std::make_shared<SkillTemplate>(0);
  skill->idChar = 2;
  skill->levelNeed = 30;
  skill->name = u"Hỏa Độn";
  auto other = std::make_shared<SkillTemplate>(1);
  other->idChar = 1;
  other->levelNeed = 30;
  other->name = u"Thủy Độn";
  // Both skills need level 30 and the one for class 1 is listed first, so a lookup by level alone
  // would return the wrong name for class 2. Class 3 has no skill, hence nullopt.
  Data().skillTemplates = {other, skill};
  Data().itemOptionTemplates[31]->level = 30;

  // The scale depends on the option: 1500 becomes 1.5 for option 30 (divided by 1000), 150 becomes
  // 1.5 for option 98 (divided by 100), and option 12 keeps 1500. Unlike GetText, no thousands dot
  // is added.
  EXPECT_EQ(ItemOption(u"30,1500").GetTextForClass(0), u"Chí mạng 1.5%");
  EXPECT_EQ(ItemOption(u"98,150").GetTextForClass(0), u"Hồi phục 1.5%");
  EXPECT_EQ(ItemOption(u"12,1500").GetTextForClass(0), u"Tấn công +1500");
  EXPECT_EQ(ItemOption(u"31,2").GetTextForClass(2), u"+2 cấp Hỏa Độn");
  EXPECT_EQ(ItemOption(u"31,2").GetTextForClass(3), std::nullopt);

  EXPECT_EQ(ItemOption(u"55,1500,2000").GetValueMaxText(), u"1500 / 2000");
  EXPECT_EQ(ItemOption(u"55,7").GetValueMaxText(), u"7 / -1");

  // value + (bonus + points) / 10, capped by the maximum.
  EXPECT_EQ(ItemOption(u"55,5,10,7").GetUpgradePreviewText(25), u"8 / 10");
  // With 7 as the entry's fourth number and 25 points, integer division gives 5 + 32 / 10 = 8,
  // which the maximum 6 cuts to 6. Without a fourth number the bonus is 0, so 9 points add 0. A
  // missing maximum is still applied as -1, which is why the last case shows -1 twice.
  EXPECT_EQ(ItemOption(u"55,5,6,7").GetUpgradePreviewText(25), u"6 / 6");
  EXPECT_EQ(ItemOption(u"55,5,10").GetUpgradePreviewText(9), u"5 / 10");
  EXPECT_EQ(ItemOption(u"55,5").GetUpgradePreviewText(25), u"-1 / -1");
}

TEST_F(ItemOptionTest, LevelValuesAreLimitedByKind) {
  std::u16string seventy;
  // Separators go between the numbers and not after the last, so the text holds exactly 70 values.
  for (int i = 1; i <= 70; ++i) seventy += std::u16string(i > 1 ? u";" : u"") + (i % 2 ? u"3" : u"4");
  EXPECT_EQ(AddOptionTemplate(20, 0, u"", seventy).GetLevelValues().size(), 59u);
  EXPECT_EQ(AddOptionTemplate(207, 0, u"", seventy).GetLevelValues().size(), 18u);
  EXPECT_EQ(AddOptionTemplate(208, 0, u"", seventy).GetLevelValues().size(), 18u);
  EXPECT_EQ(AddOptionTemplate(199, 8, u"", seventy).GetLevelValues().size(), 70u);
  // Empty fields at the end are dropped, but one between two numbers is an error, as the "5;;7"
  // case shows.
  EXPECT_EQ(AddOptionTemplate(21, 0, u"", u"5;-6;7;;").GetLevelValues(), (std::vector<int32_t>{5, -6, 7}));
  EXPECT_TRUE(AddOptionTemplate(22, 0, u"", u"").GetLevelValues().empty());
  EXPECT_THROW(AddOptionTemplate(23, 0, u"", u"5;;7").GetLevelValues(), InvalidDataException);
}

TEST_F(ItemOptionTest, AtMaxGemLevelFollowsTheItemsMarkers) {
  AddOptionTemplate(199, 8, u"Ngọc #");
  AddOptionTemplate(159, 0, u"Sharingan");
  AddOptionTemplate(361, 0, u"Lục Đạo");
  AddItemTemplate(1, 2);
  Item item(1);
  item.strOptions = u"199,10,-1,16";
  const ItemOption gem(u"199,10,-1,16");
  EXPECT_TRUE(gem.IsAtMaxGemLevel(item));
  item.strOptions = u"159,1;199,10,-1,16";
  EXPECT_FALSE(gem.IsAtMaxGemLevel(item));
  // The item has no level 17 gem: the level is taken from the entry itself, and the item supplies
  // just the markers that set the limit.
  EXPECT_TRUE(ItemOption(u"199,10,-1,17").IsAtMaxGemLevel(item));
  // The limit is 16 without a marker, 17 with option 159 and 18 with option 361. When both are
  // present the one listed first decides, so 17 is below the limit here.
  item.strOptions = u"361,1;159,1";
  EXPECT_FALSE(ItemOption(u"199,10,-1,17").IsAtMaxGemLevel(item));
  // Fewer than four numbers: not at the maximum rather than a failure.
  EXPECT_FALSE(ItemOption(u"199,10").IsAtMaxGemLevel(item));
}

}  // namespace
}  // namespace Nuvero::Game::Testing
