// The test server's combine and exchange desk: previews, the refused exchange preview, results,
// requests cut short; the village elder's entry hands out the kit and opens either window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DataWriter.h"
#include "support/ClientRequests.h"
#include "testserver/CombineExchangeDesk.h"
#include "testserver/MapScript.h"

namespace Nuvero::Game::Testing::CombineExchangeDeskTestFile {
namespace {

using Tools::CombineExchangeDesk;
using Bytes = std::vector<uint8_t>;

// The elder's "Ghép và đổi đồ": the last entry of his menu.
constexpr int8_t ElderEntry = 28;

// A sword's record at a bag cell: template, unlocked, no expiry, element 0, level 0, no options.
Bytes Sword(int16_t templ, int16_t cell) {
  DataWriter w;
  w.WriteShort(templ);
  w.WriteBoolean(false);
  w.WriteLong(-1);
  w.WriteByte(0);
  w.WriteByte(0);
  w.WriteUTF(u"");
  w.WriteShort(cell);
  return w.ToByteArray();
}

Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

Bytes Text(const std::u16string& text) {
  DataWriter w;
  w.WriteUTF(text);
  return w.ToByteArray();
}

TEST(CombineExchangeDeskTest, PreviewsRefusalsAndResultsAnswerTheirRequests) {
  struct Case {
    const char* name;
    Bytes request;  // after command -123
    Bytes answer;   // the payload of the -123 answer; empty: none
  };
  const Case cases[] = {
      {"combine preview", {0xF4, 0, 0, 35}, Join({{0xF4, 0, 35, 1}, Sword(0, 35), {0, 3}})},
      {"exchange preview of the iron sword", {0xF5, 0, 0, 38}, Join({{0xF5, 0, 38, 1}, Sword(612, 38)})},
      {"exchange preview of another cell",
       {0xF5, 0, 0, 36},
       Join({{0xF5, 0, 36, 0}, Text(CombineExchangeDesk::RefusedPreview)})},
      {"combine of three",
       {0xF3, 3, 0, 0, 35, 0, 0, 36, 0, 0, 37},
       Join({{0xF3, 1, 1, 0}, Sword(0, 35), {2, 0, 0, 36, 0, 0, 37}})},
      {"exchange with two crystal cells",
       {0xF6, 3, 0, 0, 38, 0, 0, 39, 0, 0, 40},
       Join({{0xF6, 1, 3, 0}, Sword(612, 38), {0, 0, 39, 0, 0, 40}})},
      {"a preview cut short", {0xF4, 0, 0}, {}},
      {"a combine cut short", {0xF3, 2, 0, 0, 35, 0, 0}, {}},
      {"an exchange of nothing", {0xF6, 0}, {}},
      {"another sub-command", {0xF7, 0, 0, 1}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto answer = CombineExchangeDesk::Answer(Tests::ClientRequest(-123, c.request));
    if (c.answer.empty()) {
      EXPECT_TRUE(answer.empty());
      continue;
    }
    ASSERT_EQ(answer.size(), 1u);
    ASSERT_GE(answer[0].size(), 3u);
    EXPECT_EQ(answer[0][0], 0x85);
    EXPECT_EQ(Bytes(answer[0].begin() + 3, answer[0].end()), c.answer);
  }
}

TEST(CombineExchangeDeskTest, TheEldersEntryHandsOutTheKitAndOpensEitherWindow) {
  const auto village =
      Tools::MapScript::Load(std::string(NUVERO_SOURCE_DIR) + "/tools/testserver/maps/village.txt");
  for (const int8_t sub : {0, 1}) {
    SCOPED_TRACE(sub);
    std::vector<Bytes> frames;
    for (const auto& pick : village.menuPicks) {
      if (pick.npcIndex == 0 && pick.option == ElderEntry && pick.subOption == sub)
        frames.push_back(pick.frame);
    }
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0][0], 120) << "the bag's items";
    ASSERT_GE(frames[1].size(), 4u);
    EXPECT_EQ(frames[1][0], 122);
    EXPECT_EQ(static_cast<int8_t>(frames[1][3]), sub == 0 ? -13 : -12);
    EXPECT_EQ(frames[1], *CombineExchangeDesk::EventFrame(sub == 0 ? "combineopen" : "exchangeopen"));
  }
}

}  // namespace
}  // namespace Nuvero::Game::Testing::CombineExchangeDeskTestFile
