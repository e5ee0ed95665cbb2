#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "render/SizedEntity.h"

namespace Nuvero::Game {

class DrawOrderComparator;
class EntityDistanceComparator;
class Graphics;
class TrailMark;

// Everything that lives on a map and is painted in the world. Positions are
// map pixels: `cx` the horizontal middle and, for bodies, `cy` the foot line.
class Entity : public SizedEntity {
 public:
  // `status` codes shared by every kind; 4 to 6 count as dead.
  static constexpr int8_t StatusStanding = 0;
  static constexpr int8_t StatusHurt = 1;
  static constexpr int8_t StatusMoving = 2;
  static constexpr int8_t StatusAttacking = 3;
  static constexpr int8_t StatusDead = 4;

  // Makes the player's own character the position that XYEntity::GetRangeToPlayer
  // measures from (at start-up).
  static void InstallPlayerPosition();
  static constexpr int8_t StatusDying = 5;
  static constexpr int8_t StatusHidden = 6;
  static constexpr int8_t StatusAirborne = 7;
  // `dir`: any value other than right counts as not facing right.
  static constexpr int8_t DirRight = 2;
  static constexpr int8_t DirLeft = 3;

  // The box in map pixels: hit tests, camera culling and centre points.
  virtual int32_t GetLeft() const = 0;
  virtual int32_t GetRight() const = 0;
  virtual int32_t GetTop() const = 0;
  virtual int32_t GetBottom() const = 0;
  virtual void PaintEntity(Graphics& g) = 0;
  // What stands above the body: name, bars, icons, marker, bubble.
  virtual void PaintInfo(Graphics& g) = 0;
  // A higher layer is painted earlier (further back).
  virtual int32_t GetLayer() const = 0;
  // Texts of the HUD's target panel; none where a kind has none.
  virtual std::optional<std::u16string> GetDisplayName() const = 0;
  virtual std::optional<std::u16string> GetHpText() const = 0;
  virtual std::optional<std::u16string> GetSubText() const = 0;
  virtual bool IsFacingRight() const { return dir == DirRight; }
  // The classes that per-frame code tells apart (see EntityCast); every other entity is Other.
  enum class Kind : uint8_t { Other, Character, Mob, Npc, ItemMap, Shadow };
  Kind GetKind() const { return kind; }
  // Kinds the per-frame sort and paint ask about, answered without a run-time type lookup.
  virtual bool IsOwnCharacter() const { return false; }
  virtual bool IsNonPlayerCharacter() const { return false; }
  virtual bool IsSpriteEffect() const { return false; }
  // Turns towards the target; at equal x it faces left. No target: unchanged.
  virtual void SetDir(const Entity* target);
  // Knocked back (status 1, from its first frame) unless dead.
  virtual void OnHurt();
  virtual void StandStill() {}

  bool IsDead() const { return status == StatusDead || status == StatusDying || status == StatusHidden; }
  int32_t GetCenterX() const { return GetLeft() + (GetRight() - GetLeft()) / 2; }
  int32_t GetCenterY() const { return GetTop() + (GetBottom() - GetTop()) / 2; }
  // Whether this entity may stand at the map point: other players (and the
  // player while auto-training on a target) anywhere; otherwise inside the map
  // less its 10 px margin (20 px at the top) and outside every obstacle.
  bool CanMoveTo(int32_t x, int32_t y) const;

  int32_t idEntity = 0;
  int8_t dir = 0;
  int8_t status = StatusStanding;
  int8_t frameIndex = 0;
  int8_t trailTick = 0;
  // Set by the tick for other players beyond the first 30 on screen: only their info is painted.
  bool isBodyHidden = false;
  std::vector<std::shared_ptr<TrailMark>> trails;

  // The shared orders: nearest first (targets, pickups) and the painting order of the draw list.
  static const EntityDistanceComparator distanceComparator;
  static const DrawOrderComparator drawOrderComparator;

 protected:
  // Set by the constructor of the class that `Kind` names.
  Kind kind = Kind::Other;
};

// The entity as a T (Character, Mob, Npc, ItemMap or EntityShadow, each with its `EntityKind`)
// where it is one, else null: what dynamic_cast answers, from the kind tag.
template <typename T, typename E>
std::conditional_t<std::is_const_v<E>, const T, T>* EntityCast(E* entity) {
  static_assert(std::is_base_of_v<Entity, std::remove_const_t<E>>);
  using Result = std::conditional_t<std::is_const_v<E>, const T, T>;
  return entity != nullptr && entity->GetKind() == T::EntityKind ? static_cast<Result*>(entity) : nullptr;
}

}  // namespace Nuvero::Game
