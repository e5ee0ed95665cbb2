#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "data/EventInfo.h"

namespace Nuvero::Game {

class Message;

// One row of a player ranking as the server writes it (big-endian, strings as charset strings):
//   sbyte rank, UTF name, short level, long main value, sbyte second value, UTF clan name
// The second value is the class index in the player rankings and the village (6 or 7) in the
// village battlefield ranking.
class PlayerRankingRow {
 public:
  // The least bytes a row takes: one-character strings.
  static constexpr int32_t MinBytes = 1 + 2 + 2 + 8 + 1 + 2;
  static RankingEntry Read(Message& msg, int32_t position);
};

// One row of a clan ranking: UTF leader name, int level, int level percent, int member count,
// int member limit, UTF clan name. It carries no rank: the rank is its position + 1.
class ClanRankingRow {
 public:
  static constexpr int32_t MinBytes = 2 + 4 + 4 + 4 + 4 + 2;
  static RankingEntry Read(Message& msg, int32_t position);
};

// The rows of a ranking message: an unsigned byte count, then that many rows, read into a fresh
// array in message order. A count the bytes left cannot hold drops the message (logged; none is
// returned). A message that ends inside its rows gives the cut row, and any row after it, zero
// and empty fields, with one log line.
class RankingRows {
 public:
  using RowReader = RankingEntry (*)(Message& msg, int32_t position);
  static std::optional<std::vector<RankingEntry>> Read(Message& msg, RowReader read, int32_t minRowBytes,
                                                       const char* what);
  template <typename Row>
  static std::optional<std::vector<RankingEntry>> Read(Message& msg, const char* what) {
    return Read(msg, &Row::Read, Row::MinBytes, what);
  }
};

}  // namespace Nuvero::Game
