/*
 * Replaces the six enhancement tables with ones indexed by level, zero at index 0 and then rising
 * linearly to level 10; in Served(), AddEnhanceGoods runs later and assigns all six again.
 */
#include "gamedata/SampleWorld.h"

namespace Nuvero::Tools {

void SampleWorld::AddEnhanceTables(GameDataDescription& world) {
  constexpr int32_t Levels = 10;
  // Assigning drops what Small() put there, so the push_back calls below place level L at index L.
  world.bacKhoaUpgradeVuKhi = {0};
  world.bacKhoaUpgradeTrangBi = {0};
  world.bacKhoaUpgradePhuKien = {0};
  world.pointUpgradeVuKhi = {0};
  world.pointUpgradeTrangBi = {0};
  world.pointUpgradePhuKien = {0};
  for (int32_t level = 1; level <= Levels; ++level) {
    world.bacKhoaUpgradeVuKhi.push_back(15000 * level);
    world.bacKhoaUpgradeTrangBi.push_back(10000 * level);
    world.bacKhoaUpgradePhuKien.push_back(12000 * level);
    world.pointUpgradeVuKhi.push_back(30 * level);
    world.pointUpgradeTrangBi.push_back(20 * level);
    world.pointUpgradePhuKien.push_back(25 * level);
  }
}

}  // namespace Nuvero::Tools
