/*
 * Checks Zlib's exact output bytes, its errors and its limit on inflated size, then how Utils
 * behaves at that limit. Zlib::Decompress throws on bad or oversized data, while
 * Utils::UnlockAndInflateIfNeeded returns the input and logs a warning when the limit is passed.
 * The large stream is built with zlib directly, so its gigabyte of content never has to be held in
 * memory.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "core/Errors.h"
#include "core/Utils.h"
#include "core/Zlib.h"
#include "net/NetTestSupport.h"
#include "platform/Log.h"

namespace Nuvero::Game {
namespace {

using Testing::B;
using Testing::Bytes;

TEST(ZlibTest, CompressFramingAndChecksum) {
  EXPECT_EQ(Zlib::Compress(Bytes{}, 9), B({0x78, 0xDA, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01}));
  EXPECT_EQ(Zlib::Compress(Bytes(100, 0), 9),
            B({0x78, 0xDA, 0x63, 0x60, 0xA0, 0x3D, 0x00, 0x00, 0x00, 0x64, 0x00, 0x01}));
  Bytes abc = B({'a', 'b', 'c'});
  // The low half is 1 + 97 + 98 + 99 = 295 = 0x127; the high half adds up the running sums 98 +
  // 196 + 295 = 589 = 0x24D.
  EXPECT_EQ(Zlib::ComputeAdler32(abc, 0, 3), 0x024D0127u);

  // The second header byte depends on the level: -1 gives the same byte as level 6, and levels 0
  // and 1 share one.
  const std::pair<int, uint8_t> flags[] = {{-1, 0x9C}, {0, 0x01}, {1, 0x01}, {3, 0x5E}, {6, 0x9C}, {7, 0xDA}};
  for (auto [level, flag] : flags) {
    Bytes z = Zlib::Compress(abc, level);
    EXPECT_EQ(z[0], 0x78);
    EXPECT_EQ(z[1], flag) << level;
    EXPECT_EQ(Zlib::Decompress(z), abc) << level;
  }
  // Level 0 stores: final stored block header, length 3 and its complement.
  EXPECT_EQ(Zlib::Compress(abc, 0),
            B({0x78, 0x01, 0x01, 0x03, 0x00, 0xFC, 0xFF, 'a', 'b', 'c', 0x02, 0x4D, 0x01, 0x27}));
}

TEST(ZlibTest, ArgumentErrors) {
  Bytes abc = B({'a', 'b', 'c'});
  // The values just outside the accepted range of -1 to 9.
  for (int level : {10, -2}) {
    try {
      Zlib::Compress(abc, level);
      ADD_FAILURE() << level;
    } catch (const ArgumentOutOfRangeException& e) {
      EXPECT_NE(std::string(e.what()).find("invalid compression level"), std::string::npos);
    }
  }
  // A range that starts at 2 runs past the end of the three-byte array.
  EXPECT_THROW(Zlib::Compress(abc, 2, 2, 9), ArgumentOutOfRangeException);
}

TEST(ZlibTest, DecompressAcceptsAndRejects) {
  EXPECT_EQ(Zlib::Decompress(B({0x78, 0x9C, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01})), Bytes{});
  // The trailer is not checked.
  EXPECT_EQ(Zlib::Decompress(B({0x78, 0xDA, 0x63, 0x60, 0xA0, 0x3D, 0x00, 0x00, 0xDE, 0xAD, 0xBE, 0xEF})),
            Bytes(100, 0));

  struct Case {
    Bytes bytes;
    const char* what;
  };
  const Case invalid[] = {
      {B({0x78}), "not a zlib stream"},
      {B({0x79, 0x9C, 0x03, 0x00}), "not a zlib stream"},
      {B({0x78, 0x9C, 0xFF, 0xFF, 0xFF}), "invalid deflate data"},
      {B({0x78, 0xDA, 0x63, 0x60, 0xA0}), "truncated deflate data"},
  };
  for (const Case& c : invalid) {
    try {
      Zlib::Decompress(c.bytes);
      ADD_FAILURE() << c.what;
    } catch (const InvalidDataException& e) {
      // Matching the message keeps the causes apart, since all four throw the same exception type.
      EXPECT_NE(std::string(e.what()).find(c.what), std::string::npos) << e.what();
    }
  }
}

TEST(ZlibTest, InflatingStopsAtTheSizeCap) {
  Bytes z = Zlib::Compress(Bytes(5000, 0), 9);
  // The cap is inclusive: exactly 5000 bytes pass, and one byte less of budget throws.
  EXPECT_EQ(Zlib::Decompress(z, 5000).size(), 5000u);
  EXPECT_THROW(Zlib::Decompress(z, 4999), InvalidDataException);
}

// About 1 MB of zlib stream that inflates to 1 GiB of zeros.
Bytes ZlibBomb() {
  // Zeroed allocator fields make zlib use its default allocation functions.
  z_stream z{};
  EXPECT_EQ(deflateInit(&z, 9), Z_OK);
  const Bytes zeros(1 << 20, 0);
  Bytes out(2 << 20);
  z.next_out = out.data();
  z.avail_out = static_cast<uInt>(out.size());
  for (int i = 0; i < 1024; ++i) {
    // The same 1 MiB block is fed 1024 times to make 1 GiB. The output space is set only once, so
    // the 2 MiB buffer must hold the whole stream.
    z.next_in = const_cast<Bytef*>(zeros.data());
    z.avail_in = static_cast<uInt>(zeros.size());
    // Only the last block may finish the stream; Z_STREAM_END then confirms that everything was
    // written.
    EXPECT_EQ(deflate(&z, i == 1023 ? Z_FINISH : Z_NO_FLUSH), i == 1023 ? Z_STREAM_END : Z_OK);
  }
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

long PeakResidentKiB() {
  // ru_maxrss is the peak so far, in KiB on Linux, and never falls. The difference of two readings
  // is therefore the growth of the peak, even if the memory has since been freed.
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

TEST(ZlibTest, ResourceBytesInflateWithinTheBudget) {
  const Bytes bomb = ZlibBomb();
  ASSERT_LT(bomb.size(), 1100000u);
  std::vector<std::string> warnings;
  auto old = Engine::Platform::Log::SetSink([&](Engine::Platform::LogLevel level, std::string_view line) {
    if (level == Engine::Platform::LogLevel::Warning) warnings.emplace_back(line);
  });
  const long before = PeakResidentKiB();
  // Past the budget the bytes stay as they came, as for any stream that does not inflate.
  EXPECT_EQ(Utils::UnlockAndInflateIfNeeded(bomb), bomb);
  // Growth must stay under 400 MiB, well below the 1 GiB a full inflation would need.
  EXPECT_LT(PeakResidentKiB() - before, 400L * 1024);
  Engine::Platform::Log::SetSink(old);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find(std::to_string(Zlib::MaxInflatedSize)), std::string::npos);

  const Bytes small = Zlib::Compress(Bytes(70000, 7), 9);
  EXPECT_EQ(Utils::UnlockAndInflateIfNeeded(small), Bytes(70000, 7));
  // Without an explicit cap the default one applies, and a direct caller gets the exception that
  // the Utils call above turned into a warning.
  EXPECT_THROW(Zlib::Decompress(bomb), InflateLimitException);
}

}  // namespace
}  // namespace Nuvero::Game
