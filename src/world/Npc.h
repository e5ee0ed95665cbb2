#pragma once

#include <cstdint>
#include <memory>

#include "world/Entity.h"

namespace Nuvero::Game {

class NpcTemplate;

// Stand-in until the non-player characters are built: what the game-data readers use, on the entity
// base (box from its size).
class Npc : public Entity {
 public:
  // Fills a template's missing sprite frames, sequences and size from the body tables, or
  // copies them from another NPC template with the same body index.
  static void EnsureTemplateFrames(const std::shared_ptr<NpcTemplate>& templ);

  int32_t GetLeft() const override { return cx - width / 2; }
  int32_t GetRight() const override { return cx + width / 2; }
  int32_t GetTop() const override { return cy - height; }
  int32_t GetBottom() const override { return cy; }
  void PaintEntity(Graphics&) override {}
  void PaintInfo(Graphics&) override {}
  int32_t GetLayer() const override { return templateId == 47 ? 4 : 3; }
  std::optional<std::u16string> GetDisplayName() const override { return std::nullopt; }
  std::optional<std::u16string> GetHpText() const override { return std::nullopt; }
  std::optional<std::u16string> GetSubText() const override { return std::nullopt; }

  int16_t templateId = 0;
};

}  // namespace Nuvero::Game
