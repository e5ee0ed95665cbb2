// The test server's gem inlay: the gems go into the sword as far as they reach, the unlock adds
// one gem kind up to six, a request cut short gets no answer; the village elder's inlay entry
// hands out the kit and opens the window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DataWriter.h"
#include "support/ClientRequests.h"
#include "testserver/InlayDesk.h"
#include "testserver/MapScript.h"

namespace Nuvero::Game::Testing::InlayDeskTestFile {
namespace {

using Tools::InlayDesk;
using Bytes = std::vector<uint8_t>;

// The elder's menu entry of the inlay kit.
constexpr int32_t InlayKitEntry = 26;

// The answer's body: the used cells, then the sword in bag cell 35 with its fire gem option.
Bytes Answer(const std::vector<int16_t>& cells, const std::u16string& options) {
  DataWriter w;
  w.WriteByte(static_cast<int8_t>(cells.size()));
  for (const int16_t cell : cells) w.WriteShort(cell);
  w.WriteShort(InlayDesk::IronSword);
  w.WriteBoolean(false);
  w.WriteLong(-1);
  w.WriteByte(0);
  w.WriteByte(0);
  w.WriteUTF(options);
  w.WriteShort(35);
  w.WriteByte(0);
  return w.ToByteArray();
}

TEST(InlayDeskTest, TheGemsRaiseTheSwordsOptionAsFarAsTheyReach) {
  InlayDesk desk;
  // The kit's five gems (cells 36 and 37): level 1 takes 1, level 2 takes 2, two are left over.
  const auto first = desk.Answer(Tests::ClientRequest(-46, {0, 0, 35, 2, 0, 36, 0, 37}));
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(static_cast<int8_t>(first[0][0]), -46);
  EXPECT_EQ(Bytes(first[0].begin() + 3, first[0].end()), Answer({36, 37}, u"199,20,-1,2"));
  // Three more unknown stacks of one gem each: level 3 takes three.
  const auto second = desk.Answer(Tests::ClientRequest(-46, {0, 0, 35, 3, 0, 1, 0, 2, 0, 3}));
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(Bytes(second[0].begin() + 3, second[0].end()), Answer({1, 2, 3}, u"199,30,-1,3"));
  for (const Bytes& cut : {Bytes{}, Bytes{0, 0, 35}, Bytes{0, 0, 35, 2, 0, 36}})
    EXPECT_TRUE(desk.Answer(Tests::ClientRequest(-46, cut)).empty()) << cut.size();
}

TEST(InlayDeskTest, EachUnlockAddsAGemKindUpToSix) {
  InlayDesk desk;
  for (const uint8_t expected : {3, 4, 5, 6, 6}) {
    const auto answer = desk.Answer(Tests::ClientRequest(-123, {static_cast<uint8_t>(InlayDesk::UnlockSub)}));
    ASSERT_EQ(answer.size(), 1u);
    EXPECT_EQ(Bytes(answer[0].begin() + 3, answer[0].end()),
              (Bytes{static_cast<uint8_t>(InlayDesk::UnlockSub), expected}));
  }
  EXPECT_TRUE(
      desk.Answer(Tests::ClientRequest(-123, {static_cast<uint8_t>(InlayDesk::UnlockSub), 0})).empty());
}

TEST(InlayDeskTest, TheVillageEldersInlayEntryHandsOutTheKitAndOpensTheWindow) {
  const auto village =
      Tools::MapScript::Load(std::string(NUVERO_SOURCE_DIR) + "/tools/testserver/maps/village.txt");
  std::vector<Bytes> frames;
  for (const auto& pick : village.menuPicks) {
    if (pick.npcIndex == 0 && pick.option == InlayKitEntry && !pick.frame.empty())
      frames.push_back(pick.frame);
  }
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0][0], 120) << "the bag's items";
  EXPECT_EQ(Bytes(frames[0].begin() + 3, frames[0].begin() + 5), (Bytes{0, 3}));
  EXPECT_EQ(frames[1], (Bytes{122, 0, 2, 87, InlayDesk::StartExtraKinds}));
  EXPECT_NE(village.npcs.at(0).menu.rfind(u";Khảm ngọc"), std::u16string::npos);
}

}  // namespace
}  // namespace Nuvero::Game::Testing::InlayDeskTestFile
