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

  // The monster's template, or none for an id outside the table.
  std::shared_ptr<MobTemplate> GetTemplate() const;
  // Stands the monster on the ground below it (flying monsters, template type 3,
  // stay where they are); home and target become the position.
  void SnapToGround();

  int16_t templateId = 0;
  int16_t homeX = 0;
  int16_t homeY = 0;
  int16_t targetX = 0;
  int16_t targetY = 0;
};

}  // namespace Nuvero::Game
