#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "testserver/ClientFrameSplitter.h"

namespace Nuvero::Tools {

// The player's fusion with the disciple, one state per connection, and the fusion form's
// sprite sheets. Messages of command -119 (big-endian), each after sbyte sub, int character id:
//   sub 9   state       bool unlocked, sbyte level, bool active, long free ms, long extra ms,
//                       sbyte percent, sbyte next percent, int shards needed, long gold needed,
//                       int shards owned, long gold owned, sbyte max level
//   sub 20  zone state  sbyte level, bool active
//   sub 21  sheet chunk ubyte kind (0 idle, 1 attack), ubyte level, ubyte scale, int total length,
//                       int offset, int chunk length, the chunk's bytes
// Requests: 12 (int disciple id) is answered with the state; 13 (int disciple id, byte on) fuses
// or splits and answers the state; 14 raises the level by one; 21 (int character id, byte kind,
// byte level, byte scale) is answered with the sheet in chunks, or with a total length of 0 when
// there is none.
class FusionDesk {
 public:
  static constexpr int8_t Command = -119;

  struct State {
    bool unlocked = true;
    int8_t level = 1;
    bool active = false;
    int64_t freeMs = 3'600'000;
    int64_t extraMs = 0;
    int8_t percent = 10;
    int8_t nextPercent = 15;
    int32_t shardsNeeded = 20;
    int64_t goldNeeded = 500'000;
    int32_t shardsOwned = 5;
    int64_t goldOwned = 1'000'000;
    int8_t maxLevel = 10;
  };

  static std::vector<uint8_t> StateFrame(int32_t charId, const State& state);
  static std::vector<uint8_t> ZoneFrame(int32_t charId, int8_t level, bool active);
  // One chunk of a sheet; `length` is the chunk length written, normally data.size().
  static std::vector<uint8_t> ChunkFrame(int32_t charId, bool attack, int level, int scale, int32_t total,
                                         int32_t offset, const std::vector<uint8_t>& data, int32_t length);
  // The whole sheet in chunks of `chunkSize` bytes, sent in `order` (chunk indexes; empty: in turn).
  static std::vector<std::vector<uint8_t>> SheetFrames(int32_t charId, bool attack, int level, int scale,
                                                       const std::vector<uint8_t>& sheet, size_t chunkSize,
                                                       const std::vector<size_t>& order = {});

  // The sheet file of a kind, level and scale.
  void SetSheet(bool attack, int level, int scale, std::vector<uint8_t> bytes);
  // Takes every sheet file of `dir` named idle_LEVEL_xSCALE.png or attack_LEVEL_xSCALE.png; how many.
  int LoadSheets(const std::string& dir);
  void SetChunkSize(size_t size) { chunkSize_ = size; }
  void SetCharacterIds(std::function<std::optional<int32_t>(int connection)> ids) { ids_ = std::move(ids); }
  // The state a connection starts with. A fused one is sent unasked, with the zone state, in
  // answer to the connection's first frame after the character's selection (-122).
  void SetStart(const State& state) { start_ = state; }

  std::vector<std::vector<uint8_t>> Answer(const ClientFrame& frame);

 private:
  // Under the lock.
  std::vector<std::vector<uint8_t>> Greeting(const ClientFrame& frame);

  std::mutex mutex_;
  std::map<std::tuple<bool, int, int>, std::vector<uint8_t>> sheets_;
  std::map<int, State> states_;
  std::set<int> greeted_;
  State start_;
  size_t chunkSize_ = 4096;
  std::function<std::optional<int32_t>(int connection)> ids_;
};

}  // namespace Nuvero::Tools
