#include <gtest/gtest.h>

#include "net/NetTestSupport.h"
#include "core/Errors.h"
#include "core/Zlib.h"

namespace Nuvero::Game {
namespace {

using Testing::B;
using Testing::Bytes;

TEST(ZlibTest, CompressFramingAndChecksum) {
  EXPECT_EQ(Zlib::Compress(Bytes{}, 9), B({0x78, 0xDA, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01}));
  EXPECT_EQ(Zlib::Compress(Bytes(100, 0), 9),
            B({0x78, 0xDA, 0x63, 0x60, 0xA0, 0x3D, 0x00, 0x00, 0x00, 0x64, 0x00, 0x01}));
  Bytes abc = B({'a', 'b', 'c'});
  EXPECT_EQ(Zlib::ComputeAdler32(abc, 0, 3), 0x024D0127u);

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
  for (int level : {10, -2}) {
    try {
      Zlib::Compress(abc, level);
      ADD_FAILURE() << level;
    } catch (const ArgumentOutOfRangeException& e) {
      EXPECT_NE(std::string(e.what()).find("invalid compression level"), std::string::npos);
    }
  }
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
      EXPECT_NE(std::string(e.what()).find(c.what), std::string::npos) << e.what();
    }
  }
}

TEST(ZlibTest, InflatingStopsAtTheSizeCap) {
  Bytes z = Zlib::Compress(Bytes(5000, 0), 9);
  EXPECT_EQ(Zlib::Decompress(z, 5000).size(), 5000u);
  EXPECT_THROW(Zlib::Decompress(z, 4999), InvalidDataException);
}

}  // namespace
}  // namespace Nuvero::Game
