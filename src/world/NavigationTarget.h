#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Nuvero::Game {

class WayPoint;

// Where auto-navigation wants the player to go: a map, a point, and an NPC,
// item or monster to reach there (-1 none).
class NavigationTarget {
 public:
  NavigationTarget(int32_t mapId, int32_t x, int32_t y);
  NavigationTarget(int32_t npcId, int32_t itemId, int32_t mobId, int32_t mapId, int32_t x, int32_t y);
  // Keeps the NPC, the map and the side-quest kind only: no item, no monster, point (0, 0).
  NavigationTarget(int32_t npcId, int32_t itemId, int32_t mobId, int32_t mapId, int32_t x, int32_t y,
                   int32_t sideQuestType);

  // Field-by-field copies sharing the map route; none (logged) when copying fails.
  std::shared_ptr<NavigationTarget> Copy() const;
  std::shared_ptr<NavigationTarget> Clone() const { return Copy(); }

  int32_t npcId = -1;
  int32_t itemId = -1;
  int32_t mobId = -1;
  int32_t mapId = -1;
  int32_t x = 0;
  int32_t y = 0;
  // The map exits to take, one per map crossed, found by auto-navigation when first needed.
  std::shared_ptr<std::vector<std::shared_ptr<WayPoint>>> path;
  int32_t destinationMapId = -1;
  int32_t sideQuestType = 0;
  int32_t mobEntityId = -1;
};

}  // namespace Nuvero::Game
