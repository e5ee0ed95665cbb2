#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/GamePaths.h"
#include "app/TestMainThread.h"
#include "app/Utils.h"
#include "data/CacheStore.h"
#include "data/DataCenter.h"
#include "data/GameSettings.h"
#include "platform/Log.h"

namespace Nuvero::Tests {

// A temporary data folder with the cache folder of the client, the test's thread as the
// main thread, fresh singletons and the log lines captured.
class CacheFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    using Engine::Platform::GamePaths;
    dir_ = fs::temp_directory_path() / ("nuvero-cache-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "assets");
    GamePaths::ResetForTests();
    Game::Utils::ResetForTests();
    GamePaths::SetRootOverride(dir_.string());
    GamePaths::SetAssetsRootOverride((dir_ / "assets").string());
    GamePaths::Initialize();
    Game::CacheStore::cacheDir = "quillorbe/1/";
    Game::DataCenter::ResetForTests();
    Game::GameSettings::ResetForTests();
    oldSink_ =
        Engine::Platform::Log::SetSink([this](Engine::Platform::LogLevel level, std::string_view line) {
          lines_.push_back({level, std::string(line)});
        });
  }

  void TearDown() override {
    using Engine::Platform::GamePaths;
    Engine::Platform::Log::SetSink(oldSink_);
    Game::GameSettings::ResetForTests();
    Game::DataCenter::ResetForTests();
    GamePaths::SetRootOverride("");
    GamePaths::ResetForTests();
    Game::Utils::ResetForTests();
    std::filesystem::remove_all(dir_);
  }

  // The cache file of a key, where the client must put it.
  std::filesystem::path CacheFile(const std::string& key) const {
    return std::filesystem::path(Engine::Platform::GamePaths::LocalRoot()) / "quillorbe" / "1" /
           (key + ".qorvex");
  }

  std::vector<uint8_t> FileBytes(const std::filesystem::path& path) const {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  void PutFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) const {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  size_t CountLines(Engine::Platform::LogLevel level) const {
    size_t n = 0;
    for (const auto& line : lines_) n += line.level == level;
    return n;
  }

  struct Line {
    Engine::Platform::LogLevel level;
    std::string text;
  };
  std::filesystem::path dir_;
  std::vector<Line> lines_;
  TestMainThread mainThread_;
  Engine::Platform::Log::Sink oldSink_;
};

}  // namespace Nuvero::Tests
