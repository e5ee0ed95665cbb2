/*
 * Checks how Utils and its text helpers turn numbers, durations and dates into display text, and
 * how they trim, split and draw random values. Most tests run a table of inputs and exact results
 * through one function. The date tests replace the static clock source of Utils through a fixture,
 * which puts it back afterwards so that later tests are not affected.
 */
#include <gtest/gtest.h>

#include "core/TextUtils.h"
#include "core/Utils.h"

using Nuvero::Game::TextExtensions;
using Nuvero::Game::TextUtils;
using Nuvero::Game::Utils;

namespace {

// A fixed clock: device UTC time and a fixed local offset.
class FixedClock : public ::testing::Test {
 protected:
  // Both values are captured by copy, so the installed functions stay valid after this call
  // returns. The offset is the same for whatever instant is asked.
  void Set(int64_t utcMillis, int64_t offsetMillis) {
    Utils::SetClockSource(
        {[utcMillis] { return utcMillis; }, [offsetMillis](int64_t) { return offsetMillis; }});
  }
  // The clock source and timeAdd are static and would otherwise carry over into the next test.
  void TearDown() override {
    Utils::SetClockSource({});
    Utils::timeAdd = 0;
  }
};

using TextTable = std::vector<std::pair<int32_t, std::u16string>>;

TEST(UtilsNumbers, GroupsThousandsWithDots) {
  const std::vector<std::pair<std::u16string, std::u16string>> cases = {
      {u"0", u"0"},
      {u"100", u"100"},
      {u"999", u"999"},
      {u"1000", u"1.000"},
      {u"1234567", u"1.234.567"},
      {u"-1500", u"-1.500"},
      {u"-1000000", u"-1.000.000"},
      {u"12a", u"12a"},
      {u"", u""},
      {u"9223372036854775807", u"9.223.372.036.854.775.807"},
      {u"99999999999999999999", u"99999999999999999999"},
  };
  // Text that is not a whole number within 64 bits comes back unchanged: "12a", the empty text and
  // the 20-digit number. The largest int64_t is still grouped, and a minus sign stays outside the
  // groups.
  for (const auto& [in, out] : cases) EXPECT_EQ(Utils::NumberFormat(std::u16string_view(in)), out);
  EXPECT_EQ(Utils::NumberFormat(int64_t{-1234}), u"-1.234");
  EXPECT_EQ(Utils::NumberFormat(int32_t{50000}), u"50.000");
}

TEST(UtilsNumbers, ShortNumberTexts) {
  EXPECT_EQ(Utils::FormatTwoDecimals(3.14159f), u"3,14");
  EXPECT_EQ(Utils::FormatTwoDecimals(2.0f), u"2,00");
  // The value is divided by 1000 and needless zeros are dropped: 1500 gives 1.5 and 2000 gives 2.
  // The separator is a dot here, but a comma in FormatTwoDecimals.
  EXPECT_EQ(Utils::FormatThousandths(1500), u"1.5");
  EXPECT_EQ(Utils::FormatThousandths(2000), u"2");
  EXPECT_EQ(Utils::FormatThousandths(10000000), u"10000");
  // Every digit becomes a part of its own, and a number below 100 gets a leading 0: 81 reads 0.8.1
  // and 5 reads 0.5.
  EXPECT_EQ(Utils::FormatVersion(131), u"1.3.1");
  EXPECT_EQ(Utils::FormatVersion(81), u"0.8.1");
  EXPECT_EQ(Utils::FormatVersion(5), u"0.5");
  EXPECT_EQ(Utils::FormatVersion(1000), u"1.0.0.0");
}

TEST(UtilsText, CaseTrimAndReplace) {
  EXPECT_EQ(Utils::CapitalizeAndTruncate(u"đƯỜNG lớn", 20), u"Đường lớn");
  // The limit counts the kept characters only; the three dots come on top of the 5.
  EXPECT_EQ(Utils::CapitalizeAndTruncate(u"hello world", 5), u"Hello...");
  EXPECT_THROW(Utils::CapitalizeAndTruncate(u"", 5), std::invalid_argument);
  // The emoji is a surrogate pair in UTF-16 and must pass through whole.
  EXPECT_EQ(TextUtils::ToUpper(u"thông báo ă đ ư \U0001F600"), u"THÔNG BÁO Ă Đ Ư \U0001F600");
  EXPECT_EQ(TextUtils::ToLower(u"RẤT TIẾC"), u"rất tiếc");
  // The no-break space and the ideographic space count as white space too.
  EXPECT_EQ(Utils::TrimEnd(u"abc \t\r\n\u00A0\u3000"), u"abc");
  EXPECT_EQ(Utils::TrimEnd(u"  "), u"");
  EXPECT_EQ(Utils::ReplaceAll(u"Còn # ngày, # giờ", u"3"), u"Còn 3 ngày, 3 giờ");
  EXPECT_EQ(Utils::NormalizeImageUrl("http://h/imgfake1/a.png"), "http://h/img/a.png");
  EXPECT_EQ(Utils::NormalizeImageUrl("http://h/imgfake/imgios/a.png"), "http://h/img/img/a.png");
  // An address ending in .ZIP keeps its folder name, even in capitals.
  EXPECT_EQ(Utils::NormalizeImageUrl("http://h/imgfake1/A.ZIP"), "http://h/imgfake1/A.ZIP");
}

TEST(UtilsDurations, ShortClock) {
  // The larger unit comes in only after one full smaller unit more: 60 s still reads 00:60, hours
  // start at 3660 s and days at 90000 s, so 89999 s reads 24h59'.
  const TextTable cases = {{5, u"00:05"},     {60, u"00:60"},     {61, u"01:01"},   {600, u"10:00"},
                           {3600, u"60:00"},  {3659, u"60:59"},   {3660, u"1h1'"},  {7500, u"2h5'"},
                           {86400, u"24h0'"}, {89999, u"24h59'"}, {90000, u"1d1h"}, {176400, u"2d1h"}};
  for (const auto& [s, text] : cases) EXPECT_EQ(Utils::GetSTRTimeFormSeconds(s), text) << s;
}

TEST(UtilsDurations, WordedClock) {
  // The limits for hours and days are those of the short clock. The day form ends with a space,
  // which the comparison includes.
  const TextTable cases = {
      {59, u"00:59"}, {3659, u"60:59"}, {3660, u"1 giờ 1 phút"}, {90000, u"1 ngày 1 giờ "}};
  for (const auto& [s, text] : cases) EXPECT_EQ(Utils::GetTextTimeFormSeconds(s), text) << s;
}

TEST(UtilsDurations, Clock) {
  // From one hour up the text is hours and minutes, below that minutes and seconds, so 60 s and
  // 3600 s both read 1:00. Negative durations give a bare 0.
  const TextTable cases = {{-5, u"0"},     {7, u"00:07"},   {59, u"00:59"},  {60, u"1:00"},
                           {125, u"2:05"}, {3600, u"1:00"}, {7320, u"2:02"}, {36000, u"10:00"}};
  for (const auto& [s, text] : cases) EXPECT_EQ(Utils::FormatDurationClock(s), text) << s;
}

TEST(UtilsDurations, Words) {
  // Seconds are dropped from one hour up: 3630 s reads as one hour. Days start at 90000 s, so
  // 86400 s is still 24 hours.
  const TextTable cases = {{-3, u"0 giây"},        {45, u"45 giây"},         {60, u"1 phút"},
                           {61, u"1 phút 1 giây"}, {120, u"2 phút"},         {3600, u"1 giờ"},
                           {3630, u"1 giờ"},       {3720, u"1 giờ 2 phút"},  {7200, u"2 giờ"},
                           {86400, u"24 giờ"},     {90000, u"1 ngày 1 giờ"}, {90120, u"1 ngày 1 giờ 2 phút"}};
  for (const auto& [s, text] : cases) EXPECT_EQ(Utils::FormatDurationWords(s), text) << s;
}

TEST_F(FixedClock, DatesInVietnamTimeAndDeviceTime) {
  Set(0, 0);
  EXPECT_EQ(Utils::FormatDateTimeWithSeconds(0), u"1970-01-01 07:00:00");
  // FormatDateTime adds seven hours whatever the device offset, which is 0 here: 22:13 UTC on the
  // 14th becomes 05:13 on the 15th.
  EXPECT_EQ(Utils::FormatDateTime(1700000000000), u"2023-11-15 05:13");
  EXPECT_EQ(Utils::FormatDateTimeWithSeconds(1700000000999), u"2023-11-15 05:13:20");
  // A time before 1970 rounds down to the earlier minute, not towards zero.
  EXPECT_EQ(Utils::FormatDateTime(-1), u"1970-01-01 06:59");
  // Device-local forms follow the installed offset.
  EXPECT_EQ(Utils::FormatDateHourMinute(1700000000000), u"14/11/2023 22h13'");
  // The seconds count from midnight in Vietnam and are shown in device time: 01:00 there is 18:00
  // UTC of the day before. With a device offset of seven hours the two agree.
  EXPECT_EQ(Utils::FormatTimeOfDay(3600), u"18:00");
  Set(0, 7 * 3600 * 1000);
  EXPECT_EQ(Utils::FormatDateHourMinute(1700000000000), u"15/11/2023 05h13'");
  EXPECT_EQ(Utils::FormatTimeOfDay(0), u"00:00");
  EXPECT_EQ(Utils::FormatTimeOfDay(3600 + 5 * 60), u"01:05");
}

TEST_F(FixedClock, GameClockAndTodaysWindow) {
  // 1970-01-05 was a Monday; 10:00:00.500 local.
  const int64_t monday10 = 4 * 86400000LL + 36000500;
  Set(monday10 - 2 * 3600000, 2 * 3600000);  // UTC two hours behind local
  // Time() is UTC and leaves the local offset out; the day and the time-of-day checks below put it
  // in.
  EXPECT_EQ(Utils::Time(), monday10 - 2 * 3600000);
  EXPECT_EQ(Utils::GetDay(), 0);
  // 10:00 is second 36000. Both ends of the window count, and the extra half second is ignored.
  EXPECT_TRUE(Utils::IsNowBetweenTimesOfDay(36000, 36000));
  EXPECT_TRUE(Utils::IsNowBetweenTimesOfDay(0, 86399));
  EXPECT_FALSE(Utils::IsNowBetweenTimesOfDay(36001, 40000));
  EXPECT_FALSE(Utils::IsNowBetweenTimesOfDay(40000, 30000));
  EXPECT_EQ(Utils::SecondsUntilTimeOfDay(36010), 10);
  // A time already past today gives a negative count instead of running on to tomorrow.
  EXPECT_EQ(Utils::SecondsUntilTimeOfDay(35990), -10);
  // The server's offset moves the game clock and the day with it.
  Utils::timeAdd = 6 * 86400000LL;
  // Six days after Monday, day 0, is day 6.
  EXPECT_EQ(Utils::GetDay(), 6);
  EXPECT_EQ(Utils::CurrentTimeSeconds(),
            static_cast<int32_t>((monday10 - 2 * 3600000 + 6 * 86400000LL) / 1000));
}

TEST(UtilsSplit, KeepsOrDropsEmptyParts) {
  using Parts = std::vector<std::u16string>;
  EXPECT_EQ(Utils::Split(u"a,b,", u","), (Parts{u"a", u"b", u""}));
  EXPECT_EQ(TextExtensions::SplitWithoutTrailingEmpty(u"a,b,", u","), (Parts{u"a", u"b"}));
  EXPECT_EQ(TextExtensions::SplitWithoutTrailingEmpty(u"a,,b", u","), (Parts{u"a", u"", u"b"}));
  EXPECT_EQ(TextExtensions::SplitWithoutTrailingEmpty(u"abc", u","), (Parts{u"abc"}));
  // Empty input still gives one empty part, while text made only of separators gives no parts.
  EXPECT_EQ(TextExtensions::SplitWithoutTrailingEmpty(u"", u","), (Parts{u""}));
  EXPECT_EQ(TextExtensions::SplitWithoutTrailingEmpty(u",,,", u","), Parts{});
  // With this separator a lone \r or \n also splits, and the pair \r\n splits only once.
  EXPECT_EQ(Utils::Split(u"a\r\nb\rc\nd", u"\r\n"), (Parts{u"a", u"b", u"c", u"d"}));
  EXPECT_EQ(Utils::Split(u"a::b", u"::"), (Parts{u"a", u"b"}));
  // Each part between semicolons is cut into pieces of at most 3 characters. The empty part in the
  // middle stays, the one at the end is dropped.
  EXPECT_EQ(Utils::SplitAndWrap(u"abcdefg;;xy;", 3), (Parts{u"abc", u"def", u"g", u"", u"xy"}));
}

TEST(UtilsRandom, BoundsAndAlphabet) {
  // A fixed seed makes a failure repeatable.
  Utils::SeedRandom(7);
  EXPECT_EQ(Utils::NextInt(0), 0);
  EXPECT_EQ(Utils::NextInt(-4), 0);
  EXPECT_EQ(Utils::NextInt(5, 5), 5);
  EXPECT_EQ(Utils::NextInt(0, 0), 0);
  // When the lower bound is not below the upper one, the lower bound comes back: 9 for (9, 3).
  EXPECT_EQ(Utils::NextInt(9, 3), 9);
  for (int i = 0; i < 200; ++i) {
    const int32_t v = Utils::NextInt(-2, 2);
    EXPECT_GE(v, -2);
    EXPECT_LE(v, 2);
    // The last element of the list is never picked, so 40 must not appear.
    const int32_t pick = Utils::NextInt(std::vector<int32_t>{10, 20, 30, 40});
    EXPECT_TRUE(pick == 10 || pick == 20 || pick == 30) << pick;
  }
  const std::u16string id = Utils::NextUTF(15);
  ASSERT_EQ(id.size(), 15u);
  for (char16_t c : id)
    EXPECT_TRUE((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'));
  // An empty list throws, unlike a bound of zero or less, which gives 0.
  EXPECT_THROW(Utils::NextInt(std::vector<int32_t>{}), std::out_of_range);
}

}  // namespace
