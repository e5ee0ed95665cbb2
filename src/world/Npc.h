#pragma once

#include <memory>

namespace Nuvero::Game {

class NpcTemplate;

// Stand-in until the entity tree is built: what the game-data readers use of an NPC.
class Npc {
 public:
  // Fills a template's missing sprite frames, sequences and size from the body tables, or
  // copies them from another NPC template with the same body index.
  static void EnsureTemplateFrames(const std::shared_ptr<NpcTemplate>& templ);
};

}  // namespace Nuvero::Game
