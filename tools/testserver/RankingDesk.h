#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "testserver/ClientFrameSplitter.h"

namespace Nuvero::Tools {

// The rankings of the sample world's battlefield maps. Each answer is written from its layout
// (big-endian, strings as charset strings):
//   -22 and -53: bool race open, ubyte n, n x (sbyte rank, UTF name, short level, long value,
//                sbyte second value, UTF clan)
//   -30:         bool race open, ubyte n, n x (UTF leader, int level, int level percent,
//                int members, int member limit, UTF clan)
// It answers
//   -53 [sbyte tab, sbyte village]   the village battlefield ranking (second value: the village)
//   -22 [sbyte table, sbyte filter]  on the clan battlefield (map type 18) the clan ranking -30;
//                                    on a map of type 10 or 16 the feats (second value: the
//                                    class); elsewhere the village battlefield rows as -22
class RankingDesk {
 public:
  static constexpr int8_t PlayerRanking = -22;
  static constexpr int8_t ClanRanking = -30;
  static constexpr int8_t VillageRanking = -53;

  struct PlayerRow {
    int8_t rank = 0;
    std::u16string name;
    int16_t level = 0;
    int64_t value = 0;
    int8_t second = 0;
    std::u16string clan;
  };
  struct ClanRow {
    std::u16string leader;
    int32_t level = 0;
    int32_t percent = 0;
    int32_t members = 0;
    int32_t limit = 0;
    std::u16string clan;
  };

  // The map a connection's player is on (none before the first).
  using MapOf = std::function<std::optional<int16_t>(int connection)>;
  explicit RankingDesk(MapOf mapOf);

  // Five players, of villages 7, 6, 7, 6 and 7.
  static std::vector<PlayerRow> VillageRows();
  // Four players of classes 0, 1, 0 and one outside the class table.
  static std::vector<PlayerRow> FeatsRows();
  static std::vector<ClanRow> ClanRows();
  // `raceOpen` false: the flag that the ranking asked for is not open.
  static std::vector<uint8_t> PlayerFrame(int8_t command, const std::vector<PlayerRow>& rows,
                                          bool raceOpen = true);
  static std::vector<uint8_t> ClanFrame(const std::vector<ClanRow>& rows);

  std::vector<std::vector<uint8_t>> Answer(const ClientFrame& frame) const;

 private:
  MapOf mapOf_;
};

}  // namespace Nuvero::Tools
