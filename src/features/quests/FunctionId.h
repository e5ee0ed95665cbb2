#pragma once

#include <cstdint>

namespace Nuvero::Game {

// The function ids of command 122 that the code uses by name; every other id is used by number.
struct FunctionId {
  static constexpr int8_t FUNC_GHEP_HAO_QUANG = -72;
  static constexpr int8_t FUNC_TACH_CANH = -68;
  static constexpr int8_t FUNC_GHEP_CANH = -66;
  static constexpr int8_t FUNC_TACH_MAT = -65;
  static constexpr int8_t FUNC_GHEP_MAT = -63;
  static constexpr int8_t FUNC_TACH_TANTO = -62;
  static constexpr int8_t FUNC_TACH_PET = -60;
  static constexpr int8_t FUNC_TACH_THOI_TRANG = -58;
  static constexpr int8_t FUNC_GHEP_PET = -55;
  static constexpr int8_t FUNC_GHEP_THOI_TRANG = -54;
  static constexpr int8_t FUNC_GHEP_TANTO = -53;
  static constexpr int8_t FUNC_TACH_HAO_QUANG = -42;
  static constexpr int8_t FUNC_GHEP_DO = -13;
  static constexpr int8_t FUNC_DOI_DO = -12;
  static constexpr int8_t FUNC_TINH_LUYEN = 127;
};

}  // namespace Nuvero::Game
