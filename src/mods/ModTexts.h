#pragma once

#include <string>

namespace Nuvero::Game {

// Texts of the disciple windows.
struct ModTexts {
  static inline const std::u16string noTroThuYet = u"Bạn chưa có trợ thủ";
  // Followed directly by the disciple's name.
  static inline const std::u16string discipleTabPrefix = u"Đệ ";
};

}  // namespace Nuvero::Game
