#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/ItemOption.h"

namespace Nuvero::Game {

// A clan skill or tailed-beast skill.
class SkillClan {
 public:
  std::vector<ItemOption> GetOptions() const { return ItemOption::ParseList(strOptions); }
  std::shared_ptr<SkillClan> CloneSkillClan() const { return std::make_shared<SkillClan>(*this); }
  std::shared_ptr<SkillClan> Clone() const { return CloneSkillClan(); }
  // The skill at a level: each option's base value times (newLevel + 1).
  void ApplyLevel(int32_t newLevel);

  int32_t id = 0;
  std::u16string name;
  std::u16string detail;
  // For a learned tailed-beast skill: its current level.
  int32_t levelNeed = 0;
  std::u16string strOptions;
  int32_t idIcon = 0;
  int32_t moneyBuy = 0;
};

}  // namespace Nuvero::Game
