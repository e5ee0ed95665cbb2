#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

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
//
// Blank lines and lines starting with # are ignored.
struct MapScript {
  int16_t mapId = 0;
  int16_t zoneId = 0;
  int16_t spawnX = 0;
  int16_t spawnY = 0;
  std::vector<uint8_t> mapFile;

  // Throws std::runtime_error naming the line for a malformed script or an unreadable file.
  static MapScript Parse(const std::string& text, const std::filesystem::path& folder);
  static MapScript Load(const std::filesystem::path& path);

  // The map file (resource load, sub-command 3) and the order to build the map (sub-command 4).
  std::vector<std::vector<uint8_t>> MapFrames() const;
  // Sends the map frames to a connection (default: the newest).
  bool SendMap(TestServer& server, int connection = -1) const;
  // Answers every client's load step 4 (the client asks for its map again) with the map frames.
  void AnswerMapRequests(TestServer& server) const;
};

}  // namespace Nuvero::Tools
