#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Nuvero::Game {

class BlockMap;
class DataBlockMap;
class Entity;
class GameFlags;
class Graphics;
class ItemMap;
class Mob;
class ProjectileEffect;
class XYBlockMap;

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
  // Adds to this tick's draw list (companions carried by map objects).
  virtual void AddToDrawList(std::shared_ptr<Entity>) {}
  // Paints the target marker over a selected entity at the point.
  virtual void PaintTargetMarker(Graphics&, int32_t /*x*/, int32_t /*y*/) {}

  static WorldState& Current();
  // The installer keeps the object alive while installed; nullptr restores the empty world.
  static void Install(WorldState* world);
};

}  // namespace Nuvero::Game
