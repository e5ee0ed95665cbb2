#include "gamedata/SampleWorld.h"

namespace Nuvero::Tools {

void SampleWorld::AddCombineExchangeGoods(GameDataDescription& world) {
  // The wooden sword's picture stands in for the 7x sword's, the healing potion's for the
  // crystals'. Both ids are fillers of the exchange goods.
  constexpr int16_t Blade = 4101;
  constexpr int16_t Flask = 4102;
  while (world.items.size() <= SwordOf7x)
    world.items.push_back({u"Vật phẩm", u"", true, 2, 30, 0, Flask, 0, 0, 0, 0});
  world.items[ExchangeCrystal] = {
      u"Tinh thể", u"Dùng để đổi trang bị 6x lấy 7x", true, 2, 30, 0, Flask, 0, 0, 0, 0};
  world.items[SwordOf7x] = {u"Kiếm 7x", u"Vũ khí của ninja cấp cao", false, 2, 1, 1, Blade, 5, 0, 0, 0};
}

}  // namespace Nuvero::Tools
