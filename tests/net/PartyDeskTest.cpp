// The test server's party desk: the party, its search, and the friend and enemy answers, each
// connection with its own party.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ClientRequests.h"
#include "testserver/PartyDesk.h"

namespace Nuvero::Game::Testing::PartyDeskTestFile {
namespace {

using Tools::PartyDesk;
using Bytes = std::vector<uint8_t>;

// "12" as a protocol string: its length, then each character's index in the font's table.
const Bytes Name12 = {0x02, 0x02, 0x03};

Bytes With(Bytes head, const Bytes& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

TEST(PartyDeskTest, EachRequestGetsItsAnswer) {
  PartyDesk desk;
  desk.SetPlayerNames([](int) { return std::u16string(u"12"); });
  // The first party request also brings a friend request, a friend and an enemy.
  auto first = desk.Answer(Tests::ClientRequest(43, {}));
  ASSERT_EQ(first.size(), 4u);
  EXPECT_EQ(first[0][0], 43);
  EXPECT_EQ(first[0][4], 2);  // two members: the player and "Lan"
  EXPECT_EQ(static_cast<int8_t>(first[1][0]), 77);
  EXPECT_EQ(static_cast<int8_t>(first[2][0]), 79);
  EXPECT_EQ(static_cast<int8_t>(first[3][0]), -17);
  EXPECT_EQ(desk.Answer(Tests::ClientRequest(43, {})).size(), 1u);
  struct Case {
    int8_t cmd;
    Bytes payload;
    Bytes answer;
  };
  const Case cases[] = {
      {79, Name12, With({0x4F, 0x00, 0x05}, With(Name12, {0x01, 0x01}))},
      {76, Name12, With({0x4C, 0x00, 0x03}, Name12)},
      {-18, Name12, With({0xEE, 0x00, 0x03}, Name12)},
      {44, {}, {0x2C, 0x00, 0x00}},
      // Without a party the creation makes one of the player alone: unlocked, one member.
      {41, {}, With({0x2B, 0x00, 0x09, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01}, Name12)},
      {42, {}, With({0x2B, 0x00, 0x09, 0x01, 0x01, 0x00, 0x00, 0x00, 0x01}, Name12)},
  };
  for (const auto& c : cases) {
    const auto answer = desk.Answer(Tests::ClientRequest(c.cmd, c.payload));
    ASSERT_EQ(answer.size(), 1u) << static_cast<int>(c.cmd);
    EXPECT_EQ(answer[0], c.answer) << static_cast<int>(c.cmd);
  }
  // The search: three parties, the first full.
  const auto found = desk.Answer(Tests::ClientRequest(45, {}));
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0][3], 3);
  EXPECT_EQ(found[0][5], 6);
  // Another connection has its own party of two.
  EXPECT_EQ(desk.Answer(Tests::ClientRequest(43, {}, 1))[0][4], 2);
}

}  // namespace
}  // namespace Nuvero::Game::Testing::PartyDeskTestFile
