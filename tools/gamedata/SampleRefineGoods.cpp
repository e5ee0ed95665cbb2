#include "gamedata/SampleWorld.h"

namespace Nuvero::Tools {

void SampleWorld::AddRefineGoods(GameDataDescription& world) {
  // The healing potion's picture stands in for the stone's.
  constexpr int16_t Flask = 4102;
  constexpr int8_t StoneType = 30;
  while (world.items.size() <= RefineStone)
    world.items.push_back({u"Vật phẩm", u"", true, 2, StoneType, 0, Flask, 0, 0, 0, 0});
  world.items[RefineStone] = {
      u"Đá tinh luyện", u"Làm phép và tinh luyện trang bị", true, 2, StoneType, 0, Flask, 0, 0, 0, 0};
}

}  // namespace Nuvero::Tools
