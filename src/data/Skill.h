#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/ItemOption.h"

namespace Nuvero::Game {

class SkillCaster;
class SkillTemplate;

// One level of a skill as the game data gives it; a character's skills are
// clones of these records.
class Skill {
 public:
  // Orderings by the skill template's levelNeed (for stable sorts). A skill
  // without a known template sorts as level 0.
  struct LevelComparator {
    bool descending = false;
    bool operator()(const Skill& a, const Skill& b) const;
    bool operator()(const std::shared_ptr<Skill>& a, const std::shared_ptr<Skill>& b) const {
      return (*this)(*a, *b);
    }
  };
  static const LevelComparator levelComparator;
  static const LevelComparator levelDescComparator;

  // Null when the table has no entry idTemplate.
  std::shared_ptr<SkillTemplate> GetSkillTemplate() const;
  // Skills that go on the skill bar.
  bool IsActiveSkill() const;
  bool IsSupportSkill() const;
  bool IsChargedSkill() const { return idTemplate == 11 || idTemplate == 36; }

  // True when the cooldown has ended and the caster has the MP; a refused use
  // by the player may show the not-enough-MP message.
  bool CanUse(const SkillCaster& caster);
  void StartCooldown();
  // Milliseconds until the cooldown ends; negative when ready.
  float GetCooldownLeft() const;

  // Installed by the client: takes the settings' one-time low-MP warning (true once after it was
  // switched on, clearing it), and shows a message on the current screen. Without them there is
  // no warning and no message.
  static std::function<bool()> takeMpWarning;
  static std::function<void(const std::u16string& text, int32_t color)> showMessage;

  std::vector<ItemOption> GetOptions() const { return ItemOption::ParseList(strOptions); }

  std::shared_ptr<Skill> CloneSkill() const;
  std::shared_ptr<Skill> Clone() const { return CloneSkill(); }

  int16_t id = 0;
  int16_t idTemplate = 0;
  int8_t level = 0;
  int16_t levelNeed = 0;
  int16_t mpUse = 0;
  // Milliseconds.
  int32_t coolDown = 0;
  int16_t rangeNgang = 0;
  int16_t rangeDoc = 0;
  int8_t maxTarget = 0;
  std::u16string strOptions;
  // When the cooldown ends (Utils::Time clock).
  int64_t time = 0;
  int32_t failedUseCount = 0;
  // Set when the player orders this skill, cleared when the character tries it.
  bool myUse = false;
};

}  // namespace Nuvero::Game
