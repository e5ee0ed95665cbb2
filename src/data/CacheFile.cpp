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

void CacheFile::WriteAll(const std::vector<uint8_t>& data, bool ownerOnly) const {
  if (fileHandle.empty()) return;
  AtomicFile::Write(fileHandle, data, ownerOnly);
}

void CacheFile::DeleteMemoryRecord(const std::string& fullPath) {
  if (fullPath.empty()) return;
  std::lock_guard lock(gMemoryMutex);
  gMemoryRecords.erase(fullPath);
}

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
