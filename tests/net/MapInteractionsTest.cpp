// The test server's answers to the player acting on a map's entities.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/Message.h"
#include "support/ClientRequests.h"
#include "testserver/MapInteractions.h"
#include "testserver/MapScript.h"

namespace Nuvero::Game::Testing::MapInteractionsTestFile {
namespace {

using Tools::ClientFrame;
using Tools::MapInteractions;
using Tools::MapScript;
using Bytes = std::vector<uint8_t>;

// The payload is moved on, so a caller's braced list goes into the client frame and no copy stays
// here.
ClientFrame Request(int8_t cmd, Bytes payload) {
  return Tests::ClientRequest(cmd, std::move(payload));
}

// gtest builds a new fixture for each test, so no pickup made in one test is seen by another.
class MapInteractionsTest : public ::testing::Test {
 protected:
  // Requests name an NPC by its place in the script, counted from 0. Index 0 is the NPC at x 100,
  // which has no greeting, and index 1 is the one at x 200 that says "Chào".
  MapScript script = MapScript::Parse(
      "map 0\nsample minimal\nnpc 1 100 300\nnpc 2 200 300\ngreet 1 Chào\nitem 7 0 150 300\n", {});
  // The pickups so far, owned by the test and passed to each Answer call. Reusing the same set is
  // what lets a second request for an item be refused.
  std::set<int16_t> picked;
};

TEST_F(MapInteractionsTest, AnNpcAnswersWithItsGreetingOrTheDefault) {
  // -48: short list index, then the text as a charset string (length byte, one byte a character).
  const auto greeted = MapInteractions::Answer(script, Request(54, {0x00, 0x01}), picked);
  ASSERT_EQ(greeted.size(), 1u);
  const Bytes& frame = greeted[0];
  ASSERT_GE(frame.size(), 6u);
  // 0xD0 is -48 as a signed byte. The payload starts at offset 3, after the command and the two
  // length bytes.
  EXPECT_EQ(frame[0], 0xD0);
  EXPECT_EQ(frame[3], 0x00);
  EXPECT_EQ(frame[4], 0x01);
  // Four, although "Chào" takes five bytes in UTF-8: the charset string spends one byte on each
  // character.
  EXPECT_EQ(frame[5], 4);  // "Chào"
  const auto plain = MapInteractions::Answer(script, Request(54, {0x00, 0x00}), picked);
  ASSERT_EQ(plain.size(), 1u);
  EXPECT_EQ(plain[0][5], std::u16string(MapInteractions::DefaultGreeting).size());
  // No NPC at that index, or no index at all: no answer.
  EXPECT_TRUE(MapInteractions::Answer(script, Request(54, {0x00, 0x05}), picked).empty());
  // One byte cannot hold the short index.
  EXPECT_TRUE(MapInteractions::Answer(script, Request(54, {0x00}), picked).empty());
}

TEST_F(MapInteractionsTest, AnNpcWithAMenuOffersItAndAnswersEachPick) {
  // Two pick lines share option 0, and both frames are sent for it in script order. "1/1" names a
  // choice below option 1.
  const auto withMenu = MapScript::Parse(
      "map 0\nsample minimal\nnpc 1 100 300\nmenu 0 A;B,x,y\n"
      "pick 0 0 mainquest 3 1 7\npick 0 0 sidequest 5 0 0 0 9\npick 0 1/1 openfunc 42 0 0 0 0\n",
      {});
  const auto menu = MapInteractions::Answer(withMenu, Request(54, {0x00, 0x00}), picked);
  ASSERT_EQ(menu.size(), 1u);
  ASSERT_GE(menu[0].size(), 3u);
  EXPECT_EQ(menu[0][0], 0x36);
  Message options(54, Bytes(menu[0].begin() + 3, menu[0].end()));
  EXPECT_EQ(options.ReadShort(), 0);
  EXPECT_EQ(options.ReadUTF(), u"A;B,x,y");
  EXPECT_FALSE(options.RanPastEnd());
  struct Case {
    Bytes pick;
    std::vector<Bytes> answers;
  };
  // A pick is a short NPC index, an option byte and, for a nested choice, one more byte. The path
  // must match exactly: option 1 alone and option 0 followed by 1 get nothing, and neither does a
  // pick without its option byte.
  const Case cases[] = {
      {{0x00, 0x00, 0x00},
       {{0x67, 0x00, 0x05, 0x00, 0x03, 0x01, 0x00, 0x07}, {0xFB, 0x00, 0x05, 0x05, 0x00, 0x00, 0x00, 0x09}}},
      {{0x00, 0x00, 0x01, 0x01}, {{0x7A, 0x00, 0x05, 0x2A, 0x00, 0x00, 0x00, 0x00}}},
      {{0x00, 0x00, 0x01}, {}},
      {{0x00, 0x00, 0x00, 0x01}, {}},
      {{0x00, 0x00}, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MapInteractions::Answer(withMenu, Request(53, c.pick), picked), c.answers) << c.pick.size();
  }
  // There is no npc line here, so index 0 names nobody.
  EXPECT_THROW(MapScript::Parse("map 0\nsample minimal\npick 0 0 toast a\n", {}), std::runtime_error);
}

TEST_F(MapInteractionsTest, AGroundItemLeavesOnceAndUnknownItemsAreIgnored) {
  const auto first = MapInteractions::Answer(script, Request(59, {0x00, 0x07}), picked);
  ASSERT_EQ(first.size(), 1u);
  // 0x3A is 58, and the two payload bytes are item id 7.
  EXPECT_EQ(first[0], (Bytes{0x3A, 0x00, 0x02, 0x00, 0x07}));
  EXPECT_TRUE(MapInteractions::Answer(script, Request(59, {0x00, 0x07}), picked).empty());
  EXPECT_TRUE(MapInteractions::Answer(script, Request(59, {0x00, 0x08}), picked).empty());
  // Harvest and monster requests get no answer.
  EXPECT_TRUE(MapInteractions::Answer(script, Request(8, {0x00, 0x01}), picked).empty());
  EXPECT_TRUE(MapInteractions::Answer(script, Request(-8, {0x00, 0x01}), picked).empty());
}

TEST_F(MapInteractionsTest, AGreetingForAMissingNpcIsAScriptError) {
  EXPECT_THROW(MapScript::Parse("map 0\nsample minimal\ngreet 0 Hi\n", {}), std::runtime_error);
}

}  // namespace
}  // namespace Nuvero::Game::Testing::MapInteractionsTestFile
