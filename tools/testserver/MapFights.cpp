/*
 * Plays the map's side of a fight. Answer applies an attack or a pickup to the connection's State
 * and returns the frames in sending order; DueFrames, called with later times, brings dead
 * monsters back. Both are static, so the caller owns the State and must give both the same
 * millisecond clock. The script supplies a monster's full health, place and name, while the State
 * holds what the blows changed.
 */
#include "testserver/MapFights.h"

#include <algorithm>

#include "core/DataWriter.h"
#include "testserver/ServerFrames.h"
#include "testserver/WorldEvents.h"

namespace Nuvero::Tools {

namespace {

constexpr int8_t AttackMobCommand = 61;
constexpr int8_t PickUpCommand = 59;
constexpr int8_t ExperienceCommand = 94;
constexpr int8_t SilverCommand = 90;

// Reads a big-endian short at byte `at`, or returns false and leaves value untouched when the
// payload ends too early. The bytes FF FE join to 65534, which the signed cast turns into -2.
bool ReadShort(const std::vector<uint8_t>& payload, size_t at, int16_t& value) {
  if (payload.size() < at + 2) return false;
  value = static_cast<int16_t>(static_cast<uint16_t>((payload[at] << 8) | payload[at + 1]));
  return true;
}

const ServerRecords::Monster* ScriptMonster(const MapScript& script, int16_t id) {
  for (const auto& mob : script.mobs) {
    if (mob.id == id) return &mob;
  }
  return nullptr;
}

// A monster enters the state at its first blow, with the script's full health. The reference
// points into a vector, so it holds only until another monster is added.
MapFights::State::Monster& Tracked(MapFights::State& state, const ServerRecords::Monster& mob) {
  for (auto& tracked : state.monsters) {
    if (tracked.id == mob.id) return tracked;
  }
  return state.monsters.emplace_back(MapFights::State::Monster{mob.id, mob.hp, std::nullopt});
}

}  // namespace

std::vector<std::vector<uint8_t>> MapFights::Answer(const MapScript& script, const ClientFrame& frame,
                                                    State& state, int32_t charId, int64_t nowMillis) {
  if (frame.kind == ClientFrameKind::Movement) return {};
  std::vector<std::vector<uint8_t>> frames;
  if (frame.cmd == AttackMobCommand) {
    int16_t id = 0;
    if (!ReadShort(frame.payload, 2, id)) return {};
    const ServerRecords::Monster* mob = ScriptMonster(script, id);
    if (!mob) return {};
    State::Monster& tracked = Tracked(state, *mob);
    // Leaves before the counter is raised, so blows at a dead monster do not bring the next
    // critical or deadly blow closer.
    if (tracked.hp <= 0) return {};
    // The counter is shared by all monsters in the state. If the first blows of a stay hit one
    // monster of 200 hit points, it goes 160, 120, 80, and the fourth, critical blow takes 80 and
    // ends it.
    const bool critical = ++state.blows % CriticalEvery == 0;
    tracked.hp = std::max(0, tracked.hp - (critical ? 2 * HitDamage : HitDamage));
    if (tracked.hp == 0) {
      ServerRecords::GroundItem drop;
      drop.id = state.nextDropId++;
      drop.itemId = DropItemTemplate;
      drop.x = mob->x;
      drop.y = mob->y;
      // Remembering the id is what lets a later pickup of this drop be accepted.
      state.drops.push_back(drop.id);
      frames.push_back(WorldMessages::MobDropItem(id, drop));
      tracked.respawnAt = nowMillis + RespawnMillis;
    }
    frames.push_back(WorldMessages::MobDamaged(id, tracked.hp, critical));
    // Sent after the damage frame. The frames carry running totals, not gains: starting from zero,
    // the second kill reports 40 experience and 200 silver.
    if (tracked.hp == 0) {
      state.rewards.experience += KillExperience;
      state.rewards.silver += KillSilver;
      Game::DataWriter experience;
      experience.WriteLong(state.rewards.experience);
      frames.push_back(ServerFrames::Plain(ExperienceCommand, experience.ToByteArray()));
      Game::DataWriter silver;
      silver.WriteLong(state.rewards.silver);
      silver.WriteBoolean(false);
      frames.push_back(ServerFrames::Plain(SilverCommand, silver.ToByteArray()));
    }
    // Zero means no deadly blows, and testing it first avoids a modulo by zero. With 3, blows 3, 6
    // and 9 are deadly, whether or not the monster died.
    if (script.deadlyBlows > 0 && state.blows % script.deadlyBlows == 0)
      frames.push_back(WorldMessages::HitPoints(std::nullopt, 0, mob->x, mob->y, mob->name));
    return frames;
  }
  if (frame.cmd == PickUpCommand) {
    int16_t id = 0;
    if (!ReadShort(frame.payload, 0, id)) return {};
    const auto drop = std::find(state.drops.begin(), state.drops.end(), id);
    if (drop == state.drops.end()) return {};
    // Erasing the id leaves a second request for the same drop unanswered and the stack uncounted.
    state.drops.erase(drop);
    ++state.rewards.pickedDrops;
    frames.push_back(WorldMessages::ItemPickedUp(
        id, charId, WorldMessages::PickedItem{DropItemTemplate, state.rewards.pickedDrops, DropBagIndex}));
  }
  return frames;
}

std::vector<std::vector<uint8_t>> MapFights::DueFrames(const MapScript& script, State& state,
                                                       int64_t nowMillis) {
  std::vector<std::vector<uint8_t>> frames;
  for (auto& tracked : state.monsters) {
    // A respawn time equal to nowMillis is already due. Clearing it below keeps the next call from
    // sending the same respawn again.
    if (!tracked.respawnAt || *tracked.respawnAt > nowMillis) continue;
    const ServerRecords::Monster* mob = ScriptMonster(script, tracked.id);
    if (!mob) continue;
    tracked.respawnAt.reset();
    tracked.hp = mob->hp;
    frames.push_back(WorldMessages::MobRespawn(tracked.id, tracked.hp, mob->bossKind));
  }
  return frames;
}

}  // namespace Nuvero::Tools
