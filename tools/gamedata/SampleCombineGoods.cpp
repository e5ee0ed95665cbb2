/*
 * Adds the wings, gear, gems and option templates for combining to a sample world, writing
 * straight into its item and option tables. Both tables are first grown with numbered fillers so
 * that the fixed ids below are valid indexes, and then the chosen rows are overwritten.
 */
#include <string>

#include "gamedata/SampleWorld.h"

namespace Nuvero::Tools {

void SampleWorld::AddCombineGoods(GameDataDescription& world) {
  // The wooden sword's picture stands in for the gear's, the healing potion's for the gems'.
  constexpr int16_t Blade = 4101;
  constexpr int16_t Flask = 4102;
  // Grows the table until SharinganShirt is a valid index; the other ids assigned below must not
  // lie beyond the table's end. The size before the push is the new row's id, so row 57 is named
  // with 57.
  while (world.items.size() <= SharinganShirt) {
    std::u16string name = u"Vật phẩm ";
    for (char c : std::to_string(world.items.size())) name.push_back(static_cast<char16_t>(c));
    world.items.push_back({name, u"", true, 2, 30, 0, Flask, 0, 0, 0, 0});
  }
  world.items[FirstCombineWings] = {u"Cánh Phượng", u"Cánh của ninja", false, 2, 18, 0, Blade, 0, 0, 0, 0};
  world.items[FirstCombineWings + 1] = {
      u"Cánh Thiên Thần", u"Cánh của ninja", false, 2, 18, 0, Blade, 0, 0, 0, 0};
  world.items[FirstCombineWings + 2] = {
      u"Cánh Ác Quỷ", u"Cánh của ninja", false, 2, 18, 0, Blade, 0, 0, 0, 0};
  world.items[ByakuganPants] = {u"Quần Hokage", u"Trang bị Hokage", false, 2, 6, 0, Blade, 25, 0, 0, 0};
  world.items[SharinganShirt] = {u"Áo Hokage", u"Trang bị Hokage", false, 2, 2, 0, Blade, 45, 0, 0, 0};
  world.items[ByakuganGem] = {
      u"Ngọc Byakugan", u"Nâng cấp trang bị Byakugan", true, 2, 32, 0, Flask, 0, 0, 0, 0};
  world.items[SageGem] = {u"Ngọc Myoboku", u"Nâng cấp trang bị Hiền Nhân", true, 2, 32, 0, Flask, 0, 0, 0, 0};
  // Option templates up to 400 after the world's own; 2, 3 and 4 are of the kinds the upgrade
  // previews walk (2, 4 and 7).
  while (world.options.size() < 400) {
    std::u16string name = u"Chỉ số ";
    for (char c : std::to_string(world.options.size())) name.push_back(static_cast<char16_t>(c));
    world.options.push_back({name + u": +#", 0, 0, u""});
  }
  // Replaces whatever the world had under these ids, so its own options must already be in place.
  world.options[2] = {u"Sức mạnh: +#", 2, 0, u""};
  world.options[3] = {u"Chính xác: +#", 4, 0, u""};
  world.options[4] = {u"Né tránh: +#", 7, 0, u""};
  world.options[148] = {u"Hokage", 0, 0, u""};
  world.options[163] = {u"Byakugan", 0, 0, u""};
  world.options[165] = {u"Hiền Nhân", 0, 0, u""};
}

}  // namespace Nuvero::Tools
