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
class AtomicFile {
 public:
  // The largest file Read takes in; larger files are refused before being read.
  static constexpr uint64_t MaxFileSize = 64ull * 1024 * 1024;

  // Replaces the file at `path` with `data`, creating its folder. With ownerOnly
  // the file is readable and writable by its owner only. Throws IOException.
  static void Write(const std::string& path, std::span<const uint8_t> data, bool ownerOnly = false);

  // The whole file; nullopt when it is missing, not a regular file or unreadable.
  // A file above maxSize is refused with a warning without reading it.
  static std::optional<std::vector<uint8_t>> Read(const std::string& path, uint64_t maxSize = MaxFileSize);

  // Removes, in `folder` and the folders below it, the temporary files of writers
  // that are no longer running. Returns how many were removed.
  static int RemoveStaleTemporaries(const std::string& folder);

  // True for a name Write gives its temporary files.
  static bool IsTemporaryName(const std::string& fileName);

  // Told the path of every file Write has replaced, on the writing thread (tests count
  // writes with it); none by default.
  using WriteObserver = std::function<void(const std::string& path)>;
  static void SetWriteObserver(WriteObserver observer);
};

}  // namespace Nuvero::Game
