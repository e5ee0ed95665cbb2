#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "data/CurrencyCodes.h"

namespace Nuvero::Game {

// The title picture, kept and painted by the world.
class DanhHieuByQorvex;

// A character title.
class DanhHieu {
 public:
  // Trims the name and takes the colour from the detail of the item template
  // named "Danh hiệu <name>" (any letter case); unchanged without a match or
  // when the detail is not a number.
  void LoadColor();

  std::u16string name;
  // -1 none.
  int32_t expireTime = 0;
  // ARGB.
  int32_t color = static_cast<int32_t>(0xFF00FFFFu);
  bool isNew = false;
  std::shared_ptr<DanhHieuByQorvex> data;
};

// An inner talent.
class NoiTai {
 public:
  NoiTai(int32_t id, int32_t idIcon, std::u16string name, std::u16string detail)
      : id(id), idIcon(idIcon), name(std::move(name)), detail(std::move(detail)) {}

  int32_t id = 0;
  int32_t idIcon = 0;
  std::u16string name;
  std::u16string detail;
};

// An inner-talent slot with its opening prices.
class NoiTaiSlot {
 public:
  NoiTaiSlot(bool opened, int32_t idIcon, std::u16string name, std::u16string detail, int64_t giaVang,
             int64_t giaBacKhoa, int64_t giaVangKhoa)
      : opened(opened),
        idIcon(idIcon),
        name(std::move(name)),
        detail(std::move(detail)),
        giaVang(giaVang),
        giaBacKhoa(giaBacKhoa),
        giaVangKhoa(giaVangKhoa) {}

  int64_t Gia(NoiTaiCurrency currency) const;
  // By code: 0 gold, 1 locked silver, 2 locked gold; 0 for any other code.
  int64_t Gia(int32_t currencyType) const;

  bool opened = false;
  int32_t idIcon = 0;
  std::u16string name;
  std::u16string detail;
  int64_t giaVang = 0;
  int64_t giaBacKhoa = 0;
  int64_t giaVangKhoa = 0;
};

}  // namespace Nuvero::Game
