#pragma once

#include <memory>

namespace Nuvero::Game {

class MobTemplate;

// Stand-in until the entity tree is built: what the game-data readers use of a monster.
class Mob {
 public:
  // Fills a template's missing sprite frames, sequences and size from the body tables, or
  // copies them from another monster template with the same body index.
  static void EnsureTemplateFrames(const std::shared_ptr<MobTemplate>& templ);
};

}  // namespace Nuvero::Game
