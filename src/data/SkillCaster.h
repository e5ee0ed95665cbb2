#pragma once

#include <cstdint>

namespace Nuvero::Game {

// What a skill's use check reads of the one casting it. The world's characters implement it.
class SkillCaster {
 public:
  virtual ~SkillCaster() = default;

  virtual int64_t CasterMp() const = 0;
  virtual int64_t CasterMpFull() const = 0;
  // Whether the caster is the player's own character (only the player is told of short MP).
  virtual bool IsPlayerCaster() const = 0;
};

}  // namespace Nuvero::Game
