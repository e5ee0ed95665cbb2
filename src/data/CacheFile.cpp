#include "data/CacheFile.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>

#include "core/Errors.h"
#include "core/Utils.h"

namespace Nuvero::Game {

namespace fs = std::filesystem;

namespace {

std::mutex gMemoryMutex;
std::map<std::string, std::vector<uint8_t>> gMemoryRecords;
std::atomic<uint64_t> gTempCounter{0};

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
  if (fileHandle.empty()) return std::nullopt;
  std::error_code ec;
  if (!fs::is_regular_file(fileHandle, ec)) return std::nullopt;
  std::ifstream in(fileHandle, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<uint8_t> data;
  const auto size = fs::file_size(fileHandle, ec);
  if (!ec) data.reserve(static_cast<size_t>(size));
  data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return data;
}

int64_t CacheFile::GetSize() const {
  if (fileHandle.empty()) return 0;
  std::error_code ec;
  const auto size = fs::file_size(fileHandle, ec);
  return ec ? 0 : static_cast<int64_t>(size);
}

void CacheFile::WriteAll(const std::vector<uint8_t>& data) const {
  if (fileHandle.empty()) return;
  const fs::path target(fileHandle);
  std::error_code ec;
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  const fs::path temp = target.string() + ".tmp" + std::to_string(gTempCounter.fetch_add(1));
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (out) out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    out.flush();
    if (!out) {
      fs::remove(temp, ec);
      throw IOException("Cannot write " + target.string());
    }
  }
  fs::rename(temp, target, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(temp, ignored);
    throw IOException("Cannot replace " + target.string() + ": " + ec.message());
  }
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
