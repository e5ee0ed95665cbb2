/*
 * Implements reading, skipping and writing over bytes in memory, owned by MemoryStream or borrowed
 * by MemoryView. Each object has one position that all its operations advance. Reads and skips
 * past the end are shortened, and the returned count tells how far they got.
 */
#include "core/ByteStream.h"

#include <cstring>

namespace Nuvero::Game {

int MemoryStream::Read(uint8_t* buffer, int count) {
  // SetPosition may place the position past the end; without this test the unsigned subtraction
  // below would wrap.
  if (count <= 0 || position_ >= data_.size()) return 0;
  size_t n = std::min(static_cast<size_t>(count), data_.size() - position_);
  std::memcpy(buffer, data_.data() + position_, n);
  position_ += n;
  return static_cast<int>(n);
}

int64_t MemoryStream::SkipForward(int64_t count) {
  if (count <= 0 || position_ >= data_.size()) return 0;
  size_t n = std::min(static_cast<size_t>(count), data_.size() - position_);
  position_ += n;
  return static_cast<int64_t>(n);
}

void MemoryStream::Write(const uint8_t* buffer, int count) {
  if (count <= 0) return;
  size_t n = static_cast<size_t>(count);
  // With 10 bytes and position 8, writing 5 grows the array to 13: two bytes are overwritten and
  // three added. A gap left by SetPosition is filled with zeros.
  if (position_ + n > data_.size()) data_.resize(position_ + n);
  std::memcpy(data_.data() + position_, buffer, n);
  position_ += n;
}

int MemoryView::Read(uint8_t* buffer, int count) {
  if (count <= 0) return 0;
  const std::span<const uint8_t> bytes = Take(static_cast<size_t>(count));
  if (!bytes.empty()) std::memcpy(buffer, bytes.data(), bytes.size());
  return static_cast<int>(bytes.size());
}

int64_t MemoryView::SkipForward(int64_t count) {
  if (count <= 0) return 0;
  return static_cast<int64_t>(Take(static_cast<size_t>(count)).size());
}

std::span<const uint8_t> MemoryView::Take(size_t count) {
  // Only this method moves the position, by at most what is left, so the subtraction cannot wrap.
  const size_t n = std::min(count, data_.size() - position_);
  const std::span<const uint8_t> bytes = data_.subspan(position_, n);
  position_ += n;
  return bytes;
}

std::vector<uint8_t> MemoryStream::TakeData() {
  std::vector<uint8_t> out = std::move(data_);
  // A moved-from vector has unspecified contents; clearing it guarantees an empty stream.
  data_.clear();
  position_ = 0;
  return out;
}

}  // namespace Nuvero::Game
