/*
 * Turns option entries such as "5,10,20" into lists of numbers and those numbers into display
 * text. ParseList cuts a whole option text into entries and the constructor fills values, which
 * the accessors and setters then address by position. The text methods use the first number to
 * look up the option's template in DataCenter and fill the placeholders of its name, so the
 * template table must be loaded before they are called. ToOptionString leads back from the numbers
 * to the entry format.
 */
#include "data/ItemOption.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "core/Errors.h"
#include "core/TextUtils.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "core/DecimalParser.h"
#include "data/GameTable.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "data/SkillTemplate.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

// Gem item id and the option id of the gem it inlays.
constexpr std::array<std::pair<int32_t, int32_t>, 16> kGemOptions{{{406, 199},
                                                                   {407, 200},
                                                                   {408, 201},
                                                                   {409, 202},
                                                                   {410, 203},
                                                                   {411, 204},
                                                                   {412, 205},
                                                                   {413, 206},
                                                                   {826, 344},
                                                                   {827, 345},
                                                                   {1193, 421},
                                                                   {1194, 422},
                                                                   {1195, 423},
                                                                   {1196, 424},
                                                                   {1197, 425},
                                                                   {1198, 426}}};

// The search resumes behind the inserted text, so a replacement that itself contains the searched
// text is not replaced again and the loop ends. The searched text must not be empty, since an
// empty one matches at each position.
std::u16string ReplaceEvery(std::u16string text, std::u16string_view from, std::u16string_view to) {
  for (size_t at = text.find(from); at != std::u16string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// value / divisor as the shortest decimal text ("1.5").
std::u16string FormatQuotient(int32_t value, float divisor) {
  const float quotient = static_cast<float>(value) / divisor;
  char buffer[64];
  // Fixed format without a precision yields the fewest digits that still identify the float, so
  // 150 / 100 gives "1.5" and 200 / 100 gives "2". to_chars writes no terminating zero, hence the
  // length taken from result.ptr.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, quotient, std::chars_format::fixed);
  return TextUtils::FromUtf8(std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)));
}

// Adds as unsigned because signed overflow is undefined in C++; here 2147483647 + 1 becomes
// -2147483648.
int32_t WrappingAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

}  // namespace

// ---- ItemOptionTemplate ----------------------------------------------------

std::vector<int32_t> ItemOptionTemplate::GetLevelValues() const {
  std::vector<int32_t> result;
  if (strOption.empty()) return result;
  const std::vector<std::u16string> parts = TextExtensions::SplitWithoutTrailingEmpty(strOption, u";");
  size_t count = parts.size();
  // The two ids are tested before the kind, so their limit of 18 holds whatever their type is. The
  // limits only cut: a list of 5 increments stays at 5.
  if (id == 207 || id == 208)
    count = std::min<size_t>(count, 18);
  else if (type != TypeGem)
    count = std::min<size_t>(count, 59);
  result.reserve(count);
  for (size_t i = 0; i < count; ++i) result.push_back(DecimalParser::ParseInt32(parts[i]));
  return result;
}

// ---- ItemOption --------------------------------------------------------------

ItemOption::ItemOption(std::u16string_view data) {
  for (const std::u16string& part : TextExtensions::SplitAll(data, u","))
    values.push_back(DecimalParser::ParseInt32(part));
}

// Entries keep their order and duplicates stay separate. One malformed entry raises out of the
// constructor, so the caller gets the full list or none.
std::vector<ItemOption> ItemOption::ParseList(std::u16string_view text) {
  std::vector<ItemOption> options;
  // Must come before the split, which keeps empty parts: an empty part cannot be parsed as a
  // number.
  if (text.empty()) return options;
  for (const std::u16string& part : TextExtensions::SplitAll(text, u";")) options.emplace_back(part);
  return options;
}

// Entries may have fewer than four numbers, so access by position is checked here: GetId needs one
// number, GetValue two and GetGemLevel four. GetMaxValue tests the size itself and answers -1
// instead of throwing.
int32_t ItemOption::At(size_t index) const {
  if (index >= values.size()) throw IndexOutOfRangeException();
  return values[index];
}

// Gives the setters a writable place but never lengthens the entry: SetMaxValue on "5,10" throws,
// because there is no third number to overwrite.
int32_t& ItemOption::At(size_t index) {
  if (index >= values.size()) throw IndexOutOfRangeException();
  return values[index];
}

// Never returns null, so callers can dereference the result at once. The lookup runs anew on each
// call and follows a changed id in values[0].
std::shared_ptr<ItemOptionTemplate> ItemOption::GetItemOptionTemplate() const {
  const int32_t id = GetId();
  auto templ = GameTable::Find(DataCenter::GetInstance().itemOptionTemplates, id);
  if (!templ)
    throw IndexOutOfRangeException("option template " + std::to_string(id) + " is not in the table");
  return templ;
}

// The shared pointer obtained here is gone once the function returns. The reference stays valid
// only while another owner, such as the template table, holds the template, so don't keep it
// across a table reload.
const ItemOptionTemplate& ItemOption::Template() const {
  return *GetItemOptionTemplate();
}

int32_t ItemOption::SetValue(int32_t newValue) {
  return At(1) = newValue;
}

// Changes the stored value and returns the new one. The sum wraps on overflow and is not capped by
// the entry's maximum.
int32_t ItemOption::AddValue(int32_t delta) {
  int32_t& value = At(1);
  value = WrappingAdd(value, delta);
  return value;
}

int32_t ItemOption::SetMaxValue(int32_t maxValue) {
  return At(2) = maxValue;
}

// Writes as many numbers as the entry holds, without adding absent ones: {5,10} becomes "5,10",
// and {5,10,-1} keeps its -1.
std::u16string ItemOption::ToOptionString() const {
  std::u16string text;
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) text.push_back(u',');
    text += DecimalParser::ToText(values[i]);
  }
  return text;
}

std::u16string ItemOption::GetText() const {
  const int32_t value = GetValue();
  const int32_t max = GetMaxValue();
  // For this option a positive value is an item template id, so the line names that item and the
  // option's own template is not consulted. With a value of 0 or less the normal text below
  // applies.
  if (GetId() == CombinedWith && value > 0) {
    const auto item = GameTable::Find(DataCenter::GetInstance().itemTemplates, value);
    if (!item)
      throw IndexOutOfRangeException("item template " + std::to_string(value) + " is not in the table");
    return Caption::combinedWith + u" " + item->name;
  }
  const std::u16string& name = Template().name;
  // A negative value counts as absent: "5,-1,20" shows 20 alone, and with a negative maximum too
  // the line is empty.
  if (value < 0) return max >= 0 ? Utils::ReplaceAll(name, Utils::NumberFormat(max)) : std::u16string();
  // A maximum that differs from the value gives a range, so value 10 with maximum 20 shows
  // "(10-20)". Without a maximum, or with an equal one, a single number is shown.
  if (max >= 0 && max != value)
    return Utils::ReplaceAll(name,
                             u"(" + Utils::NumberFormat(value) + u"-" + Utils::NumberFormat(max) + u")");
  return Utils::ReplaceAll(name, Utils::NumberFormat(value));
}

std::optional<std::u16string> ItemOption::GetTextForClass(int32_t classId) const {
  const ItemOptionTemplate& templ = Template();
  const int32_t value = GetValue();
  if (templ.type == ItemOptionTemplate::TypeThousandths)
    return Utils::ReplaceAll(templ.name, Utils::FormatThousandths(value));
  if (templ.type == ItemOptionTemplate::TypeSkillLevel) {
    // The number goes in before the skill name, so the number replacement cannot touch characters
    // of the name. The first skill that matches both class and levelNeed supplies it.
    const std::u16string text = Utils::ReplaceAll(templ.name, DecimalParser::ToText(value));
    for (const auto& skill : DataCenter::GetInstance().skillTemplates)
      if (skill && skill->idChar == classId && skill->levelNeed == templ.level)
        return ReplaceEvery(text, u"@", skill->name);
    return std::nullopt;
  }
  // Option 98 stores hundredths: a value of 250 is shown as "2.5".
  if (GetId() == 98) return Utils::ReplaceAll(templ.name, FormatQuotient(value, 100.0f));
  return Utils::ReplaceAll(templ.name, DecimalParser::ToText(value));
}

std::u16string ItemOption::GetValueMaxText() const {
  const std::u16string text = Utils::ReplaceAll(Template().name, DecimalParser::ToText(GetValue()));
  return ReplaceEvery(text, u"@", DecimalParser::ToText(GetMaxValue()));
}

// Ten points, stored and bonus together, add 1 to the value, and the division drops the remainder.
// Value 50 with 25 stored points and a bonus of 7 gives 50 + 32 / 10 = 53, which a maximum of 52
// cuts to 52. The sums use 64 bits so that large inputs cannot overflow, and the entry itself is
// not changed.
std::u16string ItemOption::GetUpgradePreviewText(int32_t bonusPoints) const {
  const int32_t points = values.size() > 3 ? values[3] : 0;
  const int32_t max = GetMaxValue();
  const int64_t preview = std::min<int64_t>(
      static_cast<int64_t>(GetValue()) + (static_cast<int64_t>(bonusPoints) + points) / 10, max);
  const std::u16string text = Utils::ReplaceAll(Template().name, DecimalParser::ToText(preview));
  return ReplaceEvery(text, u"@", DecimalParser::ToText(max));
}

// An entry with fewer than four numbers has no gem level and makes GetGemLevel throw; the handler
// turns that, or a standard exception from the item, into false.
bool ItemOption::IsAtMaxGemLevel(const Item& item) const {
  try {
    return GetGemLevel() >= item.GetMaxGemLevel();
  } catch (const std::exception&) {
    return false;
  }
}

int32_t ItemOption::GetOptionIdForGem(int32_t gemItemId) {
  for (const auto& [gem, option] : kGemOptions)
    if (gem == gemItemId) return option;
  return -1;
}

// Reads the same pairs as GetOptionIdForGem in the other direction, 199 back to 406. Both stay
// exact inverses only while no id appears twice in either column.
int32_t ItemOption::GetGemItemId() const {
  const int32_t id = GetId();
  for (const auto& [gem, option] : kGemOptions)
    if (option == id) return gem;
  return -1;
}

// Gem 406 gives "199,0,-1,0". An id outside the gem table does not fail here but yields an entry
// with option id -1, so check the id first if it may be unknown.
ItemOption ItemOption::CreateGemOption(int32_t gemItemId) {
  return ItemOption(DecimalParser::ToText(GetOptionIdForGem(gemItemId)) + u",0,-1,0");
}

// Covers five of the markers; HokageMarker and the tier ids 379 and 380 are not among them.
bool ItemOption::IsAdvancedTierMarker() const {
  const int32_t id = GetId();
  return id == SharinganMarker || id == ByakuganMarker || id == RinneganMarker || id == HienNhanMarker ||
         id == LucDaoMarker;
}

}  // namespace Nuvero::Game
