#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/GamePaths.h"
#include "core/Utils.h"
#include "data/CacheStore.h"

namespace Nuvero::Tests {

// A temporary data folder for one test: every storage root of the client and
// its cache folder live under it, and it is removed afterwards.
class TempDataFolder {
 public:
  explicit TempDataFolder(const std::string& prefix = "nuvero-test") {
    namespace fs = std::filesystem;
    using Engine::Platform::GamePaths;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() /
           (prefix + "-" + std::to_string(::getpid()) + "-" + (info != nullptr ? info->name() : "global"));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "assets");
    GamePaths::ResetForTests();
    Game::Utils::ResetForTests();
    GamePaths::SetRootOverride(dir_.string());
    GamePaths::SetAssetsRootOverride((dir_ / "assets").string());
    GamePaths::Initialize();
    Game::CacheStore::cacheDir = "quillorbe/1/";
  }

  ~TempDataFolder() {
    using Engine::Platform::GamePaths;
    GamePaths::SetRootOverride("");
    GamePaths::ResetForTests();
    Game::Utils::ResetForTests();
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

  const std::filesystem::path& Path() const { return dir_; }

 private:
  std::filesystem::path dir_;
};

}  // namespace Nuvero::Tests
