#pragma once

#include <cstdint>
#include <string>

namespace Nuvero::Game {

// The template of one map (game-data table mapTemplates, index = map id).
class MapTemplate {
 public:
  // Presets the size from the built-in default of the id; the file may overwrite it.
  explicit MapTemplate(int32_t id);

  // The template's size when the table holds it above 0, else the built-in default.
  static int32_t GetMapWidth(int32_t mapId);
  static int32_t GetMapHeight(int32_t mapId);
  // The built-in sizes; 0 for an id without one.
  static int32_t GetDefaultMapWidth(int32_t mapId);
  static int32_t GetDefaultMapHeight(int32_t mapId);

  // A village map.
  bool IsMapLang() const { return type == 2; }
  // A second kind of hub map that navigation treats like a village.
  bool IsMapType3() const { return type == 3; }

  // Maps of this type offer no death window and no gold revival.
  static constexpr int32_t NoDeathWindowType = 10;

  int16_t id = 0;
  std::u16string name;
  int16_t typeBlockMap = 0;
  int8_t type = 0;
  // Width and height in pixels.
  int16_t maxX = 0;
  int16_t maxY = 0;
};

}  // namespace Nuvero::Game
