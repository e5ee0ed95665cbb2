#pragma once

#include <cstdint>
#include <memory>

#include "world/StandingEntity.h"

namespace Nuvero::Game {

class NpcTemplate;

// Stand-in until the non-player characters are built: what the game-data readers
// use, on the standing entity base.
class Npc : public StandingEntity {
 public:
  // Fills a template's missing sprite frames, sequences and size from the body tables, or
  // copies them from another NPC template with the same body index.
  static void EnsureTemplateFrames(const std::shared_ptr<NpcTemplate>& templ);

  // Stands the NPC on the ground below it unless it is hidden (status 6).
  void SnapToGround();

  int32_t GetLayer() const override { return templateId == 47 ? 4 : 3; }

  int16_t templateId = 0;
};

}  // namespace Nuvero::Game
