// The test server's gear splits: previews with the kit's parts, the piece given back at level 0,
// the tanto's own answer commands; the village elder's split entry hands out the kits and opens
// the windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DataWriter.h"
#include "support/ClientRequests.h"
#include "testserver/MapScript.h"
#include "testserver/SplitDesk.h"

namespace Nuvero::Game::Testing::SplitDeskTestFile {
namespace {

using Tools::SplitDesk;
using Bytes = std::vector<uint8_t>;

// The elder's menu entry of the split kits: sub-option 0 the pet, 1 the wings, then the others.
constexpr int32_t SplitKitEntry = 34;

// Writes one part record. Only the id and the cell vary between parts, and the order and width of
// the writes are the expected layout, since the results are compared byte for byte.
void WritePart(DataWriter& w, int16_t id, int16_t cell) {
  w.WriteShort(id);
  w.WriteBoolean(false);
  w.WriteLong(-1);
  w.WriteByte(0);
  w.WriteByte(0);
  w.WriteUTF(u"");
  w.WriteShort(cell);
}

// Drops the command byte and the two-byte length, so the frame must hold at least three bytes.
Bytes Body(const std::vector<uint8_t>& frame) {
  return Bytes(frame.begin() + 3, frame.end());
}

TEST(SplitDeskTest, PreviewsListTheKitsPartsAndSplitsGiveThePieceBack) {
  const SplitDesk desk;
  DataWriter pets;
  pets.WriteByte(3);
  for (int16_t id : {946, 947, 948}) WritePart(pets, id, 0);
  DataWriter wings;
  wings.WriteByte(3);
  for (int16_t id : {940, 941, 942}) WritePart(wings, id, 0);
  // A split's body names cell 35 twice: once ahead of the record and once as the record's own
  // cell.
  DataWriter pet;
  pet.WriteByte(0);
  pet.WriteShort(35);
  WritePart(pet, 946, 35);
  struct Case {
    int8_t request;
    Bytes payload;
    int8_t answer;
    Bytes body;
  };
  // The answer's command isn't always the request's: -57 and -62 come back under their own number,
  // while the other previews share -52 and the other splits share -51.
  const Case cases[] = {
      {-61, {0, 0, 35}, -52, pets.ToByteArray()}, {-67, {0, 0, 36}, -52, wings.ToByteArray()},
      {-57, {0, 0, 35}, -57, pets.ToByteArray()}, {-71, {0, 0, 9}, -52, pets.ToByteArray()},
      {-60, {0, 0, 35}, -51, pet.ToByteArray()},  {-62, {0, 0, 35}, -62, pet.ToByteArray()},
      {-42, {0, 0, 35}, -51, pet.ToByteArray()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.request));
    const auto answers = desk.Answer(Tests::ClientRequest(c.request, c.payload));
    ASSERT_EQ(answers.size(), 1u);
    // Frame bytes are unsigned: -52 is held as 204, so without the cast the comparison would fail.
    EXPECT_EQ(static_cast<int8_t>(answers[0][0]), c.answer);
    EXPECT_EQ(Body(answers[0]), c.body);
  }
  // A payload one byte short gets no answer, nor does a command the desk doesn't handle, even with
  // a full payload.
  EXPECT_TRUE(desk.Answer(Tests::ClientRequest(-60, {0, 0})).empty());
  EXPECT_TRUE(desk.Answer(Tests::ClientRequest(-50, {0, 0, 35})).empty());
}

TEST(SplitDeskTest, TheVillageEldersSplitEntryHandsOutTheKitsAndOpensTheWindows) {
  const auto village =
      Tools::MapScript::Load(std::string(NUVERO_SOURCE_DIR) + "/tools/testserver/maps/village.txt");
  // Indexed by sub-option, 0 to 8, with each one's frames kept in script order.
  std::vector<std::vector<Bytes>> subs(9);
  for (const auto& pick : village.menuPicks) {
    if (pick.npcIndex != 0 || pick.option != SplitKitEntry || pick.frame.empty()) continue;
    ASSERT_TRUE(pick.subOption.has_value());
    const auto sub = static_cast<size_t>(*pick.subOption);
    ASSERT_LT(sub, subs.size());
    subs[sub].push_back(pick.frame);
  }
  ASSERT_EQ(subs[0].size(), 2u);
  EXPECT_EQ(subs[0][0][0], 120) << "the bag's items";
  EXPECT_EQ(subs[0][1], (Bytes{122, 0, 1, 0xC4}));
  ASSERT_EQ(subs[1].size(), 2u);
  EXPECT_EQ(subs[1][1], (Bytes{122, 0, 1, 0xBC}));
  // Sub-options 2 to 8 each send a single window frame and no items: i = 0 checks sub-option 2
  // against 0xBF, i = 6 checks sub-option 8 against 123.
  const uint8_t opened[] = {0xBF, 0xC2, 0xC6, 95, 121, 122, 123};
  for (size_t i = 0; i < 7; ++i) EXPECT_EQ(subs[i + 2], (std::vector<Bytes>{{122, 0, 1, opened[i]}})) << i;
  EXPECT_EQ(village.npcs.at(0).OptionLabel(SplitKitEntry), u"Tách trang bị");
}

}  // namespace
}  // namespace Nuvero::Game::Testing::SplitDeskTestFile
