/*
 * Resolves a relative path to a full one, then reads, measures or replaces the whole file there,
 * leaving the disk work to AtomicFile. A handle is only a path, so it may name a file that does
 * not exist yet. WriteAll asks HoldsAlready first and writes only on a difference. The in-memory
 * record map stands apart from the files and has its own mutex.
 */
#include "data/CacheFile.h"

#include <filesystem>
#include <map>
#include <mutex>

#include "core/AtomicFile.h"
#include "core/Utils.h"

namespace Nuvero::Game {

namespace fs = std::filesystem;

namespace {

std::mutex gMemoryMutex;
std::map<std::string, std::vector<uint8_t>> gMemoryRecords;

std::optional<CacheFile> Open(std::string fullPath) {
  if (fullPath.empty()) return std::nullopt;
  CacheFile file;
  file.fileHandle = std::move(fullPath);
  return file;
}

}  // namespace

std::optional<CacheFile> CacheFile::OpenLocal(const std::string& path, bool) {
  try {
    return Open(Utils::GetLocalFile(path));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<CacheFile> CacheFile::OpenInternal(const std::string& path, bool) {
  try {
    return Open(Utils::GetInternalFile(path));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<std::vector<uint8_t>> CacheFile::GetRecord(int32_t) const {
  return AtomicFile::Read(fileHandle);
}

int64_t CacheFile::GetSize() const {
  if (fileHandle.empty()) return 0;
  std::error_code ec;
  const auto size = fs::file_size(fileHandle, ec);
  return ec ? 0 : static_cast<int64_t>(size);
}

void CacheFile::WriteAll(const std::vector<uint8_t>& data, bool ownerOnly,
                         AtomicFile::Durability durability) const {
  if (fileHandle.empty()) return;
  if (HoldsAlready(data, ownerOnly)) return;
  AtomicFile::Write(fileHandle, data, ownerOnly, durability);
}

bool CacheFile::HoldsAlready(const std::vector<uint8_t>& data, bool ownerOnly) const {
  // Each write costs the disk two flushes: the same bytes again write nothing. Only a file
  // of the same size is read to compare.
  std::error_code ec;
  // A missing file ends here with false, so the write goes ahead and creates it.
  const auto status = fs::status(fileHandle, ec);
  if (ec || !fs::is_regular_file(status)) return false;
  // Equal bytes are not enough for an owner-only record. Mode 0644 leaves group and other read
  // bits after the mask, so the file counts as different and is written again.
  if (ownerOnly && (status.permissions() & (fs::perms::group_all | fs::perms::others_all)) != fs::perms::none)
    return false;
  const auto size = fs::file_size(fileHandle, ec);
  if (ec || size != data.size()) return false;
  const auto current = AtomicFile::Read(fileHandle, size);
  return current && *current == data;
}

void CacheFile::DeleteMemoryRecord(const std::string& fullPath) {
  if (fullPath.empty()) return;
  std::lock_guard lock(gMemoryMutex);
  gMemoryRecords.erase(fullPath);
}

// Returns copies of the keys, so the caller can loop over them and call DeleteMemoryRecord, which
// takes the same non-recursive mutex.
std::vector<std::string> CacheFile::ListMemoryRecordKeys() {
  std::lock_guard lock(gMemoryMutex);
  std::vector<std::string> keys;
  for (const auto& [key, value] : gMemoryRecords) keys.push_back(key);
  return keys;
}

bool CacheFile::ShouldPersistOnWebGL(const std::string& path) {
  for (const char* name : {"arr_acc", "arr_config", "arr_keys", "arr_binary", "shortcutItem"}) {
    if (path.find(name) != std::string::npos) return true;
  }
  return false;
}

}  // namespace Nuvero::Game
