#include "world/Npc.h"

#include "data/NpcTemplate.h"
#include "world/TemplateFrames.h"
#include "world/WorldState.h"
#include "world/XYBlockMap.h"

namespace Nuvero::Game {

void Npc::EnsureTemplateFrames(const std::shared_ptr<NpcTemplate>& templ) {
  CompleteTemplateFrames(templ, DataCenter::GetInstance().npcTemplates);
}

void Npc::SnapToGround() {
  if (status == StatusHidden) return;
  if (const XYBlockMap* obstacles = WorldState::Current().ObstacleMap()) {
    if (const auto ground = obstacles->FindGroundBelow(cx, cy)) cy = ground->cy;
  }
}

}  // namespace Nuvero::Game
