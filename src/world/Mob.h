#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "world/StandingEntity.h"

namespace Nuvero::Game {

class Character;
class Effect;
class ChatBubble;
class ItemMap;
class Message;
class MobTemplate;
class ProjectileEffect;

// A monster on the map; the same class serves the player's pet, tailed beast,
// escort and summoned creatures. The template gives name, size, sprite and
// behaviour; the instance its position, hit points and a small physics state for
// the attack lunge and the death knock-back. Mob.cpp holds the model and the
// record, MobUpdate.cpp the behaviour of one tick.
//
// MobRecord (big-endian, as the map join and the spawn messages carry it):
//   short entityId, bool onMiniMap, string name, short templateId, short x, short y,
//   short level, sbyte element, sbyte status, int hp, int hpFull, int exp,
//   sbyte bossKind, sbyte n, n x (short effectId, int value, long start, int duration)
class Mob final : public StandingEntity {
 public:
  // Boss kind whose template is swapped for one of the shared boss looks.
  static constexpr int8_t BossSwappedTemplate = 8;
  // Template type codes that change behaviour.
  static constexpr int8_t TypeEvenTicks = 1;
  static constexpr int8_t TypeFlying = 3;
  static constexpr int8_t TypeOwnHeight = 4;
  // Battlefield map type.
  static constexpr int32_t BattlefieldMapType = 6;

  static constexpr Kind EntityKind = Kind::Mob;

  Mob() { kind = EntityKind; }

  // Reads a MobRecord; throws when it runs past the end of the message.
  void Read(Message& msg);
  // Per-tick behaviour (MobUpdate.cpp).
  void Update();
  // Position, home, target and shadow all become (x, y).
  void PlaceAt(int32_t x, int32_t y);
  // Stands the monster on the ground below it (flying monsters stay where they
  // are); home, target and shadow become the position.
  void SnapToGround();
  // Status 0 for stationary kinds and ground objects, else 2.
  void ResetMoveStatus();
  // Starts an attack on the target: the lunge, and the projectile of the attack
  // released halfway through the attack animation. Needs at least one attack and
  // one impact effect id in the template.
  void Attack(const std::shared_ptr<Entity>& target);

  // The template (the shared boss look for boss kind 8), or a blank 30 x 30 one for an
  // id outside the table; its sprite completed in every case. The reference is the table's
  // entry (or the mob's blank one): read it at once, copy it to keep it.
  const std::shared_ptr<MobTemplate>& GetMobTemplate() const;
  // Fills a template's missing sprite frames, sequences and size from the body tables, or
  // copies them from another monster template with the same body index.
  static void EnsureTemplateFrames(const std::shared_ptr<MobTemplate>& templ);

  bool IsStationaryType() const;
  bool IsGroundObjectType() const;
  // The same by a template's type code.
  static bool IsStationaryType(int8_t type) { return type == 2 || type == 10 || type == 8; }
  static bool IsGroundObjectType(int8_t type) { return type == 11 || type == 9; }
  bool HasFadeOutDeath() const { return id == 240 || id == 241; }
  bool IsFilteredFromTargeting() const;
  bool IsFilteredFromAutoTrain() const;
  bool IsFactionOneUnit() const;
  bool IsFactionTwoUnit() const;
  bool IsAttackable() const;
  int32_t GetElementCounteredByMe() const;
  int32_t GetElementCounteringMe() const;

  int32_t GetPaintBottom() const { return cy + height; }

  // ---- Painting and labels (MobPaint.cpp) ------------------------------------------
  void PaintEntity(Graphics& g) override;
  void Paint(Graphics& g) { PaintEntity(g); }
  void PaintInfo(Graphics& g) override;
  std::optional<std::u16string> GetDisplayName() const override;
  std::optional<std::u16string> GetHpText() const override;
  std::optional<std::u16string> GetSubText() const override;
  // 999999, 1000k, 2.5b: hit points as the labels show them.
  static std::u16string FormatHp(int64_t amount);
  // The filled part of a bar of `maxWidth` px; the whole bar without a maximum.
  int32_t GetHpBarWidth(int32_t maxWidth) const;

  // ---- Steps of the update (MobUpdate.cpp) -----------------------------------------
  void UpdateWander();
  void StepTowardTarget();
  void UpdateAttack();
  void UpdateDying();
  void AdvanceFrame(bool immobilized);

  int16_t id = 0;
  int8_t animFrame = 0;
  int8_t he = 0;
  int8_t levelBoss = 0;
  int8_t speedMove = 0;
  int8_t attackAnimIndex = -1;
  int16_t homeX = 0;
  int16_t homeY = 0;
  int16_t targetX = 0;
  int16_t targetY = 0;
  int16_t motionStartX = 0;
  int16_t velocityY = 0;
  int16_t velocityX = 0;
  int16_t knockbackDistance = 100;
  int16_t shadowX = 0;
  int16_t shadowY = 0;
  // Lunge phase 0..3, knock-back phase 0..1, or the fade-out countdown.
  int16_t motionPhase = 0;
  bool motionLeftward = false;
  bool isPaintMiniMap = false;
  int64_t hp = 0;
  int64_t hpFull = 0;
  int32_t exp = 0;
  int32_t level = 0;
  std::vector<std::shared_ptr<ItemMap>> pendingDrops;
  std::shared_ptr<Character> lastAttacker;
  std::shared_ptr<ProjectileEffect> pendingProjectile;
  int32_t respawnTicks = 0;
  std::vector<std::shared_ptr<Effect>> vEffect;
  int32_t moveInterval = 1;
  int32_t hiddenTicks = 0;
  bool isWeakened = false;
  bool isPoisoned = false;
  bool isSlowed = false;
  bool isFrozen = false;
  std::u16string nameChar;
  std::shared_ptr<ChatBubble> chatBubble;
  bool needsStatusInit = true;
  int32_t stealthMode = 0;
  int32_t spawnDelayTicks = 0;
  int32_t lifetimeTicks = 0;
  int32_t hurtShiftX = 0;
  int32_t hurtShiftY = 0;
  bool needsGroundSnap = false;
  bool hideInfo = false;
  // A display-only monster drawn from character images (the pet beside a character).
  bool isFake = false;
  int32_t typeFrame = 0;
  int32_t dxMove = -1;
  int32_t dyMove = -1;
  int32_t dxStand = -1;
  int32_t dyStand = -1;
  int32_t frameStartMove = -1;
  int32_t frameEndMove = -1;
  int32_t frameStartStand = -1;
  int32_t frameEndStand = -1;
  int32_t tickMove = 1;
  int32_t tickStand = 1;

  // Template ids whose missing images were already reported.
  static inline std::set<int32_t> loggedMissingMobTemplates;

 private:
  // A warning about missing images, once per template id for the life of the process.
  void LogMissingRender(const std::string& reason) const;
  // A display-only monster from character images.
  void PaintFake(Graphics& g) const;
  // The steps of Update with the template it resolved once for the tick.
  void ResetMoveStatus(int8_t type);
  void UpdateWander(const MobTemplate& templ);
  void UpdateAttack(const MobTemplate& templ);
  void AdvanceFrame(const MobTemplate& templ, bool immobilized);
  // Whether the projectile of the current attack was already released.
  bool projectileReleased = false;
  // The blank template of an id outside the table, made on first need.
  mutable std::shared_ptr<MobTemplate> blankTemplate;
};

}  // namespace Nuvero::Game
