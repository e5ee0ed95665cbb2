#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

#include "testserver/ClientFrameSplitter.h"
#include "testserver/MapFights.h"
#include "testserver/MapScript.h"

namespace Nuvero::Tools {

// The test server's maps: a set of map scripts joined by their exits. It follows
// each connection's map and the position its movement frames report, and answers:
//   the end of the story (-123/-123)   the first map's file and join (-103) at its spawn
//                                      (Enter, also for a returning character's selection)
//   the next-map request (127)         the file and join of the map behind the exit the
//                                      player stands in (or the nearest one), at the
//                                      exit's arrival point
//   load step 4 (-111/4)               the current map's file and the order to build it
//   the zone list (-6)                 the map's zones (MapScript::ZoneListFrame)
//   a zone change (-7)                 the file and join of the map in that zone, where the
//                                      player stands (nothing for a zone the map lacks)
//   attacks and pickups of drops       what MapFights answers on the current map
//   talk, pickup, harvest, monster     what MapInteractions answers on the current map
//   a menu pick that travels (53)      the file and join of that map at its spawn
//   the return to the village (48)     the player's revival (49: int char id, int hp 100,
//                                      int mp 100), then the file and join of the map's `revive`
//                                      point (default: the first map's spawn)
//   a command the map's `on` lines name  their world messages (WorldEvent)
// and gives the world messages of the map's `at` lines for the ticks a test asks for.
class MapWorld {
 public:
  // The first script is where a character's story ends.
  explicit MapWorld(std::vector<MapScript> scripts);
  // Every maps/*.txt of a folder, village.txt first when present.
  static MapWorld LoadFolder(const std::filesystem::path& folder);
  static std::vector<MapScript> ScriptsOfFolder(const std::filesystem::path& folder);

  std::vector<std::vector<uint8_t>> Answer(const ClientFrame& frame);
  // Milliseconds on the clock the fights' respawns follow (default: the steady clock).
  using Clock = std::function<int64_t()>;
  void SetClock(Clock clock);
  // The character id a connection plays (none: 0), named in the answers to its pickups.
  using CharacterIds = std::function<std::optional<int32_t>(int connection)>;
  void SetCharacterIds(CharacterIds ids);
  // The frames each connection is due now without asking (the respawns of its map's monsters).
  struct DueFrame {
    int connection = -1;
    std::vector<uint8_t> frame;
  };
  std::vector<DueFrame> DueFrames();
  // Puts the connection's character on the first map at its spawn: the map's file
  // and join, as the end of the introduction answers (for an account world's
  // returning characters, whose story ends without a word).
  std::vector<std::vector<uint8_t>> Enter(int connection);
  // The world messages the connection's map script sends at ticks from `fromTick`
  // up to `toTick` (both included) of the stay, in script order; none before its first map.
  std::vector<std::vector<uint8_t>> WorldEventsAt(int connection, int32_t fromTick, int32_t toTick) const;

  const std::vector<MapScript>& Scripts() const { return scripts_; }
  // The exit rows of every script, for the game data the client reads.
  std::vector<std::vector<int16_t>> WayPointRows() const;
  const MapScript* Find(int16_t mapId) const;
  // The map and last reported position of a connection; none before its first map.
  struct Place {
    int16_t mapId = 0;
    int32_t x = 0;
    int32_t y = 0;
    int16_t zone = 0;
  };
  std::optional<Place> PlaceOf(int connection) const;

 private:
  struct Session {
    int connection = -1;
    Place place;
    // Ground items this connection picked up.
    std::set<int16_t> picked;
    MapFights::State fights;
  };
  Session* SessionOf(int connection);
  static std::vector<std::vector<uint8_t>> WorldEventAnswers(const MapScript& here, const ClientFrame& frame);
  std::vector<std::vector<uint8_t>> EnterLocked(int connection);
  std::vector<std::vector<uint8_t>> Arrive(Session& session, const MapScript& script, int16_t x, int16_t y);
  std::vector<std::vector<uint8_t>> ArriveInZone(Session& session, const MapScript& script, int16_t x,
                                                 int16_t y, int16_t zone);
  std::vector<std::vector<uint8_t>> ReturnToVillage(Session& session, int connection);
  std::vector<std::vector<uint8_t>> ZoneAnswers(Session& session, const MapScript& here,
                                                const ClientFrame& frame);

  std::vector<MapScript> scripts_;
  mutable std::mutex mutex_;
  std::vector<Session> sessions_;
  Clock clock_;
  CharacterIds characterIds_;
};

}  // namespace Nuvero::Tools
