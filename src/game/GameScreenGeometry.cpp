// GameScreen: border blocks, path chains and segment tests of the current map.
#include "data/MapTemplate.h"
#include "game/GameScreen.h"
#include "world/PathChains.h"
#include "world/XYBlockMap.h"

namespace Nuvero::Game {

std::shared_ptr<BlockMap> GameScreen::CreateBlockMap(int32_t left, int32_t top, int32_t right,
                                                     int32_t bottom) {
  return PathChains::CreateBlockMap(left, top, right, bottom);
}

// The new chains replace the earlier ones as a whole; nothing is merged.
void GameScreen::BuildPathSegments(const std::vector<MapLine>& pathLines) {
  pathSegments = PathChains::Build(pathLines);
}

// Returns -1 when the current map has no template, so callers must not use the result as an index
// unchecked.
int32_t GameScreen::MapTemplateType() const {
  const auto templ = FindMapTemplate();
  return templ ? templ->type : -1;
}

// Null is also the answer while there is no obstacle map, so it does not prove that a map was
// searched.
std::shared_ptr<XYEntity> GameScreen::FindObstacleIntersection(const XYEntity& startPoint,
                                                               const XYEntity& endPoint) const {
  return obstacleMap ? obstacleMap->FindFirstIntersection(startPoint, endPoint) : nullptr;
}

}  // namespace Nuvero::Game
