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
};

}  // namespace Nuvero::Game::Localization
