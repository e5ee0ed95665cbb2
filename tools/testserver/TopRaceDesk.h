#pragma once

#include <cstdint>
#include <vector>

#include "testserver/ClientFrameSplitter.h"

namespace Nuvero::Tools {

// The reward events of the top race window and the event ranking, written from their layouts
// (big-endian, strings as charset strings). An event record is
//   UTF title, UTF description (paragraphs split by the two characters "\n"), long start,
//   long end (Unix ms, -1 none), sbyte m, m x (UTF tier label, item record)
// The events' times are fixed: the level race runs from 2026 to 2030, the top-up race starts in 2030
// and the wealth race ended in 2026. It answers
//   -123 [-57]            the reward event list: -123 [-57, sbyte n, n event records]
//   -123 [-55]            the current event's information: -123 [-55, event record]
//   -22 [4, sbyte filter]  the clan table: the clan ranking -30 (after the rankings desk's rows)
//   -54 [sbyte tab, 0]    with answersEventRanking set, the event ranking -54 (bool, ubyte n,
//                         n player rows); off by default, since every ranking opens a window
//                         that asks again.
class TopRaceDesk {
 public:
  static constexpr int8_t General = -123;
  static constexpr int8_t RewardEventsSub = -57;
  static constexpr int8_t EventInfoSub = -55;
  static constexpr int8_t EventRanking = -54;
  static constexpr uint8_t ClanTable = 4;

  // The event ranking frame the desk sends.
  static std::vector<uint8_t> EventRankingFrame();
  static std::vector<uint8_t> RewardEventsFrame();
  static std::vector<uint8_t> EventInfoFrame();

  std::vector<std::vector<uint8_t>> Answer(const ClientFrame& frame) const;

  bool answersEventRanking = false;
};

}  // namespace Nuvero::Tools
