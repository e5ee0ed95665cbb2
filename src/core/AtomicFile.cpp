/*
 * Replaces files by filling a temporary neighbour and renaming it over the target, reads them
 * whole, and clears temporaries whose writer is gone. Write composes the temporary names and
 * WriterOf parses them for the clean-up, so the two must change together. Write reports failure by
 * exception, while Read returns nullopt. The state shared between threads is an atomic name
 * counter and the observer, which has its own mutex.
 */
#include "core/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <mutex>

#include "core/Errors.h"
#include "platform/Log.h"

namespace Nuvero::Game {

namespace fs = std::filesystem;
using Engine::Platform::Log;

namespace {

std::mutex gObserverMutex;
AtomicFile::WriteObserver gWriteObserver;

// "<file>.nvtmp-<pid>-<sequence>": the pid tells a later start-up whether the
// writer is still running.
constexpr std::string_view kTemporaryMarker = ".nvtmp-";

// Gives every attempt within the process its own number; the pid keeps processes apart.
std::atomic<uint64_t> gSequence{0};

std::string Reason() {
  return std::strerror(errno);
}

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  // Two owners would close the same number twice, and the second close could hit a file opened in
  // between.
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }
  // Closes now; false when the close reported an error.
  bool Close() {
    const int fd = fd_;
    // Cleared before closing, so the destructor does not close again even when this close fails.
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

// A single write may take only part of the data, so it loops; an interrupted call is repeated, and
// a result of zero counts as failure instead of looping forever.
bool WriteFully(int fd, std::span<const uint8_t> data) {
  size_t written = 0;
  while (written < data.size()) {
    const ssize_t n = ::write(fd, data.data() + written, data.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    written += static_cast<size_t>(n);
  }
  return true;
}

// Flushes the folder's entry list, so that a completed rename survives a power loss.
void SyncFolder(const fs::path& folder) {
  // A bare file name has an empty parent path, which means the current folder.
  const std::string name = folder.empty() ? std::string(".") : folder.string();
  Descriptor dir(::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.Get() >= 0) ::fsync(dir.Get());
}

// The writer's pid of a temporary file name; nullopt for any other name.
std::optional<pid_t> WriterOf(std::string_view name) {
  // Takes the last marker, since the target's own name may contain one. "a.dat.nvtmp-412-7" gives
  // 412; a missing target name, pid or sequence, or trailing characters, gives nullopt, so
  // clean-up leaves that file alone.
  const size_t at = name.rfind(kTemporaryMarker);
  if (at == std::string_view::npos || at == 0) return std::nullopt;
  std::string_view rest = name.substr(at + kTemporaryMarker.size());
  const size_t dash = rest.find('-');
  if (dash == std::string_view::npos || dash == 0 || dash + 1 >= rest.size()) return std::nullopt;
  pid_t pid = 0;
  auto [end, ec] = std::from_chars(rest.data(), rest.data() + dash, pid);
  if (ec != std::errc() || end != rest.data() + dash || pid <= 0) return std::nullopt;
  uint64_t sequence = 0;
  auto [end2, ec2] = std::from_chars(rest.data() + dash + 1, rest.data() + rest.size(), sequence);
  if (ec2 != std::errc() || end2 != rest.data() + rest.size()) return std::nullopt;
  return pid;
}

bool IsRunning(pid_t pid) {
  // Signal 0 only probes. EPERM means the process exists but belongs to another user, so its file
  // must stay.
  return ::kill(pid, 0) == 0 || errno == EPERM;
}

}  // namespace

bool AtomicFile::IsTemporaryName(const std::string& fileName) {
  return WriterOf(fileName).has_value();
}

void AtomicFile::Write(const std::string& path, std::span<const uint8_t> data, bool ownerOnly,
                       Durability durability) {
  const fs::path target(path);
  if (target.filename().empty()) throw IOException("Cannot write " + path + ": not a file name");
  std::error_code error;
  // An error here is not checked, because opening the temporary file below then fails and gives
  // the reason.
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), error);
  // Without ownerOnly the process's umask decides, as for any file it creates.
  const mode_t mode =
      ownerOnly ? (S_IRUSR | S_IWUSR) : (S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH);
  std::string temporary;
  int fd = -1;
  // A name left over by a dead process with a reused pid is skipped, never truncated.
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    // Extends the full path, so both names lie in one folder and the rename can replace the target
    // in one step.
    temporary = path + std::string(kTemporaryMarker) + std::to_string(::getpid()) + "-" +
                std::to_string(gSequence.fetch_add(1));
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    // Only a taken name is worth another try with the next number.
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) throw IOException("Cannot write " + path + ": " + Reason());
  Descriptor file(fd);
  // Reason() is evaluated as the argument, before unlink can change errno. The throw ends Write,
  // and the descriptor closes during unwinding if it is still open.
  auto fail = [&](const std::string& reason) {
    ::unlink(temporary.c_str());
    throw IOException("Cannot write " + path + ": " + reason);
  };
  if (ownerOnly) ::fchmod(fd, S_IRUSR | S_IWUSR);  // whatever the umask let through
  if (!WriteFully(fd, data)) fail(Reason());
  const bool synced = durability == Durability::Synced;
  // Must come before the rename, or a power loss could leave the target's name on incomplete data.
  if (synced && ::fsync(fd) != 0) fail(Reason());
  // Closing can report a late write error; checked here, it still leaves the old target untouched.
  if (!file.Close()) fail(Reason());
  if (::rename(temporary.c_str(), path.c_str()) != 0) fail(Reason());
  if (synced) SyncFolder(target.parent_path());
  // The lock is held during the call, so observers run one at a time and must not call Write or
  // SetWriteObserver themselves.
  std::lock_guard lock(gObserverMutex);
  if (gWriteObserver) gWriteObserver(path, durability);
}

void AtomicFile::SetWriteObserver(WriteObserver observer) {
  std::lock_guard lock(gObserverMutex);
  gWriteObserver = std::move(observer);
}

std::optional<std::vector<uint8_t>> AtomicFile::Read(const std::string& path, uint64_t maxSize) {
  if (path.empty()) return std::nullopt;
  // O_NONBLOCK keeps a named pipe from blocking the open until a writer appears; the check below
  // then rejects it. That check uses the descriptor, so it covers the very file that is read.
  Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (file.Get() < 0) return std::nullopt;
  struct stat info {};
  if (::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  const auto size = static_cast<uint64_t>(info.st_size);
  if (size > maxSize) {
    Log::Warning("[Nuvero-IO] Tệp quá lớn, không đọc: " + path + " (" + std::to_string(size) +
                 " bytes, giới hạn " + std::to_string(maxSize) + ")");
    return std::nullopt;
  }
  // Sized once from fstat, so bytes appended during the read are not picked up.
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::read(file.Get(), bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  // A file that shrank while being read is taken as it ended.
  bytes.resize(done);
  return bytes;
}

int AtomicFile::RemoveStaleTemporaries(const std::string& folder) {
  int removed = 0;
  std::error_code error;
  if (!fs::is_directory(folder, error)) return 0;
  fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error);
  for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
    // Kept apart from error, which ends the loop: one unreadable entry must not stop the walk.
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    const auto writer = WriterOf(it->path().filename().string());
    // Skips names Write would not produce and files of live writers, this process included; a
    // reused pid merely delays removal.
    if (!writer || IsRunning(*writer)) continue;
    std::error_code removeError;
    // A file that another process removed first returns false and is not counted.
    if (fs::remove(it->path(), removeError)) ++removed;
  }
  if (removed > 0)
    Log::Info("[Nuvero-IO] Đã xóa " + std::to_string(removed) + " tệp tạm còn sót trong " + folder);
  return removed;
}

}  // namespace Nuvero::Game
