#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "testserver/ClientFrameSplitter.h"

namespace Nuvero::Tools {

// The competition's match list, the clans' territories and the lucky draw, each written byte by
// byte from its layout (big-endian, texts as the protocol's strings):
//   -32           int seconds left, UTF competition, sbyte n, n x (UTF player 1, UTF player 2,
//                 sbyte result: 1 player 1 won, 2 player 1 lost, else not decided)
//   -123 [-37]    sbyte n, n x (UTF clan, short map id)
//   122 [74]      short n, n item records (ServerRecords::BagItem)
//   -123 [-85]    short template id of the prize won, int its amount
// Script events (numbers decimal):
//   matchlist SECONDS NAME     the sample pairings of the competition NAME (UTF-8, "_" for a blank)
//   territories                the sample clans' territories
//   luckydraw                  the sample prizes
// None when `event` is none of them; throws std::invalid_argument for a malformed one.
// The desk answers each draw (-123 [-85]) with the next sample prize won after `delayMillis`.
class CompetitionDesk {
 public:
  struct Match {
    std::u16string player1;
    std::u16string player2;
    int8_t result = 0;
  };
  struct Territory {
    std::u16string clan;
    int16_t mapId = 0;
  };
  struct Prize {
    int16_t templateId = 0;
    bool worn = false;
    int32_t amount = 1;
  };

  static constexpr int8_t MatchListCommand = -32;
  static constexpr int8_t GeneralCommand = -123;
  static constexpr int8_t TerritoriesSub = -37;
  static constexpr int8_t DrawSub = -85;
  static constexpr int8_t OpenFuncCommand = 122;
  static constexpr int8_t LuckyDrawFunction = 74;

  static std::vector<Match> SampleMatches();
  static std::vector<Territory> SampleTerritories();
  // Seven prizes: the potion in stacks of 1, 5, 10 and 20 and the wooden sword, twice.
  static std::vector<Prize> SamplePrizes();

  static std::vector<uint8_t> MatchListFrame(int32_t seconds, const std::u16string& name,
                                             const std::vector<Match>& matches);
  static std::vector<uint8_t> TerritoriesFrame(const std::vector<Territory>& territories);
  static std::vector<uint8_t> LuckyDrawFrame(const std::vector<Prize>& prizes);
  static std::vector<uint8_t> DrawResultFrame(int16_t templateId, int32_t amount);

  static std::optional<std::vector<uint8_t>> EventFrame(const std::string& event, std::istringstream& words);

  explicit CompetitionDesk(int64_t delayMillis) : delayMillis_(delayMillis) {}
  // Takes note of a draw; answers nothing at once.
  std::vector<std::vector<uint8_t>> Answer(const ClientFrame& frame, int64_t nowMillis);
  // The results due at `nowMillis`, each to the connection that drew.
  struct DueFrame {
    int connection = -1;
    std::vector<uint8_t> frame;
  };
  std::vector<DueFrame> DueFrames(int64_t nowMillis);

 private:
  struct Pending {
    int connection = -1;
    int64_t dueAt = 0;
  };
  std::mutex mutex_;
  int64_t delayMillis_ = 0;
  std::vector<Pending> pending_;
  size_t draws_ = 0;
};

}  // namespace Nuvero::Tools
