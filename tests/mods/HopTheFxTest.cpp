/*
 * Checks how the fusion form's frames are loaded, kept and picked for painting. Tables of frames
 * are put in directly, read from the cache or assembled from server chunks, and a paint then asks
 * for the frame that fits the character's level and the game tick. Loader work runs in place in
 * the fixture, but its results are posted to the main thread, so a test calls Settle() before it
 * looks at them. Time moves only through the manual clock and the tick each test sets.
 */
#include <algorithm>
#include <chrono>
#include <random>

#include "data/CacheStore.h"
#include "data/DataCenter.h"
#include "mods/DiscipleMessageHandlers.h"
#include "mods/FusionTestSupport.h"
#include "render/GameImage.h"
#include "testserver/FusionDesk.h"

namespace Nuvero::Game::Testing {
namespace {

using namespace std::chrono_literals;

class HopTheFxTest : public FusionFixture {
 protected:
  // Frames that tell apart kind, level and index by their size.
  static HopTheFx::Frames FakeFrames(bool danh, int32_t cap) {
    HopTheFx::Frames frames;
    const int32_t count = danh ? HopTheFx::SO_KHUNG_DANH : HopTheFx::SO_KHUNG_DUNG;
    // Level 3, index 7 becomes an image 307 wide, which Source() splits back into 3 and 7. This
    // holds while the index stays below 100.
    for (int32_t i = 0; i < count; ++i) frames.push_back(GameImage::CreateImage(cap * 100 + i, danh ? 2 : 1));
    return frames;
  }
  // The (level, frame, attack) a painted frame came from.
  static std::tuple<int32_t, int32_t, bool> Source(const HopTheFx::FrameVe& ve) {
    return {ve.image->width / 100, ve.image->width % 100, ve.image->height == 2};
  }
  static std::shared_ptr<Character> Fused(int32_t level) {
    auto c = std::make_shared<Character>();
    c->hopTheActive = true;
    c->hopTheLevel = level;
    return c;
  }
  // The announced length is separate from the data, so that a test can make the two disagree.
  static void Chunk(int kind, int level, int scale, int32_t total, int32_t offset,
                    const std::vector<uint8_t>& data, int32_t length) {
    auto m = DiscipleBytes(HopTheFx::SUB_ASSET, MyId)
                 .Byte(kind)
                 .Byte(level)
                 .Byte(scale)
                 .Int(total)
                 .Int(offset)
                 .Int(length)
                 .Bytes(data)
                 .Build();
    DiscipleMessageHandlers::OnReceivePhanThan(m);
  }
  static void Chunk(int kind, int level, int scale, int32_t total, int32_t offset,
                    const std::vector<uint8_t>& data) {
    Chunk(kind, level, scale, total, offset, data, static_cast<int32_t>(data.size()));
  }
  // The test server's chunks of a sheet, `size` bytes each, in the given order of chunk indexes.
  static void SendSheet(int kind, int level, int scale, const std::vector<uint8_t>& sheet, size_t size,
                        const std::vector<size_t>& order) {
    // The first six bytes are the frame's header; the handler takes only the payload after them,
    // as it would from a parsed message.
    for (const auto& frame :
         Tools::FusionDesk::SheetFrames(MyId, kind == 1, level, scale, sheet, size, order)) {
      // [80][cmd][s32 length][payload]
      Message m(static_cast<int8_t>(frame[1]), std::vector<uint8_t>(frame.begin() + 6, frame.end()));
      DiscipleMessageHandlers::OnReceivePhanThan(m);
    }
  }
};

TEST_F(HopTheFxTest, SheetNamesAndScales) {
  EXPECT_EQ(HopTheFx::CacheKey(false, 3, 4), "arr_res_hopthe4_idle_3_x4");
  EXPECT_EQ(HopTheFx::CacheKey(true, 10, 2), "arr_res_hopthe4_attack_10_x2");
  EXPECT_EQ(HopTheFx::BacAnh(false), 4);
  EXPECT_EQ(HopTheFx::BacAnh(true), 2);
}

TEST_F(HopTheFxTest, LevelsOutsideTheRangePaintTheNearestLevel) {
  HopTheFx::DatBang(false, 1, FakeFrames(false, 1));
  HopTheFx::DatBang(false, 10, FakeFrames(false, 10));
  struct Case {
    int32_t level, shown;
  };
  // Only levels 1 and 10 have frames, so 0 and -3 must land on 1, and 11 on 10.
  for (const auto c : {Case{0, 1}, Case{-3, 1}, Case{11, 10}}) {
    SCOPED_TRACE(c.level);
    auto ch = Fused(c.level);
    const auto ve = HopTheFx::KhungVe(*ch);
    ASSERT_TRUE(ve);
    EXPECT_EQ(std::get<0>(Source(*ve)), c.shown);
    // The painted size is 624 by 688 although the fake image is one pixel high: it does not come
    // from the image.
    EXPECT_EQ(ve->width, 156 * 4);
    EXPECT_EQ(ve->height, 172 * 4);
  }
}

TEST_F(HopTheFxTest, IdleLoopsEverySecondTickAndAttackPlaysOnceThenIdleInTheSamePaint) {
  HopTheFx::DatBang(false, 3, FakeFrames(false, 3));
  HopTheFx::DatBang(true, 3, FakeFrames(true, 3));
  auto ch = Fused(3);
  auto& tick = DataCenter::GetInstance().gameTick;
  // Each idle frame lasts two ticks: tick 39 gives frame 19, and ticks 40 and 41 wrap to frame 0.
  for (int32_t t : {0, 1, 2, 7, 39, 40, 41}) {
    tick = t;
    const auto ve = HopTheFx::KhungVe(*ch);
    ASSERT_TRUE(ve);
    EXPECT_EQ(Source(*ve), std::make_tuple(3, t / 2 % 20, false)) << t;
  }

  tick = 100;
  ch->BatDauDanhHopThe();
  for (int32_t frame = 0; frame < 25; ++frame, ++tick) {
    // The attack moves on with the tick, not with the number of paints, so a second paint in the
    // same tick shows the same frame.
    for (int paint = 0; paint < 2; ++paint) {
      const auto ve = HopTheFx::KhungVe(*ch);
      ASSERT_TRUE(ve);
      EXPECT_EQ(Source(*ve), std::make_tuple(3, frame, true)) << frame;
      EXPECT_EQ(ve->width, 310 * 4);
      EXPECT_EQ(ve->height, 370 * 4);
    }
  }
  // The loop leaves the tick at 125, one past the last attack frame. This paint must already give
  // idle frame 62 % 20 = 2 and clear the attack.
  const auto ve = HopTheFx::KhungVe(*ch);
  ASSERT_TRUE(ve);
  EXPECT_EQ(Source(*ve), std::make_tuple(3, 125 / 2 % 20, false));
  EXPECT_EQ(ch->hopTheKhungDanh, -1);

  ch->hopTheActive = false;
  EXPECT_FALSE(HopTheFx::KhungVe(*ch));
}

TEST_F(HopTheFxTest, LoadingALevelDropsTheOneUsedLongestAgo) {
  for (int32_t older : {2, 3}) {
    SCOPED_TRACE(older);
    HopTheFx::ResetForTests();
    // The work is dropped, so the load of level 5 stays pending and its flag can be checked below.
    HopTheFx::chayNen = [](std::function<void()>, const std::string&) {};
    HopTheFx::DatBang(false, 2, FakeFrames(false, 2));
    HopTheFx::DatBang(false, 3, FakeFrames(false, 3));
    HopTheFx::Khung(older, false, 0);
    clock.Advance(1s);
    // 5 - older is the other of levels 2 and 3. Running both ways shows that the last use decides,
    // not the level or the loading order.
    HopTheFx::Khung(5 - older, false, 0);
    HopTheFx::Khung(5, false, 0);
    const auto& khung = HopTheFx::BangCua(false).khung;
    EXPECT_FALSE(khung[static_cast<size_t>(older)]);
    EXPECT_TRUE(khung[static_cast<size_t>(5 - older)]);
    EXPECT_TRUE(HopTheFx::BangCua(false).dangNap[5]);
  }
}

TEST_F(HopTheFxTest, ShortCacheFileAsksTheServerAtMostEveryTwentySeconds) {
  // Seven bytes count as no cached sheet and lead to a request; eight are handed to the decoder,
  // which fails.
  CacheStore::Write(HopTheFx::CacheKey(false, 3, 4), std::vector<uint8_t>(7, 1));
  CacheStore::Write(HopTheFx::CacheKey(false, 4, 4), std::vector<uint8_t>(8, 1));
  HopTheFx::Khung(3, false, 0);
  HopTheFx::Khung(4, false, 0);
  Settle();
  EXPECT_TRUE(HopTheFx::BangCua(false).loi[4]) << "bytes that are no image mark the level failed";
  EXPECT_TRUE(HopTheFx::BangCua(false).canXin[3]);
  EXPECT_TRUE(SentFrames().empty());

  HopTheFx::Khung(4, false, 0);
  HopTheFx::Khung(3, false, 0);
  // Command 0x89 (-119), length 8, then sub 21, player id 7, kind 0, level 3, scale 4. The failed
  // level 4 asks for nothing.
  EXPECT_EQ(SentFrames(), std::vector<std::string>{"89 00 08 15 00 00 00 07 00 03 04"});
  clock.Advance(19999ms);
  HopTheFx::Khung(3, false, 0);
  EXPECT_TRUE(SentFrames().empty());
  clock.Advance(1ms);
  HopTheFx::Khung(3, false, 0);
  EXPECT_EQ(SentFrames().size(), 1u);
}

TEST_F(HopTheFxTest, ShuffledChunksWithARepeatCompleteOnceAndAreShown) {
  const auto sheet = PlainPng(156 * 4 * 5, 172 * 4 * 4);
  ASSERT_GT(sheet.size(), 3 * 4096u);
  // Rounds up, so a last partial chunk counts: 12289 bytes make 4 chunks.
  const size_t chunks = (sheet.size() + 4095) / 4096;
  std::vector<size_t> order(chunks);
  for (size_t i = 0; i < chunks; ++i) order[i] = i;
  std::shuffle(order.begin(), order.end(), std::mt19937(7));
  std::vector<size_t> withheld(order.begin() + 1, order.end());
  // With the repeat, as many chunks arrive as the sheet has, so merely counting them would finish
  // too early.
  withheld.push_back(order[1]);

  SendSheet(0, 3, 4, sheet, 4096, withheld);
  EXPECT_TRUE(threads.empty()) << "a repeated chunk does not stand in for a missing one";
  // The first copy completes the sheet; the second comes after completion and must not start
  // another load.
  SendSheet(0, 3, 4, sheet, 4096, {order[0], order[0]});
  EXPECT_EQ(threads, std::vector<std::string>{"hopthe-goi"});
  Settle();
  EXPECT_EQ(CacheStore::Read(HopTheFx::CacheKey(false, 3, 4)), sheet);
  const auto& frames = HopTheFx::BangCua(false).khung[3];
  ASSERT_TRUE(frames);
  ASSERT_EQ(frames->size(), 20u);
  EXPECT_EQ((*frames)[19]->width, 156 * 4);
  auto ch = Fused(3);
  EXPECT_TRUE(HopTheFx::KhungVe(*ch));
}

TEST_F(HopTheFxTest, FailedStoredOnlyAndOversizedChunks) {
  const auto small = PlainPng(20, 20);
  Chunk(0, 2, 2, static_cast<int32_t>(small.size()), 0, small);
  Settle();
  EXPECT_EQ(CacheStore::Read(HopTheFx::CacheKey(false, 2, 2)), small);
  EXPECT_FALSE(HopTheFx::BangCua(false).khung[2]) << "another scale is stored, not shown";

  // A total of zero marks the level as failed, as does a total one byte above 32 MiB.
  Chunk(1, 6, 2, 0, 0, {});
  EXPECT_TRUE(HopTheFx::BangCua(true).loi[6]);
  Chunk(1, 7, 2, (32 << 20) + 1, 0, {1, 2});
  EXPECT_TRUE(HopTheFx::BangCua(true).loi[7]);
  // Kind 2 and level 11 lie outside the tables; these calls only have to return.
  Chunk(2, 5, 2, 4, 0, {1, 2, 3, 4});
  Chunk(0, 11, 2, 4, 0, {1, 2, 3, 4});

  threads.clear();
  // Announces 5000 bytes while four are present. The same chunk with its true length must still
  // complete the sheet of four.
  Chunk(0, 5, 4, 4, 0, {1, 2, 3, 4}, 5000);
  Chunk(0, 5, 4, 4, 0, {1, 2, 3, 4});
  EXPECT_EQ(threads, std::vector<std::string>{"hopthe-goi"})
      << "the oversized chunk is dropped, the next one read";
  Settle();
  EXPECT_TRUE(HopTheFx::BangCua(false).loi[5]) << "four bytes are no image";
}

}  // namespace
}  // namespace Nuvero::Game::Testing
