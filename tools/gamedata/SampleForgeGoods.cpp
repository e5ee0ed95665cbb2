#include "gamedata/SampleWorld.h"

namespace Nuvero::Tools {

void SampleWorld::AddForgeGoods(GameDataDescription& world) {
  // The healing potion's picture stands in for the books'.
  constexpr int16_t Flask = 4102;
  while (world.items.size() <= ForgedBook)
    world.items.push_back({u"", u"", false, 2, 11, 0, Flask, 0, 0, 0, 0});
  world.items[LowSecretBook] = {u"Bí kíp Hỏa Độn", u"Bí kíp sơ cấp", false, 2, 11, 0, Flask, 15, 0, 0, 0};
  world.items[MiddleSecretBook] = {
      u"Bí kíp Thủy Độn", u"Bí kíp trung cấp", false, 2, 11, 0, Flask, 35, 0, 0, 0};
  world.items[ForgedBook] = {u"Bí kíp Phong Độn", u"Bí kíp cao cấp", false, 2, 11, 0, Flask, 55, 0, 0, 0};
  // Three of the pills the pill transfer takes.
  world.items[171] = {u"Đan dược sinh lực", u"Đan dược", true, 2, 30, 0, Flask, 0, 0, 0, 0};
  world.items[355] = {u"Đan dược tấn công", u"Đan dược", true, 2, 30, 0, Flask, 0, 0, 0, 0};
  world.items[363] = {u"Đan dược phòng thủ", u"Đan dược", true, 2, 30, 0, Flask, 0, 0, 0, 0};
}

}  // namespace Nuvero::Tools
