// GameScreen: which entity the player acts on, and who may be attacked.
#include <algorithm>
#include <exception>
#include <optional>

#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/Friend.h"
#include "data/Item.h"
#include "data/MobTemplate.h"
#include "data/Party.h"
#include "data/SideQuest.h"
#include "data/Skill.h"
#include "data/SkillTemplate.h"
#include "data/Task.h"
#include "game/GameScreen.h"
#include "screens/SettingsTab.h"
#include "world/Character.h"
#include "world/Effect.h"
#include "world/EntityComparators.h"
#include "world/EntitySorter.h"
#include "world/ItemMap.h"
#include "world/Mob.h"
#include "world/Npc.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

// Status effects the PK rules look at.
constexpr int16_t ShieldEffect = 46;
constexpr int16_t PeaceEffect = 66;
// Map templates of the PK rules.
constexpr int16_t PkTwoOnlyMap = 45;
constexpr int32_t ClanBattleMaps[] = {41, 42, 43};
constexpr int16_t NoMonsterTargetMap = 41;
// Monster template types.
constexpr int8_t QuestOnlyMobType = 10;
constexpr int8_t UntargetableMobType = 11;
constexpr int8_t SpiritBeastBoss = 3;
constexpr int32_t RepeatableKillTask = 2;
constexpr int32_t KillStepId = 2;
// Ground items.
constexpr int32_t SparklingItem = 224;
constexpr int32_t GroundItemReach = 49;
// Monsters auto-training leaves alone as targets.
constexpr int16_t AutoTrainDroppedMob = 30;
constexpr int8_t RefusedSkillType = 6;
constexpr int16_t ChargedSkillTemplate = 11;

bool Carries(const std::vector<std::shared_ptr<Effect>>& effects, int16_t id) {
  return std::any_of(effects.begin(), effects.end(), [id](const auto& e) { return e && e->id == id; });
}

bool IsOneOf(int32_t value, std::initializer_list<int32_t> values) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

bool SameClan(const Character& a, const Character& b) {
  return a.clanInfo && b.clanInfo && a.clanInfo->clanName == b.clanInfo->clanName;
}

// What the PK rules read of the player and the map, the same for every target
// of one look-up.
struct Attacker {
  const Character& player;
  bool activityMap;
  // Shielded, or at peace outside an activity map: attacks no one.
  bool held;
};

Attacker AttackerOn(const GameScreen& screen) {
  const Character& player = *Character::GetInstance();
  const bool activity = screen.IsActivityMap();
  return {player, activity,
          Carries(player.vEffect, ShieldEffect) || (!activity && Carries(player.vEffect, PeaceEffect))};
}

// A hunted player, or the one the player duels.
bool Marked(const Character& player, const Character& target) {
  return target.isCuuSat || target.idEntity == player.idCharPk;
}

// Without a mark, no one whose PK kind does not meet the player's is attacked,
// whatever else holds.
bool PkKindsMeet(const Character& player, const Character& target) {
  return player.typePK == 3 || target.typePK == 3 || (player.typePK == 2 && target.typePK == 2);
}

bool MayAttack(const GameScreen& screen, const Attacker& me, const Character& target) {
  const Character& player = me.player;
  const auto& own = player.deTu;
  if (own && own->idEntity == target.idEntity && own->idEntity != 0) return false;
  if (me.held) return false;
  if (Carries(target.vEffect, ShieldEffect)) return false;
  if (!me.activityMap && Carries(target.vEffect, PeaceEffect) && target.typePK == 0) return false;
  if (target.IsDead()) return false;
  if (Marked(player, target)) return true;
  if (!PkKindsMeet(player, target)) return false;
  if (screen.IsPartyMember(target.name) || screen.LaDongDoiGiaTocChien(target)) return false;
  if (IsOneOf(screen.MapTemplateType(), {6, 7, 10})) return true;
  if (SameClan(player, target)) return false;
  const int32_t mine = player.Level();
  const int32_t theirs = target.Level();
  return std::abs(mine - theirs) <= 10 && player.idClass != 0 && target.idClass != 0 && mine >= 15 &&
         theirs >= 15;
}

}  // namespace

bool GameScreen::LaTroThu(const Character& ch) {
  if (ch.IsTroThu() || ch.isDeTu) return true;
  const auto& own = Character::GetInstance()->deTu;
  return own && own->idEntity != 0 && own->idEntity == ch.idEntity;
}

bool GameScreen::LaDongDoiGiaTocChien(const Character& other) const {
  if (std::find(std::begin(ClanBattleMaps), std::end(ClanBattleMaps), mapID) == std::end(ClanBattleMaps) ||
      tiSoGiaToc.empty()) {
    return false;
  }
  return SameClan(*Character::GetInstance(), other);
}

bool GameScreen::IsPartyMember(int32_t charId) const {
  if (!party) return false;
  for (const auto& member : party->members) {
    if (!member) continue;
    const auto found = FindOtherCharByName(member->name);
    if (found && found->idEntity == charId) return true;
  }
  return false;
}

bool GameScreen::IsPartyMember(const std::u16string& name) const {
  return party && party->HasMember(name);
}

bool GameScreen::IsFriend(const std::u16string& name) const {
  return std::any_of(vFriend.begin(), vFriend.end(),
                     [&name](const auto& f) { return f && f->name == name && f->status != 2; });
}

void GameScreen::UpdateFriendRequestFlag() {
  hasFriendRequest = std::any_of(vFriend.begin(), vFriend.end(),
                                 [](const auto& entry) { return entry && entry->status == 2; });
}

std::shared_ptr<Character> GameScreen::FindOtherCharByName(const std::u16string& name) const {
  for (const auto& character : vChar) {
    if (character && character->name == name) return character;
  }
  return nullptr;
}

bool GameScreen::IsTargetingPkOpponent() const {
  const auto* target = EntityCast<const Character>(selectedTarget.get());
  if (!target) return false;
  const int32_t opponent = Character::GetInstance()->idCharPk;
  return target->idEntity == opponent && FindCharacter(opponent) != nullptr;
}

bool GameScreen::CanAttackChar(const Character& target) const {
  // Most players are no opponent by their PK kinds alone, asked before the
  // player's effects are looked through (each name and bar asks this).
  const Character& player = *Character::GetInstance();
  if (!Marked(player, target) && !PkKindsMeet(player, target)) return false;
  return MayAttack(*this, AttackerOn(*this), target);
}

void GameScreen::SortTargetCandidates() {
  EntitySorter::Tick().SortByDistance(targetCandidates);
}

bool GameScreen::SelectNearestTarget(bool skipFilters) {
  const auto settings = SettingsTab::GetInstance();
  if (settings->autoTrain) return false;
  isTargetLocked = false;
  SortTargetCandidates();
  const auto player = Character::GetInstance();
  const int32_t mapType = MapTemplateType();
  const bool fightMap = mapType == 6 || mapType == 10;
  const auto step = GetCurrentStep();
  // Without a skill only ground items can be chosen: a monster is then passed
  // over before its template is looked up (its filters choose nothing either way).
  const bool attacks = player->selectedSkill != nullptr;
  // Read on the first player met, then kept for the rest.
  std::optional<Attacker> attacker;
  // Nothing below edits the list: each entry is looked at in place and only the
  // chosen one is kept.
  for (size_t i = 0; i < targetCandidates.size(); ++i) {
    Entity* candidate = targetCandidates[i].get();
    if (!candidate) continue;
    if (!skipFilters && candidate->IsNonPlayerCharacter()) continue;
    auto* mob = EntityCast<Mob>(candidate);
    auto* other = mob ? nullptr : EntityCast<Character>(candidate);
    auto* item = mob || other ? nullptr : EntityCast<ItemMap>(candidate);
    if (mob && !attacks) continue;
    if (!skipFilters) {
      if (mob) {
        const int8_t type = mob->GetMobTemplate()->type;
        const bool questMob = (repeatableQuest && repeatableQuest->taskType == RepeatableKillTask &&
                               repeatableQuest->mobId == mob->id) ||
                              (step && step->id == KillStepId && step->idMob == mob->id);
        if (mapID == NoMonsterTargetMap || type == UntargetableMobType ||
            (type == QuestOnlyMobType && !questMob) ||
            (mob->levelBoss == SpiritBeastBoss && settings->ShouldAvoidSpiritBeasts())) {
          continue;
        }
      }
      if (other) {
        const bool hidden = other->isInvisible || (mapID == PkTwoOnlyMap && other->typePK != 2);
        const bool fightMapSkip =
            fightMap && (other->status == Entity::StatusDead || IsPartyMember(other->name) ||
                         Carries(other->vEffect, ShieldEffect));
        if (hidden || fightMapSkip) {
          selectedTarget.reset();
          continue;
        }
      }
    }
    bool chosen = false;
    if (attacks && !candidate->IsDead()) {
      chosen = (mob && mob->IsAttackable() && !mob->IsFilteredFromTargeting()) ||
               (other && !LaTroThu(*other) &&
                MayAttack(*this, attacker ? *attacker : attacker.emplace(AttackerOn(*this)), *other));
    }
    if (!chosen && item) {
      chosen = Utils::GetRange(player->cx, player->GetCenterY(), item->cx, item->cy) <= GroundItemReach;
    }
    if (chosen) {
      selectedTarget = targetCandidates[i];
      return true;
    }
  }
  return false;
}

void GameScreen::SelectNextTarget() {
  if (IsTargetingPkOpponent()) return;
  isTargetLocked = true;
  SortTargetCandidates();
  const size_t count = targetCandidates.size();
  if (count == 0) {
    selectedTarget.reset();
    return;
  }
  const auto current = std::find(targetCandidates.begin(), targetCandidates.end(), selectedTarget);
  const size_t start = selectedTarget && current != targetCandidates.end()
                           ? static_cast<size_t>(current - targetCandidates.begin()) + 1
                           : 0;
  for (size_t n = 0; n < count; ++n) {
    const auto& entry = targetCandidates[(start + n) % count];
    if (!entry) continue;
    if (const auto* mob = EntityCast<const Mob>(entry.get()); mob && !mob->IsAttackable()) continue;
    if (const auto* other = EntityCast<const Character>(entry.get()); other && LaTroThu(*other)) continue;
    selectedTarget = entry;
    return;
  }
}

void GameScreen::ValidateOrSelectTarget() {
  if (!selectedTarget) {
    SelectNearestTarget(false);
    return;
  }
  const bool training = SettingsTab::GetInstance()->autoTrain;
  const Entity* target = selectedTarget.get();
  if (const auto* item = EntityCast<const ItemMap>(target)) {
    if (item->item && item->item->id == SparklingItem) {
      selectedTarget.reset();
      return;
    }
  }
  const auto* mob = EntityCast<const Mob>(target);
  if (training && (EntityCast<const Npc>(target) || (mob && mob->id == AutoTrainDroppedMob))) {
    selectedTarget.reset();
    return;
  }
  if (const auto* other = EntityCast<const Character>(target)) {
    const int32_t mapType = MapTemplateType();
    const bool keep =
        !other->isInvisible && (mapID != PkTwoOnlyMap || other->typePK == 2) &&
        (!IsOneOf(mapType, {5, 6, 10}) || (!other->IsDead() && !Carries(other->vEffect, ShieldEffect)));
    if (!keep) selectedTarget.reset();
    return;
  }
  const bool listed =
      std::find(targetCandidates.begin(), targetCandidates.end(), selectedTarget) != targetCandidates.end();
  bool keep = listed || isTargetLocked || training;
  if (keep && mob) keep = !mob->IsDead() && mob->hp > 0 && mob->IsAttackable();
  if (keep && !training) {
    const auto player = Character::GetInstance();
    keep = Utils::GetRange(player->cx, player->cy, target->cx, target->cy) <=
           DataCenter::GetInstance().widthScreen;
  }
  if (!keep) selectedTarget.reset();
}

void GameScreen::ClearTarget() {
  selectedTarget.reset();
}

void GameScreen::SetTargetLocked(bool locked) {
  isTargetLocked = locked;
}

void GameScreen::UseSkillOnSelectedTarget(const std::shared_ptr<Skill>& skill, bool /*isAutoAttack*/) {
  navTarget.reset();
  const auto player = Character::GetInstance();
  if (player->IsDead()) {
    Character::ShowDeathDialog();
    return;
  }
  isApproachingTarget = false;
  if (skill) {
    if (skill->IsSupportSkill()) {
      player->skillAnimation.reset();
      player->StopMove();
      player->UseSkill(skill, nullptr);
      return;
    }
    const auto templ = skill->GetSkillTemplate();
    if (templ && templ->type == RefusedSkillType) {
      ShowMessage(Caption::autoSkillBelowTwentyPercentHp, -1);
      return;
    }
    if (!selectedTarget) {
      SelectNearestTarget(false);
      return;
    }
    isApproachingTarget = true;
    pendingSkill = skill;
    if (skill->idTemplate == ChargedSkillTemplate) {
      player->skillAnimation.reset();
      player->StopMove();
    }
  } else {
    if (!selectedTarget) return;
    isApproachingTarget = true;
    pendingSkill.reset();
  }
  InteractWithTarget(false);
}

}  // namespace Nuvero::Game
