/*
 * Pads the item and option lists until the gem ids exist, overwrites those slots, and rebuilds the
 * table of gems needed per level.
 */
#include "gamedata/SampleWorld.h"

namespace Nuvero::Tools {

void SampleWorld::AddInlayGoods(GameDataDescription& world) {
  // The healing potion's picture stands in for the gems'.
  constexpr int16_t Flask = 4102;
  constexpr int8_t GemType = 32;
  constexpr int8_t GemOptionType = 8;
  // Adds nothing when the list already reaches the gems, as in Served(), where AddExchangeGoods
  // runs first.
  while (world.items.size() <= WaterGem)
    world.items.push_back({u"Vật phẩm", u"", true, 2, 30, 0, Flask, 0, 0, 0, 0});
  world.items[FireGem] = {u"Ngọc Hỏa", u"Khảm vào trang bị", true, 2, GemType, 0, Flask, 0, 0, 0, 0};
  world.items[WaterGem] = {u"Ngọc Thủy", u"Khảm vào trang bị", true, 2, GemType, 0, Flask, 0, 0, 0, 0};
  std::u16string steps;
  // Yields eighteen values, each followed by a semicolon, the last one too.
  for (int level = 1; level <= 18; ++level) steps += u"10;";
  while (world.options.size() <= WaterGemOption) world.options.push_back({u"Chỉ số: +#", 0, 0, u""});
  world.options[FireGemOption] = {u"Tấn công (ngọc): +#", GemOptionType, 0, steps};
  world.options[WaterGemOption] = {u"Phòng thủ (ngọc): +#", GemOptionType, 0, steps};
  // Level L of a gem option takes L gems.
  world.ngocKhamUpgrade.clear();
  // Starting from 0 keeps index equal to level, giving 19 entries.
  for (int32_t level = 0; level <= 18; ++level) world.ngocKhamUpgrade.push_back(level);
}

}  // namespace Nuvero::Tools
