/*
 * Checks how Config gathers its values: key and value lines from a file, overridden by environment
 * variables, with an empty string for whatever is not set. Each test passes its own environment
 * function, so the real environment of the machine plays no part. Parse takes the text itself,
 * while Load and LoadChecked start from a path.
 */
#include "platform/Config.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "platform/Log.h"

namespace Nuvero::Engine::Platform {
namespace {

// The map is copied into the returned function, which can therefore outlive the argument. A
// missing name gives nullopt, which differs from a variable set to an empty text.
Config::Environment FakeEnvironment(std::map<std::string, std::string> vars) {
  return [vars](const std::string& name) -> std::optional<std::string> {
    auto it = vars.find(name);
    if (it == vars.end()) return std::nullopt;
    return it->second;
  };
}

TEST(Config, EnvironmentNamesAreUpperSnakeCase) {
  EXPECT_EQ(Config::EnvironmentName("dataUrl"), "NUVERO_DATA_URL");
  EXPECT_EQ(Config::EnvironmentName("appKey"), "NUVERO_APP_KEY");
  EXPECT_EQ(Config::EnvironmentName("voiceDownloadPort"), "NUVERO_VOICE_DOWNLOAD_PORT");
  EXPECT_EQ(Config::EnvironmentName("homePage"), "NUVERO_HOME_PAGE");
  EXPECT_EQ(Config::EnvironmentName("modUpdateUrl"), "NUVERO_MOD_UPDATE_URL");
  EXPECT_EQ(Config::Keys().size(), 12u);
}

TEST(Config, ReadsKeyValueLinesWithComments) {
  // The lines cover spaces round the key and value, a carriage return, and a second equals sign:
  // only the first one splits, so appKey becomes "a = b". Lines without one, and unknown keys, are
  // passed over.
  const char* text =
      "# deployment\n"
      "dataUrl = https://data.example/\n"
      "  defaultHost=game.example   \r\n"
      "\n"
      "appKey = a = b\n"
      "no equals sign here\n"
      "unknownKey = 1\n"
      "   # indented comment\n"
      "voiceUploadPort =\n";
  Config c = Config::Parse(text, FakeEnvironment({}));
  EXPECT_EQ(c.Get("dataUrl"), "https://data.example/");
  EXPECT_EQ(c.Get("defaultHost"), "game.example");
  EXPECT_EQ(c.Get("appKey"), "a = b");
  EXPECT_EQ(c.Get("voiceUploadPort"), "");
  EXPECT_EQ(c.Get("unknownKey"), "");
  EXPECT_EQ(c.Get("homePage"), "");  // nothing is built in
}

TEST(Config, TheEnvironmentWinsOverTheFile) {
  Config c = Config::Parse("dataUrl = https://file/\nhomePage = https://home/\n",
                           FakeEnvironment({{"NUVERO_DATA_URL", "https://env/"}, {"NUVERO_APP_KEY", "k"}}));
  EXPECT_EQ(c.Get("dataUrl"), "https://env/");
  EXPECT_EQ(c.Get("homePage"), "https://home/");
  EXPECT_EQ(c.Get("appKey"), "k");
}

TEST(Config, AByteOrderMarkAndControlCharactersInValues) {
  std::vector<std::string> warnings;
  auto old = Log::SetSink([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Warning) warnings.emplace_back(line);
  });
  // The zero byte is added as a string of its own, because a literal would end there. The mark
  // stands before the first key and must not become part of its name.
  const std::string text = std::string("\xEF\xBB\xBF") + "dataUrl = https://data/\n" + "appKey = a" +
                           std::string(1, '\0') + "b\n" + "homePage = x\x01y\n" + "voiceHost = v\x7F\n" +
                           "defaultHost = tab\there\n" + "serverListUrl = \xC3\xA1\n";
  Config c = Config::Parse(text, FakeEnvironment({}));
  // Put back before the checks, since the sink refers to a local list.
  Log::SetSink(old);
  EXPECT_EQ(c.Get("dataUrl"), "https://data/");
  EXPECT_EQ(c.Get("serverListUrl"), "\xC3\xA1");  // UTF-8 text stays
  for (const char* key : {"appKey", "homePage", "voiceHost", "defaultHost"}) EXPECT_EQ(c.Get(key), "") << key;
  // One warning for each value with a control character, tab included; the first names its line
  // and key.
  ASSERT_EQ(warnings.size(), 4u);
  EXPECT_NE(warnings[0].find("line 2"), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[0].find("appKey"), std::string::npos) << warnings[0];
}

TEST(Config, AConfigFileMustBeASmallRegularFile) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("nuvero-config-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "ok.conf") << "appKey = k\n";
  {
    // The file is 11 bytes over the limit, the length of its first line. The inner block closes
    // it, so everything is on disk before it is loaded.
    std::ofstream big(dir / "big.conf");
    big << "appKey = k\n" << std::string(Config::MaxFileSize, '#');
  }
  // Opening a pipe that has no writer normally waits, and /dev/zero never ends, so both have to be
  // turned down rather than read.
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  struct Case {
    std::string path;
    const char* reason;
  };
  for (const Case& c : {Case{(dir / "big.conf").string(), "larger than 1048576 bytes"},
                        Case{dir.string(), "not a regular file"}, Case{"/dev/zero", "not a regular file"},
                        Case{(dir / "fifo").string(), "not a regular file"},
                        Case{(dir / "missing.conf").string(), "cannot read config file"}}) {
    std::string error;
    EXPECT_FALSE(Config::LoadChecked(c.path, false, error, FakeEnvironment({})).has_value()) << c.path;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }
  std::string error;
  // With true as the second argument a missing file is no error and gives an empty configuration;
  // the loop above passed false and got a message.
  auto missing = Config::LoadChecked((dir / "missing.conf").string(), true, error, FakeEnvironment({}));
  ASSERT_TRUE(missing.has_value());
  EXPECT_EQ(missing->Get("appKey"), "");
  auto ok = Config::LoadChecked((dir / "ok.conf").string(), false, error, FakeEnvironment({}));
  ASSERT_TRUE(ok.has_value());
  EXPECT_EQ(ok->Get("appKey"), "k");
  EXPECT_EQ(error, "");
  fs::remove_all(dir);
}

TEST(Config, AMissingFileGivesTheEnvironmentOnly) {
  // Starts true so that the false must come from Load.
  bool found = true;
  Config c = Config::Load("/nonexistent/nuvero.conf", &found, FakeEnvironment({{"NUVERO_VOICE_HOST", "v"}}));
  EXPECT_FALSE(found);
  EXPECT_EQ(c.Get("voiceHost"), "v");
}

}  // namespace
}  // namespace Nuvero::Engine::Platform
