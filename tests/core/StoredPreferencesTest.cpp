// The stored preferences: integers by key that survive a restart, a file that is replaced
// whole, and a damaged file that loses only its damaged lines.
#include "core/StoredPreferences.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/Errors.h"
#include "core/GamePaths.h"
#include "core/TestMainThread.h"
#include "support/TempDataFolder.h"

namespace Nuvero::Engine::Platform {
namespace {

// Resetting drops the instance's values from memory, so the next GetInstance reads the file again;
// the tests use this as a restart. It runs on both sides of each test because the instance is
// shared by the process, and the fixture's members keep the temporary folder alive through both
// calls.
class StoredPreferencesTest : public ::testing::Test {
 protected:
  void SetUp() override { StoredPreferences::ResetForTests(); }
  void TearDown() override { StoredPreferences::ResetForTests(); }
  std::filesystem::path File() const { return GamePaths::Local(StoredPreferences::FileName); }
  static std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  void Write(const std::string& text) {
    // An output stream does not create missing folders, so the parent must exist first.
    std::filesystem::create_directories(File().parent_path());
    // Binary mode keeps "\r\n" as written, and the temporary stream closes at the end of the
    // statement, so the text is on disk before a test loads it.
    std::ofstream(File(), std::ios::binary) << text;
  }
  TestMainThread mainThread;
  Tests::TempDataFolder folder{"nuvero-prefs"};
};

TEST_F(StoredPreferencesTest, ASavedValueIsReadBackAfterARestart) {
  auto& prefs = StoredPreferences::GetInstance();
  EXPECT_EQ(prefs.GetInt("Nuvero.HudZoomPercent", 100), 100);
  prefs.SetInt("Nuvero.HudZoomPercent", 90);
  prefs.SetInt("b", -7);
  ASSERT_TRUE(prefs.Save());
  StoredPreferences::ResetForTests();
  EXPECT_EQ(StoredPreferences::GetInstance().GetInt("Nuvero.HudZoomPercent", 100), 90);
  EXPECT_EQ(StoredPreferences::GetInstance().GetInt("b", 0), -7);
  EXPECT_EQ(Read(File()), "Nuvero.HudZoomPercent=90\nb=-7\n");
}

TEST_F(StoredPreferencesTest, AChangeStaysInMemoryUntilSaved) {
  StoredPreferences::GetInstance().SetInt("a", 1);
  EXPECT_FALSE(std::filesystem::exists(File()));
  StoredPreferences::ResetForTests();
  EXPECT_EQ(StoredPreferences::GetInstance().FindInt("a"), std::nullopt);
}

TEST_F(StoredPreferencesTest, DamagedLinesAreSkippedAndTheOthersKept) {
  // The lines in turn: a CR before the line end, no "=", an empty key, trailing text after the
  // number, a number beyond 32 bits, an empty value, a blank line, and a last line without a line
  // end. Only a and e survive.
  Write("a=5\r\nnoequals\n=3\nb=12x\nc=99999999999\nd=\n\ne=-2");
  auto& prefs = StoredPreferences::GetInstance();
  EXPECT_EQ(prefs.GetInt("a", 0), 5);
  EXPECT_EQ(prefs.GetInt("e", 0), -2);
  for (const char* key : {"noequals", "b", "c", "d"}) EXPECT_EQ(prefs.FindInt(key), std::nullopt) << key;
  // Saving keeps what was readable.
  prefs.SetInt("f", 1);
  ASSERT_TRUE(prefs.Save());
  EXPECT_EQ(Read(File()), "a=5\ne=-2\nf=1\n");
}

TEST_F(StoredPreferencesTest, AKeyThatWouldBreakTheFileIsRefused) {
  auto& prefs = StoredPreferences::GetInstance();
  // An empty key, a "=" or a line break could not be read back as the same key, because the file
  // splits on exactly these.
  for (const char* key : {"", "a=b", "a\nb"})
    EXPECT_THROW(prefs.SetInt(key, 1), Game::ArgumentException) << key;
  EXPECT_EQ(prefs.FindInt("a"), std::nullopt);
}

TEST_F(StoredPreferencesTest, AnOversizedFileIsIgnored) {
  // The text is four bytes over the cap. The file is dropped whole, so even its well-formed first
  // line does not count and the default 7 comes back.
  Write("a=1\n" + std::string(StoredPreferences::MaxFileSize, '#'));
  EXPECT_EQ(StoredPreferences::GetInstance().GetInt("a", 7), 7);
}

}  // namespace
}  // namespace Nuvero::Engine::Platform
