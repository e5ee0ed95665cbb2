#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "testserver/ClientFrameSplitter.h"
#include "testserver/MapScript.h"

namespace Nuvero::Tools {

// How the monsters of a map take the player's blows, as a server answers them:
//   attack a monster (61)  [short skill][short monster id]
//       a living monster of the map loses HitDamage hit points (every CriticalEvery-th blow of the
//       stay is critical and takes twice as much), never below 0: monster damaged (52: short id,
//       int new hp, bool critical). The blow that ends it first sends the monster's drop (60: short
//       monster id, a ground item of DropItemTemplate, amount 1, owner none, at the monster's feet,
//       entity ids from FirstDropId on), then the 52 with hp 0 that starts its death. RespawnMillis
//       later it is back at full health (57, see DueFrames). The player then has KillExperience
//       more experience (94: long experience) and KillSilver more silver (90: long silver, bool
//       toast 0), counted over the whole connection from Rewards' start. On a map whose script is
//       `deadly N`, every N-th blow of the stay at a living monster also kills the player: own hit
//       points 0 (66: int 0, short x, short y of the monster, UTF the monster's name).
//   pick up (59)           [short item id]
//       a drop of this stay, once: item picked up (59: short item id, int the player's character
//       id, the item: short template, bool 0, long 0, int amount, short bag index DropBagIndex).
//       Every drop picked up over the connection stacks in that one cell, which neither the sample
//       bag nor a new character's uses: the amount is the stack's new size.
// Blows at a dead monster or at none of the map are not answered.
class MapFights {
 public:
  static constexpr int32_t HitDamage = 40;
  static constexpr int32_t CriticalEvery = 4;
  static constexpr int64_t RespawnMillis = 5000;
  static constexpr int16_t FirstDropId = 1000;
  // The sample world's healing potion, in the last cell of the smaller bag.
  static constexpr int16_t DropItemTemplate = 1;
  static constexpr int16_t DropBagIndex = 29;
  static constexpr int64_t KillExperience = 20;
  static constexpr int64_t KillSilver = 100;

  // The player's experience and silver, which a kill raises; they outlast the map.
  struct Rewards {
    int64_t experience = 0;
    int64_t silver = 0;
    // The drops picked up, stacked in DropBagIndex.
    int32_t pickedDrops = 0;
  };

  // What one connection's fights on its current map left behind.
  struct State {
    struct Monster {
      int16_t id = 0;
      int32_t hp = 0;
      // When it comes back; none while it lives.
      std::optional<int64_t> respawnAt;
    };
    std::vector<Monster> monsters;
    std::vector<int16_t> drops;
    int16_t nextDropId = FirstDropId;
    int32_t blows = 0;
    Rewards rewards;
  };

  // Frames to send back for a client frame (none for frames that are no fight), at `nowMillis`.
  static std::vector<std::vector<uint8_t>> Answer(const MapScript& script, const ClientFrame& frame,
                                                  State& state, int32_t charId, int64_t nowMillis);
  // The respawns (57: short id, short level 1, sbyte element 0, int hp, int max hp = hp, int exp 0,
  // sbyte the monster's boss kind, sbyte status 0) due at `nowMillis`; each is sent once.
  static std::vector<std::vector<uint8_t>> DueFrames(const MapScript& script, State& state,
                                                     int64_t nowMillis);
};

}  // namespace Nuvero::Tools
