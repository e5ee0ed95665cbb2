// Character: facing, standing, jumps, skills, status effects, death and revival.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <exception>
#include <initializer_list>
#include <stdexcept>
#include <string_view>

#include "audio/SoundManager.h"
#include "core/Utils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/EffectTemplate.h"
#include "data/Item.h"
#include "data/ItemTemplate.h"
#include "data/MapTemplate.h"
#include "data/PartLayer.h"
#include "data/Skill.h"
#include "data/SkillTemplate.h"
#include "screens/SettingsTab.h"
#include "ui/MainScreen.h"
#include "world/AnimEffect.h"
#include "world/Character.h"
#include "world/CompositeEffect.h"
#include "world/Effect.h"
#include "world/MovePoint.h"
#include "world/SkillCastAnimation.h"
#include "world/WorldState.h"

namespace Nuvero::Game {

namespace {

// Effects of one family join the first effect of that family already present.
// Searched in this order; 70 and 73 belong to two families.
const std::vector<std::vector<int32_t>>& EffectFamilies() {
  static const std::vector<std::vector<int32_t>> families{
      {51, 52}, {53, 54}, {55, 56, 76}, {57, 58}, {59, 60}, {34, 61}, {62, 63},
      {64, 65}, {69, 70}, {68, 70},     {72, 73}, {31, 73}, {74, 77}, {100, 104, 105}};
  return families;
}

bool Contains(const std::vector<int32_t>& ids, int32_t id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool OneOf(int32_t id, std::initializer_list<int32_t> ids) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Index into arrItemBody, so the list needs at least 17 entries before this slot may be read.
constexpr size_t MountSlot = 16;
constexpr int32_t MountDurationMillis = 999999999;
constexpr int32_t RiseHeight = 60;
constexpr int32_t DyingRiseTicks = 10;
constexpr int32_t DeathLandTicks = 10;
constexpr int32_t DeathPuffEffect = 206;
constexpr int32_t ReviveEffect = 142;
constexpr int32_t ReviveEffectLoops = 4;
constexpr int32_t ReturnToTrainSpotDelayTicks = 120;
constexpr int32_t NoSkillColor = static_cast<int32_t>(0xFFFFF600u);
// The long-charging skill plays its sound when the charge starts.
constexpr int16_t LongChargeSkill = 36;
constexpr int16_t CloneImageSkill = 28;
constexpr int32_t CloneImageTicks = 100;

// The fixed ids are tried first, then the start of the option string, and last the template name,
// which catches mounts that neither list names. An item without a template fails the last test
// instead of being dereferenced.
bool IsMountItem(const Item& item) {
  if (OneOf(item.id, {789, 812, 855, 880})) return true;
  const std::u16string_view options(item.strOptions);
  for (std::u16string_view prefix : {u"340,789", u"340,812", u"340,855", u"340,880"}) {
    if (options.starts_with(prefix)) return true;
  }
  const auto templ = item.GetItemTemplate();
  return templ && templ->name.find(u"Thú cưỡi") != std::u16string::npos;
}

// One step of at most a quarter of the way (1 px when 3 px or less are left).
int32_t QuarterStep(int32_t from, int32_t to) {
  const int32_t distance = std::abs(to - from);
  // Integer division would give 0 for a distance of 1 to 3 and the walk would stop short, hence
  // the fixed 1 px. From 100 to 60 the distance is 40, so the step is 10 and the result 90.
  const int32_t step = distance <= 3 ? 1 : distance / 4;
  if (from < to) return std::min(from + step, to);
  if (from > to) return std::max(from - step, to);
  return from;
}

bool HoldsGold(const Character& c) {
  return c.vangKhoa >= 1 || c.vang >= 1;
}

}  // namespace

void Character::SetDir(const Entity* target) {
  // A locked character keeps its direction; otherwise facing is copied from dir, so the two agree
  // after a turn.
  if (IsActionLocked() || target == nullptr) return;
  Entity::SetDir(target);
  facing = dir;
}

void Character::OnHurt() {
  if (Utils::NextInt(5) == 0) hurtFlinchTicks = 6;
}

void Character::StandStill() {
  // A running cast is not cut short: the status goes back to attacking and pointMove is kept.
  // Callers cannot count on StatusStanding afterwards.
  if (IsCasting()) {
    status = StatusAttacking;
    RequestStopJumpSound();
    return;
  }
  pointMove.reset();
  status = StatusStanding;
}

void Character::FaceTowards(const XYEntity& target) {
  if (target.cx > cx) {
    dir = facing = FacingRight;
  } else if (target.cx < cx) {
    dir = facing = FacingLeft;
  }
}

// The target is the present spot. The first UpdateJump call turns phase 1 into phase 2 with no
// fall speed; with no walk pending, the second finds the character on its target and lands it.
void Character::StartJump() {
  status = StatusAirborne;
  jumpTargetX = cx;
  jumpTargetY = cy;
  jumpPhase = 1;
}

// UpdateJump moves only cy in phase 2 and lands only when cx equals jumpTargetX as well, so x
// should be the character's own column. Speed grows by 1 per tick from 0: a fall from 100 to 106
// passes 100, 101, 103 and lands on the fourth tick.
void Character::FallTo(int32_t x, int32_t y) {
  jumpTargetX = static_cast<int16_t>(x);
  jumpTargetY = static_cast<int16_t>(y);
  fallVelocity = 0;
  jumpPhase = 2;
  status = StatusAirborne;
}

// UpdateEffectFlags clears mountEffect and the effects set it again, so the answer can be briefly
// false in the middle of that pass.
bool Character::IsMounted() const {
  return mountEffect != nullptr;
}

// ---- Status effects ---------------------------------------------------------------

void Character::AddEffect(const std::shared_ptr<Effect>& effect) {
  if (!effect) return;
  // Effect 70 arriving while only 68 is present finds nothing in {69, 70}, then matches {68, 70}
  // and is stacked on 68. With 69 present too, it would go to 69, whose family comes first. A
  // second effect with the same id is stacked as well.
  for (const auto& family : EffectFamilies()) {
    if (!Contains(family, effect->id)) continue;
    for (const auto& present : vEffect) {
      if (present && Contains(family, present->id)) {
        present->stackedEffects.push_back(effect);
        return;
      }
    }
  }
  vEffect.push_back(effect);
}

// Looks at the entries of vEffect alone; effects held in their stackedEffects do not count.
bool Character::HasEffectType(int32_t effectType) const {
  const DataCenter& data = DataCenter::GetInstance();
  return std::any_of(vEffect.begin(), vEffect.end(), [&](const auto& effect) {
    if (!effect) return false;
    const auto templ = data.GetEffectTemplate(effect->id);
    return templ && templ->type == effectType;
  });
}

// None of these ids is in a family, so AddEffect gives each its own entry and a scan of vEffect
// finds them.
bool Character::HasDisablingEffect() const {
  return std::any_of(vEffect.begin(), vEffect.end(), [](const auto& effect) {
    return effect && OneOf(effect->id, {12, 35, 36, 38, 106});
  });
}

// Effect 78 blocks skills but not other actions, so it counts only on request; UseSkill asks for
// it.
bool Character::IsActionLocked(bool includeSkillLock) const {
  if (IsDead()) return true;
  if (IsMe() && WorldState::Current().IsEscortingMob()) return true;
  return std::any_of(vEffect.begin(), vEffect.end(), [includeSkillLock](const auto& effect) {
    return effect && (OneOf(effect->id, {12, 36, 38, 75}) || (includeSkillLock && effect->id == 78));
  });
}

// Only turns flags on or adds to them; UpdateEffectFlags clears them first and then calls this for
// stacked and top-level effects on each tick. The shared pointer is passed because mountEffect
// keeps a share of it.
void Character::ApplyEffectFlags(const std::shared_ptr<Effect>& shared) {
  Effect& effect = *shared;
  effect.ApplyTo(*this);
  const auto appendGroup = [this](int32_t groupId) {
    const DataCenter& data = DataCenter::GetInstance();
    // A missing group throws, which ends the whole effect pass; UpdateEffectFlags tidies its layer
    // list and rethrows. A layer id out of range is merely skipped.
    if (groupId < 0 || static_cast<size_t>(groupId) >= data.partLayerGroups.size() ||
        !data.partLayerGroups[static_cast<size_t>(groupId)])
      throw std::out_of_range("part layer group " + std::to_string(groupId));
    for (const int16_t layerId : data.partLayerGroups[static_cast<size_t>(groupId)]->layerIds) {
      if (layerId >= 0 && static_cast<size_t>(layerId) < data.partLayers.size())
        partLayers.push_back(data.partLayers[static_cast<size_t>(layerId)]);
    }
  };
  switch (effect.id) {
    case 8:
      isWeakened = true;
      break;
    case 9:
      isPoisoned = true;
      break;
    case 10:
      isSlowed = true;
      break;
    case 12:
    case 35:
    case 36:
    case 71:
    case 106:
      isImmobilized = true;
      break;
    case 38:
      isImmobilized = true;
      isFrozen = true;
      // Taken only once per freeze, so later ticks keep the pose of its first tick. Update puts -1
      // back when the freeze is over.
      if (frozenPose == -1) frozenPose = pose;
      break;
    case 51:
      hasAfterimageBuff = true;
      break;
    case 53:
      isInvisible = true;
      break;
    case 59:
    case Effect::MountEffectId:
      mountEffect = shared;
      break;
    case 82:
      // Several such effects add up: values 20 and 30 give 50. The sum does not grow from tick to
      // tick because UpdateEffectFlags starts it at 0.
      attackRangeBonus += effect.value;
      break;
    case 101:
      isSusanoo = true;
      break;
    case 31:
      appendGroup(450);
      isCostumeHidden = true;
      break;
    case 64:
      appendGroup(383);
      isCostumeHidden = true;
      break;
    case 69:
      appendGroup(448);
      isCostumeHidden = true;
      break;
    case 72:
      appendGroup(449);
      isCostumeHidden = true;
      break;
    case 68:
      appendGroup(451);
      isFashionHidden = isCostumeHidden = isSusanoo = true;
      break;
    case 74:
      appendGroup(447);
      isCostumeHidden = isNineTailsCloak = true;
      break;
    default:
      break;
  }
}

// Brings the mount effect in line with the mount slot: refreshed when both exist, removed when the
// item is gone, created when only the item exists. An empty body list changes nothing.
void Character::CapNhatEffect100() {
  if (arrItemBody.empty()) return;
  const bool mounted =
      arrItemBody.size() > MountSlot && arrItemBody[MountSlot] && IsMountItem(*arrItemBody[MountSlot]);
  const auto found = std::find_if(vEffect.begin(), vEffect.end(),
                                  [](const auto& e) { return e && e->id == Effect::MountEffectId; });
  if (found != vEffect.end()) {
    // A copy of the pointer, not a reference into vEffect, so the effect stays alive even if the
    // list changes.
    const auto effect = *found;
    if (mounted) {
      effect->ApplyTo(*this);
      mountEffect = effect;
    } else {
      vEffect.erase(found);
      // mountEffect may instead hold effect 59, which does not depend on the slot and must stay.
      if (mountEffect && mountEffect->id == Effect::MountEffectId) mountEffect = nullptr;
    }
    return;
  }
  if (!mounted) return;
  auto effect = std::make_shared<Effect>(Effect::MountEffectId, 0, Utils::Time(), MountDurationMillis, *this);
  effect->ApplyTo(*this);
  vEffect.push_back(effect);
  mountEffect = std::move(effect);
}

// ---- Skills ---------------------------------------------------------------------

void Character::UseSkill(const std::shared_ptr<Skill>& skill, const std::shared_ptr<Entity>& target) {
  try {
    // Done before the lock test, so another character's walk ends even when the skill is then
    // refused.
    if (!IsMe()) pointMove.reset();
    if (IsActionLocked(true)) return;
    if (!skill) {
      if (IsMe()) {
        if (const auto screen = DataCenter::GetInstance().GetScreen())
          screen->ShowMessage(Localization::Caption::noSkillYet, NoSkillColor);
      }
      return;
    }
    skill->myUse = false;
    if (!skill->CanUse(*this)) return;
    StandStill();
    SetDir(target.get());
    // The first call only stores skill and target, without a cooldown. When the charge is
    // complete, UpdateChargedSkill calls again with chargedSkillCast still set, so this test fails
    // and the cast below runs. Without a target the skill is cast at once.
    if (skill->IsChargedSkill() && !chargedSkillCast && target) {
      chargedSkillCast = std::make_shared<ChargedSkillCast>(skill, target);
      BatDauDanhHopThe();
      if (skill->idTemplate == LongChargeSkill) PlaySkillSound(*skill);
      return;
    }
    // Built after SetDir, so the animation gets the direction towards the target.
    skillAnimation = std::make_shared<SkillCastAnimation>(skill, dir, *this, target);
    BatDauDanhHopThe();
    if (IsMe() && !curseEffect && OneOf(skill->idTemplate, {5, 10, 23, 28, 29})) {
      if (const auto templ = skill->GetSkillTemplate())
        WorldState::Current().ShowSkillBubble(*this, templ->name);
    }
    if (skill->idTemplate == CloneImageSkill) cloneImageTicks = CloneImageTicks;
    status = StatusAttacking;
    RequestStopJumpSound();
    skill->StartCooldown();
    beastMoveCounter = -1;
    if (skill->idTemplate != LongChargeSkill) PlaySkillSound(*skill);
  } catch (const std::exception& error) {
    // Ending the error here lets UpdateChargedSkill go on to clear chargedSkillCast after its
    // call.
    Utils::Println(error, "Character.UseSkill");
  }
}

void Character::PlaySkillSound(const Skill& skill) {
  const bool me = IsMe();
  if (!me) {
    const DataCenter& data = DataCenter::GetInstance();
    if (!Utils::InRange(GetLeft(), GetTop(), GetRight(), cy, data.cameraX, data.cameraY, data.cameraRight,
                        data.cameraBottom))
      return;
  }
  SoundManager::GetInstance().PlaySkillSound(idClass, skill.idTemplate, me);
}

bool Character::IsCastingSkill11() const {
  return skillAnimation && selectedSkill && selectedSkill->idTemplate == 11;
}

void Character::BatDauDanhHopThe() {
  if (!hopTheActive) return;
  hopTheKhungDanh = 0;
  hopTheDemTick = 0;
  // The first frame shows for the rest of this tick.
  hopTheTickTruoc = DataCenter::GetInstance().gameTick;
}

// ---- Death and revival ------------------------------------------------------------

void Character::Die() {
  status = StatusDead;
  deathX = shadowX = cx;
  deathY = shadowY = cy;
  if (!IsMe()) return;
  // With gold at hand no dialog is opened, since UpdateDead can ask for the revival itself.
  if (SettingsTab::GetInstance()->IsGoldReviveEnabled() && HoldsGold(*this)) return;
  ShowDeathDialog();
}

void Character::ShowDeathDialog() {
  WorldState::Current().ShowDeathDialog();
}

// Leaves deathX and deathY alone, although UpdateDying steers by them, so they must already hold
// the place of death.
void Character::StartDying(const std::u16string& killerName) {
  WorldState& world = WorldState::Current();
  world.ClearApproachingTarget();
  if (IsMe()) world.OnOwnCharacterDying(killerName);
  pose = 0;
  dyingPhase = 0;
  status = StatusDying;
  if (IsMe()) world.ClearSelectedTarget();
  CleanVecMove();
  beastMoveCounter = -1;
}

void Character::UpdateDying() {
  ++dyingTicks;
  if (dyingPhase == 0) {
    const int32_t riseY = deathY - RiseHeight;
    SetXY(QuarterStep(cx, deathX), QuarterStep(cy, riseY));
    // The tick limit ends the slow last pixels of the rise. From 200 towards 140 the steps are 15,
    // 11, 8, 6 and so on; the eleventh tick reaches 144 and the fall starts there.
    if ((cx == deathX && cy == riseY) || dyingTicks > DyingRiseTicks) {
      dyingPhase = 1;
      fallVelocity = 0;
    }
    return;
  }
  // Clamped to deathY, so the fall cannot overshoot and the equality test below is sure to be met.
  const int64_t fallen = std::min<int64_t>(cy + fallVelocity, deathY);
  ++fallVelocity;
  SetXY(deathX, static_cast<int32_t>(fallen));
  if (cy == deathY) {
    deathLandTicks = DeathLandTicks;
    // Sets StatusDead, which stops further UpdateDying calls, so the puff is added once per fall.
    Die();
    WorldState::Current().AddAnimEffect(std::make_shared<AnimEffect>(DeathPuffEffect, GetCenterX(), cy));
  }
}

void Character::UpdateDead() {
  SetXY(deathX, deathY);
  WorldState& world = WorldState::Current();
  const bool me = IsMe();
  if (me) world.ClearNavigationTarget();
  // While ground is found further down, the body is put on it and the revival choices wait for a
  // later tick.
  if (const auto ground = GetGroundBelow()) {
    deathX = ground->cx;
    deathY = ground->cy;
    SetXY(deathX, deathY);
    return;
  }
  if (!me) return;
  const SettingsTab& settings = *SettingsTab::GetInstance();
  // Revival on the spot comes before the return to the village; with neither option met, the
  // character stays dead here.
  if (settings.IsGoldReviveEnabled() && world.MapTemplateType() != MapTemplate::NoDeathWindowType && HoldsGold(*this)) {
    world.SendReviveInPlace();
  } else if (world.IsReturningToTrainSpot() ||
             (settings.IsReturnToDeathPointEnabled() && settings.autoTrain && !world.IsActivityMap())) {
    world.StartReturnToTrainSpot(ReturnToTrainSpotDelayTicks);
    world.SendReturnToVillage();
  }
}

// Does not raise hp: Update would call Die again on its next pass if hp were still below 1.
// UpdateClone therefore refills the clone's hp first.
void Character::Revive() {
  status = StatusStanding;
  if (IsMe()) WorldState::Current().OnOwnCharacterRevived();
  RequestStopJumpSound();
  attachedEffects.push_back(
      std::make_shared<CompositeEffect>(ReviveEffect, GetCenterX(), GetCenterY(), ReviveEffectLoops));
}

}  // namespace Nuvero::Game
