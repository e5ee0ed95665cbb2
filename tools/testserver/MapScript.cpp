/*
 * Turns a line-based map script into a MapScript and encodes the result as the frames that put a
 * client on that map. Load reads the text and hands it to Parse, which picks a branch by the first
 * word of a line and leaves the rest to the Read helpers; their exceptions come back with the line
 * number added. The frame builders only read the parsed fields. MapFrames is the base for SendMap,
 * AnswerMapRequests and ArrivalFrames, which rely on its order: map file first, build order last.
 */
#include "testserver/MapScript.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "core/DataWriter.h"
#include "core/TextUtils.h"
#include "mapdata/MapDataWriter.h"
#include "mapdata/MapPictures.h"
#include "mapdata/SampleMaps.h"
#include "testserver/ServerFrames.h"
#include "testserver/TestServer.h"

namespace Nuvero::Tools {

namespace {

constexpr int8_t ResourceLoadCommand = -111;
constexpr uint8_t MapFileStep = 3;
constexpr uint8_t BuildMapStep = 4;
// The payload counts its three leading bytes, so a map file of 65532 bytes still fits a plain
// frame and one of 65533 goes out in the large form.
constexpr size_t PlainPayloadLimit = 0xFFFF;

constexpr int8_t JoinMapCommand = -103;
constexpr int8_t ZoneListCommand = -6;

// Reads into an int first so that the range can be checked: 40000 is refused here, where a bare
// cast would turn it into -25536. `what` only names the value in the error text.
int16_t ReadShort(std::istringstream& words, const std::string& what) {
  int value = 0;
  if (!(words >> value) || value < -32768 || value > 32767) throw std::invalid_argument("bad " + what);
  return static_cast<int16_t>(value);
}

// An optional trailing number; `fallback` when the line ends.
int32_t ReadOptional(std::istringstream& words, int32_t fallback, const std::string& what) {
  std::string word;
  if (!(words >> word)) return fallback;
  try {
    size_t used = 0;
    const int value = std::stoi(word, &used);
    // stoi stops at the first character it cannot use, so "12x" would pass as 12. Comparing the
    // used length, 2, with the word's length, 3, refuses it.
    if (used != word.size()) throw std::invalid_argument(word);
    return value;
  } catch (const std::exception&) {
    throw std::invalid_argument("bad " + what);
  }
}

// The NPC index of a script line: one of the NPCs listed so far.
int16_t ReadNpcIndex(const MapScript& script, std::istringstream& words) {
  const int16_t index = ReadShort(words, "npc index");
  // Checked against the list as it stands at this line, so an npc line must come before the greet,
  // menu and pick lines that name it. The first NPC has index 0.
  if (index < 0 || static_cast<size_t>(index) >= script.npcs.size())
    throw std::invalid_argument("no such npc");
  return index;
}

// The reference points into script.npcs, and a later npc line may move that vector's elements, so
// it must not be kept beyond the current script line.
MapScript::Npc& NpcAt(MapScript& script, std::istringstream& words) {
  return script.npcs[static_cast<size_t>(ReadNpcIndex(script, words))];
}

std::u16string RestOfLine(std::istringstream& words) {
  std::string text;
  // std::ws drops the blanks between the index and the text, while blanks inside the text stay.
  // With nothing left on the line the result is an empty string.
  std::getline(words >> std::ws, text);
  return Game::TextUtils::FromUtf8(text);
}

// INDEX OPTION[/SUB] EVENT...
MapScript::MenuPick ReadMenuPick(const MapScript& script, std::istringstream& words) {
  MapScript::MenuPick pick;
  pick.npcIndex = ReadNpcIndex(script, words);
  std::string option;
  if (!(words >> option)) throw std::invalid_argument("pick without an option");
  // For "2/1" the slash is at position 1, which gives option 2 and sub-option 1. For a plain "2"
  // find returns npos, substr takes the whole word and subOption stays unset, which is not the
  // same as sub-option 0.
  const auto slash = option.find('/');
  std::istringstream first(option.substr(0, slash));
  pick.option = static_cast<int8_t>(ReadShort(first, "option"));
  if (slash != std::string::npos) {
    std::istringstream sub(option.substr(slash + 1));
    pick.subOption = static_cast<int8_t>(ReadShort(sub, "sub-option"));
  }
  // "travel MAP" takes the player to that map's spawn point instead of answering with a message.
  const auto start = words.tellg();
  std::string word;
  if (words >> word && word == "travel") {
    pick.travelTo = ReadShort(words, "travel map");
    return pick;
  }
  // The word read on trial belongs to the event, so the stream goes back to just after the option
  // and ParseFrame sees the event from its first word. The state is cleared first because a seek
  // on a failed stream does nothing.
  words.clear();
  words.seekg(start);
  pick.frame = WorldEvent::ParseFrame(words);
  return pick;
}

std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
  // Binary mode and the stream buffer iterators keep the bytes as they are, with no line-end
  // translation and no skipped blanks.
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::invalid_argument("cannot read " + path.string());
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

MapDescription Sample(const std::string& name, std::istringstream& words) {
  if (name == "minimal") return SampleMaps::Minimal();
  if (name == "village") return SampleMaps::Village();
  if (name == "generated") {
    int points = 0;
    if (!(words >> points) || points < 1 || points > 100000) throw std::invalid_argument("bad point count");
    return SampleMaps::Generated(points);
  }
  throw std::invalid_argument("unknown sample map " + name);
}

}  // namespace

// Lines take effect in order: a repeated spawn or zone replaces the earlier one, while mob, npc,
// item, char, exit and pick lines append to their lists. The script is returned only after the
// checks at the end, so a caller gets a complete one or an exception.
MapScript MapScript::Parse(const std::string& text, const std::filesystem::path& folder) {
  MapScript script;
  bool hasMap = false;
  bool hasFile = false;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    // Counted before blank lines and remarks are skipped, so the number in an error matches the
    // line in the text.
    ++number;
    std::istringstream words(line);
    std::string word;
    if (!(words >> word) || word[0] == '#') continue;
    try {
      if (word == "map") {
        script.mapId = ReadShort(words, "map id");
        hasMap = true;
      } else if (word == "zone") {
        script.zoneId = ReadShort(words, "zone");
      } else if (word == "spawn") {
        script.spawnX = ReadShort(words, "spawn x");
        script.spawnY = ReadShort(words, "spawn y");
      } else if (word == "file") {
        std::string path;
        if (!(words >> path)) throw std::invalid_argument("file without a path");
        // Joining with `/` yields the second path alone when the script gives an absolute one, so
        // such a path ignores the folder.
        script.mapFile = ReadFile(folder / path);
        hasFile = true;
      } else if (word == "sample") {
        std::string name;
        words >> name;
        const MapDescription map = Sample(name, words);
        script.mapFile = MapDataWriter::Write(map);
        script.smallPicture = MapPictures::SmallPicture(map);
        hasFile = true;
      } else if (word == "zones") {
        int count = 0;
        // Clears the default single zone, or an earlier zones line, before filling the list.
        // "zones 3 0 12" gives zones 0, 1 and 2 with 3, 0 and 12 players; a zone's number is its
        // position here.
        script.zonePlayers.clear();
        while (words >> count) {
          if (count < 0 || count > 255) throw std::invalid_argument("bad zone player count");
          script.zonePlayers.push_back(static_cast<uint8_t>(count));
        }
        // ZoneListFrame writes the number of zones as one byte, which this limit makes sure it
        // fits.
        if (script.zonePlayers.empty() || script.zonePlayers.size() > 255)
          throw std::invalid_argument("zones needs 1 to 255 player counts");
      } else if (word == "mob") {
        ServerRecords::Monster mob;
        mob.id = ReadShort(words, "monster id");
        mob.templateId = ReadShort(words, "monster template");
        mob.x = ReadShort(words, "monster x");
        mob.y = ReadShort(words, "monster y");
        // The optional numbers are read by position, so a boss kind can only follow a given hp.
        // "mob 1 5 100 200" leaves hp at 100 and the boss kind at 0.
        mob.hp = ReadOptional(words, 100, "monster hp");
        mob.bossKind = static_cast<int8_t>(ReadOptional(words, 0, "monster boss kind"));
        script.mobs.push_back(mob);
      } else if (word == "deadly") {
        script.deadlyBlows = ReadOptional(words, 0, "deadly blow count");
        if (script.deadlyBlows < 0) throw std::invalid_argument("bad deadly blow count");
      } else if (word == "revive") {
        RevivePoint point;
        point.mapId = ReadShort(words, "revive map");
        point.x = ReadShort(words, "revive x");
        point.y = ReadShort(words, "revive y");
        script.revivePoint = point;
      } else if (word == "npc") {
        Npc npc;
        npc.templateId = ReadShort(words, "npc template");
        npc.x = ReadShort(words, "npc x");
        npc.y = ReadShort(words, "npc y");
        npc.status = static_cast<int8_t>(ReadOptional(words, 0, "npc status"));
        script.npcs.push_back(npc);
      } else if (word == "item") {
        ServerRecords::GroundItem item;
        item.id = ReadShort(words, "item id");
        item.itemId = ReadShort(words, "item template");
        item.x = ReadShort(words, "item x");
        item.y = ReadShort(words, "item y");
        item.owner = ReadOptional(words, -1, "item owner");
        script.items.push_back(item);
      } else if (word == "greet" || word == "menu") {
        // The index first: an assignment reads its right side first.
        auto& npc = NpcAt(script, words);
        (word == "greet" ? npc.greeting : npc.menu) = RestOfLine(words);
      } else if (word == "pick") {
        script.menuPicks.push_back(ReadMenuPick(script, words));
      } else if (word == "char") {
        OtherPlayer player;
        int id = 0;
        std::string name;
        if (!(words >> id >> name)) throw std::invalid_argument("bad player");
        player.id = id;
        player.info.name = Game::TextUtils::FromUtf8(name);
        player.info.x = ReadShort(words, "player x");
        player.info.y = ReadShort(words, "player y");
        script.players.push_back(player);
      } else if (word == "exit") {
        Exit exit;
        exit.nextMap = ReadShort(words, "exit map");
        exit.left = ReadShort(words, "exit left");
        exit.top = ReadShort(words, "exit top");
        exit.right = ReadShort(words, "exit right");
        exit.bottom = ReadShort(words, "exit bottom");
        exit.arriveX = static_cast<int16_t>(ReadOptional(words, -1, "arrival x"));
        exit.arriveY = static_cast<int16_t>(ReadOptional(words, -1, "arrival y"));
        script.exits.push_back(exit);
      } else if (!WorldEvent::Parse(word, words, script.worldEvents)) {
        // Reached only when WorldEvent::Parse returns false as well. It is asked last, so the
        // words handled above take precedence over its own.
        throw std::invalid_argument("unknown word " + word);
      }
    } catch (const std::exception& error) {
      throw std::runtime_error("line " + std::to_string(number) + ": " + error.what());
    }
  }
  // Flags are used because the values cannot tell: a map id of 0 may be given on purpose, and a
  // file may be read and turn out empty.
  if (!hasMap) throw std::runtime_error("the script names no map");
  if (!hasFile) throw std::runtime_error("the script names no map file");
  return script;
}

MapScript MapScript::Load(const std::filesystem::path& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot open map script " + path.string());
  std::stringstream text;
  text << file.rdbuf();
  try {
    return Parse(text.str(), path.parent_path());
  } catch (const std::exception& error) {
    // Puts the path in front of the line number, which matters when a whole folder of scripts is
    // loaded.
    throw std::runtime_error(path.string() + ": " + error.what());
  }
}

// Returns two frames, and callers drop the second with pop_back when a join follows. The map id
// goes high byte first: 300 is 0x012C and becomes 1 and 44. The cast to uint16_t keeps sign bits
// out of the shift for a negative id.
std::vector<std::vector<uint8_t>> MapScript::MapFrames() const {
  // [3][s16 map id][the file to the end of the payload]
  std::vector<uint8_t> payload{MapFileStep, static_cast<uint8_t>(static_cast<uint16_t>(mapId) >> 8),
                               static_cast<uint8_t>(mapId & 0xFF)};
  payload.insert(payload.end(), mapFile.begin(), mapFile.end());
  auto fileFrame = payload.size() <= PlainPayloadLimit ? ServerFrames::Plain(ResourceLoadCommand, payload)
                                                       : ServerFrames::Large(ResourceLoadCommand, payload);
  return {std::move(fileFrame), ServerFrames::Plain(ResourceLoadCommand, {BuildMapStep})};
}

bool MapScript::SendMap(TestServer& server, int connection) const {
  for (const auto& frame : MapFrames()) {
    // Stops at the first frame that fails, so the build order is not sent after a map file that
    // did not go out.
    if (!server.Send(frame, connection)) return false;
  }
  return true;
}

void MapScript::AnswerMapRequests(TestServer& server) const {
  std::vector<uint8_t> reply;
  // A rule holds one reply, so both frames are joined into one run of bytes. They are built now,
  // and later changes to this MapScript do not reach the rule.
  for (const auto& frame : MapFrames()) reply.insert(reply.end(), frame.begin(), frame.end());
  server.AddRule({ResourceLoadCommand, static_cast<int8_t>(BuildMapStep), std::move(reply)});
}

std::vector<uint8_t> MapScript::JoinMapFrame(int16_t x, int16_t y) const {
  return JoinMapFrame(x, y, zoneId);
}

std::vector<uint8_t> MapScript::JoinMapFrame(int16_t x, int16_t y, int16_t zone) const {
  Game::DataWriter body;
  body.WriteShort(zone);
  body.WriteShort(mapId);
  body.WriteShort(x);
  body.WriteShort(y);
  // Lists have no end mark, so each count must go out before its records and match the number
  // written.
  body.WriteShort(static_cast<int>(items.size()));
  for (const auto& item : items) ServerRecords::WriteGroundItem(body, item);
  // This count is a single byte, while items, monsters and NPCs have two-byte counts. A reader
  // expecting another width would misread what follows.
  body.WriteByte(static_cast<int>(players.size()));
  for (const auto& player : players) {
    body.WriteInt(player.id);
    ServerRecords::WriteCharacterInfo(body, player.info);
  }
  body.WriteShort(static_cast<int>(mobs.size()));
  for (const auto& mob : mobs) ServerRecords::WriteMonster(body, mob);
  body.WriteShort(static_cast<int>(npcs.size()));
  for (const auto& npc : npcs) {
    body.WriteByte(npc.status);
    body.WriteShort(npc.templateId);
    body.WriteShort(npc.x);
    body.WriteShort(npc.y);
  }
  body.WriteByte(0);
  body.WriteLong(0);
  body.WriteInt(0);
  body.WriteBoolean(false);
  body.WriteBoolean(false);
  return ServerFrames::Plain(JoinMapCommand, body.ToByteArray());
}

std::vector<uint8_t> MapScript::ZoneListFrame(int16_t zone) const {
  // Summed as an int and capped only when written: zones with 200 and 100 players add up to 300
  // and are reported as 255, not wrapped to 44.
  int population = 0;
  for (const uint8_t players : zonePlayers) population += players;
  std::vector<uint8_t> payload{static_cast<uint8_t>(zonePlayers.size()), static_cast<uint8_t>(zone),
                               static_cast<uint8_t>(std::min(population, 255)),
                               static_cast<uint8_t>(zonePlayers.size())};
  for (size_t k = 0; k < zonePlayers.size(); ++k) {
    payload.push_back(static_cast<uint8_t>(k));
    payload.push_back(zonePlayers[k]);
  }
  return ServerFrames::Plain(ZoneListCommand, payload);
}

std::vector<std::vector<uint8_t>> MapScript::ArrivalFrames() const {
  auto frames = MapFrames();
  // The join builds the map from the file just sent; the order to build it again is not needed.
  frames.pop_back();
  frames.push_back(JoinMapFrame(spawnX, spawnY));
  return frames;
}

std::vector<std::vector<int16_t>> MapScript::WayPointRows() const {
  std::vector<std::vector<int16_t>> rows;
  for (const auto& exit : exits) {
    rows.push_back(
        {mapId, exit.left, exit.top, exit.right, exit.bottom, exit.nextMap, -1, -1, -1, -1, -1, -1, -1, -1});
  }
  return rows;
}

std::u16string MapScript::Npc::OptionLabel(size_t index) const {
  size_t start = 0;
  // Steps over one ";" per option. With "A,x,y;B", index 0 starts at 0 and stops at the comma,
  // giving "A"; index 1 starts at 6 and gives "B"; index 2 finds no further ";" and returns an
  // empty label.
  for (size_t i = 0; i < index; ++i) {
    start = menu.find(u';', start);
    if (start == std::u16string::npos) return {};
    ++start;
  }
  const auto end = menu.find_first_of(u";,", start);
  // After a closing ";" start equals the menu's length, for which substr still returns an empty
  // string instead of throwing.
  return menu.substr(start, end == std::u16string::npos ? std::u16string::npos : end - start);
}

}  // namespace Nuvero::Tools
