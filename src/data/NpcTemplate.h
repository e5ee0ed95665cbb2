#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Nuvero::Game {

class SpriteFrame;

// A non-player character kind (game-data table npcTemplates, index = id).
class NpcTemplate {
 public:
  explicit NpcTemplate(int32_t id) : id(static_cast<int16_t>(id)) {}

  std::vector<std::vector<uint8_t>> animSequences;
  std::vector<std::shared_ptr<SpriteFrame>> frames;
  int16_t id = 0;
  int16_t width = 0;
  int16_t height = 0;
  int16_t indexData = 0;
  int16_t unknownShort = 0;
  std::u16string name;
  std::u16string detail;
  int32_t hp = 0;
  int32_t mp = 0;
  // The TemplateTables generation at which the sprite completion last ran on this template
  // (0: never); see IsTemplateComplete.
  uint64_t completedAt = 0;
};

}  // namespace Nuvero::Game
