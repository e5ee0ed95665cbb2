#pragma once

#include <string>
#include <vector>

namespace Nuvero::Game::Localization {

// Every interface text of the client, filled by LoadVN.
class Caption {
 public:
  static void LoadVN();

  // Dialogs of the toolkit.
  static std::u16string reminder;
  static std::u16string confirm;

  // ---- Duration words of the Utils duration formats (appended with the utilities) ----
  static std::u16string seconds;
  static std::u16string minutes;
  static std::u16string hours;
  static std::u16string daysInfix;
  static std::u16string daysSuffix;
  static std::u16string hoursSuffix;
};

}  // namespace Nuvero::Game::Localization
