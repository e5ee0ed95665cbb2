#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace Nuvero::Engine::Platform {

class ZipError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A ZIP archive held in memory, read entry by entry (stored or deflated entries).
class ZipArchive {
 public:
  struct Entry {
    std::string name;   // full path inside the archive, "/"-separated
    uint64_t size = 0;  // uncompressed size as the archive declares it
    bool isDirectory = false;
  };

  // Opens the archive in `data`, which must stay alive and unchanged while the archive
  // is in use. Throws ZipError when the bytes are not a readable archive.
  explicit ZipArchive(std::span<const uint8_t> data);
  ~ZipArchive();
  ZipArchive(const ZipArchive&) = delete;
  ZipArchive& operator=(const ZipArchive&) = delete;

  uint64_t EntryCount() const;
  // Throws ZipError for an index outside the archive or an unreadable entry.
  Entry EntryAt(uint64_t index) const;
  // The decompressed content, read `chunkSize` bytes at a time. Throws ZipError when the
  // entry is damaged or its content would exceed `maxBytes` (checked while reading, since
  // the declared size may lie).
  std::vector<uint8_t> Read(uint64_t index, size_t chunkSize, uint64_t maxBytes) const;

 private:
  struct Impl;
  Impl* impl_;
};

}  // namespace Nuvero::Engine::Platform
