#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/items/BagTabWindow.h"

namespace Nuvero::Game {

class Character;

// The character sheet of the player or of a viewed character: its top tabs before the bag, and
// the side tabs of its first tab (0 the worn set, 1 the backup set, 2 and up the summary pages).
class CharacterWindow : public BagTabWindow {
 public:
  CharacterWindow(MainScreen* screen, std::shared_ptr<Character> shown, std::vector<std::u16string> topTabs)
      : BagTabWindow(screen, std::move(topTabs)), character(std::move(shown)) {}

  int32_t GetSelectedSideTab() const { return selectedSideTab; }

  // The character shown.
  std::shared_ptr<Character> character;
  int32_t selectedSideTab = 0;
};

}  // namespace Nuvero::Game
