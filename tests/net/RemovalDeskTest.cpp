// The test server's gem and enhancement removals: the sword comes back without the chosen gems
// or at +0, a request cut short gets no answer; the village elder's removal entry hands out each
// kit and opens its window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DataWriter.h"
#include "support/ClientRequests.h"
#include "testserver/MapScript.h"
#include "testserver/RemovalDesk.h"

namespace Nuvero::Game::Testing::RemovalDeskTestFile {
namespace {

using Tools::RemovalDesk;
using Bytes = std::vector<uint8_t>;

// The elder's menu entry of the removal kits: sub-option 0 the gems, 1 the enhancement.
constexpr int32_t RemovalKitEntry = 31;

// The answer's body: the iron sword at a bag cell with its options.
Bytes Answer(int16_t cell, const std::u16string& options) {
  DataWriter w;
  w.WriteShort(RemovalDesk::IronSword);
  w.WriteBoolean(false);
  w.WriteLong(-1);
  w.WriteByte(0);
  w.WriteByte(0);
  w.WriteUTF(options);
  w.WriteShort(cell);
  w.WriteByte(0);
  return w.ToByteArray();
}

Bytes Body(const std::vector<uint8_t>& frame) {
  return Bytes(frame.begin() + 3, frame.end());
}

TEST(RemovalDeskTest, TheSwordComesBackWithoutTheChosenGemsOrAtPlusZero) {
  RemovalDesk desk;
  // The water gem (407) first, then every gem that is left.
  const auto water = desk.Answer(Tests::ClientRequest(-47, {0, 0, 38, 0x01, 0x97}));
  ASSERT_EQ(water.size(), 1u);
  EXPECT_EQ(static_cast<int8_t>(water[0][0]), -47);
  EXPECT_EQ(Body(water[0]), Answer(38, u"199,30,-1,3"));
  const auto all = desk.Answer(Tests::ClientRequest(-47, {0, 0, 38, 0xFF, 0xFF}));
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(Body(all[0]), Answer(38, u""));
  const auto plain = desk.Answer(Tests::ClientRequest(105, {0, 0, 39}));
  ASSERT_EQ(plain.size(), 1u);
  EXPECT_EQ(plain[0][0], 105);
  EXPECT_EQ(Body(plain[0]), Answer(39, u""));
  for (const Bytes& cut : {Bytes{}, Bytes{0, 0, 38, 0xFF}})
    EXPECT_TRUE(desk.Answer(Tests::ClientRequest(-47, cut)).empty()) << cut.size();
  EXPECT_TRUE(desk.Answer(Tests::ClientRequest(105, {0, 0})).empty());
}

TEST(RemovalDeskTest, TheVillageEldersRemovalEntryHandsOutTheKitsAndOpensTheWindows) {
  const auto village =
      Tools::MapScript::Load(std::string(NUVERO_SOURCE_DIR) + "/tools/testserver/maps/village.txt");
  std::vector<Bytes> gems;
  std::vector<Bytes> enhance;
  for (const auto& pick : village.menuPicks) {
    if (pick.npcIndex != 0 || pick.option != RemovalKitEntry || pick.frame.empty()) continue;
    (pick.subOption == 0 ? gems : enhance).push_back(pick.frame);
  }
  ASSERT_EQ(gems.size(), 2u);
  EXPECT_EQ(gems[0][0], 120) << "the bag's items";
  // The sword's option text: its length after the count, template, lock, expiry, byte and level.
  ASSERT_GT(gems[0].size(), 20u);
  EXPECT_EQ((Bytes{gems[0][17], gems[0][18]}), (Bytes{0, 23})) << "the sword's two gem options";
  EXPECT_EQ(gems[1], (Bytes{122, 0, 1, 90}));
  ASSERT_EQ(enhance.size(), 2u);
  EXPECT_EQ(enhance[0][0], 120);
  EXPECT_EQ(enhance[1], (Bytes{122, 0, 1, 84}));
  EXPECT_EQ(village.npcs.at(0).OptionLabel(RemovalKitEntry), u"Tách");
}

}  // namespace
}  // namespace Nuvero::Game::Testing::RemovalDeskTestFile
