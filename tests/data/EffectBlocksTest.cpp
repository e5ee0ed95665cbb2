/*
 * Feeds hand-made byte blocks to the DataCenter readers for animations, composites, skill casts,
 * projectiles, character sequences and waypoints, then checks the tables they fill. Multi-byte
 * numbers are big-endian, and the number of bytes left over shows whether a reader stopped exactly
 * at the end of its block. In the cases tested, a zero count leaves a filled table in place, and a
 * damaged block throws without replacing what was there.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/Errors.h"
#include "data/DataCenter.h"
#include "data/GameDataFixture.h"
#include "data/MapTemplate.h"
#include "core/DataReader.h"
#include "data/AnimEffectTemplate.h"
#include "data/CompositeEffectTemplate.h"
#include "data/ProjectileEffectTemplate.h"
#include "data/SkillEffectTemplate.h"

namespace Nuvero::Game::EffectBlocksTestFile {
namespace {

using Bytes = std::vector<uint8_t>;

class EffectBlocksTest : public Testing::GameDataTest {
 protected:
  // Reads one block and tells how many bytes it left.
  template <typename Read>
  int ReadBlock(const Bytes& bytes, Read read) {
    // The reader is new for each call but the store is the fixture's, so a test can call this
    // repeatedly and see what one block does to the table left by the block before.
    DataReader reader(bytes);
    read(Data(), reader);
    return reader.dis->Available();
  }
};

TEST_F(EffectBlocksTest, AnimatedFrameOffsetsFollowTheirCode) {
  // One template, layer 2, two frames: image 7 code 25 (y = 12), image 8 code 31 (x = -1, y = 3).
  const Bytes block = {0x00, 0x01, 0x02, 0x02, 0x00, 0x07, 0x19, 0x00, 0x0C,
                       0x00, 0x08, 0x1F, 0xFF, 0xFF, 0x00, 0x03, 0xAA};
  // Code 25 splits into base 20 and transform 5 and is followed by y alone. Code 31 splits into
  // base 30 and transform 1 and is followed by x and y, each two signed bytes. The trailing 0xAA
  // belongs to no frame and must stay unread.
  EXPECT_EQ(ReadBlock(block, [](DataCenter& d, DataReader& r) { d.ReadAnimEffects(r); }), 1);
  ASSERT_EQ(Data().animEffectTemplates.size(), 1u);
  const auto& t = *Data().animEffectTemplates[0];
  EXPECT_EQ(t.layer, 2);
  ASSERT_EQ(t.frames.size(), 2u);
  EXPECT_EQ(t.frames[0].imageId, 7);
  EXPECT_EQ(t.frames[0].transform, 5);
  EXPECT_EQ(t.frames[0].offsetX, 0);
  EXPECT_EQ(t.frames[0].offsetY, 12);
  EXPECT_EQ(t.frames[1].transform, 1);
  EXPECT_EQ(t.frames[1].offsetX, -1);
  EXPECT_EQ(t.frames[1].offsetY, 3);
}

TEST_F(EffectBlocksTest, CompositePartsTakeTheirFlagFromTheCodeBase) {
  // Three parts with codes 30 (x 4, y -4), 31 (x 1, y 2) and 9 (no offsets).
  const Bytes block = {0x00, 0x01, 0x01, 0x03, 0x00, 0x05, 0x00, 0x1E, 0x04, 0xFC,
                       0x00, 0x06, 0x01, 0x1F, 0x01, 0x02, 0x00, 0x07, 0x02, 0x09};
  // Offsets are single signed bytes here, so 0xFC is -4. Code 30 leaves nothing above its base, so
  // the flag is false; 31 leaves 1, and 9 has no base to take off, so both give true.
  EXPECT_EQ(ReadBlock(block, [](DataCenter& d, DataReader& r) { d.ReadCompositeEffects(r); }), 0);
  const auto& parts = Data().compositeEffectTemplates.at(0)->parts;
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_FALSE(parts[0].extraFlag);
  EXPECT_EQ(parts[0].offsetX, 4);
  EXPECT_EQ(parts[0].offsetY, -4);
  EXPECT_TRUE(parts[1].extraFlag);
  EXPECT_EQ(parts[1].offsetY, 2);
  EXPECT_TRUE(parts[2].extraFlag);
  EXPECT_EQ(parts[2].animEffectId, 7);
  EXPECT_EQ(parts[2].startFrame, 2);
  EXPECT_EQ(parts[2].offsetX, 0);
}

TEST_F(EffectBlocksTest, SkillCastFramesAndRepeatedSkillIds) {
  // Skill 4 (hit 9, anchor 1): one variant with code 7 then code 32; then skill 4 again, empty.
  const Bytes block = {0x00, 0x02, 0x00, 0x04, 0x00, 0x09, 0x01, 0x01, 0x02, 0x03, 0x07, 0x04, 0x20, 0x00,
                       0x0B, 0x01, 0xFE, 0x00, 0x0C, 0x03, 0x04, 0x00, 0x04, 0x00, 0x01, 0x02, 0x00};
  // Both entries carry id 4 and the later one replaces the earlier, so one entry remains, with
  // anchor 2 and no variants.
  EXPECT_EQ(ReadBlock(block, [](DataCenter& d, DataReader& r) { d.ReadSkillEffects(r); }), 0);
  ASSERT_EQ(Data().skillEffectTemplates.size(), 1u);
  const auto& kept = *Data().skillEffectTemplates.at(4);
  EXPECT_EQ(kept.hitAnchorMode, 2);
  EXPECT_TRUE(kept.frames.empty());

  // The first 21 bytes are the count and the whole first entry. The count is then patched from 2
  // to 1, so that nothing is expected after them.
  const Bytes first(block.begin(), block.begin() + 21);
  Data().skillEffectTemplates.clear();
  Bytes one = first;
  one[1] = 0x01;
  ReadBlock(one, [](DataCenter& d, DataReader& r) { d.ReadSkillEffects(r); });
  const auto& frames = Data().skillEffectTemplates.at(4)->frames.at(0);
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0].casterFrame, 3);
  // Code 7 is kept whole as flags and nothing follows it. Code 32 leaves flags 2 and brings an
  // effect and a projectile, each a two-byte id and two signed offset bytes.
  EXPECT_EQ(frames[0].flags, 7);
  EXPECT_EQ(frames[0].effectId, 0);
  EXPECT_EQ(frames[1].flags, 2);
  EXPECT_EQ(frames[1].effectId, 11);
  EXPECT_EQ(frames[1].effectOffsetX, 1);
  EXPECT_EQ(frames[1].effectOffsetY, -2);
  EXPECT_EQ(frames[1].projectileId, 12);
  EXPECT_EQ(frames[1].projectileOffsetX, 3);
  EXPECT_EQ(frames[1].projectileOffsetY, 4);

  // A count of -1 reads only itself and keeps the table.
  EXPECT_EQ(ReadBlock({0xFF, 0xFF, 0x00, 0x01}, [](DataCenter& d, DataReader& r) { d.ReadSkillEffects(r); }),
            2);
  EXPECT_EQ(Data().skillEffectTemplates.size(), 1u);
}

TEST_F(EffectBlocksTest, EmptyBlocksNeverEraseAFilledTable) {
  // A projectile: move 1, spacing 2, speed 3, gap 4, head spinning, two head frames, one trail.
  const Bytes projectile = {0x00, 0x01, 0x01, 0x02, 0x03, 0x04, 0x01, 0x00, 0x02,
                            0x00, 0x0A, 0x00, 0x0B, 0x01, 0x01, 0x00, 0x0C};
  ReadBlock(projectile, [](DataCenter& d, DataReader& r) { d.ReadProjectileEffects(r); });
  ASSERT_EQ(Data().projectileEffectTemplates.size(), 1u);
  const auto& p = *Data().projectileEffectTemplates[0];
  EXPECT_EQ(p.trailHeadGap, 4);
  EXPECT_TRUE(p.isHeadSpinning);
  EXPECT_FALSE(p.isTrailSpinning);
  EXPECT_EQ(p.headFrames, (std::vector<int16_t>{10, 11}));
  EXPECT_EQ(p.trailFrames, (std::vector<std::vector<int16_t>>{{12}}));

  ReadBlock({0x00, 0x00}, [](DataCenter& d, DataReader& r) { d.ReadProjectileEffects(r); });
  EXPECT_EQ(Data().projectileEffectTemplates.size(), 1u);
  // The count is a single byte here: zero on an empty table, then two sequences, {5} and an empty
  // one, then zero again, which must not clear them.
  ReadBlock({0x00}, [](DataCenter& d, DataReader& r) { d.ReadCharFrameSequences(r); });
  ReadBlock({0x02, 0x01, 0x05, 0x00}, [](DataCenter& d, DataReader& r) { d.ReadCharFrameSequences(r); });
  EXPECT_EQ(Data().charFrameSequences, (std::vector<std::vector<uint8_t>>{{5}, {}}));
  ReadBlock({0x00}, [](DataCenter& d, DataReader& r) { d.ReadCharFrameSequences(r); });
  EXPECT_EQ(Data().charFrameSequences.size(), 2u);
}

TEST_F(EffectBlocksTest, NegativeOrImpossibleCountsFailWithoutInstalling) {
  // Installs one template without frames, so that each damaged block below has a table it could
  // wrongly replace.
  ReadBlock({0x00, 0x01, 0x00, 0x00}, [](DataCenter& d, DataReader& r) { d.ReadAnimEffects(r); });
  ASSERT_EQ(Data().animEffectTemplates.size(), 1u);
  const std::vector<Bytes> damaged = {
      {0xFF, 0xFE},                    // negative template count
      {0x00, 0x02, 0x00, 0x00},        // two templates in two bytes
      {0x00, 0x01, 0x00, 0xC8, 0x00},  // 200 frames in one byte
  };
  for (const auto& bytes : damaged) {
    DataReader reader(bytes);
    EXPECT_THROW(Data().ReadAnimEffects(reader), InvalidDataException);
    EXPECT_EQ(Data().animEffectTemplates.size(), 1u);
  }
  // Six zero bytes stand between the template count and the head count 0xFF, which the one
  // remaining byte cannot satisfy.
  DataReader headCount({0x00, 0x01, 0, 0, 0, 0, 0, 0, 0xFF, 0x00});
  EXPECT_THROW(Data().ReadProjectileEffects(headCount), InvalidDataException);
  EXPECT_TRUE(Data().projectileEffectTemplates.empty());
}

TEST_F(EffectBlocksTest, WaypointsAreReadInFileOrderAndNormalised) {
  // Map 0 and map 1 (neither has a template: widths are the built-in defaults, unused here).
  // File order: map A, zone A, arrival A, map B, zone B, arrival B.
  const Bytes block = {0x00, 0x01,                                                  // one row
                       0x00, 0x00, 0x00, 0x64, 0x00, 0xC8, 0x00, 0xA0, 0x01, 0x04,  // A: 100 200 160 260
                       0x00, 0x96, 0x01, 0x2C,                                      // arrival A 150, 300
                       0x00, 0x01, 0xFF, 0xFF, 0x00, 0xC8, 0x00, 0xA0, 0x01, 0x04,  // B: -1 200 160 260
                       0x00, 0xC8, 0x00, 0xF0};                                     // arrival B 200, 240
  ReadBlock(block, [](DataCenter& d, DataReader& r) { d.ReadWayPoints(r); });
  ASSERT_EQ(Data().dataWayPoint.size(), 1u);
  // A stored row holds map A, its zone, map B, its zone and then both arrivals, so arrival A moves
  // from the middle of the file order to slots 10 and 11. Zone A is pulled to x 0..50 and
  // stretched from y 200..260 to 165..335. Zone B, whose left side is -1, stays as read. Both
  // arrivals land at x 110.
  EXPECT_EQ(Data().dataWayPoint[0],
            (std::vector<int16_t>{0, 0, 165, 50, 335, 1, -1, 200, 160, 260, 110, 300, 110, 240}));
  // An empty block keeps the table and normalises it once more.
  ReadBlock({0x00, 0x00}, [](DataCenter& d, DataReader& r) { d.ReadWayPoints(r); });
  // Normalising twice is not the same as once: zone A grows again, from 165..335 to 130..370,
  // while its x range and the arrivals have settled.
  EXPECT_EQ(Data().dataWayPoint[0],
            (std::vector<int16_t>{0, 0, 130, 50, 370, 1, -1, 200, 160, 260, 110, 300, 110, 240}));
}

TEST_F(EffectBlocksTest, ZonesNearTheEastEdgeMoveOntoIt) {
  Data().mapTemplates = {std::make_shared<MapTemplate>(0), std::make_shared<MapTemplate>(1)};
  Data().mapTemplates[0]->maxX = 2000;
  Data().mapTemplates[1]->maxX = 150;
  Data().dataWayPoint = {{0, 1900, 200, 1950, 260, 1, 1000, 10, 1010, 20, 1850, 0, 300, 0}};
  Data().NormalizeWayPoints();
  // Map 0 is 2000 wide: its zone becomes the last 50 units and its arrival sits 110 inside the
  // edge, at 1890. On map 1, 150 wide, y 10..20 grows by 35 each way, but the top stops at 0,
  // giving 0..55. The same arrival rule would give 150 - 110 = 40 there, yet the result is 110,
  // the distance kept from the west edge.
  EXPECT_EQ(Data().dataWayPoint[0],
            (std::vector<int16_t>{0, 1950, 165, 2000, 295, 1, 100, 0, 150, 55, 1890, 0, 110, 0}));
}

}  // namespace
}  // namespace Nuvero::Game::EffectBlocksTestFile
