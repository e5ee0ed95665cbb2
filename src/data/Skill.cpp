/*
 * Implements the template lookup, ordering, use check and cooldown of a skill. CanUse compares the
 * end time set by StartCooldown with the current clock and only reports whether the skill may be
 * used; it neither takes MP nor starts the cooldown.
 */
#include "data/Skill.h"

#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/GameTable.h"
#include "data/SkillCaster.h"
#include "data/SkillTemplate.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr int32_t kRed = static_cast<int32_t>(0xFFFF0000u);

}  // namespace

std::function<bool()> Skill::takeMpWarning;
std::function<void(const std::u16string& text, int32_t color)> Skill::showMessage;

const Skill::LevelComparator Skill::levelComparator{false};
const Skill::LevelComparator Skill::levelDescComparator{true};

bool Skill::LevelComparator::operator()(const Skill& a, const Skill& b) const {
  const auto levelNeed = [](const Skill& skill) {
    const auto templ = skill.GetSkillTemplate();
    return templ ? templ->levelNeed : 0;
  };
  // Both directions compare strictly, so skills of equal level keep their order in a stable sort.
  return descending ? levelNeed(a) > levelNeed(b) : levelNeed(a) < levelNeed(b);
}

std::shared_ptr<SkillTemplate> Skill::GetSkillTemplate() const {
  return GameTable::Find(DataCenter::GetInstance().skillTemplates, idTemplate);
}

bool Skill::IsActiveSkill() const {
  const auto templ = GetSkillTemplate();
  // Type 1 passes here as well as in IsSupportSkill, so the two groups overlap.
  return templ && (templ->type <= 4 || templ->type == 6);
}

bool Skill::IsSupportSkill() const {
  const auto templ = GetSkillTemplate();
  return templ && templ->type == 1;
}

bool Skill::CanUse(const SkillCaster& caster) {
  if (time < Utils::Time() && caster.CasterMp() >= mpUse) {
    failedUseCount = 0;
    return true;
  }
  failedUseCount = failedUseCount == 0 ? 1 : (failedUseCount >= 1 ? 0 : failedUseCount + 1);
  if (!caster.IsPlayerCaster()) return false;
  bool tell = caster.CasterMpFull() < mpUse;
  // The one-time warning is taken only when current MP is short, so a refusal during cooldown does
  // not use it up. A skill that costs more than full MP is reported without it.
  if (!tell) tell = caster.CasterMp() < mpUse && takeMpWarning && takeMpWarning();
  if (tell && showMessage) {
    const auto templ = GetSkillTemplate();
    showMessage(Caption::notEnoughMpForSkill + u" " + (templ ? templ->name : u""), kRed);
  }
  return false;
}

void Skill::StartCooldown() {
  time = Utils::Time() + coolDown;
}

float Skill::GetCooldownLeft() const {
  return static_cast<float>(time - Utils::Time());
}

std::shared_ptr<Skill> Skill::CloneSkill() const {
  try {
    return std::make_shared<Skill>(*this);
  } catch (const std::exception& error) {
    Utils::Println(error);
    return nullptr;
  }
}

}  // namespace Nuvero::Game
