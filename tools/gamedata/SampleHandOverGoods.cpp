#include "gamedata/SampleWorld.h"

namespace Nuvero::Tools {

void SampleWorld::AddHandOverGoods(GameDataDescription& world) {
  // The wooden sword's picture stands in for the gear's, the healing potion's for the rest.
  constexpr int16_t Blade = 4101;
  constexpr int16_t Flask = 4102;
  world.items[SecretBookFragment] = {
      u"Mảnh bí kíp", u"Gom đủ để đổi bí kíp", true, 2, 30, 0, Flask, 0, 0, 0, 0};
  world.items[ExplosiveTag] = {u"Bùa nổ", u"Bùa nổ của ninja", false, 2, 13, 0, Flask, 10, 0, 0, 0};
  world.items[KazekageBoots] = {u"Giày Kazekage", u"Trang bị Kazekage", false, 2, 8, 0, Blade, 55, 0, 0, 0};
  world.items[CrystalCharm] = {u"Ngọc tinh thạch", u"120", false, 2, 10, 0, Flask, 0, 0, 0, 0};
  // Of the four token kinds, 353 and 563 are the sage and Byakugan gems of the combine goods.
  world.items[565] = {u"Lệnh bài Kazekage", u"", true, 2, 30, 0, Flask, 0, 0, 0, 0};
  world.items[567] = {u"Lệnh bài Tsuchikage", u"", true, 2, 30, 0, Flask, 0, 0, 0, 0};
  // The options up to the Kazekage mark, which the boots carry.
  while (world.options.size() <= KazekageMark) world.options.push_back({u"Chỉ số: +#", 0, 0, u""});
  world.options[KazekageMark] = {u"Trang bị Kazekage", 0, 0, u""};
}

}  // namespace Nuvero::Tools
