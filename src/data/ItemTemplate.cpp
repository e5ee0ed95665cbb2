/*
 * Decides from type, id and name whether items of a template must stack, and renders a template as
 * debug text.
 */
#include "data/ItemTemplate.h"

#include <algorithm>
#include <array>

#include "core/TextUtils.h"
#include "core/DecimalParser.h"

namespace Nuvero::Game {

namespace {

constexpr std::array<int16_t, 12> kForcedStackIds{156, 157, 158, 162, 404, 617, 643, 644, 779, 782, 914, 915};

}  // namespace

bool ItemTemplate::ShouldForceXepChong(const ItemTemplate* item) {
  if (item == nullptr) return false;
  const int8_t type = item->type;
  // These types and the listed ids are accepted before the name is looked at, so the exclusions
  // below cannot overrule them.
  if (type == 21 || type == 25) return true;
  if (std::find(kForcedStackIds.begin(), kForcedStackIds.end(), item->id) != kForcedStackIds.end())
    return true;
  if (type < 20 || type == 34 || (type >= 40 && type <= 46) || item->name.empty()) return false;
  const std::u16string name = TextUtils::ToLower(item->name);
  // Has to precede the word search: "Bùa nổ vô hạn" contains "bùa nổ" too and would otherwise be
  // accepted.
  if (name.find(u"vô hạn") != std::u16string::npos) return false;
  for (std::u16string_view word :
       {u"bùa nổ", u"bùa cường hóa", u"bùa bảo hộ", u"bùa dịch chuyển", u"bùa nâng cấp", u"sao cường hóa"})
    if (name.find(word) != std::u16string::npos) return true;
  // The trailing space demands a whole first word, so a longer word that merely begins with these
  // letters does not count.
  return name.starts_with(u"bùa ");
}

std::u16string ItemTemplate::ToString() const {
  // Widening to int64_t lets one helper print the 8, 16 and 32 bit fields as numbers.
  auto number = [](int64_t value) { return DecimalParser::ToText(value); };
  return u"ItemTemplate{id=" + number(id) + u", name=" + name + u", detail=" + detail + u", isXepChong=" +
         (isXepChong ? u"true" : u"false") + u", gioiTinh=" + number(gioiTinh) + u", type=" + number(type) +
         u", idClass=" + number(idClass) + u", idIcon=" + number(idIcon) + u", levelNeed=" +
         number(levelNeed) + u", taiPhuNeed=" + number(taiPhuNeed) + u", idMob=" + number(idMob) +
         u", idChar=" + number(idChar) + u"}";
}

}  // namespace Nuvero::Game
