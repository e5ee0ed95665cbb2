// Utils: number, duration and date texts, splitting and random values.
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <mutex>
#include <random>

#include "core/Errors.h"
#include "core/TextUtils.h"
#include "core/Utils.h"
#include "core/UtilsClock.h"

namespace Nuvero::Game {

namespace {

std::mutex gTimeWordsMutex;
std::shared_ptr<const Utils::TimeUnitWords>& TimeWordsSlot() {
  static auto words = std::make_shared<const Utils::TimeUnitWords>();
  return words;
}

std::shared_ptr<const Utils::TimeUnitWords> TimeWords() {
  std::lock_guard lock(gTimeWordsMutex);
  return TimeWordsSlot();
}

std::u16string Ascii(std::string_view text) {
  return std::u16string(text.begin(), text.end());
}

std::u16string Dec(int64_t value) {
  return Ascii(std::to_string(value));
}

// A "0" in front of values up to 9 (PadTwoDigits).
std::u16string Two(int64_t value) {
  return value <= 9 ? std::u16string(u"0").append(Dec(value)) : Dec(value);
}

// The text of the number with "." before every group of three digits counted from the right.
std::u16string GroupThousands(int64_t value) {
  const std::string digits = std::to_string(value);
  const size_t sign = (digits[0] == '-') ? 1 : 0;
  std::u16string out = Ascii(std::string_view(digits).substr(0, sign));
  const size_t count = digits.size() - sign;
  for (size_t i = 0; i < count; ++i) {
    if (i > 0 && (count - i) % 3 == 0) out.push_back(u'.');
    out.push_back(static_cast<char16_t>(digits[sign + i]));
  }
  return out;
}

// Parses an integer the way the invariant culture does: optional white space
// around it, one optional sign, decimal digits only.
std::optional<int64_t> ParseInt64(std::u16string_view text) {
  size_t b = 0, e = text.size();
  while (b < e && TextUtils::IsWhiteSpace(text[b])) ++b;
  while (e > b && TextUtils::IsWhiteSpace(text[e - 1])) --e;
  std::string ascii;
  for (size_t i = b; i < e; ++i) {
    if (text[i] > 0x7F) return std::nullopt;
    ascii.push_back(static_cast<char>(text[i]));
  }
  std::string_view view = ascii;
  if (!view.empty() && view[0] == '+') view.remove_prefix(1);
  if (view.empty() || view[0] == '+') return std::nullopt;
  int64_t value = 0;
  const auto [end, ec] = std::from_chars(view.data(), view.data() + view.size(), value);
  if (ec != std::errc() || end != view.data() + view.size()) return std::nullopt;
  return value;
}

struct CivilTime {
  int32_t year, month, day, hour, minute, second;
};

int64_t FloorDiv(int64_t a, int64_t b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

CivilTime ToCivil(int64_t millisSinceEpoch) {
  using namespace std::chrono;
  const int64_t days = FloorDiv(millisSinceEpoch, 86400000);
  const int64_t msOfDay = millisSinceEpoch - days * 86400000;
  const year_month_day ymd{sys_days{std::chrono::days{days}}};
  const int64_t secOfDay = msOfDay / 1000;
  return {static_cast<int32_t>(ymd.year()),
          static_cast<int32_t>(static_cast<unsigned>(ymd.month())),
          static_cast<int32_t>(static_cast<unsigned>(ymd.day())),
          static_cast<int32_t>(secOfDay / 3600),
          static_cast<int32_t>(secOfDay / 60 % 60),
          static_cast<int32_t>(secOfDay % 60)};
}

constexpr int64_t kVietnamOffsetMillis = 7 * 3600 * 1000;
// Midnight at the start of 31 December 1999 in UTC+7, plus 129 ms: the origin of FormatTimeOfDay.
constexpr int64_t kLegacyTimeBaseMillis = 946573200129;

std::u16string IsoDate(const CivilTime& t) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d", t.year, t.month, t.day, t.hour, t.minute);
  return Ascii(buffer);
}

}  // namespace

// ---- Numbers and short texts --------------------------------------------------

std::u16string Utils::NumberFormat(std::u16string_view number) {
  const std::optional<int64_t> value = ParseInt64(number);
  if (!value) return std::u16string(number);
  return GroupThousands(*value);
}

std::u16string Utils::NumberFormat(int64_t value) {
  return GroupThousands(value);
}

std::u16string Utils::NumberFormat(int32_t value) {
  return GroupThousands(value);
}

std::u16string Utils::FormatTwoDecimals(float value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(value));
  std::u16string out = Ascii(buffer);
  for (char16_t& c : out)
    if (c == u'.') c = u',';
  return out;
}

std::u16string Utils::FormatThousandths(int32_t value) {
  const float quotient = static_cast<float>(value) / 1000.0f;
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, quotient, std::chars_format::fixed);
  return Ascii(std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)));
}

std::u16string Utils::FormatVersion(int32_t version) {
  const std::string digits = std::string(version <= 99 ? "0" : "").append(std::to_string(version));
  std::u16string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0) out.push_back(u'.');
    out.push_back(static_cast<char16_t>(digits[i]));
  }
  return out;
}

std::u16string Utils::CapitalizeAndTruncate(std::u16string_view text, int32_t maxLength) {
  if (text.empty()) throw ArgumentException("CapitalizeAndTruncate needs a non-empty text.");
  std::u16string out = TextUtils::ToUpper(text.substr(0, 1)) + TextUtils::ToLower(text.substr(1));
  if (maxLength >= 0 && out.size() > static_cast<size_t>(maxLength)) {
    out.resize(static_cast<size_t>(maxLength));
    out += u"...";
  }
  return out;
}

std::u16string Utils::TrimEnd(std::u16string_view text) {
  size_t end = text.size();
  while (end > 0 && TextUtils::IsWhiteSpace(text[end - 1])) --end;
  return std::u16string(text.substr(0, end));
}

std::u16string Utils::ReplaceAll(std::u16string_view templ, std::u16string_view value) {
  std::u16string out;
  for (char16_t c : templ) {
    if (c == u'#')
      out.append(value);
    else
      out.push_back(c);
  }
  return out;
}

namespace {
std::string ReplaceEvery(std::string text, std::string_view from, std::string_view to) {
  size_t at = 0;
  while ((at = text.find(from, at)) != std::string::npos) {
    text.replace(at, from.size(), to);
    at += to.size();
  }
  return text;
}
}  // namespace

std::string Utils::NormalizeImageUrl(std::string_view url) {
  std::string lower(url);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  if (lower.find(".zip") != std::string::npos) return std::string(url);
  std::string out = ReplaceEvery(std::string(url), "imgfake1", "img");
  out = ReplaceEvery(std::move(out), "imgfake", "img");
  return ReplaceEvery(std::move(out), "imgios", "img");
}

// ---- Durations --------------------------------------------------------------------

namespace {
// Steps 1 and 2 shared by the two clock formats: "00:ss" up to 60, then "mm:ss".
std::u16string MinutesAndSeconds(int32_t s) {
  if (s <= 60) return u"00:" + Two(s);
  return Two(s / 60) + u":" + Two(s % 60);
}
}  // namespace

std::u16string Utils::GetSTRTimeFormSeconds(int32_t s) {
  if (s <= 3659) return MinutesAndSeconds(s);
  if (s <= 89999) return Dec(s / 3600) + u"h" + Dec(s / 60 % 60) + u"'";
  return Dec(s / 86400) + u"d" + Dec(s / 3600 % 24) + u"h";
}

void Utils::SetTimeUnitWords(TimeUnitWords words) {
  auto installed = std::make_shared<const TimeUnitWords>(std::move(words));
  std::lock_guard lock(gTimeWordsMutex);
  TimeWordsSlot() = std::move(installed);
}

std::u16string Utils::GetTextTimeFormSeconds(int32_t s) {
  if (s <= 3659) return MinutesAndSeconds(s);
  const auto held = TimeWords();
  const TimeUnitWords& words = *held;
  if (s <= 89999) return Dec(s / 3600) + u" " + words.hours + u" " + Dec(s / 60 % 60) + u" " + words.minutes;
  return Dec(s / 86400) + u" " + words.daysSuffix + Dec(s / 3600 % 24) + u" " + words.hoursSuffix;
}

std::u16string Utils::FormatDurationClock(int32_t s) {
  if (s < 0) return u"0";
  if (s < 60) return u"00:" + Two(s);
  if (s < 3600) return Dec(s / 60) + u":" + Two(s % 60);
  const int32_t r = s % 3600;
  if (r == 0) return Dec(s / 3600) + u":00";
  return Dec(s / 3600) + u":" + Two(r / 60);
}

std::u16string Utils::FormatDurationWords(int32_t s) {
  const auto held = TimeWords();
  const TimeUnitWords& words = *held;
  if (s < 0) return u"0 " + words.seconds;
  if (s < 60) return Dec(s) + u" " + words.seconds;
  if (s < 3600) {
    std::u16string out = Dec(s / 60) + u" " + words.minutes;
    if (s % 60 != 0) out.append(u" ").append(Dec(s % 60)).append(u" ").append(words.seconds);
    return out;
  }
  // A remainder below one minute shows no minute field.
  const int32_t minutes = s % 3600 / 60;
  const std::u16string minuteText =
      minutes != 0 ? std::u16string(u" ").append(Dec(minutes)).append(u" ").append(words.minutes) : u"";
  if (s <= 86400) return Dec(s / 3600) + u" " + words.hours + minuteText;
  return Dec(s / 86400) + words.daysInfix + Dec(s % 86400 / 3600) + u" " + words.hours + minuteText;
}

// ---- Dates ----------------------------------------------------------------------------

std::u16string Utils::FormatDateTime(int64_t millis) {
  return IsoDate(ToCivil(millis + kVietnamOffsetMillis));
}

std::u16string Utils::FormatDateTimeWithSeconds(int64_t millis) {
  const CivilTime t = ToCivil(millis + kVietnamOffsetMillis);
  return IsoDate(t) + u":" + Two(t.second);
}

std::u16string Utils::FormatTimeOfDay(int32_t seconds) {
  const int64_t baseLocal = kLegacyTimeBaseMillis + ClockDetail::LocalOffsetMillis(kLegacyTimeBaseMillis);
  const CivilTime t = ToCivil(baseLocal + int64_t{seconds} * 1000);
  return Two(t.hour) + u":" + Two(t.minute);
}

std::u16string Utils::FormatDateHourMinute(int64_t millis) {
  const CivilTime t = ToCivil(millis + ClockDetail::LocalOffsetMillis(millis));
  return Two(t.day) + u"/" + Two(t.month) + u"/" + Dec(t.year) + u" " + Two(t.hour) + u"h" + Two(t.minute) +
         u"'";
}

// ---- Splitting --------------------------------------------------------------------------

std::vector<std::u16string> Utils::Split(std::u16string_view text, std::u16string_view separator) {
  return TextExtensions::SplitAll(text, separator);
}

std::vector<std::u16string> Utils::SplitAndWrap(std::u16string_view input, int32_t maxLength) {
  if (maxLength < 1) throw ArgumentOutOfRangeException("maxLength must be at least 1.");
  const size_t limit = static_cast<size_t>(maxLength);
  std::vector<std::u16string> pieces;
  for (const std::u16string& part : TextExtensions::SplitWithoutTrailingEmpty(input, u";")) {
    std::u16string_view rest = part;
    while (rest.size() > limit) {
      pieces.emplace_back(rest.substr(0, limit));
      rest.remove_prefix(limit);
    }
    pieces.emplace_back(rest);
  }
  return pieces;
}

void Utils::AddAll(std::vector<std::u16string>& target, const std::vector<std::u16string>& source) {
  target.insert(target.end(), source.begin(), source.end());
}

// ---- Random values ----------------------------------------------------------------------

namespace {
std::mutex gRandomMutex;
std::mt19937& Generator() {
  static std::mt19937 generator{std::random_device{}()};
  return generator;
}
}  // namespace

void Utils::SeedRandom(uint32_t seed) {
  std::lock_guard lock(gRandomMutex);
  Generator().seed(seed);
}

int32_t Utils::NextInt(int32_t bound) {
  if (bound < 1) return 0;
  std::lock_guard lock(gRandomMutex);
  return std::uniform_int_distribution<int32_t>(0, bound - 1)(Generator());
}

int32_t Utils::NextInt(int32_t min, int32_t max) {
  if (min == 0 && max == 0) return 0;
  // The span wraps to 32 bits as the game's arithmetic does; a span below 1 gives min.
  const auto span = static_cast<int32_t>(static_cast<uint32_t>(max) - static_cast<uint32_t>(min) + 1u);
  return static_cast<int32_t>(static_cast<uint32_t>(min) + static_cast<uint32_t>(NextInt(span)));
}

bool Utils::NextBoolean() {
  return NextInt(2) != 0;
}

int32_t Utils::NextInt(const std::vector<int32_t>& values) {
  const auto index = static_cast<size_t>(NextInt(3));
  if (index >= values.size()) throw IndexOutOfRangeException();
  return values[index];
}

std::u16string Utils::NextUTF(int32_t length) {
  static constexpr char16_t kAlphabet[] = u"0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::u16string out;
  for (int32_t i = 0; i < length; ++i) out.push_back(kAlphabet[NextInt(62)]);
  return out;
}

}  // namespace Nuvero::Game
