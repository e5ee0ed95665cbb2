#pragma once

#include <string>

namespace Nuvero::Game {

// The game's character table, shared entry for entry with the game server.
class CharacterTable {
 public:
  // The glyphs of the dynamic face, in table order: the space, the digits, 31 symbols, the 93
  // lower-case letters of Vietnamese and English, the same 93 in upper case (228 characters).
  static const std::u16string& Glyphs();
  // The wire code page (CharsetString): the glyphs above, the spacing grave, acute and small
  // tilde, and the repeated space (index 231; index 0 stays the one a space encodes to), 232
  // entries. Stored records and the server depend on this order: never reorder or extend it.
  static const std::u16string& CodePage();
};

}  // namespace Nuvero::Game
