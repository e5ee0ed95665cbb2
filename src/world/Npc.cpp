#include "world/Npc.h"

#include "data/NpcTemplate.h"
#include "world/TemplateFrames.h"

namespace Nuvero::Game {

void Npc::EnsureTemplateFrames(const std::shared_ptr<NpcTemplate>& templ) {
  CompleteTemplateFrames(templ, DataCenter::GetInstance().npcTemplates);
}

}  // namespace Nuvero::Game
