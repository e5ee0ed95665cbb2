#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/AtomicFile.h"

namespace Nuvero::Game {

// The handle the cache store opens for one access to one file. A file is always read and
// written whole.
class CacheFile {
 public:
  // A handle on the file at `path` under the local (persistent data) root, or under the
  // internal game-data root. createIfMissing is ignored (files are made when written).
  static std::optional<CacheFile> OpenLocal(const std::string& path, bool createIfMissing);
  static std::optional<CacheFile> OpenInternal(const std::string& path, bool createIfMissing);

  // The whole file; nullopt when the path is empty or the file does not exist or cannot
  // be read, and (with a warning, unread) when it is above AtomicFile::MaxFileSize.
  // recordId is ignored.
  std::optional<std::vector<uint8_t>> GetRecord(int32_t recordId) const;
  // The file's length in bytes; 0 when it does not exist.
  int64_t GetSize() const;
  // Replaces the file through AtomicFile::Write: a crash or power loss mid-write leaves
  // the old content whole, and writers in other processes never mix their bytes.
  // ownerOnly for records that hold a secret. Creates the folder. Throws IOException.
  // Writes nothing when the file holds these bytes already (and, with ownerOnly, is private).
  // A Replaceable file is written without flushes to disk (see AtomicFile).
  void WriteAll(const std::vector<uint8_t>& data, bool ownerOnly = false,
                AtomicFile::Durability durability = AtomicFile::Durability::Synced) const;

  // Removes an in-memory record (kept only by a browser build; nothing stores one here).
  static void DeleteMemoryRecord(const std::string& fullPath);
  static std::vector<std::string> ListMemoryRecordKeys();
  // The records a browser build keeps in persistent browser storage.
  static bool ShouldPersistOnWebGL(const std::string& path);

  // The full path of the file.
  std::string fileHandle;

 private:
  bool HoldsAlready(const std::vector<uint8_t>& data, bool ownerOnly) const;
};

}  // namespace Nuvero::Game
