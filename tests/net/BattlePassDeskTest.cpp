// The test server's battle pass: its open message in the layout, and the claims and the VIP
// purchase answered with the pass as it then stands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ClientRequests.h"
#include "testserver/BattlePassDesk.h"
#include "testserver/MapScript.h"

namespace Nuvero::Game::Testing::BattlePassDeskTestFile {
namespace {

using Tools::BattlePassDesk;
using Tools::ClientFrame;
using Bytes = std::vector<uint8_t>;

ClientFrame Request(Bytes payload, int connection = 0) {
  return Tests::ClientRequest(122, std::move(payload), connection);
}

// Offsets in the frame of the sample pass: 3 frame bytes, the function id, then the header.
constexpr size_t LevelAt = 4;
constexpr size_t ExpAt = 6;
constexpr size_t VipAt = 14;
// The first reward (level 2): its potion record (17 bytes) and state, then its sword (18 bytes).
constexpr size_t FirstFreeStateAt = 15 + 1 + 2 + 17;
constexpr size_t FirstVipStateAt = FirstFreeStateAt + 1 + 18;

TEST(BattlePassDeskTest, TheOpenMessageFollowsItsLayout) {
  BattlePassDesk::Pass pass;
  pass.level = 1;
  pass.exp = 2;
  pass.need = 3;
  pass.rewards = {{4, -1, 1, 1, -1, 0}};
  pass.tasks = {{7, u"", 1, 2, 3, 1}};
  EXPECT_EQ(BattlePassDesk::OpenFrame(pass),
            (Bytes{0x7A, 0x00, 0x27, 0x74, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x03,
                   0x00,                                                  // no ticket
                   0x01, 0x00, 0x04, 0xFF, 0xFF, 0x01, 0xFF, 0xFF, 0x00,  // level 4, no items
                   0x01, 0x07, 0x00, 0x00, 0x00,                          // task 7, empty name
                   0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x03, 0x01}));
}

TEST(BattlePassDeskTest, ClaimsAndThePurchaseChangeTheConnectionsPass) {
  BattlePassDesk desk;
  const Bytes sample = BattlePassDesk::OpenFrame(BattlePassDesk::Sample());
  ASSERT_GT(sample.size(), FirstVipStateAt);
  EXPECT_EQ(sample[FirstFreeStateAt], 1);
  EXPECT_EQ(sample[FirstVipStateAt], 1);

  // A VIP claim before the ticket changes nothing; the free one is taken.
  auto answer = desk.Answer(Request({120, 0x01, 0x00, 0x02}));
  ASSERT_EQ(answer.size(), 1u);
  EXPECT_EQ(answer[0], sample);
  answer = desk.Answer(Request({120, 0x00, 0x00, 0x02}));
  EXPECT_EQ(answer[0][FirstFreeStateAt], 2);
  // Bought, the VIP reward can be taken.
  answer = desk.Answer(Request({124}));
  EXPECT_EQ(answer[0][VipAt], 1);
  answer = desk.Answer(Request({120, 0x01, 0x00, 0x02}));
  EXPECT_EQ(answer[0][FirstVipStateAt], 2);
  // The finished task: 150 + 400 exp of 500 is level 4 at 50.
  answer = desk.Answer(Request({121, 0x03}));
  EXPECT_EQ((Bytes{answer[0][LevelAt], answer[0][LevelAt + 1]}), (Bytes{0x00, 0x04}));
  EXPECT_EQ((Bytes(answer[0].begin() + ExpAt, answer[0].begin() + ExpAt + 4)),
            (Bytes{0x00, 0x00, 0x00, 0x32}));

  // Another connection starts from the sample; other requests of 122 are left to the others.
  EXPECT_EQ(desk.Answer(Request({124}, 1))[0][VipAt], 1);
  EXPECT_TRUE(desk.Answer(Request({116})).empty());
  EXPECT_TRUE(desk.Answer(Request({})).empty());
}

TEST(BattlePassDeskTest, TheVillageEldersLastMenuOptionOpensTheSamplePass) {
  const auto village =
      Tools::MapScript::Load(std::string(NUVERO_SOURCE_DIR) + "/tools/testserver/maps/village.txt");
  const Bytes open = BattlePassDesk::OpenFrame(BattlePassDesk::Sample());
  bool found = false;
  for (const auto& pick : village.menuPicks)
    found = found || (pick.npcIndex == 0 && pick.option == 4 && !pick.subOption && pick.frame == open);
  EXPECT_TRUE(found);
  EXPECT_NE(village.npcs.at(0).menu.find(u"Battle Pass"), std::u16string::npos);
}

}  // namespace
}  // namespace Nuvero::Game::Testing::BattlePassDeskTestFile
