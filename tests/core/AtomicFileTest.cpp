#include "core/AtomicFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/Errors.h"
#include "data/CacheFile.h"
#include "platform/Log.h"

extern char** environ;

namespace Nuvero::Game {
namespace {

namespace fs = std::filesystem;
using Engine::Platform::Log;
using Engine::Platform::LogLevel;
using Bytes = std::vector<uint8_t>;

// Set in the environment of a writer process: "<record path>;<writer id>;<writes>".
constexpr const char* kWriterVariable = "NUVERO_TEST_RECORD_WRITER";
constexpr size_t kRecordBody = 128 * 1024;

// A record that names its writer and its sequence number, with a body derived from both,
// so that a reader can tell a whole record from a torn or mixed one.
Bytes MakeRecord(uint32_t writer, uint32_t sequence) {
  Bytes record(8 + kRecordBody);
  for (int i = 0; i < 4; ++i) {
    record[static_cast<size_t>(i)] = static_cast<uint8_t>(writer >> (8 * i));
    record[static_cast<size_t>(4 + i)] = static_cast<uint8_t>(sequence >> (8 * i));
  }
  for (size_t i = 0; i < kRecordBody; ++i) record[8 + i] = static_cast<uint8_t>(writer * 31 + sequence + i);
  return record;
}

struct RecordId {
  uint32_t writer = 0, sequence = 0;
};

// The writer and sequence of a whole record; nullopt for anything else.
std::optional<RecordId> CheckRecord(const Bytes& record) {
  if (record.size() != 8 + kRecordBody) return std::nullopt;
  RecordId id;
  for (int i = 0; i < 4; ++i) {
    id.writer |= uint32_t{record[static_cast<size_t>(i)]} << (8 * i);
    id.sequence |= uint32_t{record[static_cast<size_t>(4 + i)]} << (8 * i);
  }
  if (record != MakeRecord(id.writer, id.sequence)) return std::nullopt;
  return id;
}

class AtomicFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("nuvero-atomic-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    oldSink_ = Log::SetSink([this](LogLevel level, std::string_view line) {
      if (level == LogLevel::Warning) warnings_.emplace_back(line);
    });
  }
  void TearDown() override {
    Log::SetSink(oldSink_);
    fs::remove_all(dir_);
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(dir_)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
  fs::path dir_;
  std::vector<std::string> warnings_;
  Log::Sink oldSink_;
};

TEST_F(AtomicFileTest, ReplacesTheFileWholeAndLeavesNoTemporaryFile) {
  const std::string path = (dir_ / "sub" / "record.bin").string();
  AtomicFile::Write(path, Bytes{1, 2, 3});
  AtomicFile::Write(path, Bytes{4, 5});
  EXPECT_EQ(AtomicFile::Read(path), (Bytes{4, 5}));
  EXPECT_EQ(Names(), (std::vector<std::string>{"record.bin", "sub"}));

  AtomicFile::Write(path, Bytes{6}, true);
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(AtomicFile::Read(path), (Bytes{6}));
}

// Without the flushes to disk a write is the same replacement: whole, no temporary file left,
// none when it fails; the observer is told which it was.
TEST_F(AtomicFileTest, AReplaceableWriteReplacesTheFileTheSameWay) {
  std::vector<AtomicFile::Durability> told;
  AtomicFile::SetWriteObserver([&](const std::string&, AtomicFile::Durability d) { told.push_back(d); });
  const std::string path = (dir_ / "sub" / "picture.png").string();
  AtomicFile::Write(path, Bytes{1, 2, 3}, false, AtomicFile::Durability::Replaceable);
  AtomicFile::Write(path, Bytes{4, 5}, false, AtomicFile::Durability::Replaceable);
  AtomicFile::Write(path, Bytes{6});
  fs::create_directories(dir_ / "folder.png" / "inside");
  EXPECT_THROW(
      AtomicFile::Write((dir_ / "folder.png").string(), Bytes{9}, false, AtomicFile::Durability::Replaceable),
      IOException);
  AtomicFile::SetWriteObserver({});
  EXPECT_EQ(AtomicFile::Read(path), (Bytes{6}));
  EXPECT_EQ(Names(), (std::vector<std::string>{"folder.png", "inside", "picture.png", "sub"}));
  EXPECT_EQ(told, (std::vector<AtomicFile::Durability>{AtomicFile::Durability::Replaceable,
                                                       AtomicFile::Durability::Replaceable,
                                                       AtomicFile::Durability::Synced}));
}

TEST_F(AtomicFileTest, AFailedWriteThrowsAndLeavesNoTemporaryFile) {
  // The rename over a folder fails after the bytes were written.
  fs::create_directories(dir_ / "record.bin" / "inside");
  EXPECT_THROW(AtomicFile::Write((dir_ / "record.bin").string(), Bytes{9}), IOException);
  EXPECT_EQ(Names(), (std::vector<std::string>{"inside", "record.bin"}));
  // A folder that cannot be made.
  std::ofstream(dir_ / "file") << "x";
  EXPECT_THROW(AtomicFile::Write((dir_ / "file" / "record.bin").string(), Bytes{9}), IOException);
}

TEST_F(AtomicFileTest, ReadRefusesOversizedAndSpecialFilesWithoutReadingThem) {
  const fs::path big = dir_ / "big.bin";
  { std::ofstream(big).put('x'); }
  // Sparse: the length is there without the disk space.
  fs::resize_file(big, AtomicFile::MaxFileSize + 1);
  EXPECT_FALSE(AtomicFile::Read(big.string()).has_value());
  ASSERT_EQ(warnings_.size(), 1u);
  EXPECT_NE(warnings_[0].find("big.bin"), std::string::npos);
  EXPECT_NE(warnings_[0].find(std::to_string(AtomicFile::MaxFileSize + 1)), std::string::npos);

  fs::resize_file(big, 10);
  EXPECT_EQ(AtomicFile::Read(big.string(), 10)->size(), 10u);
  EXPECT_FALSE(AtomicFile::Read(big.string(), 9).has_value());

  const fs::path fifo = dir_ / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_FALSE(AtomicFile::Read(fifo.string()).has_value());  // returns, does not wait for a writer
  EXPECT_FALSE(AtomicFile::Read(dir_.string()).has_value());
  EXPECT_FALSE(AtomicFile::Read((dir_ / "missing").string()).has_value());
  EXPECT_FALSE(AtomicFile::Read("").has_value());
}

pid_t DeadPid() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  return child;
}

TEST_F(AtomicFileTest, StaleTemporaryFilesOfDeadWritersAreRemoved) {
  const std::string dead = "rec.qorvex.nvtmp-" + std::to_string(DeadPid()) + "-3";
  const std::string alive = "rec.qorvex.nvtmp-" + std::to_string(::getpid()) + "-0";
  fs::create_directories(dir_ / "deep");
  for (const fs::path& file :
       {dir_ / "deep" / dead, dir_ / alive, dir_ / "rec.qorvex", dir_ / "rec.nvtmp-x-1"})
    std::ofstream(file) << "x";
  EXPECT_EQ(AtomicFile::RemoveStaleTemporaries(dir_.string()), 1);
  EXPECT_EQ(Names(), (std::vector<std::string>{"deep", "rec.nvtmp-x-1", "rec.qorvex", alive}));
  EXPECT_EQ(AtomicFile::RemoveStaleTemporaries((dir_ / "missing").string()), 0);
}

pid_t StartWriter(const std::string& path, int writer, int writes) {
  const std::string variable =
      std::string(kWriterVariable) + "=" + path + ";" + std::to_string(writer) + ";" + std::to_string(writes);
  std::vector<std::string> environment{variable};
  // Not the shard of a sharded run either: the writer must run its one test, whatever shard that is in.
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string_view entry(*e);
    if (!entry.starts_with(kWriterVariable) && !entry.starts_with("GTEST_SHARD_") &&
        !entry.starts_with("GTEST_TOTAL_SHARDS"))
      environment.emplace_back(*e);
  }
  std::vector<char*> envp;
  for (auto& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);
  std::string exe = "/proc/self/exe";
  std::string filter = "--gtest_filter=AtomicFileWriterProcess.WritesRecords";
  std::string quiet = "--gtest_brief=1";
  char* argv[] = {exe.data(), filter.data(), quiet.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int started = ::posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  return started == 0 ? pid : -1;
}

// Three client processes writing one record: every read sees a whole record one of
// them wrote, and the record left is the last write of one of them.
TEST_F(AtomicFileTest, ProcessesWritingOneRecordNeverTearIt) {
  const std::string path = (dir_ / "arr_config.qorvex").string();
  constexpr int kWriters = 3;
  constexpr int kWrites = 60;
  std::vector<pid_t> writers;
  for (int w = 0; w < kWriters; ++w) writers.push_back(StartWriter(path, w + 1, kWrites));
  for (pid_t pid : writers) ASSERT_GT(pid, 0);

  int running = kWriters;
  int reads = 0;
  int torn = 0;
  std::vector<int> exitCodes;
  while (running > 0) {
    if (auto record = AtomicFile::Read(path)) {
      ++reads;
      const auto id = CheckRecord(*record);
      if (!id || id->writer < 1 || id->writer > kWriters || id->sequence >= kWrites) ++torn;
    }
    for (pid_t& pid : writers) {
      int status = 0;
      if (pid <= 0 || ::waitpid(pid, &status, WNOHANG) != pid) continue;
      pid = 0;
      --running;
      exitCodes.push_back(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    }
  }
  EXPECT_EQ(exitCodes, std::vector<int>(kWriters, 0));
  EXPECT_EQ(torn, 0) << "of " << reads << " reads";
  const auto last = AtomicFile::Read(path);
  ASSERT_TRUE(last.has_value());
  const auto id = CheckRecord(*last);
  ASSERT_TRUE(id.has_value());
  EXPECT_EQ(id->sequence, static_cast<uint32_t>(kWrites - 1));
  EXPECT_EQ(Names(), (std::vector<std::string>{"arr_config.qorvex"}));
}

// The body of a writer process started by the test above; skipped in a normal run.
TEST(AtomicFileWriterProcess, WritesRecords) {
  const char* writerSetting = std::getenv(kWriterVariable);
  if (writerSetting == nullptr) GTEST_SKIP() << "runs only as a writer process";
  const std::string text(writerSetting);
  const size_t first = text.find(';');
  const size_t second = text.find(';', first + 1);
  CacheFile record;
  record.fileHandle = text.substr(0, first);
  const auto writer = static_cast<uint32_t>(std::stoul(text.substr(first + 1, second - first - 1)));
  const auto writes = static_cast<uint32_t>(std::stoul(text.substr(second + 1)));
  for (uint32_t i = 0; i < writes; ++i) record.WriteAll(MakeRecord(writer, i));
}

}  // namespace
}  // namespace Nuvero::Game
