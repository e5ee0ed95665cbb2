#include "gamedata/SampleWorld.h"

namespace Nuvero::Tools {

void SampleWorld::AddTransferGoods(GameDataDescription& world) {
  // The wooden sword's picture stands in for the iron sword's, the healing potion's for the
  // talismans'.
  constexpr int16_t Blade = 4101;
  constexpr int16_t Flask = 4102;
  while (world.items.size() <= IronSword)
    world.items.push_back({u"Vật phẩm", u"", true, 2, 30, 0, Flask, 0, 0, 0, 0});
  world.items[MediumTransferTalisman] = {
      u"Bùa Dịch Chuyển (trung cấp)", u"Dịch chuyển trang bị đến +14", true, 2, 25, 0, Flask, 0, 0, 0, 0};
  world.items[AdvancedTransferTalisman] = {
      u"Bùa Dịch Chuyển (cao cấp)", u"Dịch chuyển mọi trang bị", true, 2, 25, 0, Flask, 0, 0, 0, 0};
  world.items[PlainTransferTalisman] = {
      u"Bùa Dịch Chuyển", u"Dịch chuyển trang bị đến +10", true, 2, 25, 0, Flask, 0, 0, 0, 0};
  world.items[IronSword] = {u"Kiếm sắt", u"Vũ khí của ninja", false, 2, 1, 1, Blade, 5, 0, 0, 0};
}

}  // namespace Nuvero::Tools
