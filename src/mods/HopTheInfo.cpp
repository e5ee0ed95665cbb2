#include "mods/HopTheInfo.h"

#include "data/Item.h"
#include "world/Character.h"

namespace Nuvero::Game {

std::shared_ptr<Item> HopTheInfo::ItemOHopThe(const Character& nv) {
  return std::make_shared<Item>(ItemIdOHopThe(nv));
}

int32_t HopTheInfo::ItemIdOHopThe(const Character& nv) {
  const bool unlocked = nv.IsMe() ? moKhoa : nv.hopTheLevel >= 1 || nv.hopTheActive;
  return unlocked ? ITEM_MANH_DE_TU : ITEM_CAM_THUAT;
}

}  // namespace Nuvero::Game
