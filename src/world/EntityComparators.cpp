/*
 * Compares two entities for painting order or for distance from the player, giving a sign that the
 * call operators turn into "goes before".
 */
#include "world/EntityComparators.h"

#include "core/Utils.h"
#include "world/Character.h"
#include "world/Mob.h"
#include "world/WorldState.h"

namespace Nuvero::Game {

int32_t DrawOrderComparator::Compare(const Entity& o1, const Entity& o2) const {
  const int32_t layer1 = o1.GetLayer(), layer2 = o2.GetLayer();
  // The operands are swapped to put the higher layer first: 5 against 3 gives -2.
  if (layer1 != layer2) return layer2 - layer1;
  // Has to come before the plain y comparison, which would put the player at y 100 ahead of an NPC
  // at 102 and so paint the NPC over the player.
  if (std::abs(int32_t{o1.cy} - int32_t{o2.cy}) <= 2) {
    if (o1.IsOwnCharacter() && o2.IsNonPlayerCharacter()) return 1;
    if (o2.IsOwnCharacter() && o1.IsNonPlayerCharacter()) return -1;
  }
  if (o1.cy != o2.cy) return int32_t{o1.cy} - int32_t{o2.cy};
  return int32_t{o2.cx} - int32_t{o1.cx};
}

int32_t EntityDistanceComparator::Compare(const XYEntity* o1, const XYEntity* o2) const {
  const auto* e1 = dynamic_cast<const Entity*>(o1);
  const auto* e2 = dynamic_cast<const Entity*>(o2);
  if (e1 == nullptr && e2 == nullptr) return 0;
  if (e1 == nullptr) return 1;
  if (e2 == nullptr) return -1;
  const auto* m1 = EntityCast<const Mob>(e1);
  const auto* m2 = EntityCast<const Mob>(e2);
  // Only a pair of monsters uses the world's order; a monster against any other entity goes by
  // plain distance.
  if (m1 != nullptr && m2 != nullptr) return WorldState::Current().CompareMobDistance(*m1, *m2);
  return CompareByDistance(*e1, *e2);
}

int32_t EntityDistanceComparator::CompareByDistance(const XYEntity& o1, const XYEntity& o2) {
  const auto me = Character::GetInstance();
  const int32_t d1 = Utils::GetRange2(me->cx, me->cy, o1.cx, o1.cy);
  const int32_t d2 = Utils::GetRange2(me->cx, me->cy, o2.cx, o2.cy);
  return d1 < d2 ? -1 : d1 > d2 ? 1 : 0;
}

}  // namespace Nuvero::Game
