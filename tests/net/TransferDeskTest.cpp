// The test server's enhancement transfer: the two pieces come back with their levels swapped, a
// talisman stack is used up one unit at a time, a request cut short gets no answer; the village
// elder's last option hands out the kit and opens the transfer window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DataWriter.h"
#include "support/ClientRequests.h"
#include "testserver/MapScript.h"
#include "testserver/TransferDesk.h"

namespace Nuvero::Game::Testing::TransferDeskTestFile {
namespace {

using Tools::TransferDesk;
using Bytes = std::vector<uint8_t>;

// A worn piece's record: template, locked, no expiry, element 0, level, no options, index; then
// its container code.
Bytes Piece(int16_t templ, int8_t level, int16_t index, int8_t container) {
  DataWriter w;
  w.WriteShort(templ);
  w.WriteBoolean(true);
  w.WriteLong(-1);
  w.WriteByte(0);
  w.WriteByte(level);
  w.WriteUTF(u"");
  w.WriteShort(index);
  w.WriteByte(container);
  return w.ToByteArray();
}

TEST(TransferDeskTest, TheLevelsSwapAndTheTalismanStackIsUsedUpUnitByUnit) {
  TransferDesk desk;
  // The +5 wooden sword of bag cell 30 onto the iron sword of cell 31, with the plain talismans
  // of cell 32 (three of them).
  const Bytes request{0, 0, 30, 0, 0, 31, 0, 32};
  const Bytes talismanCells[] = {{0xFF, 0xFF}, {0xFF, 0xFF}, {0, 32}};
  for (size_t round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    const auto answer = desk.Answer(Tests::ClientRequest(104, request));
    ASSERT_EQ(answer.size(), 1u);
    ASSERT_GE(answer[0].size(), 3u);
    EXPECT_EQ(answer[0][0], 104);
    // Each transfer swaps the levels again; the stack's last unit empties its cell.
    const bool first = round % 2 == 0;
    Bytes expected = Piece(0, first ? 0 : 5, 30, 0);
    const Bytes target = Piece(160, first ? 5 : 0, 31, 0);
    expected.insert(expected.end(), target.begin(), target.end());
    expected.insert(expected.end(), talismanCells[round].begin(), talismanCells[round].end());
    EXPECT_EQ(Bytes(answer[0].begin() + 3, answer[0].end()), expected);
  }
  for (const Bytes& cut : {Bytes{}, Bytes{0, 0, 30}, Bytes{0, 0, 30, 0, 0, 31, 0}})
    EXPECT_TRUE(desk.Answer(Tests::ClientRequest(104, cut)).empty()) << cut.size();
  EXPECT_TRUE(desk.Answer(Tests::ClientRequest(105, request)).empty());
}

TEST(TransferDeskTest, TheVillageEldersLastOptionHandsOutTheKitAndOpensTheWindow) {
  const auto village =
      Tools::MapScript::Load(std::string(NUVERO_SOURCE_DIR) + "/tools/testserver/maps/village.txt");
  std::vector<Bytes> frames;
  for (const auto& pick : village.menuPicks) {
    if (pick.npcIndex == 0 && pick.option == 20 && !pick.frame.empty()) frames.push_back(pick.frame);
  }
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0][0], 120) << "the bag's items";
  // Five items, the first the +5 wooden sword in cell 30 (unlocked, no container code).
  Bytes sword = Piece(0, 5, 30, 0);
  sword[2] = 0;
  ASSERT_GE(frames[0].size(), 5u + sword.size() - 1);
  EXPECT_EQ(Bytes(frames[0].begin() + 3, frames[0].begin() + 5), (Bytes{0, 5}));
  EXPECT_EQ(Bytes(frames[0].begin() + 5, frames[0].begin() + 5 + static_cast<long>(sword.size()) - 1),
            Bytes(sword.begin(), sword.end() - 1));
  EXPECT_EQ(frames[1][0], 122) << "the open-function message";
  EXPECT_EQ(frames[1][3], 85);
  EXPECT_NE(village.npcs.at(0).menu.rfind(u";Dịch chuyển trang bị"), std::u16string::npos);
}

}  // namespace
}  // namespace Nuvero::Game::Testing::TransferDeskTestFile
