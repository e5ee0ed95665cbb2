/*
 * Reads a ZIP archive out of caller-owned memory through libzip. The constructor wraps the bytes
 * in a libzip source and opens it read-only; the other methods work on that one handle until the
 * destructor discards it. Read takes the name and declared size from EntryAt, then decompresses
 * the entry chunk by chunk. Failures surface as ZipError, except that EntryCount turns a negative
 * count into 0.
 */
#include "platform/ZipArchive.h"

#include <zip.h>

#include <algorithm>
#include <memory>

namespace Nuvero::Engine::Platform {

struct ZipArchive::Impl {
  zip_t* archive = nullptr;
};

namespace {
struct FileCloser {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};
}  // namespace

ZipArchive::ZipArchive(std::span<const uint8_t> data) : impl_(nullptr) {
  // libzip would take no bytes for a new, empty archive.
  if (data.empty()) throw ZipError("ZIP: no data");
  impl_ = new Impl;
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(data.data(), data.size(), 0, &error);
  if (source) {
    impl_->archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    // A failed open leaves the source with the caller; after a successful one the archive owns it.
    if (!impl_->archive) zip_source_free(source);
  }
  if (!impl_->archive) {
    std::string what = std::string("ZIP: ") + zip_error_strerror(&error);
    zip_error_fini(&error);
    // The destructor does not run for a constructor that throws, so impl_ is freed here.
    delete impl_;
    throw ZipError(what);
  }
  zip_error_fini(&error);
}

ZipArchive::~ZipArchive() {
  if (impl_->archive) zip_discard(impl_->archive);
  delete impl_;
}

uint64_t ZipArchive::EntryCount() const {
  const zip_int64_t n = zip_get_num_entries(impl_->archive, 0);
  return n < 0 ? 0 : static_cast<uint64_t>(n);
}

ZipArchive::Entry ZipArchive::EntryAt(uint64_t index) const {
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_stat_index(impl_->archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME)) {
    throw ZipError("ZIP: no entry " + std::to_string(index));
  }
  Entry entry;
  entry.name = stat.name;
  entry.size = (stat.valid & ZIP_STAT_SIZE) ? stat.size : 0;
  entry.isDirectory = !entry.name.empty() && entry.name.back() == '/';
  return entry;
}

std::vector<uint8_t> ZipArchive::Read(uint64_t index, size_t chunkSize, uint64_t maxBytes) const {
  const Entry entry = EntryAt(index);
  if (entry.size > maxBytes) throw ZipError("ZIP: entry too large: " + entry.name);
  std::unique_ptr<zip_file_t, FileCloser> file(zip_fopen_index(impl_->archive, index, 0));
  if (!file) throw ZipError("ZIP: cannot open " + entry.name + ": " + zip_strerror(impl_->archive));
  std::vector<uint8_t> content;
  content.reserve(static_cast<size_t>(entry.size));
  // At least one byte, because a zero-length read would return 0 and pass for the end of the
  // entry.
  std::vector<uint8_t> chunk(std::max<size_t>(1, chunkSize));
  for (;;) {
    const zip_int64_t n = zip_fread(file.get(), chunk.data(), chunk.size());
    if (n < 0) throw ZipError("ZIP: damaged entry " + entry.name + ": " + zip_file_strerror(file.get()));
    if (n == 0) break;
    // Checked before the append, so content stays within maxBytes: with 90 bytes held, a limit of
    // 100 and 16 more read, it throws.
    if (content.size() + static_cast<uint64_t>(n) > maxBytes)
      throw ZipError("ZIP: entry too large: " + entry.name);
    content.insert(content.end(), chunk.begin(), chunk.begin() + n);
  }
  return content;
}

}  // namespace Nuvero::Engine::Platform
