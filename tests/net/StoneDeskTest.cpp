// The test server's stone combining: a request's stones are taken from the bag, with a screen
// message; a request cut short gets no answer. The village elder's last option hands out the
// auto-play supplies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ClientRequests.h"
#include "testserver/MapScript.h"
#include "testserver/StoneDesk.h"

namespace Nuvero::Game::Testing {
namespace {

using Tools::StoneDesk;
using Bytes = std::vector<uint8_t>;

TEST(StoneDeskTest, ACombiningTakesItsStonesAndACutRequestGetsNoAnswer) {
  const auto answer = StoneDesk::Answer(Tests::ClientRequest(108, {1, 2, 0, 3, 0, 5}));
  ASSERT_EQ(answer.size(), 2u);
  EXPECT_EQ(answer[0], (Bytes{0x0A, 0x00, 0x05, 0x02, 0x00, 0x03, 0x00, 0x05}));
  EXPECT_EQ(answer[1][0], 0x96) << "a screen message";
  for (const Bytes& cut : {Bytes{}, Bytes{1}, Bytes{1, 2, 0, 3, 0}, Bytes{1, 0}, Bytes{1, 0xFF, 0, 3}})
    EXPECT_TRUE(StoneDesk::Answer(Tests::ClientRequest(108, cut)).empty()) << cut.size();
  EXPECT_TRUE(StoneDesk::Answer(Tests::ClientRequest(109, {1, 1, 0, 3})).empty());
}

TEST(StoneDeskTest, TheVillageEldersLastOptionHandsOutTheSupplies) {
  const auto village =
      Tools::MapScript::Load(std::string(NUVERO_SOURCE_DIR) + "/tools/testserver/maps/village.txt");
  std::vector<int8_t> commands;
  for (const auto& pick : village.menuPicks) {
    if (pick.npcIndex == 0 && pick.option == 12 && !pick.frame.empty())
      commands.push_back(static_cast<int8_t>(pick.frame[0]));
  }
  // The bag's items, locked silver, hit points, then five ground items Hinata drops.
  EXPECT_EQ(commands, (std::vector<int8_t>{120, 91, 66, 111, 111, 111, 111, 111}));
  EXPECT_NE(village.npcs.at(0).menu.rfind(u";Đồ tự động"), std::u16string::npos);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
