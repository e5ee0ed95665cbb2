#include "platform/Config.h"

#include <gtest/gtest.h>

#include <map>

namespace Nuvero::Engine::Platform {
namespace {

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
  EXPECT_EQ(Config::Keys().size(), 11u);
}

TEST(Config, ReadsKeyValueLinesWithComments) {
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

TEST(Config, AMissingFileGivesTheEnvironmentOnly) {
  bool found = true;
  Config c = Config::Load("/nonexistent/nuvero.conf", &found, FakeEnvironment({{"NUVERO_VOICE_HOST", "v"}}));
  EXPECT_FALSE(found);
  EXPECT_EQ(c.Get("voiceHost"), "v");
}

}  // namespace
}  // namespace Nuvero::Engine::Platform
