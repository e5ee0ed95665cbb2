/*
 * Checks how file paths are built and confined, how the roots are set up, and how Utils and
 * BundledResources read and write through them. The fixture points the data and assets roots into
 * a temporary folder, so the real file system is used but nothing outside that folder is meant to
 * be touched. Roots are set up on the main thread, by Initialize or by the first read there, and
 * after that workers can read them too. Error lines of the log are collected for the tests that
 * count refusals.
 */
#include "core/GamePaths.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "core/BundledResources.h"
#include "core/TestMainThread.h"
#include "core/Utils.h"
#include "platform/Log.h"

using Nuvero::Engine::Platform::BundledResources;
using Nuvero::Engine::Platform::GamePaths;
using Nuvero::Engine::Platform::Log;
using Nuvero::Engine::Platform::LogLevel;
using Nuvero::Game::Utils;
namespace fs = std::filesystem;

namespace {

class GamePathsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep test processes that run side by side out of each
    // other's folders.
    dir_ = fs::temp_directory_path() / ("nuvero-paths-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "assets" / "NuveroData" / "a");
    GamePaths::ResetForTests();
    Utils::ResetForTests();
    GamePaths::SetRootOverride(dir_.string());
    GamePaths::SetAssetsRootOverride((dir_ / "assets").string());
    // The sink captures this fixture, so TearDown must put the old one back before the fixture is
    // destroyed.
    oldSink_ = Log::SetSink([this](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) errors_.emplace_back(line);
    });
  }
  void TearDown() override {
    Log::SetSink(oldSink_);
    GamePaths::SetRootOverride("");
    GamePaths::ResetForTests();
    Utils::ResetForTests();
    fs::remove_all(dir_);
  }
  // The name is used as it stands. With '/' as the only separator of the file system, "a\\b" makes
  // one file with a backslash in its name, while "a/b" goes into the folder "a" that SetUp made.
  void WriteAsset(const std::string& name, const std::string& content) {
    std::ofstream(dir_ / "assets" / "NuveroData" / name, std::ios::binary) << content;
  }

  fs::path dir_;
  Log::Sink oldSink_;
  std::vector<std::string> errors_;
};

std::string Text(const std::vector<uint8_t>& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

TEST_F(GamePathsTest, CombineEdgeCases) {
  EXPECT_EQ(GamePaths::Combine("/data/app", ""), "/data/app");
  EXPECT_EQ(GamePaths::Combine("/data/app", "a\\b/c.txt"), "/data/app/a/b/c.txt");
  // The root's trailing slash and the two leading ones of the name collapse into a single
  // separator.
  EXPECT_EQ(GamePaths::Combine("/data/app/", "//x.txt"), "/data/app/x.txt");
  // An empty root adds no slash, so the result stays relative and doesn't become "/x".
  EXPECT_EQ(GamePaths::Combine("", "x"), "x");
  EXPECT_EQ(GamePaths::NormalizeSeparators("a\\b/c"), "a/b/c");
  EXPECT_EQ(GamePaths::Combine("/r", "a..b/..c"), "/r/a..b/..c");  // dots inside names are fine
  EXPECT_TRUE(errors_.empty());
  EXPECT_THROW(GamePaths::Combine("/r", "../etc/passwd"), std::invalid_argument);
  // Backslashes count as separators before the check for parent steps, so this form is refused
  // like the one above. Each refusal also logs one error, hence the count of 2.
  EXPECT_THROW(GamePaths::Combine("/r", "a\\..\\..\\b"), std::invalid_argument);
  EXPECT_EQ(errors_.size(), 2u);
}

TEST_F(GamePathsTest, RootsUnderTheDataFolder) {
  TestMainThread main;
  GamePaths::Initialize();
  const std::string data = (dir_ / "data").string();
  EXPECT_EQ(GamePaths::LocalRoot(), data);
  EXPECT_EQ(GamePaths::TemporaryRoot(), (dir_ / "cache").string());
  EXPECT_EQ(GamePaths::InternalRoot(), data + "/GameData");
  EXPECT_EQ(GamePaths::ExternalStoragePath(), data + "/");  // no external storage: the persistent folder
  EXPECT_EQ(GamePaths::Local("/x.txt"), data + "/x.txt");
  // Resolve lets a rooted path through unchanged and puts other names under the internal root.
  // ResolveInside refuses rooted paths, with either kind of slash, and parent steps.
  EXPECT_EQ(GamePaths::Resolve("/sdcard/file"), "/sdcard/file");
  EXPECT_EQ(GamePaths::Resolve("file"), data + "/GameData/file");
  EXPECT_EQ(GamePaths::ResolveInside("titles/1"), data + "/GameData/titles/1");
  EXPECT_THROW(GamePaths::ResolveInside("/etc"), std::invalid_argument);
  EXPECT_THROW(GamePaths::ResolveInside("\\etc"), std::invalid_argument);
  EXPECT_THROW(GamePaths::ResolveInside("a/../../b"), std::invalid_argument);

  GamePaths::SetPlatform(GamePaths::Platform::Desktop);
  GamePaths::Initialize();
  // After the switch and a second Initialize the internal root moves from data/GameData to
  // assets/GameData.
  EXPECT_EQ(GamePaths::InternalRoot(), fs::absolute(dir_ / "assets" / "GameData").string());
  EXPECT_EQ(GamePaths::ExternalStoragePath().back(), '/');
}

TEST_F(GamePathsTest, InitialisationBelongsToTheMainThread) {
  std::string workerError;
  std::thread([&] {
    // Caught inside the thread, because an exception that leaves a thread's function ends the
    // whole process.
    try {
      GamePaths::LocalRoot();
    } catch (const std::exception& e) {
      workerError = e.what();
    }
  }).join();
  EXPECT_EQ(workerError, "GamePaths is not initialized; call GamePaths.Initialize on the main thread first.");
  // The refused read on the worker must not have set up anything on its way.
  EXPECT_FALSE(GamePaths::IsInitialized());
  EXPECT_THROW(GamePaths::Initialize(), std::logic_error);  // no main thread at all

  TestMainThread main;
  EXPECT_EQ(GamePaths::LocalRoot(), (dir_ / "data").string());  // first read on the main thread initialises
  EXPECT_TRUE(GamePaths::IsInitialized());
  std::string fromWorker;
  std::thread([&] { fromWorker = GamePaths::InternalRoot(); }).join();
  EXPECT_EQ(fromWorker, (dir_ / "data" / "GameData").string());
}

TEST_F(GamePathsTest, UtilsFilesUnderTheRoots) {
  TestMainThread main;
  const std::string internal = (dir_ / "data" / "GameData").string();
  // A bare name goes into the "resource" folder, while a name with a separator is placed straight
  // under the internal root.
  EXPECT_EQ(Utils::GetInternalFile("map.bin"), internal + "/resource/map.bin");
  EXPECT_EQ(Utils::GetInternalFile("x\\y.bin"), internal + "/x/y.bin");
  GamePaths::ResetForTests();  // the memo answers without the roots
  EXPECT_EQ(Utils::GetInternalFile("map.bin"), internal + "/resource/map.bin");
  EXPECT_FALSE(GamePaths::IsInitialized());
  // This read sets up the roots again after the reset, and still lands under dir_: the root
  // override outlives ResetForTests.
  EXPECT_EQ(Utils::GetLocalFile("quillorbe/1/k.qorvex"), (dir_ / "data" / "quillorbe/1/k.qorvex").string());

  EXPECT_FALSE(Utils::Read("missing.txt").has_value());
  EXPECT_EQ(Utils::ReadLength("missing.txt"), 0);
  // The folder "sub" doesn't exist yet; Write makes it.
  Utils::Write("sub/f.bin", {1, 2, 3});
  EXPECT_EQ(Utils::Read("sub/f.bin"), (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_EQ(Utils::ReadLength("sub/f.bin"), 3);
  // Names from data stay under the root: a rooted or parent path is refused both ways.
  EXPECT_FALSE(Utils::Read(internal + "/sub/f.bin").has_value());
  // This path would lead back to the file just written. It is refused for the parent step in it,
  // not for where it ends.
  EXPECT_FALSE(Utils::Read("sub/../sub/f.bin").has_value());
  const std::string outside = (dir_ / "outside.bin").string();
  // Refused writes don't throw, so the test looks for the files. From data/GameData,
  // "../outside.bin" would be data/outside.bin.
  Utils::Write(outside, {9});
  Utils::Write("../outside.bin", {9});
  EXPECT_FALSE(fs::exists(outside));
  EXPECT_FALSE(fs::exists(dir_ / "data" / "outside.bin"));

  const std::string secret = (dir_ / "data" / "arr_acc.qorvex").string();
  Utils::WriteOwnerOnly(secret, {'s'});
  // The second write replaces the first: the size below is 2, where appending would give 3.
  Utils::WriteOwnerOnly(secret, {'t', 'u'});
  struct stat info {};
  ASSERT_EQ(::stat(secret.c_str(), &info), 0);
  // The mask drops the file type bits and leaves the permissions: read and write for the owner,
  // nothing for others.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(info.st_size, 2);
}

TEST_F(GamePathsTest, BundledResourceLookups) {
  WriteAsset("font8.fnt", "F8");
  WriteAsset("a/b", "slash");
  WriteAsset("a\\b", "backslash");
  WriteAsset("bom.txt", "\xEF\xBB\xBFhi");
  EXPECT_EQ(Text(BundledResources::ReadBytes("/font8.fnt")), "F8");
  EXPECT_EQ(Text(BundledResources::ReadBytes("\\font8.fnt")), "F8");
  // Both files exist, and the two calls choose differently: TryReadBytes turns the backslash into
  // a slash and finds "a/b", while ReadBytes finds the file whose name holds the backslash.
  EXPECT_EQ(Text(*BundledResources::TryReadBytes("a\\b")), "slash");
  EXPECT_EQ(Text(BundledResources::ReadBytes("a\\b")), "backslash");
  // The byte order mark is kept: the bytes EF BB BF become the character U+FEFF at the start of
  // the text.
  EXPECT_EQ(BundledResources::ReadText("bom.txt"), u"\uFEFFhi");
  EXPECT_FALSE(BundledResources::TryReadBytes("").has_value());
  EXPECT_FALSE(BundledResources::TryReadBytes("nothing").has_value());
  EXPECT_FALSE(BundledResources::TryReadBytes("../assets/NuveroData/font8.fnt").has_value());
  try {
    BundledResources::ReadBytes("/fonts/missing.png");
    FAIL() << "no error";
  } catch (const std::exception& e) {
    // The message names the resource without the leading slash it was asked with.
    EXPECT_STREQ(e.what(), "Missing bundled resource Resources/NuveroData/fonts/missing.png");
  }
  std::string fromWorker;
  // This test makes no TestMainThread and never initialises GamePaths, so bundled reads work on a
  // worker without either.
  std::thread([&] { fromWorker = Text(BundledResources::ReadBytes("font8.fnt")); }).join();
  EXPECT_EQ(fromWorker, "F8");
}

}  // namespace
