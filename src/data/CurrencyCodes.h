#pragma once

#include <cstdint>
#include <optional>

namespace Nuvero::Game {

// The three orders in which the interface names the four currencies. Each is its own type; the
// conversions below are the only way from one to another.

// A currency in the interface and in chest requests (the chest takes 0 to 3; the price painters
// and the currency icons know all eight).
enum class CurrencyTypeCode : int8_t {
  Silver = 0,
  LockedSilver = 1,
  Gold = 2,
  LockedGold = 3,
  Crystal = 4,
  LockedCrystal = 5,
  Experience = 6,
  SixPaths = 7,
};

// The money views of a bag tab, in the order of their bars.
enum class MoneyViewIndex : int8_t { Silver = 0, Gold = 1, LockedSilver = 2, LockedGold = 3 };

// An index into Caption::currencyNames ("vàng", "vàng khóa", "bạc", "bạc khóa").
enum class CurrencyNameIndex : int8_t { Gold = 0, LockedGold = 1, Silver = 2, LockedSilver = 3 };

// A currency an inner-power slot is priced in, in the order the slot message carries its prices.
// Apart from the interface's currency codes: gold is 0 here.
enum class NoiTaiCurrency : int8_t { Gold = 0, LockedSilver = 1, LockedGold = 2 };

// The chest currency of a code; a code outside 0..3 has none.
constexpr std::optional<CurrencyTypeCode> CurrencyTypeFromCode(int32_t code) {
  if (code < 0 || code > 3) return std::nullopt;
  return static_cast<CurrencyTypeCode>(code);
}

// The inner-power currency of a code; a code outside 0..2 has none.
constexpr std::optional<NoiTaiCurrency> NoiTaiCurrencyFromCode(int32_t code) {
  if (code < 0 || code > 2) return std::nullopt;
  return static_cast<NoiTaiCurrency>(code);
}

constexpr CurrencyTypeCode CurrencyTypeOf(MoneyViewIndex view) {
  switch (view) {
    case MoneyViewIndex::Silver:
      return CurrencyTypeCode::Silver;
    case MoneyViewIndex::Gold:
      return CurrencyTypeCode::Gold;
    case MoneyViewIndex::LockedSilver:
      return CurrencyTypeCode::LockedSilver;
    case MoneyViewIndex::LockedGold:
      return CurrencyTypeCode::LockedGold;
  }
  return CurrencyTypeCode::Silver;
}

// Only the four chest currencies have a name there.
constexpr std::optional<CurrencyNameIndex> CurrencyNameOf(CurrencyTypeCode type) {
  switch (type) {
    case CurrencyTypeCode::Silver:
      return CurrencyNameIndex::Silver;
    case CurrencyTypeCode::LockedSilver:
      return CurrencyNameIndex::LockedSilver;
    case CurrencyTypeCode::Gold:
      return CurrencyNameIndex::Gold;
    case CurrencyTypeCode::LockedGold:
      return CurrencyNameIndex::LockedGold;
    default:
      return std::nullopt;
  }
}

constexpr int32_t ToInt(CurrencyTypeCode type) {
  return static_cast<int32_t>(type);
}
constexpr int32_t ToInt(MoneyViewIndex view) {
  return static_cast<int32_t>(view);
}
constexpr int32_t ToInt(CurrencyNameIndex name) {
  return static_cast<int32_t>(name);
}
constexpr int32_t ToInt(NoiTaiCurrency currency) {
  return static_cast<int32_t>(currency);
}

}  // namespace Nuvero::Game
