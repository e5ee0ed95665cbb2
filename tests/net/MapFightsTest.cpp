// The test server's answers to the player's blows at a map's monsters, byte by byte.
#include <gtest/gtest.h>

#include <vector>

#include "support/ClientRequests.h"
#include "testserver/MapFights.h"
#include "testserver/MapScript.h"

namespace Nuvero::Game::Testing {
namespace {

using Tools::ClientFrame;
using Tools::MapFights;
using Tools::MapScript;
using Bytes = std::vector<uint8_t>;

ClientFrame Request(int8_t cmd, Bytes payload) {
  return Tests::ClientRequest(cmd, std::move(payload));
}

// [61][skill 3][monster 1]
const ClientFrame Blow = Request(61, {0x00, 0x03, 0x00, 0x01});
constexpr int32_t CharId = 0x03E9;

class MapFightsTest : public ::testing::Test {
 protected:
  std::vector<Bytes> Answer(const ClientFrame& frame, int64_t now = 0) {
    return MapFights::Answer(script, frame, state, CharId, now);
  }
  // A monster of 100 hit points at (600, 380).
  MapScript script = MapScript::Parse("map 0\nsample minimal\nmob 1 0 600 380 100\n", {});
  MapFights::State state;
};

TEST_F(MapFightsTest, BlowsLowerTheHitPointsTheLastDropsAnItemAndNoneFollowsTheDeath) {
  // 52: [short id][int hp][bool critical]: 100, 60, 20, and the third blow ends it.
  const std::vector<std::pair<int32_t, bool>> expected = {{60, false}, {20, false}, {0, false}};
  for (size_t i = 0; i < expected.size(); ++i) {
    const auto frames = Answer(Blow, 1000);
    ASSERT_FALSE(frames.empty()) << "blow " << i;
    const auto [hp, critical] = expected[i];
    const Bytes damaged = {0x34,
                           0x00,
                           0x07,
                           0x00,
                           0x01,
                           static_cast<uint8_t>(hp >> 24),
                           static_cast<uint8_t>(hp >> 16),
                           static_cast<uint8_t>(hp >> 8),
                           static_cast<uint8_t>(hp),
                           static_cast<uint8_t>(critical)};
    // The killing blow: the drop, the death, then the experience and the silver it brings.
    ASSERT_EQ(frames.size(), hp == 0 ? 4u : 1u) << "blow " << i;
    EXPECT_EQ(frames[hp == 0 ? 1 : 0], damaged) << "blow " << i;
  }
  // The drop comes before the killing blow: 60 [monster 1][owner -1][item 1000][x 600][y 380]
  // [template 1][not locked][expiry 0][amount 1][bag index 0].
  state = {};
  Answer(Blow);
  Answer(Blow);
  const auto killing = Answer(Blow, 1000);
  ASSERT_EQ(killing.size(), 4u);
  const Bytes drop = {0x3C, 0x00, 0x1D, 0x00, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0x03, 0xE8,
                      0x02, 0x58, 0x01, 0x7C, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00,
                      0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00};
  EXPECT_EQ(killing[0], drop);
  // 94 [long experience], 90 [long silver][bool toast]: the stay's first kill, from none.
  EXPECT_EQ(killing[2], (Bytes{0x5E, 0x00, 0x08, 0, 0, 0, 0, 0, 0, 0, 0x14}));
  EXPECT_EQ(killing[3], (Bytes{0x5A, 0x00, 0x09, 0, 0, 0, 0, 0, 0, 0, 0x64, 0x00}));
  // A dead monster, a monster of no map and a cut request get no answer.
  EXPECT_TRUE(Answer(Blow).empty());
  EXPECT_TRUE(Answer(Request(61, {0x00, 0x03, 0x00, 0x09})).empty());
  EXPECT_TRUE(Answer(Request(61, {0x00, 0x03, 0x00})).empty());
}

TEST_F(MapFightsTest, EveryFourthBlowIsCriticalAndTakesTwice) {
  script = MapScript::Parse("map 0\nsample minimal\nmob 1 0 600 380 1000\n", {});
  std::vector<int32_t> hps;
  for (int i = 0; i < 4; ++i) {
    const auto frames = Answer(Blow);
    ASSERT_EQ(frames.size(), 1u);
    const Bytes& f = frames[0];
    hps.push_back((f[5] << 24) | (f[6] << 16) | (f[7] << 8) | f[8]);
    EXPECT_EQ(f[9], i == 3 ? 1 : 0) << "blow " << i;
  }
  EXPECT_EQ(hps, (std::vector<int32_t>{960, 920, 880, 800}));
}

TEST_F(MapFightsTest, TheDropIsPickedUpOnceByThePlayerAndTheMonsterComesBackOnTime) {
  for (int i = 0; i < 3; ++i) Answer(Blow, 1000);
  // 59 [item 1000][char 1001][template 1][not locked][expiry 0][amount 1][bag index 0].
  const auto picked = Answer(Request(59, {0x03, 0xE8}));
  ASSERT_EQ(picked.size(), 1u);
  EXPECT_EQ(picked[0], (Bytes{0x3B, 0x00, 0x17, 0x03, 0xE8, 0x00, 0x00, 0x03, 0xE9, 0x00, 0x01, 0x00, 0x00,
                              0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00}));
  EXPECT_TRUE(Answer(Request(59, {0x03, 0xE8})).empty());
  // An item of the script is not the fights' to answer.
  EXPECT_TRUE(Answer(Request(59, {0x00, 0x07})).empty());

  EXPECT_TRUE(MapFights::DueFrames(script, state, 1000 + MapFights::RespawnMillis - 1).empty());
  // 57 [id 1][level 1][element 0][hp 100][max hp 100][exp 0][boss 0][status 0], once.
  const auto back = MapFights::DueFrames(script, state, 1000 + MapFights::RespawnMillis);
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0], (Bytes{0x39, 0x00, 0x13, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00,
                            0x64, 0x00, 0x00, 0x00, 0x64, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));
  EXPECT_TRUE(MapFights::DueFrames(script, state, 1000 + 2 * MapFights::RespawnMillis).empty());
  // Back at full health it takes blows again.
  ASSERT_EQ(Answer(Blow).size(), 1u);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
