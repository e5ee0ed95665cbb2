#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Nuvero::Game {

class BlockMap;
class Character;
class DataBlockMap;
class Entity;
class GameFlags;
class Graphics;
class ItemMap;
class Mob;
class NavigationTarget;
class AnimEffect;
class CompositeEffect;
class ProjectileEffect;
class XYBlockMap;
struct OwnCharacterScreenState;
struct SkillListState;

// What world entities read of the current map and of the screen that plays it.
// The game screen installs itself; until then (and in tests that install none)
// an empty world answers: a 0 x 0 map without obstacles, platforms or target.
class WorldState {
 public:
  virtual ~WorldState() = default;

  virtual int32_t MapMaxX() const = 0;
  virtual int32_t MapMaxY() const = 0;
  // None when the map has no obstacle set.
  virtual const XYBlockMap* ObstacleMap() const = 0;
  virtual const std::vector<std::shared_ptr<BlockMap>>& PlatformSegments() const = 0;
  virtual bool HasSelectedTarget() const = 0;
  // The automation's order of two monsters (nearest first).
  virtual int32_t CompareMobDistance(const Mob& m1, const Mob& m2) const = 0;
  // That order as a key of the monster alone, where the world has one: monsters
  // compare as their keys do, lowest first (score, then dx, then x).
  struct MobDistanceKey {
    float score = 0;
    int32_t dx = 0;
    int32_t x = 0;
    // Negative when `a` comes first, 0 for equals.
    static int32_t Compare(const MobDistanceKey& a, const MobDistanceKey& b) {
      if (a.score != b.score) return a.score < b.score ? -1 : 1;
      if (a.dx != b.dx) return a.dx < b.dx ? -1 : 1;
      if (a.x != b.x) return a.x < b.x ? -1 : 1;
      return 0;
    }
  };
  virtual bool KeyForMobDistance(const Mob&, MobDistanceKey&) const { return false; }
  // KeyForMobDistance of each of `count` monsters, in turn, into keys; false
  // where some monster has no key. A world may read what they share just once.
  virtual bool KeysForMobDistance(const Mob* const* mobs, size_t count, MobDistanceKey* keys) const {
    bool all = true;
    for (size_t i = 0; i < count; ++i) all = KeyForMobDistance(*mobs[i], keys[i]) && all;
    return all;
  }

  // The current map's id and its template type (-1 without a template).
  virtual int32_t MapId() const { return 0; }
  virtual int32_t MapTemplateType() const { return -1; }

  // ---- What monsters, NPCs and ground items read of the screen ------------------
  // A map of an activity or event.
  virtual bool IsActivityMap() const { return false; }
  // The player's side on a battlefield map (type 6).
  virtual int8_t BattlefieldSide() const { return 0; }
  // The switches of the play session; none in the empty world.
  virtual const GameFlags* Flags() const { return nullptr; }
  virtual const Entity* SelectedTarget() const { return nullptr; }
  virtual bool IsHudHidden() const { return false; }
  // The player is being walked out through a map exit, or a new map is awaited.
  virtual bool IsWalkingOffMap() const { return false; }
  virtual bool IsWaitingForMap() const { return false; }
  // The name and look the server gives NPC 72 (template -1: its own).
  virtual const std::u16string& Npc72Name() const;
  virtual int32_t Npc72TemplateId() const { return -1; }
  // The current map's object template `id`; none without a table or entry.
  virtual std::shared_ptr<DataBlockMap> MapObjectTemplate(int32_t /*id*/) const { return nullptr; }
  // Whether the monster is one of the map's own monsters (not a companion or decoration).
  virtual bool IsMapMob(const Mob&) const { return false; }

  // ---- What they change on the screen -------------------------------------------
  virtual void AddGroundItem(std::shared_ptr<ItemMap>) {}
  virtual void RemoveGroundItem(const ItemMap&) {}
  virtual void AddProjectile(std::shared_ptr<ProjectileEffect>) {}
  // Free-standing world effects: the world update steps and drops them.
  virtual void AddAnimEffect(std::shared_ptr<AnimEffect>) {}
  virtual void AddCompositeEffect(std::shared_ptr<CompositeEffect>) {}
  // The template of the target marker's animation (painted even with effects hidden); -1 none.
  virtual int32_t TargetMarkerTemplateId() const { return -1; }
  // The decorative monsters of the summoning skill.
  virtual void SpawnEffectMobs() {}
  // Adds to this tick's draw list (companions carried by map objects).
  virtual void AddToDrawList(std::shared_ptr<Entity>) {}
  // The player may attack that character now.
  virtual bool CanAttackChar(const Character&) const { return false; }
  // The player's party holds a member of that name.
  virtual bool IsPartyMember(const std::u16string&) const { return false; }
  // A monster with an owner or escort name was painted.
  virtual void MarkNamedMobSeen() {}
  // Paints the target marker over a selected entity at the point.
  virtual void PaintTargetMarker(Graphics&, int32_t /*x*/, int32_t /*y*/) {}
  // The chains the in-map path search routes along.
  virtual const std::vector<std::shared_ptr<BlockMap>>& PathSegments() const;
  // Walking to map points goes by single move points instead of the path follower.
  virtual bool WalksWithSinglePoints() const { return false; }

  // ---- What the player's movement changes on the screen ------------------------
  // Drops the navigation target and the approach to the selected target.
  virtual void ClearNavigationTarget() {}
  // Also drops the selected target.
  virtual void ClearSelectedTarget() {}
  // Marks the key state as moving by hand.
  virtual void SetManualMoving() {}
  // The player asks to move to (x, y): a map exit there takes the character and
  // starts the map change (true); false when there is none or exits are closed.
  virtual bool TryTakeWayPoint(Character&, int32_t /*x*/, int32_t /*y*/) { return false; }
  // The screen's part of the player's own record, read whole.
  virtual void ApplyOwnCharacterScreenState(OwnCharacterScreenState&) {}
  // A skill list read for the player: the screen's skills and skill bar follow it.
  virtual void ApplySkillList(Character&, SkillListState&) {}
  // A landing puff at the point.
  virtual void AddLandingEffect(int32_t /*x*/, int32_t /*y*/) {}

  // ---- What the per-tick update of a character uses of the screen ---------------
  virtual bool HasNavigationTarget() const { return false; }
  // Hands over the navigation target and drops it from the screen.
  virtual std::shared_ptr<NavigationTarget> TakeNavigationTarget() { return nullptr; }
  // Whether the last map change is too recent for a map exit to be taken: a
  // navigation standing in the exit it takes next waits then, it is not stuck.
  virtual bool MapExitsClosed() const { return false; }
  virtual void UseHpPotion(bool /*manual*/) {}
  virtual void UseMpPotion(bool /*manual*/) {}
  virtual void UseFood(bool /*manual*/) {}
  // The jump sound is stopped on the next paint.
  virtual void RequestStopJumpSound() {}
  // Another player of the map by entity id; none when absent.
  virtual std::shared_ptr<Character> FindCharacter(int32_t /*id*/) const { return nullptr; }
  // True (and the tap point forgotten) when the player tapped to move more than
  // 5000 ms ago from (x, y) and still stands there.
  virtual bool TakeStaleTapMove(int16_t /*x*/, int16_t /*y*/, int64_t /*now*/) { return false; }
  // The character-select screen is the current screen.
  virtual bool IsCharacterSelectShowing() const { return false; }

  // ---- What skills, death and revival use of the screen -------------------------
  // The player escorts a monster (no action while it does).
  virtual bool IsEscortingMob() const { return false; }
  // The player dies: the approach is dropped and the killer's name kept (own character).
  virtual void OnOwnCharacterDying(const std::u16string& /*killerName*/) {}
  virtual void ClearApproachingTarget() {}
  // The dead player is walked back to the training spot after the return to the village.
  virtual bool IsReturningToTrainSpot() const { return false; }
  virtual void StartReturnToTrainSpot(int32_t /*delayTicks*/) {}
  // The death window's requests as the dead player's tick repeats them (their
  // throttle lives with the window).
  virtual void SendReviveInPlace() {}
  virtual void SendReturnToVillage() {}
  // Offers the death window (unless a window is open or the map allows none).
  virtual void ShowDeathDialog() {}
  // The player's own character came back to life.
  virtual void OnOwnCharacterRevived() {}
  // The own character's charged skill fired: the target is locked on it.
  virtual void LockTargetOn(const std::shared_ptr<Entity>&) {}
  // A speech bubble above the character (skill names).
  virtual void ShowSkillBubble(Character&, const std::u16string& /*text*/) {}

  static WorldState& Current();
  // The installer keeps the object alive while installed; nullptr restores the empty world.
  static void Install(WorldState* world);
};

}  // namespace Nuvero::Game
