/*
 * Holds the monster's model: it loads a record, resolves the template, places the monster, starts
 * attacks and answers questions about targeting and elements. Read fills the fields, takes size
 * and speed from the template and sets a living monster wandering. Attack only prepares the motion
 * state and a pending projectile, which the update steps carry on from. Behaviour tests by type go
 * through GetMobTemplate, which answers from id, levelBoss and idEntity as they stand at the call.
 */
#include "world/Mob.h"

#include <stdexcept>
#include <string>

#include "core/Message.h"
#include "core/Utils.h"
#include "data/GameFlags.h"
#include "data/MobTemplate.h"
#include "data/TemplateFrames.h"
#include "screens/SettingsTab.h"
#include "world/Character.h"
#include "world/Effect.h"
#include "world/GroundSearch.h"
#include "world/ProjectileEffect.h"
#include "world/WorldState.h"

namespace Nuvero::Game {

namespace {

// The first of the shared boss looks for odd and for even entity ids.
constexpr int32_t OddBossTemplate = 283;
constexpr int32_t EvenBossTemplate = 291;

// The template at the index, or none (null) there.
const std::shared_ptr<MobTemplate>* TemplateAt(int32_t index) {
  const auto& templates = DataCenter::GetInstance().mobTemplates;
  if (index < 0 || static_cast<size_t>(index) >= templates.size()) return nullptr;
  const auto& templ = templates[static_cast<size_t>(index)];
  return templ ? &templ : nullptr;
}

// One of the values at random; an empty list cannot start an attack.
int32_t PickOne(const std::vector<int32_t>& values) {
  if (values.empty()) throw std::runtime_error("Mob.Attack: the template has no attack or impact effect");
  return values[static_cast<size_t>(Utils::NextInt(static_cast<int32_t>(values.size())))];
}

}  // namespace

// Runs on each GetMobTemplate call, so a template that is already complete returns here without
// further work.
void Mob::EnsureTemplateFrames(const std::shared_ptr<MobTemplate>& templ) {
  if (templ && IsTemplateComplete(*templ)) return;
  CompleteTemplateFrames(templ, DataCenter::GetInstance().mobTemplates);
}

const std::shared_ptr<MobTemplate>& Mob::GetMobTemplate() const {
  const std::shared_ptr<MobTemplate>* templ = TemplateAt(id);
  if (templ && levelBoss == BossSwappedTemplate) {
    // The flying look sits one after the other: an odd entity id gives 283, or 284 when flying,
    // and an even one 291 or 292. If the table has no such entry, the monster keeps its own
    // template.
    const int32_t shift = (*templ)->type == TypeFlying ? 1 : 0;
    const int32_t look = (idEntity % 2 != 0 ? OddBossTemplate : EvenBossTemplate) + shift;
    if (const auto* boss = TemplateAt(look)) templ = boss;
  }
  if (!templ) {
    // Also reached for an empty entry inside the table. The blank template is reused until id
    // changes; it lives in the mob, so the returned reference is valid only as long as the mob is.
    if (!blankTemplate || blankTemplate->id != id) {
      blankTemplate = std::make_shared<MobTemplate>(id);
      blankTemplate->width = 30;
      blankTemplate->height = 30;
    }
    templ = &blankTemplate;
  }
  EnsureTemplateFrames(*templ);
  return *templ;
}

void Mob::Read(Message& msg) {
  // Read whole before anything is stored: a record cut short changes nothing.
  const int16_t entityId = msg.ReadShort();
  const bool onMiniMap = msg.ReadBoolean();
  std::u16string name = msg.ReadUTF();
  const int16_t templateId = msg.ReadShort();
  const int16_t x = msg.ReadShort();
  const int16_t y = msg.ReadShort();
  const int16_t recordLevel = msg.ReadShort();
  const int8_t element = msg.ReadByte();
  const int8_t recordStatus = msg.ReadByte();
  const int32_t recordHp = msg.ReadInt();
  const int32_t recordHpFull = msg.ReadInt();
  const int32_t recordExp = msg.ReadInt();
  const int8_t bossKind = msg.ReadByte();
  const int8_t effectCount = msg.ReadByte();
  // A status effect record is 18 bytes: a count beyond what is left is broken data.
  if (effectCount < 0 || effectCount * 18 > msg.Available()) {
    throw std::runtime_error("MobRecord: effect count " + std::to_string(effectCount) + " with " +
                             std::to_string(msg.Available()) + " bytes left");
  }
  std::vector<std::shared_ptr<Effect>> effects;
  for (int32_t i = 0; i < effectCount; ++i) {
    const int16_t effectId = msg.ReadShort();
    const int32_t value = msg.ReadInt();
    const int64_t start = msg.ReadLong();
    const int32_t duration = msg.ReadInt();
    effects.push_back(std::make_shared<Effect>(effectId, value, start, duration, *this));
  }
  // One check covers all the reads above. It has to stay ahead of the first assignment to keep a
  // short record from leaving the monster half changed.
  if (msg.RanPastEnd()) throw std::runtime_error("MobRecord: the message ends inside the record");

  idEntity = entityId;
  isPaintMiniMap = onMiniMap;
  nameChar = std::move(name);
  id = templateId;
  PlaceAt(x, y);
  {
    const auto templ = GetMobTemplate();
    // A template without a usable width or height gets 32 px instead, so the box is not empty.
    SetSize(templ->width < 1 ? 32 : templ->width, templ->height < 1 ? 32 : templ->height);
  }
  level = recordLevel;
  he = element;
  status = recordStatus;
  hp = recordHp;
  hpFull = recordHpFull;
  exp = recordExp;
  levelBoss = bossKind;
  vEffect.insert(vEffect.end(), effects.begin(), effects.end());
  dir = Utils::NextBoolean() ? DirRight : DirLeft;
  speedMove = GetMobTemplate()->speedMoveByte;
  // Of the status just read, only dead or not dead counts: any value other than StatusDead is
  // replaced by StatusMoving.
  if (status != StatusDead) {
    status = StatusMoving;
    UpdateWander();
  }
}

void Mob::PlaceAt(int32_t x, int32_t y) {
  SetXY(x, y);
  // Copied from cx and cy rather than from the arguments, so home, target and shadow match what
  // SetXY stored.
  homeX = targetX = shadowX = cx;
  homeY = targetY = shadowY = cy;
}

void Mob::SnapToGround() {
  if (GetMobTemplate()->type != TypeFlying) {
    // The search finds nothing when the ground is less than two pixels down, so a monster already
    // standing keeps its height. PlaceAt still runs, making the current spot its home.
    if (const auto ground = FindGroundPointBelow(cx, cy)) cy = ground->y;
  }
  PlaceAt(cx, cy);
}

void Mob::ResetMoveStatus() {
  ResetMoveStatus(GetMobTemplate()->type);
}

void Mob::ResetMoveStatus(int8_t type) {
  status = IsStationaryType(type) || IsGroundObjectType(type) ? StatusStanding : StatusMoving;
}

void Mob::Attack(const std::shared_ptr<Entity>& target) {
  motionPhase = 0;
  velocityX = 0;
  velocityY = 0;
  status = StatusAttacking;
  frameIndex = 0;
  motionStartX = cx;
  SetDir(target.get());
  const auto templ = GetMobTemplate();
  const int32_t attackEffect = PickOne(templ->attackEffectIds);
  const int32_t impactEffect = PickOne(templ->impactEffectIds);
  pendingProjectile =
      std::make_shared<ProjectileEffect>(attackEffect, GetCenterX(), GetCenterY(), target, impactEffect, 1);
  // Cleared for each new attack; left true from the last one, it would mark the new projectile as
  // already released.
  projectileReleased = false;
  // False without a target, and also when the target is at the same x.
  motionLeftward = target && target->cx < cx;
}

bool Mob::IsStationaryType() const {
  return IsStationaryType(GetMobTemplate()->type);
}

bool Mob::IsGroundObjectType() const {
  return IsGroundObjectType(GetMobTemplate()->type);
}

bool Mob::IsFilteredFromTargeting() const {
  // Kind 3 is tested before the flags are fetched, so this setting works even when there are none.
  // The flags split the other way, at zero: kind 0 is normal, and anything above it, 3 included,
  // is a boss.
  if (SettingsTab::GetInstance()->ShouldAvoidSpiritBeasts() && levelBoss == 3) return true;
  const GameFlags* flags = WorldState::Current().Flags();
  if (flags == nullptr) return false;
  return (flags->ignoreNormalMobs && levelBoss == 0) || (flags->ignoreBossMobs && levelBoss > 0);
}

bool Mob::IsFilteredFromAutoTrain() const {
  const int8_t type = GetMobTemplate()->type;
  // Covers both ground object types (9 and 11) but only type 10 of the stationary ones; types 2
  // and 8 stay eligible unless the targeting filter drops them.
  return type == 9 || type == 10 || type == 11 || IsFilteredFromTargeting();
}

bool Mob::IsFactionOneUnit() const {
  return id == 94 || id == 95 || id == 98 || id == 100 || id == 240;
}

bool Mob::IsFactionTwoUnit() const {
  return id == 99 || id == 101 || id == 102 || id == 103 || id == 241;
}

bool Mob::IsAttackable() const {
  if (IsDead()) return false;
  const WorldState& world = WorldState::Current();
  // On other map types the unit ids make no difference. On the battlefield, a side other than 1 or
  // 2 may attack the units of both factions.
  if (world.MapTemplateType() == BattlefieldMapType) {
    if (world.BattlefieldSide() == 1 && IsFactionOneUnit()) return false;
    if (world.BattlefieldSide() == 2 && IsFactionTwoUnit()) return false;
  }
  return true;
}

int32_t Mob::GetElementCounteredByMe() const {
  // One step forward in a ring of five: 1 gives 2, and 5 wraps round to 1. A value outside 1 to 5
  // has no counterpart and gives 0.
  return he >= 1 && he <= 5 ? he % 5 + 1 : 0;
}

int32_t Mob::GetElementCounteringMe() const {
  // The inverse of the step above: 2 gives 1, and 1 wraps back to 5. Adding 3 and then 1 moves
  // four places on, which in a ring of five is one place back.
  return he >= 1 && he <= 5 ? (he + 3) % 5 + 1 : 0;
}

}  // namespace Nuvero::Game
