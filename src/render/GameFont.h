#pragma once

#include <string>

namespace Nuvero::Game {

// The game's fonts. The seven font objects, their renderers and caches join
// this class; for now it holds the character table.
class GameFont {
 public:
  // The code page of short wire and record strings: a character travels as its
  // index in this table, so the game server must hold the identical table.
  // 232 entries: the characters the dynamic face draws, then the three spacing
  // tone marks, then a second space (231 distinct characters).
  static const std::u16string charset;
};

}  // namespace Nuvero::Game
