// The test server's blacksmith: an enhancement gives the piece a level and uses its stones up,
// a combining gives the next stone; a request cut short gets no answer. The village elder hands
// out the auto-play supplies and the blacksmith's kit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ClientRequests.h"
#include "testserver/ForgeDesk.h"
#include "testserver/MapScript.h"

namespace Nuvero::Game::Testing::ForgeDeskTestFile {
namespace {

using Tools::ForgeDesk;
using Bytes = std::vector<uint8_t>;

TEST(ForgeDeskTest, AnEnhancementRaisesThePieceAndUsesItsStonesUp) {
  ForgeDesk desk;
  // The kit's sword at 35, two units of the two-stone stack at 37, the talisman at 38.
  const auto answer = desk.Answer(Tests::ClientRequest(107, {0, 0, 35, 0, 38, 2, 0, 37, 0, 37}));
  ASSERT_EQ(answer.size(), 1u);
  const Bytes expected = {
      0x6B, 0x00, 0x2A, 1,    0,    0,    0,    0,    0,    0,    0x0F, 0x42, 0x40,  // silver 1,000,000
      0,    0,    0,    0,    0,    0x0F, 0x2E, 0xB8,                                // locked silver 995,000
      1,    0,    37,  // the stone stack used up
      0,    38,        // the talisman used up
      0,    0,    1,    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0,    2,
      0,    0,    0,    0,    35,  // +2 (the empty option text takes three bytes)
      0};
  EXPECT_EQ(answer[0], expected);
  for (const Bytes& cut : {Bytes{}, Bytes{0, 0, 35, 0}, Bytes{0, 0, 35, 0, 38, 2, 0, 37}})
    EXPECT_TRUE(desk.Answer(Tests::ClientRequest(107, cut)).empty()) << cut.size();
}

TEST(ForgeDeskTest, ACombiningGivesTheNextStoneAndACutRequestGetsNoAnswer) {
  ForgeDesk desk;
  // Nine level-3 stones at 39: two level-4 stones in that cell, locked.
  const auto answer = desk.Answer(Tests::ClientRequest(108, {1, 1, 0, 39}));
  ASSERT_EQ(answer.size(), 1u);
  const Bytes expected = {0x6C, 0x00, 0x24, 0,    0,    0,    0,    0, 0x0F, 0x42, 0x40, 0, 0,
                          0,    0,    0,    0x0F, 0x41, 0x14, 1,    0, 39,   0,    3,    1, 0xFF,
                          0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0,    0,    2,    0, 39};
  EXPECT_EQ(answer[0], expected);
  for (const Bytes& cut : {Bytes{}, Bytes{1}, Bytes{1, 2, 0, 3, 0}, Bytes{1, 0}, Bytes{1, 0xFF, 0, 3}})
    EXPECT_TRUE(desk.Answer(Tests::ClientRequest(108, cut)).empty()) << cut.size();
  EXPECT_TRUE(desk.Answer(Tests::ClientRequest(109, {1, 1, 0, 3})).empty());
}

TEST(ForgeDeskTest, TheVillageElderHandsOutTheSuppliesAndTheKit) {
  const auto village =
      Tools::MapScript::Load(std::string(NUVERO_SOURCE_DIR) + "/tools/testserver/maps/village.txt");
  std::vector<int8_t> supplies;
  constexpr int8_t ForgeOption = 27;
  std::vector<std::vector<int8_t>> kit(2);
  for (const auto& pick : village.menuPicks) {
    if (pick.npcIndex != 0 || pick.frame.empty()) continue;
    const auto cmd = static_cast<int8_t>(pick.frame[0]);
    if (pick.option == 12) supplies.push_back(cmd);
    if (pick.option == ForgeOption && pick.subOption && *pick.subOption >= 0 && *pick.subOption < 2)
      kit[static_cast<size_t>(*pick.subOption)].push_back(cmd);
  }
  // The bag's items, locked silver, hit points, then five ground items Hinata drops.
  EXPECT_EQ(supplies, (std::vector<int8_t>{120, 91, 66, 111, 111, 111, 111, 111}));
  EXPECT_NE(village.npcs.at(0).menu.find(u";Đồ tự động;"), std::u16string::npos);
  // The kit, then the enhancement window (function 82) or the stone combine window (81).
  EXPECT_EQ(kit, (std::vector<std::vector<int8_t>>{{120, 122}, {120, 122}}));
  EXPECT_NE(village.npcs.at(0).menu.rfind(u";Lò rèn,Cường hóa,Ghép đá"), std::u16string::npos);
}

}  // namespace
}  // namespace Nuvero::Game::Testing::ForgeDeskTestFile
