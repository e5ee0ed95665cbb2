#pragma once

#include <cstdint>
#include <memory>

#include "world/StandingEntity.h"

namespace Nuvero::Game {

class MobTemplate;

// Stand-in until the monsters are built: what the game-data readers
// use, on the standing entity base.
class Mob : public StandingEntity {
 public:
  // Fills a template's missing sprite frames, sequences and size from the body tables, or
  // copies them from another monster template with the same body index.
  static void EnsureTemplateFrames(const std::shared_ptr<MobTemplate>& templ);
};

}  // namespace Nuvero::Game
