#include "gamedata/SampleWorld.h"

namespace Nuvero::Tools {

void SampleWorld::AddEnhanceGoods(GameDataDescription& world) {
  // The healing potion's picture stands in for the talisman's.
  constexpr int16_t Flask = 4102;
  while (world.items.size() <= EnhanceTalisman)
    world.items.push_back({u"Vật phẩm", u"", true, 2, 30, 0, Flask, 0, 0, 0, 0});
  world.items[EnhanceTalisman] = {
      u"Bùa cường hóa", u"Tăng 3% tỉ lệ cường hóa", true, 2, 25, 0, Flask, 0, 0, 0, 0};
  // Every level of every kind asks 100 points (two level-3 stones) and 5,000 locked silver.
  constexpr size_t Levels = 101;
  world.pointUpgradeVuKhi.assign(Levels, 100);
  world.pointUpgradeTrangBi.assign(Levels, 100);
  world.pointUpgradePhuKien.assign(Levels, 100);
  world.bacKhoaUpgradeVuKhi.assign(Levels, 5000);
  world.bacKhoaUpgradeTrangBi.assign(Levels, 5000);
  world.bacKhoaUpgradePhuKien.assign(Levels, 5000);
}

}  // namespace Nuvero::Tools
