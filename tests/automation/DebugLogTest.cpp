// The bridge's bounded logs and its JSON writer.
#include "automation/DebugLog.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "automation/Json.h"

namespace Nuvero::Game::Debugging {
namespace {

class DebugLogTest : public ::testing::Test {
 protected:
  void SetUp() override { DebugLog::Clear(); }
  void TearDown() override { DebugLog::Clear(); }
};

TEST_F(DebugLogTest, PacketLinesAreStampedAndTheNewest400Stay) {
  DebugLog::Recv(-123);
  DebugLog::Send(-113);
  auto lines = DebugLog::PacketLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].substr(12), " IN  cmd=-123");
  EXPECT_EQ(lines[1].substr(12), " OUT cmd=-113");
  EXPECT_EQ(lines[0][2], ':');
  EXPECT_EQ(lines[0][5], ':');
  EXPECT_EQ(lines[0][8], '.');
  for (int i = 0; i < 399; ++i) DebugLog::Send(i);
  lines = DebugLog::PacketLines();
  ASSERT_EQ(lines.size(), 400u);
  EXPECT_EQ(lines.front().substr(12), " OUT cmd=-113");
  EXPECT_EQ(lines.back().substr(12), " OUT cmd=398");
}

TEST_F(DebugLogTest, ErrorsKeepTheirTypeAndAreCutTo4000Characters) {
  DebugLog::Error(nullptr);
  EXPECT_TRUE(DebugLog::ErrorLines().empty());
  for (int i = 0; i < 105; ++i) {
    std::runtime_error e("failure " + std::to_string(i));
    DebugLog::Error(&e);
  }
  auto lines = DebugLog::ErrorLines();
  ASSERT_EQ(lines.size(), 100u);
  EXPECT_EQ(lines.front().substr(13), "std::runtime_error: failure 5");
  std::runtime_error big(std::string(5000, 'x'));
  DebugLog::Error(&big);
  EXPECT_EQ(DebugLog::ErrorLines().back().size(), 13u + 4000u);
}

TEST_F(DebugLogTest, TheLimitListsTheNewestLinesOldestFirst) {
  for (const char* note : {"a", "b", "c"}) DebugLog::Note(note);
  auto notesOf = [](int limit) {
    std::vector<std::string> out;
    const auto log = nlohmann::json::parse(DebugLog::ToJson(limit));
    for (const auto& line : log["notes"]) out.push_back(line.get<std::string>().substr(13));
    return out;
  };
  for (int limit : {5, 0, -1}) EXPECT_EQ(notesOf(limit), (std::vector<std::string>{"a", "b", "c"})) << limit;
  EXPECT_EQ(notesOf(2), (std::vector<std::string>{"b", "c"}));
  DebugLog::Clear();
  EXPECT_EQ(DebugLog::ToJson(0), R"({"packets":[],"errors":[],"notes":[]})");
  DebugLog::Note("after");
  EXPECT_EQ(notesOf(0), (std::vector<std::string>{"after"}));
}

TEST(Json, EscapesControlsQuotesAndBackslashesOnly) {
  EXPECT_EQ(Json::Escape(std::u16string(u"a\tb\x01\n\r\"\\/é\x7F")),
            "a\\tb\\u0001\\n\\r\\\"\\\\/\xC3\xA9\x7F");
  EXPECT_EQ(Json::Escape(std::string("x\x1f\xC3\xA9")), "x\\u001f\xC3\xA9");
  // A surrogate pair stays one character; an unpaired half is replaced when encoded.
  EXPECT_EQ(Json::Escape(std::u16string(u"\U0001F600")), "\xF0\x9F\x98\x80");
  EXPECT_EQ(Json::Escape(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
}

TEST(Json, WritesExactlyTheCallsWithCommasBetweenValues) {
  Json json;
  json.OpenObject().Put("ok", true).Put("n", -5).Put("s", u"Thông Báo").Put("none", nullptr);
  json.ArrayField("list").Value("a").Value(u"b").OpenObject().CloseObject().CloseArray();
  json.ObjectField("o").Put("flag", false).CloseObject().CloseObject();
  EXPECT_EQ(json.ToString(),
            "{\"ok\":true,\"n\":-5,\"s\":\"Th\xC3\xB4ng B\xC3\xA1o\",\"none\":null,\"list\":[\"a\",\"b\",{}],"
            "\"o\":{\"flag\":false}}");
}

}  // namespace
}  // namespace Nuvero::Game::Debugging
