// GameScreen: the messages about monsters, attacks and damage.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <exception>
#include <string>

#include "audio/SoundManager.h"
#include "core/Message.h"
#include "core/TextUtils.h"
#include "data/Caption.h"
#include "data/DataCenter.h"
#include "data/EffectTemplate.h"
#include "data/MobTemplate.h"
#include "data/Skill.h"
#include "data/SkillEffectTemplate.h"
#include "game/FloatingText.h"
#include "game/GameScreen.h"
#include "game/MobInfoPopup.h"
#include "game/WorldMessageChecks.h"
#include "world/AnimEffect.h"
#include "world/Character.h"
#include "world/ChatBubble.h"
#include "world/CompositeEffect.h"
#include "world/Effect.h"
#include "world/ItemMap.h"
#include "world/Mob.h"
#include "world/MovePoint.h"
#include "world/SkillCastAnimation.h"

namespace Nuvero::Game {

namespace {

using Checks = WorldMessageChecks;

// A negative value keeps its minus sign, which OnReceiveCharDamaged relies on to show lost mana.
std::u16string Number(int64_t value) {
  return TextUtils::FromUtf8(std::to_string(value));
}

// A copy of the skill at `index` of the game data; an index outside the table throws.
std::shared_ptr<Skill> CloneSkillAt(int32_t index) {
  // The clone keeps changes made during a cast out of the shared skill table. An empty slot gives
  // null, not an error.
  const auto& skills = DataCenter::GetInstance().skills;
  const auto& skill = skills[Checks::RequireIndex(index, skills.size(), "skill")];
  return skill ? skill->CloneSkill() : nullptr;
}

// The attacker jumps to its latest known point before it casts.
void CatchUpMovement(Character& attacker) {
  // With no steps waiting, only pointMove2 is brought level with pointMove. Otherwise the newest
  // step becomes both points and the older ones are discarded, so the attacker does not walk them
  // after the cast.
  if (attacker.vPointMove.empty()) {
    attacker.pointMove2 = attacker.pointMove;
    return;
  }
  attacker.pointMove = attacker.vPointMove.back();
  attacker.pointMove2 = attacker.pointMove;
  attacker.vPointMove.clear();
}

struct StatusEffectFields {
  int16_t id = 0;
  int32_t value = 0;
  int64_t start = 0;
  int32_t duration = 0;
};

// The reads must stay in this order, because the message carries no field names: short, int, long,
// int. The caller checks afterwards that the message was long enough.
StatusEffectFields ReadStatusEffect(Message& msg) {
  StatusEffectFields fields;
  fields.id = msg.ReadShort();
  fields.value = msg.ReadInt();
  fields.start = msg.ReadLong();
  fields.duration = msg.ReadInt();
  return fields;
}

int32_t EffectKind(int32_t effectId) {
  const auto templ = DataCenter::GetInstance().GetEffectTemplate(effectId);
  // Ids without a template all give -1, so OnReceiveMobEffectAdd treats them as one kind.
  return templ ? templ->type : -1;
}

}  // namespace

// As in most handlers here, the whole record is read and checked before the screen changes, so a
// message cut short adds no monster.
void GameScreen::OnReceiveMobSpawn(Message& msg) {
  auto mob = std::make_shared<Mob>();
  mob->Read(msg);
  Checks::RequireWhole(msg, "monster record");
  mob->PlaceAt(mob->cx, mob->cy);
  mob->needsGroundSnap = true;
  constexpr int16_t DelayedSpawnTemplateId = 236;
  // Here id is compared with a template number, while idEntity is what the other messages use to
  // find one particular monster.
  if (mob->id == DelayedSpawnTemplateId) mob->spawnDelayTicks = 60;
  Mob::EnsureTemplateFrames(mob->GetMobTemplate());
  vMob.push_back(std::move(mob));
}

void GameScreen::OnReceiveMobRemove(Message& msg) {
  const int16_t id = msg.ReadShort();
  Checks::RequireWhole(msg, "monster removal");
  // An unknown id removes nothing and is no error, unlike in the handlers that go through Require.
  std::erase_if(vMob, [id](const auto& mob) { return mob && mob->idEntity == id; });
}

void GameScreen::OnReceiveMobMove(Message& msg) {
  const int16_t id = msg.ReadShort();
  const int16_t x = msg.ReadShort();
  const int16_t y = msg.ReadShort();
  Checks::RequireWhole(msg, "monster move");
  auto& mob = Checks::Require(FindMobById(id), "monster", id);
  // A speed below 1 would leave the monster standing short of its target.
  if (mob.speedMove < 1) mob.speedMove = 1;
  mob.status = 2;
  mob.targetX = x;
  mob.targetY = y;
  // The target is lowered to the ground under the given point; if none is found, the point from
  // the message stays.
  if (const auto ground = Character::FindGroundBelow(x, y)) {
    mob.targetX = ground->cx;
    mob.targetY = ground->cy;
  }
}

void GameScreen::OnReceiveMobStatusAndPosition(Message& msg) {
  const int16_t id = msg.ReadShort();
  const int8_t status = msg.ReadByte();
  const int16_t x = msg.ReadShort();
  const int16_t y = msg.ReadShort();
  Checks::RequireWhole(msg, "monster position");
  auto& mob = Checks::Require(FindMobById(id), "monster", id);
  mob.status = status;
  // Puts the monster there at once, where OnReceiveMobMove only sets a target. The ground is then
  // found later through the flag.
  mob.PlaceAt(x, y);
  mob.needsGroundSnap = true;
}

void GameScreen::OnReceiveMobChat(Message& msg) {
  const int16_t id = msg.ReadShort();
  std::u16string text = msg.ReadUTF();
  Checks::RequireWhole(msg, "monster chat");
  Checks::Require(FindMobById(id), "monster", id).chatBubble = std::make_shared<ChatBubble>(std::move(text));
}

void GameScreen::OnReceiveMobHp(Message& msg) {
  const int16_t id = msg.ReadShort();
  const int32_t hp = msg.ReadInt();
  Checks::RequireWhole(msg, "monster hp");
  // Only stores the value: no floating text and no dying, even at 0. OnReceiveMobDamaged handles
  // those.
  if (const auto mob = FindMobById(id)) mob->hp = hp;
}

void GameScreen::OnReceiveMobStatsUpdate(Message& msg) {
  const int16_t id = msg.ReadShort();
  const int32_t hp = msg.ReadInt();
  const int32_t hpFull = msg.ReadInt();
  const int32_t exp = msg.ReadInt();
  const int8_t levelBoss = msg.ReadByte();
  const int8_t status = msg.ReadByte();
  Checks::RequireWhole(msg, "monster stats");
  const auto mob = FindMobById(id);
  if (!mob) return;
  mob->hp = hp;
  mob->hpFull = hpFull;
  mob->exp = exp;
  mob->levelBoss = levelBoss;
  mob->status = status;
}

// Brings an existing monster back at its home position with fresh stats and no effects. An unknown
// id is ignored; new monsters arrive through OnReceiveMobSpawn.
void GameScreen::OnReceiveMobRespawn(Message& msg) {
  const int16_t id = msg.ReadShort();
  const int16_t level = msg.ReadShort();
  const int8_t element = msg.ReadByte();
  const int32_t hp = msg.ReadInt();
  const int32_t hpFull = msg.ReadInt();
  const int32_t exp = msg.ReadInt();
  const int8_t levelBoss = msg.ReadByte();
  const int8_t status = msg.ReadByte();
  Checks::RequireWhole(msg, "monster respawn");
  const auto mob = FindMobById(id);
  if (!mob) return;
  mob->vEffect.clear();
  mob->PlaceAt(mob->homeX, mob->homeY);
  mob->needsGroundSnap = true;
  mob->he = element;
  mob->levelBoss = levelBoss;
  mob->hp = hp;
  mob->hpFull = hpFull;
  mob->exp = exp;
  mob->level = level;
  mob->status = status;
  // Comes after PlaceAt, because the appearing effect is created at the monster's current position
  // and would otherwise show where it died.
  if (status == 0) {
    mob->respawnTicks = 14;
    constexpr int32_t AppearEffectId = 143;
    animEffects.push_back(std::make_shared<AnimEffect>(AppearEffectId, mob->cx, mob->GetCenterY()));
  }
}

void GameScreen::OnReceiveMobDeath(Message& msg) {
  const int16_t id = msg.ReadShort();
  Checks::RequireWhole(msg, "monster death");
  // Sets status 4 directly. The knockback and status 5 belong to StartMobDying, which runs when
  // damage brings hp to 0.
  Checks::Require(FindMobById(id), "monster", id).status = 4;
}

void GameScreen::OnReceiveMobDamaged(Message& msg) {
  const int16_t id = msg.ReadShort();
  const int32_t newHp = msg.ReadInt();
  Checks::RequireWhole(msg, "monster damage");
  // The critical flag is optional, so it is read only if a byte is left; a message without it
  // counts as a normal hit.
  const bool critical = msg.Available() >= 1 && msg.ReadBoolean();
  const auto mob = FindMobById(id);
  if (!mob) return;

  constexpr int32_t NoMissTextKind = 8;
  const int32_t height = mob->height + 10;
  // The message carries the new hp, not the damage, so the shown number is the difference from the
  // stored hp: 500 to 380 shows 120. Equal values show text kind 2 instead, unless the template's
  // type suppresses it.
  if (newHp != mob->hp) {
    const int64_t change = mob->hp - newHp;
    if (critical) {
      FloatingText::AddText(Number(change), mob, height, 1);
    } else {
      FloatingText::AddText(Number(std::llabs(change)), mob, height, 0);
    }
  } else {
    const auto templ = mob->GetMobTemplate();
    if (!templ || templ->type != NoMissTextKind) FloatingText::AddText(u"", mob, height, 2);
  }

  // Must run before hp is overwritten, as it compares old and new. The extra hit effect is only
  // for monsters other than the cast's own target, such as others struck by the same skill.
  if (newHp < mob->hp && mob->lastAttacker) {
    const auto& cast = mob->lastAttacker->skillAnimation;
    if (cast && cast->target.get() != mob.get() && cast->templ && cast->templ->hitEffectId >= 1) {
      const bool centred = cast->templ->hitAnchorMode == 1;
      compositeEffects.push_back(std::make_shared<CompositeEffect>(cast->templ->hitEffectId,
                                                                   centred ? mob->GetCenterX() : mob->cx,
                                                                   centred ? mob->GetCenterY() : mob->cy));
    }
  }
  mob->hp = newHp;
  // Comes after the hit effect, and uses the lastAttacker set by the attack message to choose the
  // direction of the fall.
  if (newHp == 0) StartMobDying(*mob);
}

// Starts the dying motion: the monster is pushed the way the attacker faces and turned towards the
// attacker. Without a known attacker it only gets direction 3 and no new target.
void GameScreen::StartMobDying(Mob& mob) {
  mob.motionPhase = 0;
  mob.velocityY = 0;
  mob.velocityX = 0;
  mob.status = 5;
  mob.motionStartX = mob.cx;
  const auto& attacker = mob.lastAttacker;
  const auto distance = mob.knockbackDistance;
  if (!attacker) {
    mob.dir = 3;
  } else {
    // Direction 0 pushes towards larger y, 1 towards smaller y, 2 towards larger x and 3 towards
    // smaller x. With an attacker facing 2, a monster at x 400 and a distance of 30 gets target x
    // 430 and faces 3.
    switch (attacker->dir) {
      case 0:
      case 1:
        mob.targetX = mob.cx;
        mob.targetY = static_cast<int16_t>(attacker->dir == 0 ? mob.cy + distance : mob.cy - distance);
        mob.velocityY = -4;
        mob.motionLeftward = mob.cx < attacker->cx;
        mob.dir = attacker->dir == 0 ? 1 : 0;
        break;
      case 2:
        mob.targetX = static_cast<int16_t>(mob.cx + distance);
        mob.targetY = mob.cy;
        mob.dir = 3;
        break;
      case 3:
        mob.targetX = static_cast<int16_t>(mob.cx - distance);
        mob.targetY = mob.cy;
        mob.dir = 2;
        break;
      default:
        break;
    }
  }
  const auto& data = DataCenter::GetInstance();
  // The sound plays only if the monster's box touches the camera's view; cy serves as its lower
  // edge.
  if (mob.GetRight() >= data.cameraX && mob.GetLeft() <= data.cameraRight && mob.cy >= data.cameraY &&
      mob.GetTop() <= data.cameraBottom) {
    SoundManager::GetInstance().PlayMobDieSound();
  }
  // Must stay after the reset at the top, since it replaces motionPhase 0 with 30.
  if (mob.HasFadeOutDeath()) {
    constexpr int32_t FadeOutEffectId = 190;
    compositeEffects.push_back(std::make_shared<CompositeEffect>(FadeOutEffectId, mob.cx, mob.cy, 1));
    mob.motionPhase = 30;
  }
}

void GameScreen::OnReceiveMobDropItem(Message& msg) {
  const int16_t id = msg.ReadShort();
  // The item is read before the monster is looked up. It is then kept with the monster as a
  // pending drop and not put on the ground here.
  auto item = ReadGroundItem(msg);
  Checks::Require(FindMobById(id), "monster", id).pendingDrops.push_back(std::move(item));
}

void GameScreen::OnReceiveMobEffectAdd(Message& msg) {
  const int16_t id = msg.ReadShort();
  const auto fields = ReadStatusEffect(msg);
  Checks::RequireWhole(msg, "monster effect");
  auto& mob = Checks::Require(FindMobById(id), "monster", id);
  const int32_t kind = EffectKind(fields.id);
  // A new effect replaces the first one of the same kind, even if the ids differ, so a stronger
  // version does not stack on a weaker one.
  const auto same = std::find_if(mob.vEffect.begin(), mob.vEffect.end(), [kind](const auto& effect) {
    return effect && EffectKind(effect->id) == kind;
  });
  if (same != mob.vEffect.end()) mob.vEffect.erase(same);
  mob.vEffect.push_back(
      std::make_shared<Effect>(fields.id, fields.value, fields.start, fields.duration, mob));
}

void GameScreen::OnReceiveMobEffectRemove(Message& msg) {
  const int16_t id = msg.ReadShort();
  const int16_t effectId = msg.ReadShort();
  Checks::RequireWhole(msg, "monster effect removal");
  auto& mob = Checks::Require(FindMobById(id), "monster", id);
  // Matches the exact id, not the kind, so a late removal of an effect that was already replaced
  // leaves its successor in place.
  const auto found = std::find_if(mob.vEffect.begin(), mob.vEffect.end(), [effectId](const auto& effect) {
    return effect && effect->id == effectId;
  });
  if (found != mob.vEffect.end()) mob.vEffect.erase(found);
}

void GameScreen::OnReceiveMobInfoPopupData(Message& msg) {
  // The stats are read only into an open monster info popup; until that popup
  // exists only the entity id is read.
  const int16_t id = msg.ReadShort();
  const auto open = std::dynamic_pointer_cast<MobInfoPopup>(popup);
  if (!open) return;
  // Filled as a local array first, so a message cut short leaves the popup's old stats untouched.
  std::array<int32_t, MobInfoPopup::StatCount> stats{};
  for (auto& stat : stats) stat = msg.ReadShort();
  Checks::RequireWhole(msg, "monster info");
  open->stats = stats;
  if (const auto mob = FindMobById(id)) open->BuildLines(*mob);
}

void GameScreen::OnReceiveCharAttackMob(Message& msg) {
  const int32_t attackerId = msg.ReadInt();
  const int32_t mp = msg.ReadInt();
  const int16_t skillIndex = msg.ReadShort();
  const int16_t mobId = msg.ReadShort();
  Checks::RequireWhole(msg, "attack on a monster");
  const auto attacker = GetCharById(attackerId);
  if (!attacker) return;
  // Done before mp is stored, so an index outside the table throws while the attacker is still
  // unchanged.
  const auto skill = CloneSkillAt(skillIndex);
  attacker->mp = mp;
  constexpr int16_t ChargeSkillTemplateId = 11;
  if (skill && skill->idTemplate == ChargeSkillTemplateId) attacker->CleanVecMove();
  const auto mob = FindMobById(mobId);
  // Recorded for the player's own attacks too, hence before the return below; OnReceiveMobDamaged
  // and StartMobDying read it later.
  if (mob) mob->lastAttacker = attacker;
  // The player's own cast is not played from this message; only other characters are moved up and
  // animated.
  if (attacker == Character::GetInstance()) return;
  CatchUpMovement(*attacker);
  attacker->UseSkill(skill, mob);
}

void GameScreen::OnReceiveCharAttackChar(Message& msg) {
  const int32_t attackerId = msg.ReadInt();
  const int32_t mp = msg.ReadInt();
  const int16_t skillIndex = msg.ReadShort();
  const int32_t targetId = msg.ReadInt();
  Checks::RequireWhole(msg, "attack on a player");
  const auto attacker = GetCharById(attackerId);
  if (!attacker) return;
  const auto skill = CloneSkillAt(skillIndex);
  attacker->mp = mp;
  // Here the attacker is not moved to its latest point first, as it is in OnReceiveCharAttackMob.
  if (attacker != Character::GetInstance()) attacker->UseSkill(skill, GetCharById(targetId));
}

void GameScreen::OnReceiveMobAttackChar(Message& msg) {
  const int16_t mobId = msg.ReadShort();
  const int32_t targetId = msg.ReadInt();
  Checks::RequireWhole(msg, "monster attack on a player");
  auto& mob = Checks::Require(FindMobById(mobId), "monster", mobId);
  // An unknown monster is an error, while a target that is not on the screen just skips the
  // attack.
  if (const auto target = GetCharById(targetId)) mob.Attack(target);
}

void GameScreen::OnReceiveMobAttackMob(Message& msg) {
  const int16_t attackerId = msg.ReadShort();
  const int16_t targetId = msg.ReadShort();
  Checks::RequireWhole(msg, "monster attack on a monster");
  auto& attacker = Checks::Require(FindMobById(attackerId), "monster", attackerId);
  const auto target = FindMobById(targetId);
  // Called only for its check; Attack takes the shared pointer, not the reference that Require
  // returns.
  Checks::Require(target, "target monster", targetId);
  attacker.Attack(target);
}

void GameScreen::OnReceiveSummonAttackMob(Message& msg) {
  const int32_t ownerId = msg.ReadInt();
  const int16_t mobId = msg.ReadShort();
  Checks::RequireWhole(msg, "companion attack on a monster");
  const auto owner = GetCharById(ownerId);
  if (!owner) return;
  const auto target = FindMobById(mobId);
  // Companions hang on the owner's effects, so each effect that has one sends it at the target.
  for (const auto& effect : owner->vEffect) {
    if (effect && effect->summonMob) effect->summonMob->Attack(target);
  }
}

void GameScreen::OnReceiveSummonAttackChar(Message& msg) {
  const int32_t ownerId = msg.ReadInt();
  const int32_t targetId = msg.ReadInt();
  Checks::RequireWhole(msg, "companion attack on a player");
  const auto owner = GetCharById(ownerId);
  const auto target = GetCharById(targetId);
  if (!owner || !target) return;
  for (const auto& effect : owner->vEffect) {
    if (effect && effect->summonMob) effect->summonMob->Attack(target);
  }
}

int32_t GameScreen::PhanThanSkillIndex(int32_t idClass, int32_t level) {
  // Per class: the skill up to level 40, and above it.
  static constexpr int32_t Indexes[5][2] = {{3, 51}, {64, 112}, {125, 173}, {186, 233}, {246, 287}};
  if (idClass < 1 || idClass > 5) return -1;
  // The class is 1-based and the table 0-based. Class 2 gives 64 at level 40 and 112 at level 41;
  // classes outside 1 to 5 give -1, and the caller then drops the attack.
  return Indexes[idClass - 1][level > 40 ? 1 : 0];
}

// Read in two steps, since the target id is a short for a monster and an int for a player. The
// length is therefore checked after each step, and the target is not read at all if the owner has
// no clone.
void GameScreen::OnReceivePhanThanAttack(Message& msg, bool mobTarget) {
  const int32_t ownerId = msg.ReadInt();
  Checks::RequireWhole(msg, "clone attack");
  const auto owner = GetCharById(ownerId);
  if (!owner || !owner->phanThanClone) return;
  const auto clone = owner->phanThanClone;
  const int32_t targetId = mobTarget ? msg.ReadShort() : msg.ReadInt();
  Checks::RequireWhole(msg, "clone attack");
  const int32_t index = PhanThanSkillIndex(owner->idClass, owner->Level());
  if (index < 0) return;
  const auto skill = CloneSkillAt(index);
  if (!skill) return;
  const bool cloneIsPlayer = clone->idEntity == Character::GetInstance()->idEntity;
  if (!mobTarget) {
    const auto target = GetCharById(targetId);
    if (!cloneIsPlayer) clone->UseSkill(skill, target);
    return;
  }
  const auto mob = FindMobById(targetId);
  // The clone, not its owner, counts as the attacker, so a dying monster is pushed the way the
  // clone faces.
  if (mob) mob->lastAttacker = clone;
  if (cloneIsPlayer) return;
  CatchUpMovement(*clone);
  clone->UseSkill(skill, mob);
}

void GameScreen::OnReceiveCharDamaged(Message& msg) {
  const int32_t id = msg.ReadInt();
  int32_t newMp = msg.ReadInt();
  const int32_t newHp = msg.ReadInt();
  const bool critical = msg.ReadBoolean();
  Checks::RequireWhole(msg, "player damage");
  const auto character = GetCharById(id);
  if (!character) return;
  int16_t deathX = 0;
  int16_t deathY = 0;
  std::u16string killer;
  // The place of death and the killer's name are in the message only when hp is below 1. They are
  // read and checked before any field changes, so a cut message leaves the character as it was.
  if (newHp < 1) {
    deathX = msg.ReadShort();
    deathY = msg.ReadShort();
    killer = msg.ReadUTF();
    Checks::RequireWhole(msg, "player death");
  }

  const int32_t height = character->height + 10;
  // Equal hp shows the dodge text, lower hp shows the loss, and higher hp shows nothing.
  if (character->hp == newHp) {
    FloatingText::AddText(u"Né", character, height, 5);
  } else if (character->hp > newHp) {
    FloatingText::AddText(Number(character->hp - newHp), character, height, critical ? 4 : 3);
  }
  constexpr int64_t ShownManaLoss = 1000;
  // Only a loss of 1000 mana or more is shown: from 5000 to 4000 shows -1000, to 4001 nothing.
  // This has to come before mp is overwritten below.
  if (character->mp - ShownManaLoss >= newMp) {
    newMp = std::max(newMp, 0);
    FloatingText::AddText(Number(newMp - character->mp), character, height, 13);
  }
  character->hp = newHp;
  character->mp = newMp;
  if (newHp < 1) {
    character->hp = 0;
    character->deathX = deathX;
    character->deathY = deathY;
    character->StartDying(killer);
  } else {
    character->OnHurt();
  }
}

void GameScreen::OnReceiveCharDamageAvoided(Message& msg) {
  const int32_t id = msg.ReadInt();
  Checks::RequireWhole(msg, "damage avoided");
  // Uses a fixed height of 40 instead of one taken from the character; an unknown id is ignored.
  if (const auto character = GetCharById(id)) FloatingText::AddText(u"", character, 40, 14);
}

}  // namespace Nuvero::Game
