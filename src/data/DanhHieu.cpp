#include "data/DanhHieu.h"

#include "core/DecimalParser.h"
#include "core/TextUtils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/ItemTemplate.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

std::u16string Trim(const std::u16string& text) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && TextUtils::IsWhiteSpace(text[begin])) ++begin;
  while (end > begin && TextUtils::IsWhiteSpace(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

}  // namespace

void DanhHieu::LoadColor() {
  name = Trim(name);
  const std::u16string wanted = TextUtils::ToLower(Caption::honorTitles + u" " + name);
  for (const auto& templ : DataCenter::GetInstance().itemTemplates) {
    if (!templ || TextUtils::ToLower(templ->name) != wanted) continue;
    try {
      color = DecimalParser::ParseInt32(templ->detail);
    } catch (const std::exception&) {
      // A detail that is not a number keeps the colour.
    }
    return;
  }
}

int64_t NoiTaiSlot::Gia(NoiTaiCurrency currency) const {
  switch (currency) {
    case NoiTaiCurrency::Gold:
      return giaVang;
    case NoiTaiCurrency::LockedSilver:
      return giaBacKhoa;
    case NoiTaiCurrency::LockedGold:
      return giaVangKhoa;
  }
  return 0;
}

int64_t NoiTaiSlot::Gia(int32_t currencyType) const {
  const auto currency = NoiTaiCurrencyFromCode(currencyType);
  return currency ? Gia(*currency) : 0;
}

}  // namespace Nuvero::Game
