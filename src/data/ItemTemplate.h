#pragma once

#include <cstdint>
#include <string>

namespace Nuvero::Game {

// The template of one item id (game-data table itemTemplates, index = id).
class ItemTemplate {
 public:
  ItemTemplate() = default;
  explicit ItemTemplate(int32_t id) : id(static_cast<int16_t>(id)) {}

  // Whether items of the template must stack whatever isXepChong says (stones,
  // talismans, charms and a few listed ids). False without a template.
  static bool ShouldForceXepChong(const ItemTemplate* item);

  // A one-line debug text with every field.
  std::u16string ToString() const;

  int16_t id = 0;
  std::u16string name;
  // The description; for some kinds a number (refining value, title colour).
  std::u16string detail;
  bool isXepChong = false;
  // 0 or 1 a single sex, 2 both.
  int8_t gioiTinh = 0;
  int8_t type = 0;
  int8_t idClass = 0;
  int16_t idIcon = 0;
  int16_t levelNeed = 0;
  int32_t taiPhuNeed = 0;
  int16_t idMob = 0;
  int16_t idChar = 0;
};

}  // namespace Nuvero::Game
