/*
 * Turns a scripted ranking event into one ready frame, with the rows and the layout both taken
 * from RankingDesk, so scripted and requested rankings share one format.
 */
#include "testserver/RankingBoard.h"

#include <stdexcept>

#include "testserver/RankingDesk.h"

namespace Nuvero::Tools {

std::optional<std::vector<uint8_t>> RankingBoard::EventFrame(const std::string& event,
                                                             std::istringstream& words) {
  if (event == "villageranking")
    return RankingDesk::PlayerFrame(RankingDesk::VillageRanking, RankingDesk::VillageRows());
  if (event != "playerranking") return std::nullopt;
  std::string state;
  // With no further word the race counts as open and the village rows are sent.
  if (!(words >> state))
    return RankingDesk::PlayerFrame(RankingDesk::PlayerRanking, RankingDesk::VillageRows());
  if (state != "closed") throw std::invalid_argument("playerranking: expected closed, got " + state);
  return RankingDesk::PlayerFrame(RankingDesk::PlayerRanking, {}, false);
}

}  // namespace Nuvero::Tools
