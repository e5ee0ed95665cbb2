// The test server's enchanting and option refining: the enchant answers each result code in turn
// with the main piece and the other materials' cells, the preview and the refine answer the piece,
// a request cut short gets no answer; the village elder's refining entry hands out the kits and
// opens the windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DataWriter.h"
#include "support/ClientRequests.h"
#include "testserver/MapScript.h"
#include "testserver/RefineDesk.h"

namespace Nuvero::Game::Testing::RefineDeskTestFile {
namespace {

using Tools::RefineDesk;
using Bytes = std::vector<uint8_t>;

// The elder's menu entry of the refining kits.
constexpr int32_t RefineKitEntry = 32;

// Request payloads are lists of unsigned bytes, so the desk's sub-commands are cast once here; the
// expected answers write the desk's own constants instead.
constexpr uint8_t Enchant = static_cast<uint8_t>(RefineDesk::EnchantSub);
constexpr uint8_t Preview = static_cast<uint8_t>(RefineDesk::PreviewSub);
constexpr uint8_t Refine = static_cast<uint8_t>(RefineDesk::RefineSub);

// The record of the desk's iron sword.
void WriteSword(DataWriter& w, int8_t level, int16_t index, const std::u16string& options) {
  // The fields must stay in this order, since the answers are compared byte for byte; the record
  // closes with the cell index, after the option text.
  w.WriteShort(RefineDesk::IronSword);
  w.WriteBoolean(true);
  w.WriteLong(-1);
  w.WriteByte(0);
  w.WriteByte(level);
  w.WriteUTF(options);
  w.WriteShort(index);
}

// Drops the command byte and the two length bytes. The frame must hold at least three bytes, so
// the callers assert that an answer came before they use it.
Bytes Body(const std::vector<uint8_t>& frame) {
  return Bytes(frame.begin() + 3, frame.end());
}

TEST(RefineDeskTest, EachEnchantAnswersTheNextResultCode) {
  RefineDesk desk;
  struct Case {
    bool success;
    bool lowered;
    int8_t level;
  };
  // One desk serves all three rounds, because the same request must get a different result each
  // time. The levels fit a piece at 14: 15 on success, 14 on a plain failure, 13 when lowered.
  for (const Case c : {Case{true, false, 15}, Case{false, false, 14}, Case{false, true, 13}}) {
    SCOPED_TRACE(c.level);
    // After the sub-command come the count 2 and two entries of a byte and a two-byte cell: 0 with
    // cell 4, the main piece, and 0 with cell 9, which the answer only names.
    const auto answer = desk.Answer(Tests::ClientRequest(-123, {Enchant, 2, 0, 0, 4, 0, 0, 9}));
    ASSERT_EQ(answer.size(), 1u);
    EXPECT_EQ(static_cast<int8_t>(answer[0][0]), -123);
    DataWriter w;
    w.WriteByte(RefineDesk::EnchantSub);
    w.WriteBoolean(c.success);
    w.WriteBoolean(c.lowered);
    w.WriteByte(2);
    w.WriteByte(0);
    WriteSword(w, c.level, 4, u"159,1");
    w.WriteByte(0);
    w.WriteShort(9);
    EXPECT_EQ(Body(answer[0]), w.ToByteArray());
  }
  // The first request lacks the count, the second announces two entries and brings one, and the
  // third announces none, so it has no main piece.
  for (const Bytes& cut : {Bytes{Enchant}, Bytes{Enchant, 2, 0, 0, 4}, Bytes{Enchant, 0}})
    EXPECT_TRUE(desk.Answer(Tests::ClientRequest(-123, cut)).empty()) << cut.size();
}

TEST(RefineDeskTest, ThePreviewAndTheRefineAnswerThePiece) {
  RefineDesk desk;
  const auto preview = desk.Answer(Tests::ClientRequest(-123, {Preview, 0, 0, 5}));
  ASSERT_EQ(preview.size(), 1u);
  DataWriter p;
  p.WriteByte(RefineDesk::PreviewSub);
  WriteSword(p, 0, 5, u"0,5,50;1,5,50");
  EXPECT_EQ(Body(preview[0]), p.ToByteArray());

  // The piece is at cell 5, and the next two bytes are cell 12, which the answer repeats after the
  // record. The last byte is required too: without it the request below gets no answer.
  const auto refined = desk.Answer(Tests::ClientRequest(-123, {Refine, 0, 0, 5, 0, 12, 1}));
  ASSERT_EQ(refined.size(), 1u);
  DataWriter r;
  r.WriteByte(RefineDesk::RefineSub);
  WriteSword(r, 0, 5, u"0,5;1,15");
  r.WriteByte(0);
  r.WriteShort(12);
  EXPECT_EQ(Body(refined[0]), r.ToByteArray());
  EXPECT_TRUE(desk.Answer(Tests::ClientRequest(-123, {Preview, 0, 0})).empty());
  EXPECT_TRUE(desk.Answer(Tests::ClientRequest(-123, {Refine, 0, 0, 5, 0, 12})).empty());
}

TEST(RefineDeskTest, TheVillageEldersRefiningEntryHandsOutTheKitsAndOpensTheWindows) {
  const auto village =
      Tools::MapScript::Load(std::string(NUVERO_SOURCE_DIR) + "/tools/testserver/maps/village.txt");
  std::vector<Bytes> enchanting;
  std::vector<Bytes> refining;
  for (const auto& pick : village.menuPicks) {
    // An entry without a sub-option has to be skipped here, because the next statement
    // dereferences it.
    if (pick.npcIndex != 0 || pick.option != RefineKitEntry || pick.frame.empty() || !pick.subOption)
      continue;
    (*pick.subOption == 0 ? enchanting : refining).push_back(pick.frame);
  }
  ASSERT_EQ(enchanting.size(), 2u);
  ASSERT_EQ(refining.size(), 2u);
  EXPECT_EQ(enchanting[0][0], 120) << "the bag's items";
  EXPECT_EQ(enchanting[1][0], 122);
  EXPECT_EQ(enchanting[1][3], 127);
  EXPECT_EQ(enchanting[1][4], 0) << "the guide in modified UTF-8";
  // Three header bytes and the two bytes checked above make 5, the text's length takes 2 and the
  // text itself 40: 47 in all.
  EXPECT_EQ(enchanting[1].size(), 5u + 2u + 40u);
  EXPECT_EQ(refining[1], (Bytes{122, 0, 1, 99}));
  EXPECT_NE(village.npcs.at(0).menu.rfind(u";Tinh luyện,Làm phép,Tinh luyện dòng"), std::u16string::npos);
}

}  // namespace
}  // namespace Nuvero::Game::Testing::RefineDeskTestFile
