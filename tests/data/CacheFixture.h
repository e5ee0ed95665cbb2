#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "core/GamePaths.h"
#include "core/TestMainThread.h"
#include "core/Utils.h"
#include "data/CacheStore.h"
#include "data/DataCenter.h"
#include "data/GameSettings.h"
#include "platform/Log.h"
#include "support/TempDataFolder.h"

namespace Nuvero::Tests {

// A temporary data folder with the cache folder of the client, the test's thread as the
// main thread, fresh singletons and the log lines captured.
class CacheFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.emplace("nuvero-cache");
    dir_ = folder_->Path();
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
    folder_.reset();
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
  // Declared after the main thread so that it is set up after it.
  std::optional<TempDataFolder> folder_;
  TestMainThread mainThread_;
  Engine::Platform::Log::Sink oldSink_;
};

}  // namespace Nuvero::Tests
