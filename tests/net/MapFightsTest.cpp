// The test server's answers to the player's blows at a map's monsters, byte by byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/ClientRequests.h"
#include "testserver/MapFights.h"
#include "testserver/MapScript.h"
#include "testserver/MapWorld.h"

namespace Nuvero::Game::Testing::MapFightsTestFile {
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
  // 59 [item 1000][char 1001][template 1][not locked][expiry 0][amount 1][bag index 29].
  const auto picked = Answer(Request(59, {0x03, 0xE8}));
  ASSERT_EQ(picked.size(), 1u);
  EXPECT_EQ(picked[0], (Bytes{0x3B, 0x00, 0x17, 0x03, 0xE8, 0x00, 0x00, 0x03, 0xE9, 0x00, 0x01, 0x00, 0x00,
                              0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x1D}));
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
  // Back at full health it takes blows again; its next drop stacks on the first: amount 2.
  ASSERT_EQ(Answer(Blow).size(), 1u);
  for (int i = 0; i < 3 && state.drops.empty(); ++i) Answer(Blow, 2000);
  ASSERT_EQ(state.drops, (std::vector<int16_t>{1001}));
  const auto again = Answer(Request(59, {0x03, 0xE9}));
  ASSERT_EQ(again.size(), 1u);
  // [...][amount 2][bag index 29]
  EXPECT_EQ(Bytes(again[0].end() - 6, again[0].end()), (Bytes{0x00, 0x00, 0x00, 0x02, 0x00, 0x1D}));
}

// A deadly map kills the player on every second blow; the return to the village revives them
// and puts them at the first map's spawn, or at the map's own revive point.
TEST_F(MapFightsTest, ADeadlyMapKillsThePlayerAndTheReturnToTheVillageRevivesThemThere) {
  const MapScript village = MapScript::Parse("map 0\nspawn 40 50\nsample minimal\nexit 5 0 0 900 900\n", {});
  const MapScript field =
      MapScript::Parse("map 5\nspawn 70 80\nsample minimal\ndeadly 2\nmob 1 0 600 380 200\n", {});
  EXPECT_THROW(MapScript::Parse("map 5\nsample minimal\ndeadly -1\n", {}), std::runtime_error);
  Tools::MapWorld world({village, field});
  world.SetCharacterIds([](int) { return std::optional<int32_t>(CharId); });
  ASSERT_EQ(world.Enter(0).size(), 2u);
  ASSERT_EQ(world.Answer(Request(127, {})).size(), 2u);
  ASSERT_EQ(world.PlaceOf(0)->mapId, 5);
  // The first blow only wounds the monster; the second also sends
  // 66 [hp 0][death x 600][death y 380][killer: an empty name].
  ASSERT_EQ(world.Answer(Blow).size(), 1u);
  const auto second = world.Answer(Blow);
  ASSERT_EQ(second.size(), 2u);
  EXPECT_EQ(second[1], (Bytes{0x42, 0x00, 0x0B, 0, 0, 0, 0, 0x02, 0x58, 0x01, 0x7C, 0x00, 0x00, 0x00}));
  // 49 [char id][hp 100][mp 100], then the village's file and its join at the spawn.
  const auto back = world.Answer(Request(48, {}));
  ASSERT_EQ(back.size(), 3u);
  EXPECT_EQ(back[0], (Bytes{0x31, 0x00, 0x0C, 0, 0, 0x03, 0xE9, 0, 0, 0, 100, 0, 0, 0, 100}));
  EXPECT_EQ(back[2], village.JoinMapFrame(40, 50));
  EXPECT_EQ(world.PlaceOf(0)->mapId, 0);
  // Without `deadly` the monsters never kill; the repository's training ground, which the village
  // elder's last menu entry travels to, has three monsters that do.
  EXPECT_EQ(script.deadlyBlows, 0);
  const std::string folder = std::string(NUVERO_SOURCE_DIR) + "/tools/testserver/maps/";
  const MapScript training = MapScript::Load(folder + "training.txt");
  EXPECT_EQ(training.mapId, 7);
  EXPECT_EQ(training.mobs.size(), 3u);
  EXPECT_GT(training.deadlyBlows, 0);
  ASSERT_TRUE(training.revivePoint.has_value());
  EXPECT_EQ(training.revivePoint->mapId, 7);

  // A map with a revive point: the return from it arrives there instead.
  const MapScript ground =
      MapScript::Parse("map 5\nspawn 70 80\nsample minimal\nrevive 5 120 380\nmob 1 0 600 380\n", {});
  Tools::MapWorld elsewhere({village, ground});
  elsewhere.SetCharacterIds([](int) { return std::optional<int32_t>(CharId); });
  elsewhere.Enter(0);
  elsewhere.Answer(Request(127, {}));
  const auto revived = elsewhere.Answer(Request(48, {}));
  ASSERT_EQ(revived.size(), 3u);
  EXPECT_EQ(revived[2], ground.JoinMapFrame(120, 380));
  EXPECT_EQ(elsewhere.PlaceOf(0)->mapId, 5);
  const MapScript elder = MapScript::Load(folder + "village.txt");
  // The elder's training-ground option takes the player there.
  const auto toTraining = std::find_if(elder.menuPicks.begin(), elder.menuPicks.end(), [](const auto& pick) {
    return pick.npcIndex == 0 && pick.option == 22;
  });
  ASSERT_NE(toTraining, elder.menuPicks.end());
  EXPECT_EQ(toTraining->travelTo, std::optional<int16_t>(7));
}

}  // namespace
}  // namespace Nuvero::Game::Testing::MapFightsTestFile
