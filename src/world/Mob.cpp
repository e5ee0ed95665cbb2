#include "world/Mob.h"

#include "data/MobTemplate.h"
#include "world/TemplateFrames.h"

namespace Nuvero::Game {

void Mob::EnsureTemplateFrames(const std::shared_ptr<MobTemplate>& templ) {
  CompleteTemplateFrames(templ, DataCenter::GetInstance().mobTemplates);
}

}  // namespace Nuvero::Game
