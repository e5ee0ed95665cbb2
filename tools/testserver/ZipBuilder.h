/*
 * Collects named entries and produces the bytes of a ZIP archive without compressing them. Adding
 * an entry appends its local record to a growing buffer and remembers its metadata; building
 * copies that buffer and appends the central directory and end record. Building changes no state,
 * so more entries can follow and a later build includes them.
 */
#pragma once

#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Nuvero::Tools {

// Builds a ZIP archive of stored (uncompressed) entries in memory.
class ZipBuilder {
 public:
  ZipBuilder& Add(const std::string& name, const std::string& content) {
    // The offset is the buffer size before this record is appended. With "a.txt" holding "hi"
    // first, that record takes 30 + 5 + 2 = 37 bytes, so the next entry gets offset 37.
    Entry entry{name, std::vector<uint8_t>(content.begin(), content.end()),
                static_cast<uint32_t>(data_.size())};
    const uint32_t crc =
        static_cast<uint32_t>(crc32(0, entry.content.data(), static_cast<uInt>(entry.content.size())));
    entry.crc = crc;
    Put32(data_, 0x04034b50);
    Header(data_, entry);
    data_.insert(data_.end(), name.begin(), name.end());
    data_.insert(data_.end(), entry.content.begin(), entry.content.end());
    // The move comes last because the header and content writes above still read the entry.
    entries_.push_back(std::move(entry));
    return *this;
  }

  std::vector<uint8_t> Build() const {
    std::vector<uint8_t> out = data_;
    const uint32_t directoryStart = static_cast<uint32_t>(out.size());
    for (const auto& entry : entries_) {
      Put32(out, 0x02014b50);
      Put16(out, 20);  // made by
      Header(out, entry);
      Put16(out, 0);  // comment length
      Put16(out, 0);  // disk
      Put16(out, 0);  // internal attributes
      Put32(out, 0);  // external attributes
      Put32(out, entry.offset);
      out.insert(out.end(), entry.name.begin(), entry.name.end());
    }
    // Measured before the end record is appended, so it covers the directory entries alone.
    const uint32_t directorySize = static_cast<uint32_t>(out.size()) - directoryStart;
    Put32(out, 0x06054b50);
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, static_cast<uint16_t>(entries_.size()));
    Put16(out, static_cast<uint16_t>(entries_.size()));
    Put32(out, directorySize);
    Put32(out, directoryStart);
    Put16(out, 0);
    return out;
  }

 private:
  struct Entry {
    std::string name;
    std::vector<uint8_t> content;
    uint32_t offset;
    uint32_t crc = 0;
  };

  static void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
  }
  // Low half first, so 0x04034b50 is stored as 50 4B 03 04, the little-endian order ZIP requires
  // on any host.
  static void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, static_cast<uint16_t>(v));
    Put16(out, static_cast<uint16_t>(v >> 16));
  }
  // The fields shared by the local header and the directory entry (version to extra length).
  static void Header(std::vector<uint8_t>& out, const Entry& entry) {
    Put16(out, 20);    // version needed
    Put16(out, 0);     // flags
    Put16(out, 0);     // stored
    Put16(out, 0);     // time
    Put16(out, 0x21);  // date 1980-01-01
    Put32(out, entry.crc);
    Put32(out, static_cast<uint32_t>(entry.content.size()));
    Put32(out, static_cast<uint32_t>(entry.content.size()));
    Put16(out, static_cast<uint16_t>(entry.name.size()));
    Put16(out, 0);  // extra length
  }

  std::vector<uint8_t> data_;
  std::vector<Entry> entries_;
};

}  // namespace Nuvero::Tools
