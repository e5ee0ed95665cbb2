/*
 * Holds rules shared by all entities: where the player's position comes from, turning, being hurt
 * and where one may stand.
 */
#include "world/Entity.h"

#include "screens/SettingsTab.h"
#include "world/Character.h"
#include "world/EntityComparators.h"
#include "world/WorldState.h"
#include "world/XYBlockMap.h"

namespace Nuvero::Game {

void Entity::InstallPlayerPosition() {
  XYEntity::SetPlayerPositionProvider([] {
    // The character is looked up on each call, so a replaced instance is followed without
    // installing the provider again.
    const auto& me = Character::GetInstance();
    return me ? XYEntity(me->cx, me->cy) : XYEntity();
  });
}

const EntityDistanceComparator Entity::distanceComparator{};
const DrawOrderComparator Entity::drawOrderComparator{};

void Entity::SetDir(const Entity* target) {
  if (target == nullptr) return;
  dir = cx >= target->cx ? DirLeft : DirRight;
}

void Entity::OnHurt() {
  if (IsDead()) return;
  status = StatusHurt;
  frameIndex = 0;
}

bool Entity::CanMoveTo(int32_t x, int32_t y) const {
  const WorldState& world = WorldState::Current();
  if (const auto* character = EntityCast<const Character>(this)) {
    if (!character->IsMe() || (SettingsTab::GetInstance()->autoTrain && world.HasSelectedTarget()))
      return true;
  }
  // The margins are tested before the obstacles; with MapMaxX at 500, x may run from 10 to 490.
  // Without an obstacle map they are the only limit.
  if (x < 10 || y < 20 || x > world.MapMaxX() - 10 || y > world.MapMaxY() - 10) return false;
  const XYBlockMap* obstacles = world.ObstacleMap();
  return obstacles == nullptr || !obstacles->IsBlocked(x, y);
}

}  // namespace Nuvero::Game
