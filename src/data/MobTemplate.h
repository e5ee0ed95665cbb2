#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Nuvero::Game {

class SpriteFrame;

// A monster kind (game-data table mobTemplates, index = id). Its body sprite is filled from the
// body tables by index indexData.
class MobTemplate {
 public:
  explicit MobTemplate(int32_t id) : id(static_cast<int16_t>(id)) {}

  std::vector<std::vector<uint8_t>> animSequences;
  std::vector<std::shared_ptr<SpriteFrame>> frames;
  int16_t id = 0;
  int16_t width = 0;
  int16_t height = 0;
  int16_t indexData = 0;
  int16_t level = 0;
  int16_t timeThuHoach = 0;
  std::u16string name;
  std::u16string detail;
  std::vector<int32_t> attackEffectIds;
  std::vector<int32_t> impactEffectIds;
  int16_t speedMove = 0;
  int8_t type = 0;
  int8_t speedMoveByte = 0;
  int8_t levelBoss = 0;
  // The TemplateTables generation at which the sprite completion last ran on this template
  // (0: never); see IsTemplateComplete.
  uint64_t completedAt = 0;
};

}  // namespace Nuvero::Game
