#include "testserver/MapScript.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "mapdata/MapDataWriter.h"
#include "mapdata/SampleMaps.h"
#include "testserver/ServerFrames.h"
#include "testserver/TestServer.h"

namespace Nuvero::Tools {

namespace {

constexpr int8_t ResourceLoadCommand = -111;
constexpr uint8_t MapFileStep = 3;
constexpr uint8_t BuildMapStep = 4;
constexpr size_t PlainPayloadLimit = 0xFFFF;

int16_t ReadShort(std::istringstream& words, const std::string& what) {
  int value = 0;
  if (!(words >> value) || value < -32768 || value > 32767) throw std::invalid_argument("bad " + what);
  return static_cast<int16_t>(value);
}

std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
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

MapScript MapScript::Parse(const std::string& text, const std::filesystem::path& folder) {
  MapScript script;
  bool hasMap = false;
  bool hasFile = false;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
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
        script.mapFile = ReadFile(folder / path);
        hasFile = true;
      } else if (word == "sample") {
        std::string name;
        words >> name;
        script.mapFile = MapDataWriter::Write(Sample(name, words));
        hasFile = true;
      } else {
        throw std::invalid_argument("unknown word " + word);
      }
    } catch (const std::exception& error) {
      throw std::runtime_error("line " + std::to_string(number) + ": " + error.what());
    }
  }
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
    throw std::runtime_error(path.string() + ": " + error.what());
  }
}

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
    if (!server.Send(frame, connection)) return false;
  }
  return true;
}

void MapScript::AnswerMapRequests(TestServer& server) const {
  std::vector<uint8_t> reply;
  for (const auto& frame : MapFrames()) reply.insert(reply.end(), frame.begin(), frame.end());
  server.AddRule({ResourceLoadCommand, static_cast<int8_t>(BuildMapStep), std::move(reply)});
}

}  // namespace Nuvero::Tools
