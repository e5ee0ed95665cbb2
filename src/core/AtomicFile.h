#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Nuvero::Game {

// Whole-file reads and writes of the client's stored records, safe when several
// client processes share one data folder and when the power fails mid-write.
//
// A write goes to a temporary file of its own in the target's folder (created
// exclusively, named after the writing process), is flushed to disk, renamed over
// the target, and the folder is flushed too. A reader therefore sees either the old
// or the new content, whole. Temporary files left by a process that died mid-write
// are removed by RemoveStaleTemporaries at start-up.
//
// A file the client can fetch again (a cached download or picture) is written the
// same way without the two flushes: a crash of the process still leaves the old or
// the new content whole, and after a power loss its reader checks it (and fetches it
// again) instead of the disk paying two flushes for every file of a first start.
class AtomicFile {
 public:
  enum class Durability {
    Synced,       // flushed to disk before and after the rename: the player's records
    Replaceable,  // renamed without flushes: files fetched again when found damaged
  };

  // The largest file Read takes in; larger files are refused before being read.
  static constexpr uint64_t MaxFileSize = 64ull * 1024 * 1024;

  // Replaces the file at `path` with `data`, creating its folder. With ownerOnly
  // the file is readable and writable by its owner only. Throws IOException.
  static void Write(const std::string& path, std::span<const uint8_t> data, bool ownerOnly = false,
                    Durability durability = Durability::Synced);

  // The whole file; nullopt when it is missing, not a regular file or unreadable.
  // A file above maxSize is refused with a warning without reading it.
  static std::optional<std::vector<uint8_t>> Read(const std::string& path, uint64_t maxSize = MaxFileSize);

  // Removes, in `folder` and the folders below it, the temporary files of writers
  // that are no longer running. Returns how many were removed.
  static int RemoveStaleTemporaries(const std::string& folder);

  // True for a name Write gives its temporary files.
  static bool IsTemporaryName(const std::string& fileName);

  // Told the path and durability of every file Write has replaced, on the writing thread
  // (tests count writes with it); none by default.
  using WriteObserver = std::function<void(const std::string& path, Durability durability)>;
  static void SetWriteObserver(WriteObserver observer);
};

}  // namespace Nuvero::Game
