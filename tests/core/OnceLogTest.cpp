// The log of failures that repeat every tick.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/OnceLog.h"
#include "platform/Log.h"

namespace Nuvero::Game::Testing {
namespace {

using Engine::Platform::Log;
using Engine::Platform::LogLevel;

// Catches the log's lines with their levels. OnceLog remembers texts for the whole process, so it
// is reset on both sides of a test, or a line written by one test would be silent in the next.
class OnceLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    OnceLog::Reset();
    oldSink_ =
        Log::SetSink([this](LogLevel level, std::string_view line) { lines_.emplace_back(level, line); });
  }
  void TearDown() override {
    Log::SetSink(oldSink_);
    OnceLog::Reset();
  }
  std::vector<std::pair<LogLevel, std::string>> lines_;
  Log::Sink oldSink_;
};

TEST_F(OnceLogTest, EachTextIsWrittenOnceOnOneLine) {
  const std::runtime_error seven("no template 7"), eight("no template 8");
  // Twenty calls give four lines. The place is part of the remembered text, so the same failure is
  // written once for "Update" and once for "Paint". Exceptions are logged as errors, plain texts
  // as information.
  for (int tick = 0; tick < 5; ++tick) {
    OnceLog::Println(seven, "Update");
    OnceLog::Println(eight, "Update");
    OnceLog::Println(seven, "Paint");
    OnceLog::Println("not found: a");
  }
  const std::vector<std::pair<LogLevel, std::string>> expected = {{LogLevel::Error, "Update: no template 7"},
                                                                  {LogLevel::Error, "Update: no template 8"},
                                                                  {LogLevel::Error, "Paint: no template 7"},
                                                                  {LogLevel::Info, "not found: a"}};
  EXPECT_EQ(lines_, expected);
}

TEST_F(OnceLogTest, PastTheBoundEveryTextIsWrittenEachTime) {
  // Fills the memory with exactly MaxTexts different texts. Clearing lines_ afterwards empties
  // only the test's record, not that memory.
  for (size_t i = 0; i < OnceLog::MaxTexts; ++i) OnceLog::Println("line " + std::to_string(i));
  lines_.clear();
  OnceLog::Println("line 0");
  OnceLog::Println("one more");
  OnceLog::Println("one more");
  EXPECT_EQ(lines_.size(), 2u);
}

}  // namespace
}  // namespace Nuvero::Game::Testing
