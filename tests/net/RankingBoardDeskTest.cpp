// The test server's rankings sent by a map script: the village battlefield ranking, the player
// ranking open or closed, and the village elder's entry that sends the village battlefield
// ranking and the village contest's match list.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "testserver/CompetitionDesk.h"
#include "testserver/MapScript.h"
#include "testserver/RankingBoard.h"
#include "testserver/RankingDesk.h"

namespace Nuvero::Game::Testing::RankingBoardDeskTestFile {
namespace {

using Tools::RankingBoard;
using Tools::RankingDesk;
using Bytes = std::vector<uint8_t>;

// The elder's "Bảng xếp hạng".
constexpr int8_t RankingsEntry = 37;

std::optional<Bytes> Event(const std::string& line) {
  std::istringstream words(line);
  std::string event;
  words >> event;
  return RankingBoard::EventFrame(event, words);
}

TEST(RankingBoardDeskTest, TheScriptEventsWriteTheRankingsFromTheirLayout) {
  EXPECT_EQ(Event("villageranking"), RankingDesk::PlayerFrame(-53, RankingDesk::VillageRows()));
  EXPECT_EQ(Event("playerranking"), RankingDesk::PlayerFrame(-22, RankingDesk::VillageRows()));
  // -22, the length 2, the race not open, no rows.
  EXPECT_EQ(Event("playerranking closed"), (Bytes{0xEA, 0, 2, 0, 0}));
  EXPECT_EQ(Event("matchlist 1"), std::nullopt);
  EXPECT_THROW(Event("playerranking shut"), std::invalid_argument);
}

TEST(RankingBoardDeskTest, TheVillageEldersEntrySendsTheVillageRankingAndTheMatchList) {
  const auto village =
      Tools::MapScript::Load(std::string(NUVERO_SOURCE_DIR) + "/tools/testserver/maps/village.txt");
  std::vector<std::pair<int8_t, Bytes>> frames;
  for (const auto& pick : village.menuPicks) {
    if (pick.npcIndex == 0 && pick.option == RankingsEntry)
      frames.emplace_back(pick.subOption.value_or(-1), pick.frame);
  }
  using Tools::CompetitionDesk;
  const decltype(frames) expected{
      {0, RankingDesk::PlayerFrame(-53, RankingDesk::VillageRows())},
      {1, CompetitionDesk::MatchListFrame(75, u"Thi đấu làng", CompetitionDesk::SampleMatches())}};
  EXPECT_EQ(frames, expected);
  EXPECT_EQ(village.npcs.at(0).OptionLabel(RankingsEntry), u"Bảng xếp hạng");
}

}  // namespace
}  // namespace Nuvero::Game::Testing::RankingBoardDeskTestFile
