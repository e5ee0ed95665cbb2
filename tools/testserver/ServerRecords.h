#pragma once

#include <cstdint>
#include <string>

namespace Nuvero::Game {
class DataWriter;
}

namespace Nuvero::Tools {

// Records the server writes inside its messages, byte by byte from their layouts.
namespace ServerRecords {

// A character as the character list and the map show it:
//   sbyte status, name, sbyte look, sbyte gender, sbyte class, sbyte PK type,
//   sbyte PK level, short speed, int hp, int max hp, int mp, int max mp, long exp,
//   short x, short y, sbyte trade state, sbyte worn-item count 0, sbyte effect
//   count 0, sbyte title count 0, sbyte title -1, sbyte rank 0, sbyte hide value 0
struct CharacterInfo {
  std::u16string name;
  int8_t look = 0;
  int8_t gender = 0;
  int8_t classId = 0;
  int16_t x = 200;
  int16_t y = 300;
};
void WriteCharacterInfo(Game::DataWriter& out, const CharacterInfo& character);

// A monster: short entity id, bool on the mini-map, name, short template id,
// short x, short y, short level, sbyte element, sbyte status, int hp, int max hp,
// int exp, sbyte boss kind, sbyte effect count 0.
struct Monster {
  int16_t id = 0;
  int16_t templateId = 0;
  int16_t x = 0;
  int16_t y = 0;
  int32_t hp = 100;
  std::u16string name;
  // 0 a common monster; 1 and 2 the boss kinds auto-training may go for first.
  int8_t bossKind = 0;
};
void WriteMonster(Game::DataWriter& out, const Monster& mob);

// A ground item: int owner id, short entity id, short x, short y, then the item:
// short template id, bool locked, long expiry, int amount, short bag index
// (the layout of an item whose template is not equipment).
struct GroundItem {
  int16_t id = 0;
  int16_t itemId = 0;
  int16_t x = 0;
  int16_t y = 0;
  int32_t owner = -1;
  int32_t amount = 1;
};
void WriteGroundItem(Game::DataWriter& out, const GroundItem& item);

// An item in the bag: short template id, bool locked, long expiry (-1: never), then for a worn item
// sbyte element, sbyte level, UTF options, for any other int amount; then short bag index.
struct BagItem {
  int16_t templateId = 0;
  bool worn = false;
  int32_t amount = 1;
  int16_t bagIndex = 0;
  bool locked = false;
  int64_t expiry = -1;
  // The upgrade level of a worn item.
  int8_t level = 0;
  // The option text of a worn item.
  std::u16string options{};
};
void WriteBagItem(Game::DataWriter& out, const BagItem& item);

}  // namespace ServerRecords

}  // namespace Nuvero::Tools
