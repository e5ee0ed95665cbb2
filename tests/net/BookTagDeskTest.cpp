// The test server's secret book forge and explosive tag upgrade: the answers' bytes, requests
// cut short, and the village elder's entry that hands out the kits and opens the three windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DataWriter.h"
#include "support/ClientRequests.h"
#include "testserver/BookTagDesk.h"
#include "testserver/MapScript.h"

namespace Nuvero::Game::Testing::BookTagDeskTestFile {
namespace {

using Tools::BookTagDesk;
using Bytes = std::vector<uint8_t>;

// The elder's menu entry of the forge, tag and pill kits.
constexpr int32_t ForgeKitEntry = 36;

// Writes one item record in the order the answer carries it: id, a false flag, an eight-byte -1,
// two zero bytes, options, cell. The tests compare whole payloads, so a field of another width or
// place here fails them all.
void WriteWorn(DataWriter& w, int16_t id, const std::u16string& options, int16_t cell) {
  w.WriteShort(id);
  w.WriteBoolean(false);
  w.WriteLong(-1);
  w.WriteByte(0);
  w.WriteByte(0);
  w.WriteUTF(options);
  w.WriteShort(cell);
}

// Drops the three header bytes, command and two-byte length, so the frame must hold at least
// three.
Bytes Body(const std::vector<uint8_t>& frame) {
  return Bytes(frame.begin() + 3, frame.end());
}

TEST(BookTagDeskTest, TheForgeUsesTheBooksUpAndGivesTheForgedBook) {
  BookTagDesk desk;
  // The request is a count of 2, then a zero byte and a two-byte cell for each book: 0, 0, 36
  // means cell 36.
  const auto answer = desk.Answer(Tests::ClientRequest(-96, {2, 0, 0, 36, 0, 0, 37}));
  ASSERT_EQ(answer.size(), 1u);
  EXPECT_EQ(static_cast<int8_t>(answer[0][0]), -96);
  DataWriter w;
  w.WriteByte(2);
  // Both used cells are listed before the new book, which then takes the first of them, 36.
  for (const int16_t cell : {36, 37}) {
    w.WriteByte(0);
    w.WriteShort(cell);
  }
  WriteWorn(w, BookTagDesk::ForgedBook, u"128,500,1500;2,3,3;143,15,15", 36);
  w.WriteByte(0);
  EXPECT_EQ(Body(answer[0]), w.ToByteArray());
  // No bytes at all, a count of zero, and two announced books whose second cell lacks its last
  // byte.
  for (const Bytes& cut : {Bytes{}, Bytes{0}, Bytes{2, 0, 0, 36, 0, 0}})
    EXPECT_TRUE(desk.Answer(Tests::ClientRequest(-96, cut)).empty()) << cut.size();
}

TEST(BookTagDeskTest, EachUpgradeRaisesTheChosenStatUpToItsMaximum) {
  BookTagDesk desk;
  // Stat 1 (3 of 10), the tag in cell 38, crystals of cells 39 and 40.
  const Bytes request{1, 0, 0, 38, 2, 0, 39, 0, 40};
  const auto answer = desk.Answer(Tests::ClientRequest(106, request));
  ASSERT_EQ(answer.size(), 1u);
  DataWriter w;
  WriteWorn(w, BookTagDesk::ExplosiveTag, u"0,5,10;1,4,10", 38);
  w.WriteByte(0);
  w.WriteByte(2);
  w.WriteShort(39);
  w.WriteShort(40);
  EXPECT_EQ(Body(answer[0]), w.ToByteArray());
  // The desk keeps the tag between requests: 4 after the first upgrade, and ten more would make 14
  // if the maximum of 10 did not hold.
  for (int i = 0; i < 10; ++i) desk.Answer(Tests::ClientRequest(106, request));
  const auto capped = desk.Answer(Tests::ClientRequest(106, {1, 0, 0, 38, 0}));
  ASSERT_EQ(capped.size(), 1u);
  DataWriter top;
  WriteWorn(top, BookTagDesk::ExplosiveTag, u"0,5,10;1,10,10", 38);
  top.WriteByte(0);
  top.WriteByte(0);
  EXPECT_EQ(Body(capped[0]), top.ToByteArray());
  // A missing crystal count, a second crystal cell that never comes, and stat 2, where the tag has
  // just stats 0 and 1.
  for (const Bytes& cut : {Bytes{1, 0, 0, 38}, Bytes{1, 0, 0, 38, 2, 0, 39}, Bytes{2, 0, 0, 38, 0}})
    EXPECT_TRUE(desk.Answer(Tests::ClientRequest(106, cut)).empty()) << cut.size();
}

TEST(BookTagDeskTest, TheEldersEntryHandsOutEachKitAndOpensItsWindow) {
  const auto village =
      Tools::MapScript::Load(std::string(NUVERO_SOURCE_DIR) + "/tools/testserver/maps/village.txt");
  EXPECT_EQ(village.npcs.at(0).OptionLabel(ForgeKitEntry), u"Luyện và nâng cấp");
  const uint8_t functions[] = {76, 83, 96};
  for (int8_t sub = 0; sub < 3; ++sub) {
    SCOPED_TRACE(sub);
    std::vector<Bytes> frames;
    // Frames are gathered in script order, so the checks below also prove that the kit comes
    // before the window.
    for (const auto& pick : village.menuPicks) {
      if (pick.npcIndex == 0 && pick.option == ForgeKitEntry && pick.subOption == sub)
        frames.push_back(pick.frame);
    }
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0][0], 120) << "the bag's items";
    EXPECT_EQ(frames[1], (Bytes{122, 0, 1, functions[sub]}));
  }
}

}  // namespace
}  // namespace Nuvero::Game::Testing::BookTagDeskTestFile
