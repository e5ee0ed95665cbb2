// The test server's gear combining and Hokage upgrades: the combined piece comes back at the main
// material's cell with the others emptied, the upgraded piece loses the Hokage marker and gains
// the Byakugan one, and a request cut short gets no answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DataWriter.h"
#include "support/ClientRequests.h"
#include "testserver/CombineDesk.h"
#include "testserver/MapScript.h"

namespace Nuvero::Game::Testing::CombineDeskTestFile {
namespace {

using Tools::CombineDesk;
using Bytes = std::vector<uint8_t>;

// A worn piece's record: template, locked, no expiry, element 0, level, options, index.
void WritePiece(DataWriter& w, int16_t templ, int8_t level, const std::u16string& options, int16_t index) {
  w.WriteShort(templ);
  w.WriteBoolean(true);
  w.WriteLong(-1);
  w.WriteByte(0);
  w.WriteByte(level);
  w.WriteUTF(options);
  w.WriteShort(index);
}

Bytes Payload(const std::vector<uint8_t>& frame) {
  return frame.size() < 3 ? Bytes{} : Bytes(frame.begin() + 3, frame.end());
}

TEST(CombineDeskTest, CombinesAndUpgradesAreAnsweredWithTheNewPieces) {
  CombineDesk desk;
  // Wings of cells 36 (main) and 35: the main piece at level 1, cell 35 emptied.
  struct Case {
    int8_t command;
    uint8_t answer;
  };
  for (const Case c : {Case{-66, 0xCE}, Case{-53, 0xCB}, Case{-50, 0xCE}}) {
    SCOPED_TRACE(static_cast<int>(c.command));
    const auto answer = desk.Answer(Tests::ClientRequest(c.command, {2, 0, 0, 36, 0, 0, 35}));
    ASSERT_EQ(answer.size(), 1u);
    ASSERT_FALSE(answer[0].empty());
    EXPECT_EQ(answer[0][0], c.answer);
    DataWriter expected;
    expected.WriteByte(2);
    expected.WriteByte(0);
    WritePiece(expected, CombineDesk::FirstWings + 1, 1, u"2,6", 36);
    expected.WriteByte(0);
    expected.WriteShort(35);
    EXPECT_EQ(Payload(answer[0]), expected.ToByteArray());
  }
  // The Hokage piece of cell 38 with gems of cells 39 and 40.
  const auto upgraded = desk.Answer(Tests::ClientRequest(-35, {0, 0, 38, 2, 0, 39, 0, 40}));
  ASSERT_EQ(upgraded.size(), 1u);
  DataWriter expected;
  WritePiece(expected, CombineDesk::ByakuganPants, 0, u"2,10;3,8;4,7;163,0,-1", 38);
  expected.WriteByte(0);
  expected.WriteByte(2);
  expected.WriteShort(39);
  expected.WriteShort(40);
  EXPECT_EQ(Payload(upgraded[0]), expected.ToByteArray());

  for (const Bytes& cut : {Bytes{}, Bytes{0}, Bytes{2, 0, 0, 36, 0, 0}})
    EXPECT_TRUE(desk.Answer(Tests::ClientRequest(-66, cut)).empty()) << cut.size();
  for (const Bytes& cut : {Bytes{0, 0, 38}, Bytes{0, 0, 38, 2, 0, 39}})
    EXPECT_TRUE(desk.Answer(Tests::ClientRequest(-35, cut)).empty()) << cut.size();
  EXPECT_TRUE(desk.Answer(Tests::ClientRequest(-36, {1, 0, 0, 35})).empty());
}

TEST(CombineDeskTest, EyeAndTierUpgradesAreAnsweredWithTheUpgradedShirt) {
  CombineDesk desk;
  // The kit shirt of cell 42 with the gems of cell 43.
  struct Case {
    int8_t command;
    Bytes request;
    std::u16string options;
  };
  const Case cases[] = {
      {-35, {0, 0, 42, 1, 0, 43}, u"2,10;3,8;4,7;159,0,-1"},
      {-123, {0xEF, 0, 0, 42, 1, 0, 43}, u"2,10;3,8;4,7;361,0,-1"},
      {-123, {0x8B, 0, 0, 42, 1, 0, 43}, u"2,10;3,8;4,7;379,0,-1"},
      {-123, {0x8A, 0, 0, 42, 1, 0, 43}, u"2,10;3,8;4,7;380,0,-1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.request[0]));
    const auto answer = desk.Answer(Tests::ClientRequest(c.command, c.request));
    ASSERT_EQ(answer.size(), 1u);
    ASSERT_FALSE(answer[0].empty());
    EXPECT_EQ(answer[0][0], 0xDD);
    DataWriter expected;
    WritePiece(expected, CombineDesk::SharinganShirt, 0, c.options, 42);
    expected.WriteByte(0);
    expected.WriteByte(1);
    expected.WriteShort(43);
    EXPECT_EQ(Payload(answer[0]), expected.ToByteArray());
  }
  // Cut short, or another sub-command: no answer.
  for (const Bytes& other :
       {Bytes{0xEF, 0, 0, 42, 2, 0, 43}, Bytes{0xEF, 0, 0}, Bytes{0x10, 0, 0, 42, 1, 0, 43}})
    EXPECT_TRUE(desk.Answer(Tests::ClientRequest(-123, other)).empty()) << other.size();
}

TEST(CombineDeskTest, TheVillageEldersCombineEntryOpensEveryWindow) {
  // The elder's entry of the combine and upgrade windows.
  constexpr int8_t CombineEntry = 24;
  const auto village =
      Tools::MapScript::Load(std::string(NUVERO_SOURCE_DIR) + "/tools/testserver/maps/village.txt");
  std::vector<int8_t> opened;
  size_t kitFrames = 0;
  for (const auto& pick : village.menuPicks) {
    if (pick.npcIndex != 0 || pick.option != CombineEntry || pick.frame.size() < 4) continue;
    if (pick.frame[0] == 122) {
      opened.push_back(static_cast<int8_t>(pick.frame[3]));
    } else {
      ++kitFrames;
    }
  }
  EXPECT_EQ(opened, (std::vector<int8_t>{-66, -63, -55, -54, -53, 94, -72, 119, 120, 66, 64, 65, 100}));
  EXPECT_EQ(kitFrames, 7u);
  EXPECT_NE(village.npcs.at(0).menu.find(u";Ghép trang bị,Ghép Cánh,"), std::u16string::npos);
}

}  // namespace
}  // namespace Nuvero::Game::Testing::CombineDeskTestFile
