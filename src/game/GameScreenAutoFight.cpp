// GameScreen: the auto-play turn. The pick-up in passing, the walk back to the training spot,
// and, while auto-training, the choice of a hostile player, monster or ground item, the skills
// and the approach; every turn ends with the stone combining.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <limits>
#include <string>

#include "core/Utils.h"
#include "data/Caption.h"
#include "data/Item.h"
#include "data/Skill.h"
#include "data/SkillTemplate.h"
#include "game/ActionProgressWindow.h"
#include "game/DeathWindow.h"
#include "game/GameScreen.h"
#include "platform/Log.h"
#include "screens/SettingsTab.h"
#include "world/Character.h"
#include "world/Effect.h"
#include "world/EntityComparators.h"
#include "world/ItemMap.h"
#include "world/Mob.h"
#include "world/MoveSmart.h"
#include "world/NavigationTarget.h"

namespace Nuvero::Game {

using Localization::Caption;

namespace {

constexpr float NoScore = std::numeric_limits<float>::max();
constexpr float HeightWeight = 2.5f;
constexpr int32_t HighAboveDy = 37;
constexpr float HighAbovePenalty = 90.0f;
constexpr float OtherTemplatePenalty = 100000.0f;
// Automation switches.
constexpr int32_t BossKindOneSwitch = 1;
constexpr int32_t BossKindTwoSwitch = 2;
constexpr int32_t PlaceOnTargetSwitch = 8;
constexpr int32_t PlainSkillsSwitch = 9;
// Byte of the settings block: the use of skills by auto-training.
constexpr size_t UseSkillsByte = 3;
constexpr int32_t PickupReady = 1000;
constexpr int32_t CooldownPickItem = 223;
constexpr int16_t ShieldEffect = 46;
constexpr int16_t SkippedLevelLow = 60;
constexpr int16_t SkippedLevelHigh = 69;
// Skill templates auto-training casts on a live monster whatever their kind.
constexpr int16_t MonsterSkills[] = {1, 7, 13, 19, 25, 31, 32, 33, 34};
constexpr int16_t AlwaysCastSkill = 4;
constexpr int32_t NoMpColor = static_cast<int32_t>(0xFFFF0000u);

bool IsOn(int32_t option) {
  return SettingsTab::GetInstance()->IsAuto(option);
}

// A monster auto-training may fight.
bool IsFightable(const Mob& mob) {
  return mob.hp > 0 && !mob.IsDead() && mob.IsAttackable() && !mob.IsFilteredFromAutoTrain();
}

// The boss candidate of that switch: present, alive and attackable.
bool PassesBossTest(const std::shared_ptr<Mob>& mob, int32_t option) {
  return mob && IsOn(option) && mob->hp > 0 && mob->IsAttackable();
}

bool CarriesEffect(const Character& ch, int16_t id) {
  return std::any_of(ch.vEffect.begin(), ch.vEffect.end(), [id](const auto& e) { return e && e->id == id; });
}

void CancelPath() {
  if (MoveSmart::HasPath()) MoveSmart::Cancel();
}

bool Overlaps(const Entity& e, const int32_t (&reach)[4]) {
  return Utils::InRange(e.GetLeft(), e.GetTop(), e.GetRight(), e.GetBottom(), reach[0], reach[1], reach[2],
                        reach[3]);
}

bool IsSkippedLevel(int16_t levelNeed) {
  return levelNeed >= SkippedLevelLow && levelNeed <= SkippedLevelHigh;
}

}  // namespace

namespace {

// Lower is better. A monster 100 px across and 36 px up scores 36 * 2.5 + 100 = 190; at 40 px up
// the penalty joins in and it scores 100 + 100 + 90 = 290. A priority of 0 or more adds 100000 to
// monsters with another id, which outweighs ordinary distances.
float ScoreAgainst(const Character& me, int32_t priorityMobId, const Mob& mob) {
  const int32_t dx = std::abs(int32_t{mob.cx} - int32_t{me.cx});
  const int32_t dy = std::abs(int32_t{mob.cy} - int32_t{me.cy});
  float score = static_cast<float>(dy) * HeightWeight + static_cast<float>(dx);
  if (dy >= HighAboveDy) score += HighAbovePenalty;
  if (priorityMobId >= 0 && mob.id != priorityMobId) score += OtherTemplatePenalty;
  return score;
}

int32_t PriorityMobId() {
  const auto screen = GameScreen::GetInstanceOrNull();
  return screen ? screen->priorityMobId : -1;
}

// Different positions can score alike: 100 px across on the level and 50 px across with 20 px of
// height both give 100. The horizontal distance and cx are in the key to separate such cases.
WorldState::MobDistanceKey DistanceKeyAgainst(const Character& me, int32_t priorityMobId, const Mob& mob) {
  return {ScoreAgainst(me, priorityMobId, mob), std::abs(int32_t{mob.cx} - int32_t{me.cx}), mob.cx};
}

}  // namespace

float GameScreen::GetMobAutoScore(const Character* player, const Mob* mob) {
  if (mob == nullptr) return NoScore;
  const auto own = player == nullptr ? Character::GetInstance() : nullptr;
  return ScoreAgainst(player != nullptr ? *player : *own, PriorityMobId(), *mob);
}

int32_t GameScreen::CompareMobDistanceStatic(const Mob& m1, const Mob& m2) {
  const auto player = Character::GetInstance();
  const int32_t priority = PriorityMobId();
  return MobDistanceKey::Compare(DistanceKeyAgainst(*player, priority, m1),
                                 DistanceKeyAgainst(*player, priority, m2));
}

bool GameScreen::KeyForMobDistance(const Mob& mob, MobDistanceKey& key) const {
  key = DistanceKeyAgainst(*Character::GetInstance(), PriorityMobId(), mob);
  return true;
}

// Looks up the player and the priority once for the whole batch. The entries of mobs must not be
// null, and keys needs room for count results.
bool GameScreen::KeysForMobDistance(const Mob* const* mobs, size_t count, MobDistanceKey* keys) const {
  const Character& me = *Character::GetInstance();
  const int32_t priority = PriorityMobId();
  for (size_t i = 0; i < count; ++i) keys[i] = DistanceKeyAgainst(me, priority, *mobs[i]);
  return true;
}

// Returns null when no fightable monster has that levelBoss. On a tie the strict comparison keeps
// the one that comes earlier in vMob.
std::shared_ptr<Mob> GameScreen::FindMobWithLevelBoss(int32_t levelBoss) const {
  // The first of a stable sort is the earliest of the least: one pass finds it.
  std::shared_ptr<Mob> best;
  for (const auto& mob : vMob) {
    if (!mob || mob->levelBoss != levelBoss || !IsFightable(*mob)) continue;
    if (!best || CompareMobDistanceForAutoTrain(*mob, *best) < 0) best = mob;
  }
  return best;
}

// The return to the spot and training exclude each other within a turn, through trainThisTick. An
// exception in either is logged, and stone combining still runs since it stands outside the try
// block.
void GameScreen::UpdateAutoPlay() {
  const auto player = Character::GetInstance();
  const auto settings = SettingsTab::GetInstance();
  try {
    PickUpNearbyItems();

    bool trainThisTick = true;
    if (returnToTrainSpot && SettingsTab::autoTrainSpotMapId >= 0 && !player->IsDead()) {
      trainThisTick = false;
      const int32_t spotMap = SettingsTab::autoTrainSpotMapId;
      const int32_t spotX = SettingsTab::autoTrainSpotX;
      const int32_t spotY = SettingsTab::autoTrainSpotY;
      if (!navTarget || navTarget->mapId != spotMap) {
        settings->SetAutoTrain(false);
        navTarget = std::make_shared<NavigationTarget>(spotMap, spotX, spotY);
      }
      // A delay of 3 gives two turns of waiting; the third brings it to 0 and goes straight on to
      // the arrival test.
      if (returnToTrainSpotDelay > 0) --returnToTrainSpotDelay;
      if (returnToTrainSpotDelay != 0) {
        settings->SetAutoTrain(false);
      } else if (mapID == spotMap && Utils::GetRange(player->cx, player->cy, spotX, spotY) < SpotReach) {
        // Training is switched on here, but trainThisTick is already false, so training itself
        // starts at the next call at the earliest.
        settings->SetAutoTrain(true);
        returnToTrainSpot = false;
      } else {
        settings->SetAutoTrain(false);
      }
    }

    if (trainThisTick && !player->IsChargingSkill() && settings->autoTrain && !player->IsDead()) {
      UpdateAutoTraining(*player, *settings);
    }
  } catch (const std::exception& error) {
    Utils::Println(error, "GameScreen.UpdateAutoPlay");
  }
  AutoCombineStones();
}

// Guards come first, then skill casting, then the target: an attackable player goes before
// monsters, bosses enabled by a switch before common monsters, and a new ground item is selected
// only when there is no monster candidate. ActOnAutoTarget then acts on the choice.
void GameScreen::UpdateAutoTraining(Character& player, SettingsTab& settings) {
  const UiContainer* top = GetTopWindow();
  // These two cases only pause training, whereas manual movement or a wrong map below switches it
  // off.
  if (dynamic_cast<const DeathWindow*>(top) != nullptr || pickupCooldown < PickupReady) return;
  if (auto* progress = dynamic_cast<ActionProgressWindow*>(GetTopWindow());
      progress != nullptr && pickupCooldown == PickupReady && settings.IsPickValuableItemsEnabled()) {
    const auto* last = vItemMapPickUp.empty() ? nullptr : vItemMapPickUp.back().get();
    // After item 223 the window is closed and the turn goes on; after another item, or none,
    // training is switched off.
    if (last != nullptr && last->item && last->item->id == CooldownPickItem) {
      progress->Close();
    } else {
      settings.SetAutoTrain(false);
      return;
    }
  }
  if (keyState.isManualMoving) {
    settings.SetAutoTrain(false);
    return;
  }
  if (settings.autoTrainMapId >= 0 && settings.autoTrainMapId != mapID) {
    settings.SetAutoTrain(false);
    return;
  }
  // Cast before a target is chosen, so this works with the target left from the turn before, or
  // with none.
  CastAutoTrainSkills(player, settings);
  isTargetLocked = true;

  // What the selected skill reaches around the player: left, top, right, bottom.
  int32_t reach[4] = {0, 0, 0, 0};
  const std::shared_ptr<Skill> skill = player.selectedSkill;
  if (skill) {
    // With a bonus of 10, rangeNgang 50 and rangeDoc 0, both r and v are 60, since a rangeDoc of 0
    // or less falls back to rangeNgang; a player at cx 200 then reaches from 140 to 260.
    const int32_t r = player.attackRangeBonus + skill->rangeNgang;
    const int32_t v = player.attackRangeBonus + (skill->rangeDoc > 0 ? skill->rangeDoc : skill->rangeNgang);
    const int32_t centerY = player.GetCenterY();
    reach[0] = player.cx - r;
    reach[1] = centerY - v;
    reach[2] = player.cx + r;
    reach[3] = centerY + v;
  }

  if (const auto* mob = EntityCast<const Mob>(selectedTarget.get()); mob && !IsFightable(*mob)) {
    selectedTarget.reset();
    CancelPath();
  }
  const auto* targetChar = EntityCast<const Character>(selectedTarget.get());
  // An attackable player already selected is kept. Otherwise the first one in vChar replaces even
  // a selected monster, except those for which LaTroThu holds.
  if (!(targetChar && CanAttackChar(*targetChar))) {
    for (const auto& other : vChar) {
      if (other && !LaTroThu(*other) && CanAttackChar(*other)) {
        selectedTarget = other;
        break;
      }
    }
  }
  // Comes after the search so that a player just found is checked too; the turn then goes on to
  // monsters.
  if (const auto* ch = EntityCast<const Character>(selectedTarget.get());
      ch && CarriesEffect(*ch, ShieldEffect))
    selectedTarget.reset();

  const std::shared_ptr<Mob> mob2 = FindMobWithLevelBoss(1);
  const std::shared_ptr<Mob> mob3 = FindMobWithLevelBoss(2);
  const bool mob2Passes = PassesBossTest(mob2, BossKindOneSwitch);
  const bool mob3Passes = PassesBossTest(mob3, BossKindTwoSwitch);
  auto& candidates = autoMobCandidates;
  candidates.clear();
  // When a boss passes, the list holds bosses only and common monsters aren't considered. With
  // both present, the one pushed first wins an equal score.
  if (mob3Passes) candidates.push_back(mob3);
  if (mob2Passes) candidates.push_back(mob2);
  if (candidates.empty()) {
    for (const auto& mob : vMob) {
      if (mob && IsFightable(*mob)) candidates.push_back(mob);
    }
  }
  std::shared_ptr<Mob> best;
  float bestScore = NoScore;
  for (const auto& mob : candidates) {
    const float score = GetMobAutoScore(&player, mob.get());
    if (!best || score < bestScore) {
      best = mob;
      bestScore = score;
    }
  }

  if (EntityCast<const ItemMap>(selectedTarget.get()) != nullptr && !candidates.empty()) {
    selectedTarget.reset();
    CancelPath();
  } else if (const auto* mob = EntityCast<const Mob>(selectedTarget.get());
             mob && best && mob != best.get() && !Overlaps(*mob, reach) &&
             GetMobAutoScore(&player, mob) > bestScore + TargetKeepSlack) {
    // The present monster is left only when it is out of reach and scores worse than the best by
    // more than TargetKeepSlack, which stops the player from turning back and forth between two
    // similar ones.
    selectedTarget = best;
    CancelPath();
  }

  if (!selectedTarget) {
    if (best) {
      selectedTarget = best;
    } else {
      const auto& items = GroundItemTargets();
      // The first of a stable sort by distance is the earliest of the nearest.
      std::shared_ptr<ItemMap> nearest;
      for (const auto& item : items) {
        if (!nearest || Entity::distanceComparator.Compare(item.get(), nearest.get()) < 0) nearest = item;
      }
      selectedTarget = nearest;
    }
    if (!selectedTarget) return;
  }
  ActOnAutoTarget(player, reach, mob2Passes ? mob2 : nullptr, mob3Passes ? mob3 : nullptr);
}

void GameScreen::CastAutoTrainSkills(Character& player, const SettingsTab& settings) {
  const auto& block = settings.autoSettings;
  // A block too short to hold this byte counts as skills allowed.
  if (block.size() > UseSkillsByte && block[UseSkillsByte] == SettingsTab::Off) return;
  try {
    const auto* targetMob = EntityCast<const Mob>(selectedTarget.get());
    const bool liveMob = targetMob != nullptr && targetMob->hp > 0 && !targetMob->IsDead();
    const bool plainSkills = IsOn(PlainSkillsSwitch);
    // The bar may change under a use: walk it by index.
    for (size_t i = 0; i < skillBarSkills.size(); ++i) {
      // Holding the pointer keeps the skill alive if its slot changes during the use.
      const std::shared_ptr<Skill> skill = skillBarSkills[i];
      if (!skill) continue;
      const auto templ = skill->GetSkillTemplate();
      if (!templ) {
        // Remembered ids limit the warning to one per skill template instead of one per turn.
        if (std::find(missingAutoSkillTemplates.begin(), missingAutoSkillTemplates.end(),
                      skill->idTemplate) == missingAutoSkillTemplates.end()) {
          missingAutoSkillTemplates.push_back(skill->idTemplate);
          Engine::Platform::Log::Warning("auto-training skips skill " + std::to_string(skill->idTemplate) +
                                         ": no such skill in the game data");
        }
        continue;
      }
      const bool monsterSkill = std::find(std::begin(MonsterSkills), std::end(MonsterSkills),
                                          skill->idTemplate) != std::end(MonsterSkills);
      // Support skills and skill 4 qualify without a monster. Others need a live one, and then
      // either type 0 with the plain-skills switch on or a place in MonsterSkills.
      const bool qualifies = skill->IsSupportSkill() || skill->idTemplate == AlwaysCastSkill ||
                             (liveMob && ((templ->type == 0 && plainSkills) || monsterSkill));
      if (!qualifies || templ->levelNeed > player.Level() || IsSkippedLevel(templ->levelNeed)) continue;
      if (skill->CanUse(player)) UseSkillOnSelectedTarget(skill, true);
    }
  } catch (const std::exception& error) {
    // Caught here so that a failing skill ends only the casting; target choice and approach still
    // run this turn.
    Utils::Println(error, "GameScreen.CastAutoTrainSkills");
  }
}

void GameScreen::ActOnAutoTarget(Character& player, const int32_t (&reach)[4],
                                 const std::shared_ptr<Mob>& mob2, const std::shared_ptr<Mob>& mob3) {
  if (const auto* other = EntityCast<const Character>(selectedTarget.get())) {
    if (!CanAttackChar(*other)) {
      selectedTarget.reset();
      return;
    }
  }
  if (const auto itemMap = std::dynamic_pointer_cast<ItemMap>(selectedTarget)) {
    // With a full bag the item is given up as a target, except item 223.
    if (player.IsBagFullFor(itemMap.get()) && !(itemMap->item && itemMap->item->id == CooldownPickItem)) {
      selectedTarget.reset();
      return;
    }
    if (Utils::GetRange(*itemMap, player) > GroundItemPickReach) {
      if (IsOn(PlaceOnTargetSwitch)) player.SetXY(itemMap->cx, itemMap->cy);
      MoveTowardTarget();
    } else {
      PickUpItemMap(itemMap);
      selectedTarget.reset();
    }
    return;
  }
  const std::shared_ptr<Skill> skill = player.selectedSkill;
  if (!skill) return;
  const auto* mob = EntityCast<const Mob>(selectedTarget.get());
  // Worked out before selectedTarget is reassigned, which may free the monster that mob points to.
  // If both bosses are given, mob2 is set last and wins.
  const bool commonMob = mob != nullptr && mob->levelBoss == 0;
  if (commonMob && mob3) selectedTarget = mob3;
  if (commonMob && mob2) selectedTarget = mob2;
  if (!Overlaps(*selectedTarget, reach)) {
    MoveTowardTarget();
    return;
  }
  // In reach, the path, the move point and the queued moves all have to go, or the player would
  // walk on while casting.
  CancelPath();
  player.pointMove.reset();
  player.CleanVecMove();
  ResetAutoMoveStuckTracker();
  const auto templ = skill->GetSkillTemplate();
  if (templ && IsSkippedLevel(templ->levelNeed)) return;
  bool tell = false;
  // A cost above even the full MP is reported on each turn that gets here, while a passing
  // shortage is reported once, until showMpWarning is set again. With a cost of 120, mpFull 100 is
  // the first case; mpFull 200 with mp 50 is the second.
  if (skill->time < Utils::Time() && player.mp >= skill->mpUse) {
    UseSkillOnSelectedTarget(skill, true);
  } else if (player.mpFull < skill->mpUse) {
    tell = true;
  } else if (SettingsTab::showMpWarning && player.mp < skill->mpUse) {
    SettingsTab::showMpWarning = false;
    tell = true;
  }
  if (tell) ShowMessage(Caption::notEnoughMpForSkill + u" " + (templ ? templ->name : u""), NoMpColor);
}

}  // namespace Nuvero::Game
