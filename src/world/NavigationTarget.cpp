/*
 * Fills in where to navigate, with destinationMapId starting out equal to mapId in each
 * constructor.
 */
#include "world/NavigationTarget.h"

#include "core/Utils.h"

namespace Nuvero::Game {

NavigationTarget::NavigationTarget(int32_t mapId, int32_t x, int32_t y)
    : mapId(mapId), x(x), y(y), destinationMapId(mapId) {}

NavigationTarget::NavigationTarget(int32_t npcId, int32_t itemId, int32_t mobId, int32_t mapId, int32_t x,
                                   int32_t y)
    : npcId(npcId), itemId(itemId), mobId(mobId), mapId(mapId), x(x), y(y), destinationMapId(mapId) {}

// The unnamed arguments are ignored: itemId, mobId, x and y keep their member defaults.
NavigationTarget::NavigationTarget(int32_t npcId, int32_t, int32_t, int32_t mapId, int32_t, int32_t,
                                   int32_t sideQuestType)
    : npcId(npcId), mapId(mapId), destinationMapId(mapId), sideQuestType(sideQuestType) {}

// Gives the caller an independent object, or null after logging when a standard exception occurs,
// so the result needs a check.
std::shared_ptr<NavigationTarget> NavigationTarget::Copy() const {
  try {
    return std::make_shared<NavigationTarget>(*this);
  } catch (const std::exception& error) {
    Utils::Println(error);
    return nullptr;
  }
}

}  // namespace Nuvero::Game
