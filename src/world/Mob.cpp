#include "world/Mob.h"

#include "data/MobTemplate.h"
#include "world/TemplateFrames.h"
#include "world/WorldState.h"
#include "world/XYBlockMap.h"

namespace Nuvero::Game {

void Mob::EnsureTemplateFrames(const std::shared_ptr<MobTemplate>& templ) {
  CompleteTemplateFrames(templ, DataCenter::GetInstance().mobTemplates);
}

std::shared_ptr<MobTemplate> Mob::GetTemplate() const {
  const auto& templates = DataCenter::GetInstance().mobTemplates;
  if (templateId < 0 || static_cast<size_t>(templateId) >= templates.size()) return nullptr;
  return templates[static_cast<size_t>(templateId)];
}

void Mob::SnapToGround() {
  const auto templ = GetTemplate();
  if (!templ || templ->type != 3) {
    if (const XYBlockMap* obstacles = WorldState::Current().ObstacleMap()) {
      if (const auto ground = obstacles->FindGroundBelow(cx, cy)) cy = ground->cy;
    }
  }
  homeX = targetX = cx;
  homeY = targetY = cy;
}

}  // namespace Nuvero::Game
