#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "testserver/ServerRecords.h"
#include "testserver/WorldEvents.h"

namespace Nuvero::Tools {

class TestServer;

// A map the test server hands out: which map and zone, where the player
// appears, and the map file. A script is a text file, one setting per line:
//
//   map ID              the map id
//   zone ID             the zone (default 0)
//   spawn X Y           the player's position on arrival
//   file PATH           the map file, relative to the script's folder
//   sample NAME [N]     or a sample map of the map-file writer: minimal, village, generated N
//   mob ID TEMPLATE X Y [HP] [BOSS]  a monster (BOSS: its boss kind, default 0)
//   deadly N                       every N-th blow at the map's monsters is answered with the
//                                  player's death as well (MapFights; default 0: never)
//   revive MAP X Y                 where the return to the village brings a player who died here
//                                  (default: the first map's spawn)
//   npc TEMPLATE X Y [STATUS]      a non-player character
//   item ID ITEM X Y [OWNER]       an item on the ground (ITEM: a template that is not equipment)
//   char ID NAME X Y               another player (NAME in UTF-8, without blanks)
//   greet INDEX TEXT               what the NPC at that list index says when talked to
//                                  (TEXT in UTF-8, to the end of the line)
//   zones COUNT...                 the map's zones, by the players in each (at most 255 zones);
//                                  default: one empty zone
//   menu INDEX TEXT                or the NPC menu it offers instead: options joined by ";"
//                                  (an option "A,x,y" has the sub-options x and y)
//   pick INDEX OPTION[/SUB] EVENT...   what a pick of that option (and sub-option) of the NPC's
//                                  menu is answered with; several lines answer in turn;
//                                  the EVENT "travel MAP" takes the player to MAP's spawn
//   exit MAP L T R B [X Y]         an exit to MAP with its zone here, arriving at (X, Y) there
//                                  (default: that map's spawn)
//   at TICK EVENT... / on CMD EVENT...   world messages while the player is here (WorldEvent)
//
// Blank lines and lines starting with # are ignored.
struct MapScript {
  struct Exit {
    int16_t nextMap = 0;
    int16_t left = 0;
    int16_t top = 0;
    int16_t right = 0;
    int16_t bottom = 0;
    // -1: the next map's spawn.
    int16_t arriveX = -1;
    int16_t arriveY = -1;
  };
  struct OtherPlayer {
    int32_t id = 0;
    ServerRecords::CharacterInfo info;
  };
  struct Npc {
    int8_t status = 0;
    int16_t templateId = 0;
    int16_t x = 0;
    int16_t y = 0;
    // Empty: the default greeting of the map's interactions.
    std::u16string greeting;
    // Not empty: a talk is answered with this menu instead of the greeting.
    std::u16string menu;
    // The label of the menu's option `index`, without its sub-options; empty past the last.
    std::u16string OptionLabel(size_t index) const;
  };
  // An answer to a pick in an NPC's menu.
  struct MenuPick {
    int16_t npcIndex = 0;
    int8_t option = 0;
    std::optional<int8_t> subOption;
    std::vector<uint8_t> frame;
    // Set: the pick takes the player to this map (its spawn) and `frame` is empty.
    std::optional<int16_t> travelTo;
  };

  int16_t mapId = 0;
  int16_t zoneId = 0;
  int16_t spawnX = 0;
  int16_t spawnY = 0;
  std::vector<uint8_t> mapFile;
  std::vector<ServerRecords::Monster> mobs;
  // 0: the monsters never kill the player.
  int32_t deadlyBlows = 0;
  // Set: the return to the village from here arrives on this map at this point.
  struct RevivePoint {
    int16_t mapId = 0;
    int16_t x = 0;
    int16_t y = 0;
  };
  std::optional<RevivePoint> revivePoint;
  std::vector<Npc> npcs;
  std::vector<ServerRecords::GroundItem> items;
  std::vector<OtherPlayer> players;
  std::vector<Exit> exits;
  std::vector<WorldEvent> worldEvents;
  // The players in each zone of the map.
  std::vector<uint8_t> zonePlayers{0};
  // The map window's picture of a sample map ("map/<id>.png" of the data site); empty for a map
  // file or a map too large to draw.
  std::vector<uint8_t> smallPicture;
  std::vector<MenuPick> menuPicks;

  // Throws std::runtime_error naming the line for a malformed script or an unreadable file.
  static MapScript Parse(const std::string& text, const std::filesystem::path& folder);
  static MapScript Load(const std::filesystem::path& path);

  // The map file (resource load, sub-command 3) and the order to build the map (sub-command 4).
  std::vector<std::vector<uint8_t>> MapFrames() const;
  // Sends the map frames to a connection (default: the newest).
  bool SendMap(TestServer& server, int connection = -1) const;
  // Answers every client's load step 4 (the client asks for its map again) with the map frames.
  void AnswerMapRequests(TestServer& server) const;
  // The join-map message (-103) placing the player at (x, y):
  //   short zone, short map, short x, short y,
  //   short item count, per item a ground-item record,
  //   byte player count, per player int id and a character record,
  //   short monster count, per monster a monster record,
  //   short NPC count, per NPC sbyte status, short template, short x, short y,
  //   sbyte PK type 0, long activity start 0, int activity time 0, bool 0, bool 0.
  std::vector<uint8_t> JoinMapFrame(int16_t x, int16_t y) const;
  // The same in another zone of the map.
  std::vector<uint8_t> JoinMapFrame(int16_t x, int16_t y, int16_t zone) const;
  // The zone list (-6) as seen from `zone`: ubyte zone count, ubyte current zone, ubyte
  // population (the players of every zone), ubyte entry count, per zone ubyte zone, ubyte players.
  std::vector<uint8_t> ZoneListFrame(int16_t zone) const;
  // The map file, then the join at the spawn point.
  std::vector<std::vector<uint8_t>> ArrivalFrames() const;
  // The game data's exit rows of the script's exits: map here, its zone, the map
  // there, no zone there (-1), no entry points (-1).
  std::vector<std::vector<int16_t>> WayPointRows() const;
};

}  // namespace Nuvero::Tools
