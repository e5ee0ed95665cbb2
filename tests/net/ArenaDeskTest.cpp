// The test server's arena list: function 49 of the open-function message with the fights from
// their layout, a count that may announce more fights than it writes, and the village elder's
// entry that sends the sample fights.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/Message.h"
#include "features/events/ArenaListWindow.h"
#include "testserver/ArenaDesk.h"
#include "testserver/MapScript.h"

namespace Nuvero::Game::Testing::ArenaDeskTestFile {
namespace {

using Tools::ArenaDesk;
using Bytes = std::vector<uint8_t>;

// The elder's "Danh sách võ đài".
constexpr int8_t ArenaListEntry = 30;

// The fights a frame of the desk gives the client's window.
std::vector<ArenaMatch> Read(const Bytes& frame) {
  // The command, the two length bytes, then the function id.
  Message msg(static_cast<int8_t>(frame.at(0)), Bytes(frame.begin() + 4, frame.end()));
  return ArenaListWindow(nullptr, msg).Matches();
}

TEST(ArenaDeskTest, TheListWritesItsFightsAfterTheFunctionId) {
  const auto frame = ArenaDesk::ListFrame({{7, u"An", u"Bình", 12500}}, 1);
  // 122, the length, function 49, count 1, zone 7, both names (a length byte and their code-page
  // bytes), then the bet.
  ASSERT_EQ(frame.size(), 20u);
  EXPECT_EQ(Bytes(frame.begin(), frame.begin() + 9), (Bytes{122, 0, 17, 49, 0, 1, 0, 7, 2}));
  EXPECT_EQ(Bytes(frame.end() - 4, frame.end()), (Bytes{0, 0, 0x30, 0xD4}));
  const auto one = Read(frame);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0].fighter1Name, u"An");
  EXPECT_EQ(one[0].fighter2Name, u"Bình");
  const auto fights = Read(ArenaDesk::ListFrame(ArenaDesk::SampleFights(), 4));
  ASSERT_EQ(fights.size(), 4u);
  EXPECT_EQ(fights[3].zoneId, 7);
  EXPECT_EQ(fights[2].zoneId, 12500);
  EXPECT_EQ(fights[1].betAmount, 12500);

  struct Case {
    std::string words;
    size_t fights;
  };
  for (const auto& c : std::vector<Case>{{"", 4}, {"6", 4}, {"2", 2}}) {
    std::istringstream words(c.words);
    const auto event = ArenaDesk::EventFrame("arenalist", words);
    ASSERT_TRUE(event.has_value()) << c.words;
    EXPECT_EQ(Read(*event).size(), c.fights) << c.words;
  }
  std::istringstream none;
  EXPECT_FALSE(ArenaDesk::EventFrame("matchlist", none).has_value());
}

TEST(ArenaDeskTest, TheVillageEldersEntrySendsTheSampleFights) {
  const auto village =
      Tools::MapScript::Load(std::string(NUVERO_SOURCE_DIR) + "/tools/testserver/maps/village.txt");
  std::vector<Bytes> frames;
  for (const auto& pick : village.menuPicks) {
    if (pick.npcIndex == 0 && pick.option == ArenaListEntry) frames.push_back(pick.frame);
  }
  EXPECT_EQ(frames, std::vector<Bytes>{ArenaDesk::ListFrame(ArenaDesk::SampleFights(), 4)});
  EXPECT_EQ(village.npcs.at(0).OptionLabel(ArenaListEntry), u"Danh sách võ đài");
}

}  // namespace
}  // namespace Nuvero::Game::Testing::ArenaDeskTestFile
